// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window: a throttle's car ID and PIN, its driver name and its throttle curves,
// sent through the transceiver that the window finds by itself.
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "CurveGrid.h"
#include "Dialogs.h"
#include "FrameCodec.h"
#include "Identity.h"
#include "NumEdit.h"
#include "PortList.h"
#include "RecentFiles.h"
#include "SendRecord.h"
#include "SerialPort.h"
#include "SteadyClock.h"
#include "ThrottleSender.h"
#include "ThrottleSetup.h"
#include "TickTimer.h"
#include "TransceiverWindow.h"

class QAction;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QMenu;
class QPushButton;

namespace TSetupMain {

// The program's identity (Identity.h): the window's caption, and the caption of the
// standard error box.
inline constexpr const char* WindowCaption = pace::SetupIdentity.Caption;
inline constexpr const char* ApplicationTitle = pace::SetupIdentity.Title;

// The window's boxes, English source texts of the window's translations (tr()).
inline constexpr char PinRangeText[] =
    QT_TRANSLATE_NOOP("TSetupMain::TForm1", "PIN must be between 0 and 9999 Inclusive");
inline constexpr char PinRangeCaption[] =
    QT_TRANSLATE_NOOP("TSetupMain::TForm1", "PIN Range Error");
inline constexpr char CurveRangeText[] =
    QT_TRANSLATE_NOOP("TSetupMain::TForm1", "Curve Points must be between 0 and 100% Inclusive");
inline constexpr char CurveRangeCaption[] =
    QT_TRANSLATE_NOOP("TSetupMain::TForm1", "Curve Point Range Error");
inline constexpr char CopyCurveText[] = QT_TRANSLATE_NOOP("TSetupMain::TForm1", "Copy Curve");
inline constexpr char PasteCurveText[] = QT_TRANSLATE_NOOP("TSetupMain::TForm1", "Paste Curve");
inline constexpr char SaveSetupCaption[] = QT_TRANSLATE_NOOP("TSetupMain::TForm1", "Save Setup As");
inline constexpr char OpenSetupCaption[] = QT_TRANSLATE_NOOP("TSetupMain::TForm1", "Open Setup");
inline constexpr char NoCarIdText[] = QT_TRANSLATE_NOOP(
    "TSetupMain::TForm1",
    "Choose a car ID from 1 to 24 first: a setup file names its throttle by its car ID and PIN.");

class SentToThrottles;

class TForm1 : public pace::TransceiverWindow {
    Q_OBJECT
public:
    // The window runs FormCreate as it is made: the search for the transceiver starts.
    explicit TForm1(const pace::WindowSeams& seams, QWidget* parent = nullptr);

    // The controls, under the names of the designed form; the first, CName, is
    // TransceiverWindow's.
    QLabel* Label3 = nullptr;
    QComboBox* CarId = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* OwnerName = nullptr;
    QLabel* Label1 = nullptr;
    TNumEdit* PIN = nullptr;
    QPushButton* SendDriver = nullptr;
    QPushButton* SetId = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* CurveSelect = nullptr;
    CurveGrid* Curve = nullptr;
    QChartView* Chart1 = nullptr;
    QLineSeries* CurvePoints = nullptr;
    QLabel* Label7 = nullptr;
    TNumEdit* Min = nullptr;
    QLabel* Label5 = nullptr;
    TNumEdit* Max = nullptr;
    QLabel* Label6 = nullptr;
    TNumEdit* Shape = nullptr;
    QPushButton* SetCurve = nullptr;
    QPushButton* SendCurve = nullptr;
    // Below the designed area, in the desktop's font: what the window has to say about what it
    // shows (a name the throttle cannot hold whole, what Put in the Window put there). Hidden
    // while there is nothing to say; the window grows by its height while it shows.
    QLabel* StatusLine = nullptr;
    // The menu entries of the grid and the chart, with their keys in the grid.
    QAction* CopyCurve = nullptr;
    QAction* PasteCurve = nullptr;
    // The serial port VaComm1 and the probe timer Timer1 are TransceiverWindow's.

    // The File and Throttle menus' entries, with their keys.
    QAction* OpenSetup = nullptr;
    QAction* SaveSetupAs = nullptr;
    QAction* ShowSentToThrottles = nullptr;
    QAction* SendAllShown = nullptr;
    QAction* Quit = nullptr;
    // The setup files opened or saved last, the latest first, each an entry that opens it.
    pace::RecentFilesMenu* RecentSetupsMenu = nullptr;

    // The last TI payload built, and the last curve payload built. A refused click builds
    // none and leaves them as they were.
    pace::ByteString IdCommand;
    pace::ByteString CurveCommand;

    // The record of sends at `path` from now on, instead of the one in the user's data folder.
    void UseSendRecord(const QString& path);
    // The window's sends, Send All and the record of sends: the record is the one in the
    // user's data folder (which needs the application's name) unless another was given before
    // it was first used.
    [[nodiscard]] ThrottleSender& Sender() { return Sender_; }

    // The throttle the window shows: the car the car ID box names (0 when it names none) and
    // the PIN as the PIN box reads it, whole.
    [[nodiscard]] pace::ThrottleKey ShownThrottle();
    // What the window shows as a setup: the car ID and PIN, the name and the grid's curve under
    // the number CurveSelect shows, with Min, Max and Shape; no dates. Throws for a cell that
    // is no number.
    [[nodiscard]] pace::ThrottleSetup ShownSetup();
    // The car ID, PIN and name of `setup` into their boxes, and its curve `curve` (when it has
    // one) into the grid, the chart and Min, Max and Shape, with CurveSelect on its number.
    // Nothing is sent; the status line says what was put there. Refused, as Send All is, when a
    // value of `setup` is bad; true when it was put there.
    bool PutInWindow(const pace::ThrottleSetup& setup, std::optional<int> curve);

    // The File and Throttle menus' entries.
    void OpenSetupClick();
    void SaveSetupAsClick();
    void SentToThrottlesClick();
    void SendAllShownClick();
    // A setup file opened in the Sent to Throttles window; a refused one is said, and one that
    // is gone leaves Recent Setups.
    void OpenSetupFile(const QString& path);
    // `setup` written to a setup file the user chooses; its values are checked first. `said`
    // then names the file it was saved to, and is cleared when the save failed.
    void SaveSetup(const pace::ThrottleSetup& setup, QLabel& said);
    // The folder the file choosers start in: the one of the setup file used last, at first the
    // user's documents folder.
    [[nodiscard]] const QString& SetupFolder() const { return SetupFolder_; }
    // The recent setup files, the latest first.
    [[nodiscard]] const QStringList& RecentSetups() const;
    void UseRecentSetups(const QStringList& paths);
    // The recent setup files and the setup folder come from `settings` and are kept there.
    void RememberChoicesIn(pace::Settings& settings) override;
    // The Sent to Throttles window, made the first time it is asked for.
    [[nodiscard]] SentToThrottles& SentWindow();

    // The search for the transceiver (the scan), and the grid's selection reset.
    void FormCreate();
    // The first activation of the window: the curve from the start values.
    void FormActivate();
    // A click in Min, Max or Shape: the box's whole text is selected.
    void ShapeEnter(TNumEdit* sender);
    void Timer1Find();
    // A received frame other than the hello reply: the setup window takes none.
    void ComPortRxChar(const pace::ByteString& frame);
    void SetIdClick();
    void SendDriverClick();
    void SetCurveClick();
    void SendCurveClick();
    // The chart from the grid's cells.
    void CurveExit();
    // The 11 cells' texts to the clipboard, as one line of tab-separated values.
    void CopyCurveClick();
    // The clipboard's values into the cells from the first one on.
    void PasteCurveClick();
    // The values of `text` into the cells from `firstColumn` on, each as if typed, up to the
    // last cell; then the chart from the cells. Values beyond the last cell are counted to the
    // user. A text with no value changes nothing.
    void PasteCurveValues(const QString& text, int firstColumn);
    // The driver name box's text checked against what the throttle can hold: a character it
    // cannot hold goes out as '?', which the box's hint and the status line say before the send.
    void OwnerNameChange();
    // `text` in the status line, shown; nothing (an empty text) hides it.
    void ShowStatus(const QString& text);

protected:
    // As a lost transceiver: the sends disabled, the search started anew.
    void CloseLinkAndSearch() override { Lost(); }
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildChart();
    // The curve's menu entries, their keys and the dragging of the chart's points.
    void BuildCurveEditing();
    void SetTabOrder();
    void LinkUp();
    void Lost();
    void BuildSetupActions();
    void AddRecentSetup(const QString& path);
    void CalcCurve();
    // A cell's text as a number; an error when it is none.
    [[nodiscard]] double ReadCell(int column) const;
    template <class Operation>
    void Guard(Operation&& operation);

    void BuildStatusLine();

    bool Activated_ = false;
    // The status line says that the name cannot be held whole.
    bool NameWarned_ = false;
    bool InTick_ = false;
    std::optional<pace::SendRecord> Record_;
    ThrottleSender Sender_{VaComm1, Discovery_, Dialogs_, [this]() -> pace::SendRecord& {
                               if (!Record_) Record_.emplace(pace::DefaultSendRecordPath());
                               return *Record_;
                           }};
    SentToThrottles* SentWindow_ = nullptr;
    QString SetupFolder_;
    // Where the recent setup files and the setup folder are kept between runs, if anywhere.
    pace::Settings* Settings_ = nullptr;
};

}  // namespace TSetupMain
