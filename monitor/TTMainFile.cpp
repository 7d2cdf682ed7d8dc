// SPDX-License-Identifier: GPL-3.0-or-later
// The test window's File menu: a session recorded, every session kept, a recording replayed or
// plotted, the recent recordings; and a recording dropped on the window.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BoxText.h"
#include "MonitorFiles.h"
#include "PlotWindow.h"
#include "RecentFiles.h"
#include "RecordFile.h"
#include "RecordingSource.h"
#include "Settings.h"
#include "TTMain.h"
#include "WindowPlace.h"

namespace TTMain {

namespace {

// Under which purpose the settings keep the folder of the recordings used last.
const QString RecordingsPurpose = QStringLiteral("recordings");
// The settings of Keep Every Session.
const QString KeepSessionsKey = QStringLiteral("sessions/keep");
const QString SessionsFolderKey = QStringLiteral("sessions/folder");

}  // namespace

QString TForm1::ReplayCaption() {
    //: The title of File, Replay Recording's file dialog and box.
    return tr("Replay Recording");
}

QString TForm1::PlotCaption() {
    //: The title of File, Plot Recording's file dialog and box.
    return tr("Plot Recording");
}

TForm1::~TForm1() {
    // The plot windows go before the files and boxes they use; a recording still being read
    // is waited for as the window's readings go.
    qDeleteAll(findChildren<pace::PlotWindow*>(Qt::FindDirectChildrenOnly));
}

void TForm1::BuildFileMenu() {
    SessionsFolder_ = DefaultSessionsFolder();

    FileMenu = AddProgramMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    //: The File menu's name for a screen reader, without its accelerator.
    FileMenu->setAccessibleName(tr("File"));
    RecordSession = FileMenu->addAction(RecordSessionCaption());
    RecordSession->setObjectName(QStringLiteral("RecordSession"));
    RecordSession->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(RecordSession, &QAction::triggered, this, &TForm1::RecordSessionClick);
    //: Records each run from Start to Close into a file of its own in the sessions folder.
    KeepEverySession = FileMenu->addAction(tr("&Keep Every Session"));
    KeepEverySession->setObjectName(QStringLiteral("KeepEverySession"));
    KeepEverySession->setCheckable(true);
    connect(KeepEverySession, &QAction::triggered, this, &TForm1::KeepEverySessionClick);
    ChooseSessionsFolder = FileMenu->addAction(tr("Sessions &Folder…"));
    ChooseSessionsFolder->setObjectName(QStringLiteral("SessionsFolder"));
    connect(ChooseSessionsFolder, &QAction::triggered, this, &TForm1::SessionsFolderClick);
    FileMenu->addSeparator();
    //: Plays a recording in the demo transceiver.
    ReplayRecording = FileMenu->addAction(tr("Repl&ay Recording…"));
    ReplayRecording->setObjectName(QStringLiteral("ReplayRecording"));
    ReplayRecording->setEnabled(false);  // until a player is given
    connect(ReplayRecording, &QAction::triggered, this, &TForm1::ReplayRecordingClick);
    PlotRecording = FileMenu->addAction(tr("&Plot Recording…"));
    PlotRecording->setObjectName(QStringLiteral("PlotRecording"));
    PlotRecording->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(PlotRecording, &QAction::triggered, this, &TForm1::PlotRecordingClick);
    RecentRecordingsMenu = new pace::RecentFilesMenu(
        tr("R&ecent Recordings"), [this](const QString& path) { PlotFile(path); }, FileMenu);
    FileMenu->addMenu(RecentRecordingsMenu);
    RecentRecordingsMenu->setObjectName(QStringLiteral("RecentRecordingsMenu"));
    FileMenu->addSeparator();
    Quit = AddQuit(FileMenu);

    // Below the designed area, in the desktop's font: the window grows by its height while it
    // shows, and the designed area keeps its size and place.
    RecordingLine = new QLabel(this);
    RecordingLine->setObjectName(QStringLiteral("RecordingLine"));
    //: The name for a screen reader of the line below the window that says what is recorded.
    RecordingLine->setAccessibleName(tr("Recording"));
    RecordingLine->setFont(QApplication::font(RecordingLine));
    RecordingLine->setContentsMargins(6, 2, 6, 2);
    RecordingLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long name is cut at the window's edge rather than widening the window.
    RecordingLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    RecordingLine->hide();
    layout()->addWidget(RecordingLine);

    setAcceptDrops(true);
}

void TForm1::UseReplayPlayer(ReplayPlayer player) {
    Player_ = std::move(player);
    ReplayRecording->setEnabled(static_cast<bool>(Player_));
}

void TForm1::RememberChoicesIn(pace::Settings& settings) {
    Settings_ = &settings;
    RecordingsFolder_ = settings.LastFolder(RecordingsPurpose);
    RecentRecordingsMenu->KeepIn(settings);
    const QString folder = settings.Text(SessionsFolderKey);
    SessionsFolder_ = folder.isEmpty() ? DefaultSessionsFolder() : folder;
    const bool keep = settings.Flag(KeepSessionsKey, false);
    KeepEverySession->setChecked(keep);
    KeepSessions(keep);
    ShowRecordingLine();
}

void TForm1::RememberRecordingsFolder(const QString& path) {
    RecordingsFolder_ = QFileInfo(path).absolutePath();
    if (Settings_ != nullptr) Settings_->SetLastFolder(RecordingsPurpose, RecordingsFolder_);
}

// Recording a session.

QString TForm1::RecordSessionCaption() { return tr("&Record Session…"); }

void TForm1::RecordSessionClick() {
    if (Recordings_.Recording()) {
        StopRecording();
        return;
    }
    const QString folder = pace::ChooserStart(RecordingsFolder_, QStandardPaths::DocumentsLocation);
    const QString path = pace::AskRecordingToWrite(
        Dialogs_, QDir(folder).filePath(pace::SessionFileName(QDateTime::currentDateTime())));
    if (path.isEmpty()) return;
    RememberRecordingsFolder(path);
    pace::GuardedInBox(Dialogs_, [&] {
        Recordings_.RecordInto(path, ReplayPath_);
        AddRecentRecording(path);
    });
}

void TForm1::RecordInto(std::unique_ptr<pace::SessionRecording> recording, const QString& path) {
    Recordings_.RecordInto(std::move(recording), path);
}

void TForm1::StopRecording() { Recordings_.StopRecording(); }

void TForm1::RecordingsChanged() {
    RecordSession->setText(Recordings_.Recording() ? tr("&Stop Recording")
                                                   : RecordSessionCaption());
    ShowRecordingLine();
}

QString TForm1::RecordingText() const { return Recordings_.Text(); }

QString TForm1::RecordingText(int width, const QFontMetrics& metrics) const {
    QStringList lines;
    for (const auto& part : Recordings_.LineParts()) {
        const QString whole = pace::MonitorRecordings::OneLine(part);
        if (metrics.horizontalAdvance(whole) <= width) {
            lines << whole;
            continue;
        }
        // What and for how long on a line of their own; the name below, shortened in its
        // middle as far as it must be.
        lines << part.What + QStringLiteral(" \u2014 ") + part.Time;
        const QString in = part.In.isEmpty() ? QString() : part.In + QLatin1Char(' ');
        lines << in + metrics.elidedText(part.Name, Qt::ElideMiddle,
                                         std::max(width - metrics.horizontalAdvance(in), 0));
    }
    return lines.join(QLatin1Char('\n'));
}

void TForm1::ShowRecordingLine() {
    if (RecordingLine == nullptr) return;
    const QMargins margins = RecordingLine->contentsMargins();
    const QString text =
        RecordingText(width() - margins.left() - margins.right(), RecordingLine->fontMetrics());
    if (text == RecordingLine->text() && RecordingLine->isVisibleTo(this) == !text.isEmpty())
        return;
    RecordingLine->setText(text);
    RecordingLine->setAccessibleDescription(RecordingText());
    // The whole paths, which the line may shorten.
    RecordingLine->setToolTip(Recordings_.Paths().join(QLatin1Char('\n')));
    ShowRecordingLine(!text.isEmpty());
}

void TForm1::ShowRecordingLine(bool shown) {
    const int line = shown ? RecordingLine->sizeHint().height() : 0;
    if (RecordingLine->isVisibleTo(this) == shown && line == RecordingLineHeight_) return;
    const int before = height();
    RecordingLine->setVisible(shown);
    layout()->activate();
    // The window grows by the line's height while it shows, and gives it back after.
    resize(width(), std::max(minimumHeight(), before + line - RecordingLineHeight_));
    RecordingLineHeight_ = line;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    pace::TransceiverWindow::resizeEvent(event);
    // The names take the width there is.
    if (event->size().width() != event->oldSize().width()) ShowRecordingLine();
}

// Keeping every session.

QString TForm1::DefaultSessionsFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Throttle sessions"));
}

void TForm1::KeepSessions(bool keep) {
    if (keep)
        KeepSessionsIn(SessionsFolder_);
    else
        KeepNoSessions();
}

void TForm1::KeepEverySessionClick(bool keep) {
    KeepEverySession->setChecked(keep);
    KeepSessions(keep);
    if (Settings_ != nullptr) Settings_->SetFlag(KeepSessionsKey, keep);
    ShowRecordingLine();
}

void TForm1::SessionsFolderClick() {
    const QString folder = pace::AskSessionsFolder(Dialogs_, SessionsFolder_);
    if (folder.isEmpty()) return;
    SessionsFolder_ = QDir::cleanPath(QDir(folder).absolutePath());
    if (Settings_ != nullptr) Settings_->SetText(SessionsFolderKey, SessionsFolder_);
    // The run being kept ends in the folder it began in; the next begins in the new one.
    if (KeepEverySession->isChecked()) KeepSessionsIn(SessionsFolder_);
    ShowRecordingLine();
}

// Replaying and plotting.

template <class Read, class Use>
void TForm1::ReadOffThread(Read read, Use use) {
    Readings_.Start(std::move(read), [this, use = std::move(use)](auto outcome) mutable {
        pace::GuardedInBox(Dialogs_, [&] { use(std::move(outcome)); });
        emit RecordingRead();
    });
}

void TForm1::ReplayRecordingClick() {
    if (!Player_) return;
    const QString path = pace::AskRecordingToRead(
        Dialogs_, ReplayCaption(),
        pace::ChooserStart(RecordingsFolder_, QStandardPaths::DocumentsLocation));
    if (!path.isEmpty()) ReplayFile(path);
}

void TForm1::ReplayFile(const QString& path) {
    if (!Player_) return;
    RememberRecordingsFolder(path);
    // Read whole and checked off the user-interface thread: a long recording takes seconds.
    ReadOffThread([path] { return pace::OpenReplay(path.toStdString()); },
                  [this, path](pace::ReadOutcome<std::unique_ptr<pace::RecordingSource>> read) {
                      if (!read.Value) {
                          Dialogs_.StandardError(pace::BoxText(read.Why));
                          return;
                      }
                      auto replay = std::move(*read.Value);
                      const std::optional<pace::Phrase> leftOut = replay->LeftOut();
                      AddRecentRecording(path);
                      // Closed as Close closes it, and not opened again before the recording is in
                      // place.
                      Monitor_.Stop();
                      Discovery_.Close();
                      Player_(std::move(replay), path);
                      ReplayPath_ = path;
                      if (DemoInUse()) CloseLinkAndSearch();
                      SwitchTransceiver(true);
                      if (leftOut)
                          Dialogs_.Message(
                              pace::BoxText(pace::LeftOutText(pace::LeftOutWhile::Replaying,
                                                              path.toStdString(), *leftOut)),
                              ReplayCaption());
                  });
}

void TForm1::DemoTransceiverClick() {
    if (ReplayPath_.isEmpty() || !Player_) {
        pace::TransceiverWindow::DemoTransceiverClick();
        return;
    }
    // Closed as Close closes it, and not opened again before the lap is in place.
    Monitor_.Stop();
    Discovery_.Close();
    Player_(nullptr, QString());
    ReplayPath_.clear();
    if (DemoInUse()) CloseLinkAndSearch();
    SwitchTransceiver(true);
}

void TForm1::PlotRecordingClick() {
    const QString path = pace::AskRecordingToRead(
        Dialogs_, PlotCaption(),
        pace::ChooserStart(RecordingsFolder_, QStandardPaths::DocumentsLocation));
    if (!path.isEmpty()) PlotFile(path);
}

void TForm1::PlotFile(const QString& path) {
    RememberRecordingsFolder(path);
    // Whether the file is gone, looked at off the user-interface thread too when the read
    // fails; read here after that thread has ended.
    auto missing = std::make_shared<bool>(false);
    ReadOffThread(
        [path, missing] {
            try {
                return pace::ReadPlot(path);
            } catch (const std::exception&) {
                *missing = !QFileInfo::exists(path);
                throw;
            }
        },
        [this, path, missing](pace::ReadOutcome<pace::RecordingPlot> read) {
            if (!read.Value) {
                // A recent recording that is no longer there leaves the list.
                if (*missing) RecentRecordingsMenu->Forget(path);
                Dialogs_.StandardError(pace::BoxText(read.Why));
                return;
            }
            auto& plot = *read.Value;
            const std::optional<pace::Phrase> leftOut = plot.LeftOut();
            AddRecentRecording(path);
            auto* window =
                new pace::PlotWindow(std::move(plot), QFileInfo(path).fileName(), Dialogs_, this);
            window->UseFolder(QFileInfo(path).absolutePath());
            window->setWindowFlag(Qt::Window);
            window->setAttribute(Qt::WA_DeleteOnClose);
            pace::PlaceOver(*window, this);
            window->show();
            window->raise();
            window->activateWindow();
            if (leftOut)
                Dialogs_.Message(pace::BoxText(pace::LeftOutText(pace::LeftOutWhile::Plotting,
                                                                 path.toStdString(), *leftOut)),
                                 PlotCaption());
        });
}

// The recent recordings.

void TForm1::AddRecentRecording(const QString& path) {
    if (path == QLatin1String("-")) return;
    RecentRecordingsMenu->Add(path);
}

const QStringList& TForm1::RecentRecordings() const { return RecentRecordingsMenu->Files(); }

// A recording dropped on the window.

QStringList TForm1::DroppedRecordings(const QMimeData& data) {
    QStringList files;
    if (!data.hasUrls()) return files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) files << path;
    }
    return files;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedRecordings(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedRecordings(*event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    for (const QString& path : files) PlotFile(path);
}

}  // namespace TTMain
