// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows are: a window that finds the transceiver by itself (Discovery) through
// its serial port VaComm1 and its timer Timer1, and shows the search in its port name box,
// CName: the name of the port being tried, and as the box's hint why ports were passed over.
// Each window adds its own steps as discovery's other hooks.
// The window is a menu bar above the designed area: the controls are children of the designed
// area, at their designed places in it, and the window is as much taller as the menu bar is
// high. A program's own menus come before the menus both programs share.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "Dialogs.h"
#include "Discovery.h"
#include "SerialPort.h"
#include "TickTimer.h"
#include "TransceiverServices.h"
#include "WindowSeams.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace pace {

class LanguageMenu;
class Settings;

class TransceiverWindow : public QWidget {
    Q_OBJECT
public:
    ~TransceiverWindow() override;

    // The port name box, made by the window among its controls.
    QLineEdit* CName = nullptr;
    // The serial port and the timer the window drives.
    SerialPort& VaComm1;
    TickTimer& Timer1;

    // The link state: the port list, the port being tried, whether the transceiver answered.
    [[nodiscard]] const Discovery& Link() const { return Discovery_; }

    // The menu bar above the designed area.
    [[nodiscard]] QMenuBar* MenuBar() const { return MenuBar_; }
    // Adds a menu of the program's own, after those it added before and before the menus both
    // programs share. `title` marks its mnemonic with '&'.
    QMenu* AddProgramMenu(const QString& title);
    // Adds Quit to `menu`, which closes the window: Ctrl+Q on every system (Windows has no
    // standard key for it).
    QAction* AddQuit(QMenu* menu);
    // The menus both programs share, at the end of the menu bar.
    [[nodiscard]] QMenu* TransceiverMenu() const { return TransceiverMenu_; }
    [[nodiscard]] QMenu* HelpMenu() const { return HelpMenu_; }
    // Help > Language.
    [[nodiscard]] LanguageMenu& Languages() const { return *Languages_; }
    // Where the window's controls are: below the menu bar, of the designed size.
    [[nodiscard]] QWidget* DesignedArea() const { return DesignedArea_; }

    // The entries of the shared menus. Those of the Transceiver menu are disabled in a window
    // made without the program's services.
    QAction* SearchSerialPorts = nullptr;
    QAction* DemoTransceiver = nullptr;
    QAction* PortReport = nullptr;
    QAction* TraceToFile = nullptr;
    QAction* StopTrace = nullptr;
    QAction* UserGuide = nullptr;
    QAction* About = nullptr;

    // Puts the window where it was when it last closed, as `settings` keep it under `name`,
    // and keeps its place there each time it closes. A window never placed before keeps the
    // place the system gives it. While another window of the same name is open (another run of
    // the program), this one opens a cascade step down and to the right of the remembered place.
    void RememberPlaceIn(Settings& settings, const QString& name);
    // How many windows of one name cascade before the next one takes the remembered place again.
    static constexpr int MaxCascade = 8;
    // Takes the choices the window remembers between runs (recent files, the folders used
    // last) from `settings`, and keeps them there as they change; `settings` outlives the
    // window. A window that remembers none ignores it.
    virtual void RememberChoicesIn(Settings& settings) { (void)settings; }

    // Leaves the transceiver the search looks for now: closes the link as Close does, points
    // the search at the demo transceiver or at the serial ports, and searches anew.
    void SwitchTransceiver(bool demo);
    // Demo Transceiver: the search at the demo transceiver, or back at the serial ports when
    // it looks for the demo transceiver already.
    virtual void DemoTransceiverClick();
    // Whether the search looks for the demo transceiver now.
    [[nodiscard]] bool DemoInUse() const;
    // Opens the port report dialog (Port Report…), or brings it to the front.
    void ShowPortReport();
    // Asks for a file and sends the link's trace to it (Trace to File…); ends it (Stop Trace).
    void TraceToFileClick();
    void StopTraceClick();
    // Opens the User Guide in a window of the program's own (or brings that window to the
    // front); where it cannot be found, says where it was looked for.
    void ShowUserGuide();
    // The User Guide's window while it is open; else nothing.
    [[nodiscard]] QWidget* UserGuideShown() const { return UserGuide_; }
    void ShowAbout();

    // Where the User Guide is looked for, in this order: beside the program (Windows), in the
    // installed documentation (share/doc), in the source tree the program was built from.
    QStringList UserGuidePlaces;

protected:
    // The window on `seams`; `hooks` are its own steps; the port name and the passed-over ports
    // go to CName.
    TransceiverWindow(const WindowSeams& seams, DiscoverySettings settings, DiscoveryHooks hooks,
                      QWidget* parent, Qt::WindowFlags flags = {});

    // Gives the designed area its size, and the window that size and the menu bar's height.
    // A window of `Sizing::Fixed` cannot be resized; a resizable one cannot be made smaller
    // than that, and the designed area stays at its top left when the window is made larger.
    enum class Sizing { Fixed, Resizable };
    void SetDesignedSize(QSize size, Sizing sizing);

    // What Close does in this window, after the port was closed: the link given up, the
    // controls that need it disabled, the search started anew.
    virtual void CloseLinkAndSearch() = 0;

    // Where the window's errors and messages are shown, and where it asks for files.
    Dialogs& Dialogs_;
    Discovery Discovery_;

private:
    DiscoveryHooks WithPortNameBox(DiscoveryHooks hooks);
    void BuildSharedMenus();
    // Checks and enables the Transceiver menu's entries as the services say.
    void UpdateTransceiverMenu();

    TransceiverServices* Services_;
    QPointer<QDialog> PortReportDialog_;
    QPointer<QWidget> UserGuide_;
    // The folder of the trace file chosen last in this run.
    QString TraceFolder_;

    QMenuBar* MenuBar_ = nullptr;
    QWidget* DesignedArea_ = nullptr;
    QMenu* TransceiverMenu_ = nullptr;
    QMenu* HelpMenu_ = nullptr;
    LanguageMenu* Languages_ = nullptr;
};

}  // namespace pace
