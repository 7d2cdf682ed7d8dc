// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window: a throttle's car ID and PIN, its driver name and its throttle curves,
// sent through the transceiver that the window finds by itself.
#pragma once

#include <QWidget>
#include <cstdint>

#include "CurveGrid.h"
#include "Dialogs.h"
#include "FrameCodec.h"
#include "Identity.h"
#include "NumEdit.h"
#include "PortList.h"
#include "SerialPort.h"
#include "SteadyClock.h"
#include "TickTimer.h"
#include "TransceiverWindow.h"

class QAction;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;

namespace TSetupMain {

// The program's identity (Identity.h): the window's caption, and the caption of the
// standard error box.
inline constexpr const char* WindowCaption = pace::SetupIdentity.Caption;
inline constexpr const char* ApplicationTitle = pace::SetupIdentity.Title;

inline constexpr char ConfigurePromptText[] = "Select Configure from Throttle Menu, Then Press LC";
inline constexpr char ConfigurePromptCaption[] = "Setup Throttle";
inline constexpr char PinRangeText[] = "PIN must be between 0 and 9999 Inclusive";
inline constexpr char PinRangeCaption[] = "PIN Range Error";
inline constexpr char CurveRangeText[] = "Curve Points must be between 0 and 100% Inclusive";
inline constexpr char CurveRangeCaption[] = "Curve Point Range Error";
inline constexpr char NoTransceiverText[] = "No transceiver connected";
inline constexpr char WriteTimeoutText[] = "The transceiver did not take the data in time";
inline constexpr char CopyCurveText[] = "Copy Curve";
inline constexpr char PasteCurveText[] = "Paste Curve";

class TForm1 : public pace::TransceiverWindow {
    Q_OBJECT
public:
    // The window runs FormCreate as it is made: the search for the transceiver starts.
    TForm1(pace::SerialPort& port, pace::PortList& portList, pace::TickTimer& timer,
           pace::SteadyClock clock, pace::Dialogs& dialogs, QWidget* parent = nullptr);

    // The controls, named after their role; the first, CName, is TransceiverWindow's.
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
    // The menu entries of the grid and the chart, with their keys in the grid.
    QAction* CopyCurve = nullptr;
    QAction* PasteCurve = nullptr;
    // The serial port VaComm1 and the probe timer Timer1 are TransceiverWindow's.

    // The last TI payload built, and the curve payload of the last send.
    pace::ByteString IdCommand;
    pace::ByteString CurveCommand;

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
    // Frames `payload` and writes it to the linked transceiver.
    void SendFrame(std::uint8_t size, const pace::ByteString& payload);
    void CalcCurve();
    // A cell's text as a number; an error when it is none.
    [[nodiscard]] double ReadCell(int column) const;
    template <class Operation>
    void Guard(Operation&& operation);

    bool Activated_ = false;
    bool InTick_ = false;
};

}  // namespace TSetupMain
