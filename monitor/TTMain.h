// SPDX-License-Identifier: GPL-3.0-or-later
// The test window: finds the transceiver, polls one car and shows its telemetry.
#pragma once

#include <QStringList>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BackgroundReads.h"
#include "Dialogs.h"
#include "FrameCodec.h"
#include "LevelBar.h"
#include "MonitorRecordings.h"
#include "NumEdit.h"
#include "Phrase.h"
#include "PortList.h"
#include "RecentFiles.h"
#include "SerialPort.h"
#include "SteadyClock.h"
#include "Telemetry.h"
#include "TelemetryRecorder.h"
#include "TickTimer.h"
#include "TransceiverWindow.h"

class QAction;
class QComboBox;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;

namespace pace {
class RecordingSource;
class Settings;
}  // namespace pace

namespace TTMain {

class TForm1 : public pace::TransceiverWindow {
    Q_OBJECT
public:
    // Builds the controls and runs FormCreate, which starts looking for the transceiver.
    // The seams' refresh tick paces the display.
    explicit TForm1(const pace::WindowSeams& seams, QWidget* parent = nullptr);
    // Waits for the recordings still being read; closes the plot windows it opened.
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The ID entries: " 1" to " 16" with a leading space, "17" to "24" without.
    [[nodiscard]] static std::vector<std::string> IdEntries();

    // Controls, in creation order.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* NoSignal = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Start = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* ID = nullptr;
    QLabel* LC = nullptr;
    QLineEdit* Version = nullptr;
    LevelBar* Brake = nullptr;
    LevelBar* Throttle = nullptr;
    TNumEdit* PIN = nullptr;
    // CName, the port name box, is TransceiverWindow's.

    // The File menu (TTMainFile.cpp). RecordSession reads Stop Recording while a recording runs.
    QMenu* FileMenu = nullptr;
    QAction* RecordSession = nullptr;
    QAction* KeepEverySession = nullptr;
    QAction* ChooseSessionsFolder = nullptr;
    QAction* ReplayRecording = nullptr;
    QAction* PlotRecording = nullptr;
    pace::RecentFilesMenu* RecentRecordingsMenu = nullptr;
    QAction* Quit = nullptr;
    // Below the designed area while a recording or a kept run goes on: the file and the time
    // recorded.
    QLabel* RecordingLine = nullptr;

    // Handlers. Each shows an error it cannot handle in the standard error box.
    // The scan: Start disabled, the port list read anew, probing from the first port.
    void FormCreate();
    // Closes the port, then stops the timer.
    void FormClose();
    // Start when the window is not started (its caption reads "Start"), otherwise Close (it
    // reads "Close"). The state is the window's own, not read from the caption.
    void StartClick();
    // Probe tick while looking for the transceiver.
    void Timer1Find();
    // Monitor tick after Start: the poll, then the silence count.
    void Timer1Timer();
    // A received frame other than the hello reply: a telemetry frame is shown and recorded.
    void ComPortRxChar(const pace::ByteString& frame);

    // Puts the display state on the controls now, touching only what changed. A telemetry frame
    // reaches the controls at once when the last refresh is at least one refresh interval old,
    // otherwise on the next tick of the refresh timer, which runs only while a frame waits, so
    // that a fast stream of frames repaints at most once per screen refresh and a slow one costs
    // no timer. A frame that comes when the interval is over is shown at once even if that tick
    // is late.
    void RefreshDisplay();
    [[nodiscard]] bool RefreshPending() const { return Refresh_.IsOn(); }

    // `recorder` follows the monitor from now on: the start, the frames of each run, the
    // silences, the stop and the loss; during a run it begins with a start row now. A recording
    // that fails is shown once in the standard error box, after the handler that hit the
    // failure; the monitoring goes on.
    void RecordTo(pace::TelemetryRecorder& recorder);
    // `recorder` follows no more; during a run it ends with a stop row.
    void StopRecordingTo(pace::TelemetryRecorder& recorder);

    // Keeps every run from now on, each in a file of its own in `folder` (SessionKeeper); a run
    // going on now is kept from its next start. A run that cannot be kept is shown once in
    // the standard error box.
    void KeepSessionsIn(const QString& folder);
    // Keeps no more runs; the run being kept ends with a stop row.
    void KeepNoSessions();
    // The keeper of every run, none when runs are not kept.
    [[nodiscard]] const pace::SessionKeeper* Keeper() const { return Recordings_.Keeper(); }

    // What plays a recording in the demo transceiver, named `path`, in place of its lap, or
    // given none, the lap again; the demo port is closed then. Without one, Replay Recording
    // is disabled.
    using ReplayPlayer =
        std::function<void(std::unique_ptr<pace::RecordingSource> replay, const QString& path)>;
    void UseReplayPlayer(ReplayPlayer player);

    // Record Session…: asks for a file (in the folder used last, a dated name offered) and
    // records into it; while recording, Stop Recording. A file that cannot be recorded into
    // is said in the standard error box.
    void RecordSessionClick();
    // Records into `recording`, made for `path`, from now on (--record), in place of the one
    // that ran.
    void RecordInto(std::unique_ptr<pace::SessionRecording> recording, const QString& path);
    // Ends the recording: the file gets its stop row during a run, and is closed.
    void StopRecording();
    // The file recorded into now; empty when none.
    [[nodiscard]] const QString& RecordingPath() const { return Recordings_.RecordingPath(); }
    // The line below the designed area: what is recorded and for how long, a line for the
    // recording and one for the kept run; empty when nothing.
    [[nodiscard]] QString RecordingText() const;
    // The same as the line shows it in `width` pixels of `metrics`: a part that does not fit
    // on one line shows what and for how long on one, and the file's name below, shortened
    // in its middle as far as it must be.
    [[nodiscard]] QString RecordingText(int width, const QFontMetrics& metrics) const;

    // Keep Every Session: each run from Start to Close recorded into the sessions folder.
    void KeepEverySessionClick(bool keep);
    // Sessions Folder…: asks for the folder of the kept sessions.
    void SessionsFolderClick();
    [[nodiscard]] const QString& SessionsFolder() const { return SessionsFolder_; }
    // "Throttle sessions" in the user's documents.
    [[nodiscard]] static QString DefaultSessionsFolder();

    // Replay Recording…, as --replay: the link closed as Close closes it, and the demo
    // transceiver plays the recording chosen in place of its lap.
    void ReplayRecordingClick();
    void ReplayFile(const QString& path);
    // Demo Transceiver after a replay: the demo transceiver plays its lap again.
    void DemoTransceiverClick() override;
    // Plot Recording…: the recording chosen in a plot window of its own.
    void PlotRecordingClick();
    void PlotFile(const QString& path);
    // The recordings recorded, replayed and plotted last, the newest first.
    [[nodiscard]] const QStringList& RecentRecordings() const;
    // The folder the file dialogs start in.
    [[nodiscard]] const QString& RecordingsFolder() const { return RecordingsFolder_; }
    // The recordings in dropped data: local files whose names end in .csv.
    [[nodiscard]] static QStringList DroppedRecordings(const QMimeData& data);

    // The recent recordings, the folder used last, Keep Every Session and its folder.
    void RememberChoicesIn(pace::Settings& settings) override;

    [[nodiscard]] const pace::TelemetryMonitor& Monitor() const { return Monitor_; }
    // True while the monitor tick is the timer's tick handler.
    [[nodiscard]] bool Monitoring() const { return Timer1OnTimer_ == &TForm1::Timer1Timer; }
    // True from Start until Close or the loss, also when Start failed before the monitor tick
    // was installed: a click on Start then takes the Close branch.
    [[nodiscard]] bool Started() const { return Started_; }

    // The interval of the display refresh: one screen refresh.
    static constexpr std::chrono::milliseconds RefreshInterval = pace::WindowSeams::RefreshInterval;

signals:
    // A recording asked for by Replay Recording, Plot Recording, a recent one or a drop has
    // been read, and is used or was refused.
    void RecordingRead();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // As Close: the recording told of the stop, back to looking for the transceiver.
    void CloseLinkAndSearch() override;

private:
    void BuildControls();
    void BuildFileMenu();
    // The File menu's captions and its boxes' titles, in the user's language.
    [[nodiscard]] static QString RecordSessionCaption();
    [[nodiscard]] static QString ReplayCaption();
    [[nodiscard]] static QString PlotCaption();
    void AddRecentRecording(const QString& path);
    // The folder of `path` is where the File menu asks for recordings next, also in later runs.
    void RememberRecordingsFolder(const QString& path);
    // Keeps every run in the sessions folder, or none.
    void KeepSessions(bool keep);
    // Says what is recorded in the line below the designed area, shown only then.
    void ShowRecordingLine();
    // Shows or hides the line below the designed area, the window growing or shrinking by its
    // height.
    void ShowRecordingLine(bool shown);
    // Runs `read` off the user-interface thread (Readings_), then hands what it gave to `use`
    // on it, an error `use` raises shown in the standard error box; then says RecordingRead.
    template <class Read, class Use>
    void ReadOffThread(Read read, Use use);
    void OnTimer1();
    // What Close does: back to looking for the transceiver, No Signal shown.
    void BackToDiscovery();
    // Start's captions, in the user's language.
    [[nodiscard]] static QString StartCaption();
    [[nodiscard]] static QString CloseCaption();
    void ShowLaneChange(bool pressed);
    // The display's part of what the monitor tells.
    void FollowOnDisplay(const pace::MonitorEvent& event);
    // What the recordings record changed: the File menu's entry and the recording line.
    void RecordingsChanged();
    // Shows `why` a recording failed once the handler that hit it is over.
    void ShowRecordingFailure(const pace::Phrase& why);
    // After the frames of one receive event: shows them now or at the end of the refresh
    // interval.
    void ReceiveEnded();

    pace::TelemetryMonitor Monitor_;

    // The tick handler installed on the timer, and whether one is running now (a tick that
    // comes while a box opened by a tick is showing is skipped).
    void (TForm1::*Timer1OnTimer_)() = &TForm1::Timer1Find;
    bool TickRunning_ = false;
    // Started(): what Start's caption shows.
    bool Started_ = false;

    pace::SteadyClock Clock_;
    pace::TickTimer& Refresh_;
    pace::RefreshPacing Pacing_{RefreshInterval};
    // What the controls show now.
    pace::TelemetryDisplay Shown_;
    // A telemetry frame was shown since the last receive event ended.
    bool FrameShown_ = false;
    // What follows the monitor into files: the File menu's recording and the kept runs.
    pace::MonitorRecordings Recordings_;
    // What the window grew by for the recording line.
    int RecordingLineHeight_ = 0;
    ReplayPlayer Player_;
    // The file the demo transceiver replays; empty when none.
    QString ReplayPath_;
    pace::Settings* Settings_ = nullptr;
    QString RecordingsFolder_;
    QString SessionsFolder_;
    // The recordings being read off the user-interface thread; they end before the window.
    pace::BackgroundReads Readings_;
};

}  // namespace TTMain
