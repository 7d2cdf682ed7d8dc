// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows are: a window that finds the transceiver by itself (Discovery) through
// its serial port VaComm1 and its timer Timer1, and shows the search in its port name box,
// CName: the name of the port being tried, and as the box's hint why ports were passed over.
// Each window adds its own steps as discovery's other hooks.
// The window is a menu bar above the designed area: the controls are children of the designed
// area, at their designed places in it, and the window is as much taller as the menu bar is
// high. A program's own menus come before the menus both programs share.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include "Dialogs.h"
#include "Discovery.h"
#include "PortList.h"
#include "SerialPort.h"
#include "SteadyClock.h"
#include "TickTimer.h"

class QLineEdit;
class QMenu;
class QMenuBar;

namespace pace {

class TransceiverWindow : public QWidget {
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
    // The menus both programs share, at the end of the menu bar.
    [[nodiscard]] QMenu* TransceiverMenu() const { return TransceiverMenu_; }
    [[nodiscard]] QMenu* HelpMenu() const { return HelpMenu_; }
    // Where the window's controls are: below the menu bar, of the designed size.
    [[nodiscard]] QWidget* DesignedArea() const { return DesignedArea_; }

protected:
    // `hooks` are the window's own steps; the port name and the passed-over ports go to CName.
    TransceiverWindow(SerialPort& port, PortList& portList, TickTimer& timer, SteadyClock clock,
                      Dialogs& dialogs, DiscoverySettings settings, DiscoveryHooks hooks,
                      QWidget* parent, Qt::WindowFlags flags = {});

    // Gives the designed area its size, and the window that size and the menu bar's height.
    // A window of `Sizing::Fixed` cannot be resized; a resizable one cannot be made smaller
    // than that, and the designed area stays at its top left when the window is made larger.
    enum class Sizing { Fixed, Resizable };
    void SetDesignedSize(QSize size, Sizing sizing);

    // Where the window's errors and messages are shown.
    Dialogs& Dialogs_;
    Discovery Discovery_;

private:
    DiscoveryHooks WithPortNameBox(DiscoveryHooks hooks);

    QMenuBar* MenuBar_ = nullptr;
    QWidget* DesignedArea_ = nullptr;
    QMenu* TransceiverMenu_ = nullptr;
    QMenu* HelpMenu_ = nullptr;
};

}  // namespace pace
