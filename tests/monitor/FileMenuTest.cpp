// SPDX-License-Identifier: GPL-3.0-or-later
// The test window's File menu: a session recorded into the file chosen, every session kept in
// a folder, a recording replayed by the demo transceiver or plotted, the recent recordings,
// Quit; and a recording dropped on the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DemoLap.h"
#include "DemoPort.h"
#include "Fakes.h"
#include "Frames.h"
#include "LinkTrace.h"
#include "MonitorOnSeams.h"
#include "PlotWindow.h"
#include "PrintQString.h"
#include "ProgramSeams.h"
#include "ProgramSeamsWindow.h"
#include "RecordFormat.h"
#include "RecordedEvents.h"
#include "RecordingSource.h"
#include "Settings.h"
#include "TTMain.h"
#include "TestFiles.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;
using TTMain::TForm1;
using Chooser = RecordingDialogs::Chooser;

// A recording of car 5 with PIN `pin`: a start, then a frame every 40 ms with the throttle at
// each of `throttles` in turn.
std::string Recording(int pin, const std::vector<int>& throttles) {
    // Each row's time is seconds with three decimals: at 40 ms, to_string(1040).substr(1) gives
    // "040", so "0.040"; this holds up to 999 ms, that is, 24 throttles.
    std::string text = std::string(RecordHeader) + "\r\n0.000,C,5,,,,,,,start\r\n";
    int ms = 0;
    for (const int throttle : throttles) {
        ms += 40;
        text += "0." + std::to_string(1000 + ms).substr(1) + ",C,5," + std::to_string(pin) + "," +
                std::to_string(throttle) + ",0,0,12,9.00,\r\n";
    }
    return text;
}

// Each entry as "text|shortcut"; a separator has neither, so it reads "|".
[[nodiscard]] QStringList EntryTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text() + QLatin1Char('|') + action->shortcut().toString();
    return texts;
}

[[nodiscard]] std::vector<PlotWindow*> PlotWindows(const TForm1& form) {
    // Only direct children: the form is each plot window's parent.
    const auto found = form.findChildren<PlotWindow*>(Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

// Writes `text` into the file `name` in `dir`; its path.
QString WriteIn(const QTemporaryDir& dir, const QString& name, const std::string& text) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(WriteTestFile(path, text));
    return path;
}

class FileMenuTest : public ::testing::Test, protected MonitorOnSeams<> {
protected:
    FileMenuTest() {
        Ports.SetPorts({"sim"});
        Make();
        // Links up in every test, so Start can be clicked at once.
        LinkUp();
    }
    // The window goes before the files, the settings and the folder it uses.
    ~FileMenuTest() override { Form.reset(); }

    void StartRun() {
        Form->Start->click();
        Tick();  // the poll
    }
    // A telemetry frame with PIN 1, version 1, brake and lane change 0; only the throttle varies.
    void Frame(int throttle) { Port.Receive(OnWire(TelemetryContent(1, throttle, 0, 0, 1))); }
    [[nodiscard]] QString Write(const QString& name, const std::string& text) const {
        return WriteIn(Dir, name, text);
    }
    // Runs `ask` and waits until the recording it asked for has been read.
    template <class Ask>
    void UntilRead(Ask ask) {
        // The spy is made before ask runs, so a signal emitted during ask itself is caught;
        // reading happens in the background, hence the wait of up to 20 s.
        QSignalSpy read(Form.get(), &TForm1::RecordingRead);
        ask();
        ASSERT_TRUE(read.wait(20000));
    }
    void Plot(const QString& path) {
        UntilRead([&] { Form->PlotFile(path); });
    }
    // Runs what was deleted later (a plot window closed).
    static void DeletedLater() {
        // A closed plot window is deleted later; delivering the deferred deletes now makes it
        // leave the form's children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir Dir;
};

TEST_F(FileMenuTest, TheFileMenuComesFirstWithMnemonicsAndTheUsualKeys) {
    QStringList titles;
    for (const QAction* action : Form->MenuBar()->actions()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Transceiver", "&Help"}));
    const QStringList entries = EntryTexts(*Form->FileMenu);
    EXPECT_EQ(entries,
              (QStringList{"&Record Session…|Ctrl+R", "&Keep Every Session|", "Sessions &Folder…|",
                           "|", "Repl&ay Recording…|", "&Plot Recording…|Ctrl+O",
                           "R&ecent Recordings|", "|", "&Quit|Ctrl+Q"}));
    // Each entry its own letter.
    std::set<QChar> letters;
    for (const QAction* action : Form->FileMenu->actions()) {
        if (action->isSeparator()) continue;
        const QString text = action->text();
        // The letter after '&' is the entry's mnemonic; it is lowercased, so "R" and "r" count as
        // one letter.
        const qsizetype at = text.indexOf(u'&');
        ASSERT_GE(at, 0) << text.toStdString();
        EXPECT_TRUE(letters.insert(text.at(at + 1).toLower()).second) << text.toStdString();
    }
    EXPECT_TRUE(Form->KeepEverySession->isCheckable());
    // Nothing to replay into without the program's demo transceiver.
    EXPECT_FALSE(Form->ReplayRecording->isEnabled());
}

// Each entry that asks for a file or a folder asks for its kind: recordings, or a folder.
TEST_F(FileMenuTest, EachChooserAsksForItsKindOfFile) {
    // No file or folder is set in Dialogs, so each chooser is cancelled and only its question is
    // recorded.
    for (QAction* entry : {Form->RecordSession, Form->ChooseSessionsFolder, Form->PlotRecording})
        entry->trigger();  // each cancelled
    // Each text is kind, caption and filter; the folder chooser has no filter.
    EXPECT_EQ(
        Dialogs.ChooserTexts(),
        (std::vector<QString>{"save|Record Session|Recordings (*.csv)|", "folder|Sessions Folder||",
                              "open|Plot Recording|Recordings (*.csv);;All files (*)|"}));
    EXPECT_TRUE(Form->RecordingPath().isEmpty());
    EXPECT_TRUE(Dialogs.Boxes.empty());
    // With no folder used before, a recording is asked for in a folder of the user's, never in
    // the program's working folder.
    for (const QString& offered : {QFileInfo(Dialogs.Offered(Chooser::Save)[0]).absolutePath(),
                                   Dialogs.Offered(Chooser::Open)[0]})
        EXPECT_EQ(QDir(offered), QDir(ChooserStart({}, QStandardPaths::DocumentsLocation)))
            << offered.toStdString();
}

TEST_F(FileMenuTest, RecordSessionRecordsIntoTheFileChosenUntilStopRecording) {
    const QString path = Dir.filePath("asked.csv");
    Dialogs.FileToSave = path;
    const int height = Form->height();
    Form->RecordSession->trigger();
    // A dated name is offered.
    ASSERT_EQ(Dialogs.Offered(Chooser::Save).size(), 1u);
    // The offered name holds the date, then four digits for hour and minute.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^session-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.csv$"))
                    .match(QFileInfo(Dialogs.Offered(Chooser::Save)[0]).fileName())
                    .hasMatch())
        << Dialogs.Offered(Chooser::Save)[0].toStdString();
    EXPECT_EQ(Form->RecordSession->text(), "&Stop Recording");
    EXPECT_EQ(Form->RecordingPath(), path);
    EXPECT_FALSE(Form->RecordingLine->isHidden());
    EXPECT_EQ(Form->RecordingLine->text(), "Recording asked.csv \u2014 0:00:00");
    // The line adds to the window's height, while the designed area stays just below the menu bar.
    EXPECT_GT(Form->height(), height) << "the window grows by the line";
    EXPECT_EQ(Form->DesignedArea()->geometry().topLeft(), QPoint(0, Form->MenuBar()->height()));

    StartRun();
    Frame(10);
    // 65 s on, a tick updates the line's time to 0:01:05.
    Clock.Advance(65s);
    Tick();
    EXPECT_EQ(Form->RecordingLine->text(), "Recording asked.csv \u2014 0:01:05");
    Frame(11);

    Form->RecordSession->trigger();  // Stop Recording
    EXPECT_EQ(Form->RecordSession->text(), "&Record Session…");
    EXPECT_TRUE(Form->RecordingPath().isEmpty());
    EXPECT_TRUE(Form->RecordingLine->isHidden());
    EXPECT_EQ(Form->height(), height);
    // A frame after Stop Recording is not written, so the file ends with its "stop".
    Frame(12);
    EXPECT_EQ(Events(path),
              (std::vector<std::string>{"start", "throttle 10", "throttle 11", "stop"}));
    EXPECT_TRUE(Dialogs.Boxes.empty());

    // The next one starts in the folder used last.
    Dialogs.FileToSave.clear();
    // FileToSave is empty, so this chooser is cancelled; it still offers the folder of the last
    // recording.
    Form->RecordSession->trigger();
    ASSERT_EQ(Dialogs.Offered(Chooser::Save).size(), 2u);
    EXPECT_EQ(QDir(QFileInfo(Dialogs.Offered(Chooser::Save)[1]).path()), QDir(Dir.path()));
    EXPECT_EQ(Form->RecordSession->text(), "&Record Session…") << "cancelled";
    // The file recorded into joins the recent recordings.
    EXPECT_EQ(Form->RecentRecordings(), QStringList{path});
}

// The line below the window names what is recorded and for how long. Names too long for the
// window's width stand on lines of their own, shortened in their middle; the times always
// show, and the tooltip holds the whole paths.
TEST_F(FileMenuTest, TheRecordingLineAlwaysShowsTheTimesAndShortensLongNamesInTheirMiddle) {
    const QString name =
        QStringLiteral("a-long-name-for-the-recording-of-the-race-at-the-club.csv");
    Dialogs.FileToSave = Dir.filePath(name);
    Form->RecordSession->trigger();
    // Keeping sessions while recording puts two items on the line, each with its own time.
    Form->KeepSessionsIn(Dir.filePath(QStringLiteral("kept")));
    StartRun();
    Clock.Advance(65s);
    Tick();
    const QString kept = Form->Keeper()->Current();
    ASSERT_FALSE(kept.isEmpty());
    const QLabel& line = *Form->RecordingLine;
    ASSERT_FALSE(line.isHidden());
    const QStringList lines = line.text().split(QLatin1Char('\n'));
    // The name is too long for the window as made, so names stand on lines of their own: four
    // lines in all.
    ASSERT_EQ(lines.size(), 4) << line.text().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Recording \u2014 0:01:05"));
    EXPECT_EQ(lines[2], QStringLiteral("Keeping this run \u2014 0:01:05"));
    // The name's beginning and end, its middle left out.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("a-long")) && lines[1].endsWith(".csv") &&
                lines[1].contains(QChar(0x2026)))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("in session-"))) << lines[3].toStdString();
    // Every line fits inside the label's content width.
    for (const QString& shown : lines)
        EXPECT_LE(line.fontMetrics().horizontalAdvance(shown), line.contentsRect().width())
            << shown.toStdString();
    EXPECT_GE(line.height(), line.sizeHint().height()) << "the window grew by the whole line";
    EXPECT_EQ(line.toolTip(), QDir::toNativeSeparators(Dialogs.FileToSave) + QLatin1Char('\n') +
                                  QDir::toNativeSeparators(kept));

    // A window made wide enough shows each on a line of its own, whole.
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    // Twice the name's width leaves room for each item, name and time, on one line.
    Form->resize(line.fontMetrics().horizontalAdvance(name) * 2, Form->height());
    EXPECT_EQ(line.text(), QStringLiteral("Recording %1 \u2014 0:01:05\nKeeping this run in %2 "
                                          "\u2014 0:01:05")
                               .arg(name, QFileInfo(kept).fileName()));
    Form->Start->click();
    Form->RecordSession->trigger();  // Stop Recording
    // Stopping both the run and the recording hides the line.
    EXPECT_TRUE(line.isHidden());
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(FileMenuTest, AFileThatCannotBeRecordedIntoIsSaidInABoxAndNothingRecords) {
    // The folder does not exist, so the file cannot be made.
    const QString path = Dir.filePath("no such folder/asked.csv");
    Dialogs.FileToSave = path;
    Form->RecordSession->trigger();
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Kind, "error");
    EXPECT_TRUE(Dialogs.Boxes[0].Text.contains("asked.csv")) << Dialogs.Boxes[0].Text.toStdString();
    EXPECT_EQ(Form->RecordSession->text(), "&Record Session…");
    EXPECT_TRUE(Form->RecordingPath().isEmpty());
    EXPECT_TRUE(Form->RecordingLine->isHidden());
    StartRun();
    Frame(10);
    Form->Start->click();
    // Nothing was written, and the failed file was not added to the recent recordings.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(Form->RecentRecordings().isEmpty());
}

TEST_F(FileMenuTest, KeepEverySessionIsRememberedAndKeepsEachRunInTheFolderChosen) {
    const QString settingsFile = Dir.filePath("settings.ini");
    const QString folder = Dir.filePath("kept");
    {
        // The first window remembers its choices in this settings file; Make replaces the window
        // before the settings go out of scope.
        Settings settings(settingsFile);
        Form->RememberChoicesIn(settings);
        // A fresh start: not kept, into "Throttle sessions" in the documents.
        EXPECT_FALSE(Form->KeepEverySession->isChecked());
        EXPECT_EQ(QFileInfo(Form->SessionsFolder()).fileName(), "Throttle sessions");
        Dialogs.Folder = folder;
        Form->ChooseSessionsFolder->trigger();
        EXPECT_EQ(Dialogs.Offered(Chooser::Folder),
                  std::vector<QString>{TForm1::DefaultSessionsFolder()});
        EXPECT_EQ(Form->SessionsFolder(), folder);
        Form->KeepEverySession->trigger();
        EXPECT_TRUE(Form->KeepEverySession->isChecked());
        // The next run's window; this one ends before its settings.
        Make();
    }
    Settings settings(settingsFile);
    // The new window starts unchecked until RememberChoicesIn reads the file.
    EXPECT_FALSE(Form->KeepEverySession->isChecked());
    Form->RememberChoicesIn(settings);
    EXPECT_TRUE(Form->KeepEverySession->isChecked());
    EXPECT_EQ(Form->SessionsFolder(), folder);
    // The keeper exists while keeping is on, and goes when it is turned off.
    ASSERT_NE(Form->Keeper(), nullptr);

    LinkUp();
    StartRun();
    // The keeper names the run's file once Start is clicked.
    const QString kept = Form->Keeper()->Current();
    EXPECT_EQ(QFileInfo(kept).dir(), QDir(folder));
    EXPECT_EQ(Form->RecordingLine->text().section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Keeping this run \u2014 0:00:00"));
    EXPECT_EQ(Form->RecordingLine->toolTip(), QDir::toNativeSeparators(kept));
    Frame(30);
    Form->Start->click();
    EXPECT_TRUE(Form->RecordingLine->isHidden());
    EXPECT_EQ(Events(kept), (std::vector<std::string>{"start", "throttle 30", "stop"}));

    // Switched off: kept so, and the next run is not kept.
    Form->KeepEverySession->trigger();
    EXPECT_FALSE(Form->KeepEverySession->isChecked());
    EXPECT_EQ(Form->Keeper(), nullptr);
    // The default is true, so false proves the off state was written.
    EXPECT_FALSE(settings.Flag(QStringLiteral("sessions/keep"), true));
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(FileMenuTest, PlotRecordingOpensTheRecordingInAPlotWindowOfItsOwn) {
    const QString path = Write("lap.csv", Recording(1234, {10, 200, 30}));
    Dialogs.FileToOpen = path;
    // The plot is read in the background; the test waits for RecordingRead before looking for the
    // window.
    UntilRead([&] { Form->PlotRecording->trigger(); });
    EXPECT_EQ(Dialogs.Captions(Chooser::Open), std::vector<QString>{"Plot Recording"});
    const auto windows = PlotWindows(*Form);
    ASSERT_EQ(windows.size(), 1u);
    PlotWindow& plot = *windows[0];
    EXPECT_TRUE(plot.isWindow());
    EXPECT_TRUE(plot.isVisible());
    EXPECT_EQ(plot.windowModality(), Qt::NonModal);
    EXPECT_EQ(plot.windowTitle(), "lap.csv");
    // Three throttle rows give three frames; the start row is not counted.
    EXPECT_EQ(plot.Plot().Summary().Frames, 3u);
    EXPECT_EQ(Form->RecentRecordings(), QStringList{path});
    // The next file dialog starts where this file was.
    Dialogs.FileToOpen.clear();
    Form->PlotRecording->trigger();
    // The open chooser now starts in the plotted file's folder.
    EXPECT_EQ(QDir(Dialogs.LastOf(Chooser::Open).Offered), QDir(Dir.path()));

    plot.close();
    DeletedLater();
    EXPECT_TRUE(PlotWindows(*Form).empty()) << "a closed plot window goes";
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(FileMenuTest, ARecordingThatCannotBePlottedIsSaidInABoxAndNoWindowOpens) {
    const QString path = Write("notes.csv", "not,a,recording\r\n1,2,3\r\n");
    Plot(path);
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_TRUE(Dialogs.Boxes[0].Text.contains("is not a recording"))
        << Dialogs.Boxes[0].Text.toStdString();
    EXPECT_TRUE(PlotWindows(*Form).empty());
    EXPECT_TRUE(Form->RecentRecordings().isEmpty());
}

TEST_F(FileMenuTest, RecentRecordingsListTheLastEightNewestFirstAndSayAMissingOne) {
    EXPECT_FALSE(Form->RecentRecordingsMenu->isEnabled());
    std::vector<QString> paths;
    for (int i = 1; i <= 9; ++i) {
        paths.push_back(Write(QStringLiteral("r%1.csv").arg(i), Recording(1, {i})));
        // Nine files plotted, so r1 falls off the list of eight.
        Plot(paths.back());
    }
    // Plotting r3 again moves it to the front, with no second entry.
    Plot(paths[2]);  // r3 again: first, once
    ASSERT_TRUE(Form->RecentRecordingsMenu->isEnabled());
    QStringList texts;
    for (const QAction* action : Form->RecentRecordingsMenu->actions()) texts << action->text();
    // The entries are numbered &1 to &8 as mnemonics, newest first.
    EXPECT_EQ(texts, (QStringList{"&1 r3.csv", "&2 r9.csv", "&3 r8.csv", "&4 r7.csv", "&5 r6.csv",
                                  "&6 r5.csv", "&7 r4.csv", "&8 r2.csv"}));

    // Chosen: its plot.
    qDeleteAll(PlotWindows(*Form));
    // The fifth entry is "&5 r6.csv".
    UntilRead([&] { Form->RecentRecordingsMenu->actions()[4]->trigger(); });
    ASSERT_EQ(PlotWindows(*Form).size(), 1u);
    EXPECT_EQ(PlotWindows(*Form)[0]->windowTitle(), "r6.csv");

    // One that is no longer there: said, and gone from the list.
    ASSERT_TRUE(QFile::remove(paths[4]));
    // r6 moved to the front when plotted, so the sixth entry is now r5.
    QAction* missing = Form->RecentRecordingsMenu->actions()[5];
    ASSERT_EQ(missing->text(), "&6 r5.csv") << "r6 came first";
    UntilRead([&] { missing->trigger(); });
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Kind, "error");
    EXPECT_TRUE(Dialogs.Boxes[0].Text.contains("r5.csv")) << Dialogs.Boxes[0].Text.toStdString();
    EXPECT_FALSE(Form->RecentRecordings().contains(paths[4]));
    // Eight entries, less the missing one, leave seven.
    EXPECT_EQ(Form->RecentRecordingsMenu->actions().size(), 7);
    // A missing file opens no window; only the earlier plot remains.
    EXPECT_EQ(PlotWindows(*Form).size(), 1u);
}

TEST_F(FileMenuTest, RecentRecordingsAndTheirFolderAreKeptBetweenRuns) {
    const QString settingsFile = Dir.filePath("settings.ini");
    const QString path = Write("lap.csv", Recording(1, {5}));
    {
        Settings settings(settingsFile);
        Form->RememberChoicesIn(settings);
        // Make replaces the window while the settings are still in scope.
        Plot(path);
        Make();
    }
    Settings settings(settingsFile);
    EXPECT_TRUE(Form->RecentRecordings().isEmpty());
    Form->RememberChoicesIn(settings);
    EXPECT_EQ(Form->RecentRecordings(), QStringList{path});
    // The recordings folder is the plotted file's folder.
    EXPECT_EQ(QDir(Form->RecordingsFolder()), QDir(Dir.path()));
    EXPECT_TRUE(Form->RecentRecordingsMenu->isEnabled());
}

TEST_F(FileMenuTest, AWindowClosedWhileRecordingIsRememberedWithoutTheRecordingLine) {
    const QString settingsFile = Dir.filePath("settings.ini");
    int height = 0;
    {
        Settings settings(settingsFile);
        // The window's place is remembered under "main" while the recording line still shows.
        Form->RememberPlaceIn(settings, QStringLiteral("main"));
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        height = Form->height();
        Dialogs.FileToSave = Dir.filePath("asked.csv");
        Form->RecordSession->trigger();
        ASSERT_GT(Form->height(), height);
        Form->close();
        Make();
    }
    // The next run shows no line, and no empty strip where it stood.
    Settings settings(settingsFile);
    Form->RememberPlaceIn(settings, QStringLiteral("main"));
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    EXPECT_TRUE(Form->RecordingLine->isHidden());
    // The height remembered is the height without the recording line.
    EXPECT_EQ(Form->height(), height);
}

TEST_F(FileMenuTest, QuitClosesTheWindowWithItsPlotsAndTheRecordingGetsItsStop) {
    const QString path = Dir.filePath("asked.csv");
    Dialogs.FileToSave = path;
    Form->RecordSession->trigger();
    Form->show();
    Plot(Write("lap.csv", Recording(1, {5})));
    ASSERT_EQ(PlotWindows(*Form).size(), 1u);
    ASSERT_TRUE(PlotWindows(*Form)[0]->isVisible());
    StartRun();
    Frame(10);
    // Quit closes the plot windows, deleted later, and the recording gets its "stop" row.
    Form->Quit->trigger();
    EXPECT_FALSE(Form->isVisible());
    DeletedLater();
    EXPECT_TRUE(PlotWindows(*Form).empty());
    EXPECT_EQ(Events(path), (std::vector<std::string>{"start", "throttle 10", "stop"}));
}

// A drag of `urls` over the window, then their drop: whether the window took either.
struct DragAndDrop {
    bool Entered = false;
    bool Dropped = false;
};

DragAndDrop Drop(QWidget& window, QMimeData& data) {
    // The enter and drop events are sent straight to the window; whether each was accepted tells
    // if the window took the drag.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

TEST_F(FileMenuTest, ARecordingDroppedOnTheWindowOpensItsPlot) {
    EXPECT_TRUE(Form->acceptDrops());
    // An upper-case extension is still taken as a recording.
    const QString path = Write("Dropped.CSV", Recording(1234, {10, 20}));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    DragAndDrop taken;
    UntilRead([&] { taken = Drop(*Form, data); });
    EXPECT_TRUE(taken.Entered);
    EXPECT_TRUE(taken.Dropped);
    const auto windows = PlotWindows(*Form);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->windowTitle(), "Dropped.CSV");
}

TEST_F(FileMenuTest, ADropOfAnythingButARecordingIsRefused) {
    const QString text = Write("notes.txt", "a note");
    QMimeData other;
    // A local .txt and a remote .csv: neither is taken; below, a path sent as plain text, not as a
    // URL, is refused as well.
    other.setUrls({QUrl::fromLocalFile(text), QUrl(QStringLiteral("https://example.org/a.csv"))});
    QMimeData plain;
    plain.setText(QStringLiteral("/tmp/lap.csv"));
    for (QMimeData* data : {&other, &plain}) {
        const DragAndDrop taken = Drop(*Form, *data);
        EXPECT_FALSE(taken.Entered);
        EXPECT_FALSE(taken.Dropped);
    }
    // Pending events run, so a plot started by a drop would show.
    QCoreApplication::processEvents();
    EXPECT_TRUE(PlotWindows(*Form).empty());
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

// The test window on the seams the program makes: the serial ports (one that does not exist)
// and the demo transceiver, with what plays a recording in it as the program has it.
class ReplayTest : public ::testing::Test, public WindowOnProgramSeams<TForm1> {
protected:
    ReplayTest() {
        // As the program has it: none plays the demo lap again.
        Form->UseReplayPlayer([this](std::unique_ptr<RecordingSource> replay, const QString& path) {
            // A null source stands for the demo lap; each path played is logged, then the source
            // goes to the demo stream.
            Played.push_back(replay ? path : QStringLiteral("(the demo lap)"));
            Seams.Stream->Play(std::move(replay));
        });
    }
    ~ReplayTest() override { Form.reset(); }

    // The demo's time moves on by `d`, 40 ms at a time; the throttle shown after each step.
    std::vector<int> Drive(std::chrono::milliseconds d) {
        std::vector<int> shown;
        // Steps of 40 ms, with repeats collapsed: 200 ms gives five steps, enough for rows at 40,
        // 80 and 120 ms.
        for (auto done = 0ms; done < d; done += 40ms) {
            Clock.Advance(40ms);
            Seams.Demo->Pump();
            QCoreApplication::processEvents();
            Form->RefreshDisplay();
            if (shown.empty() || shown.back() != Form->Throttle->value())
                shown.push_back(Form->Throttle->value());
        }
        return shown;
    }
    void Replay(const QString& path) {
        Dialogs.FileToOpen = path;
        // The spy comes before the trigger, so a quick read is not missed.
        QSignalSpy read(Form.get(), &TForm1::RecordingRead);
        Form->ReplayRecording->trigger();
        ASSERT_TRUE(read.wait(20000));
    }
    [[nodiscard]] QString Write(const QString& name, const std::string& text) const {
        return WriteIn(Dir, name, text);
    }

    QTemporaryDir Dir;
    std::vector<QString> Played;
};

TEST_F(ReplayTest, ReplayRecordingPlaysTheFilesFramesInTheDemoTransceiver) {
    ASSERT_TRUE(Form->ReplayRecording->isEnabled());
    EXPECT_FALSE(Form->DemoTransceiver->isChecked());
    const QString path = Write("lap.csv", Recording(4321, {17, 171, 71}));
    Replay(path);
    EXPECT_EQ(Dialogs.Captions(Chooser::Open), std::vector<QString>{"Replay Recording"});
    EXPECT_EQ(Played, std::vector<QString>{path});
    EXPECT_TRUE(Form->DemoTransceiver->isChecked());
    EXPECT_TRUE(Services.DemoInUse());
    ASSERT_TRUE(LinkUp());
    EXPECT_EQ(Form->CName->text(), "Demo");
    Form->Start->click();
    Tick();  // the poll
    // The three rows show in order, and the last value then holds.
    EXPECT_EQ(Drive(200ms), (std::vector<int>{17, 171, 71}));
    EXPECT_EQ(Form->PIN->text(), "4321");
    EXPECT_EQ(Form->RecentRecordings(), QStringList{path});
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

// After a replay, Demo Transceiver is the demo lap again: chosen while the replay plays, or
// after the search went back to the serial ports. Those show no "Demo" in the port box.
TEST_F(ReplayTest, DemoTransceiverAfterAReplayPlaysTheDemoLap) {
    const QString path = Write("lap.csv", Recording(4321, {17, 171, 71}));
    for (const bool viaSerialPorts : {false, true}) {
        SCOPED_TRACE(viaSerialPorts ? "via the serial ports" : "while the replay plays");
        Replay(path);
        ASSERT_TRUE(LinkUp());
        EXPECT_EQ(Form->CName->text(), "Demo");
        if (viaSerialPorts) {
            Form->SearchSerialPorts->trigger();
            EXPECT_FALSE(Services.DemoInUse());
            EXPECT_TRUE(Form->SearchSerialPorts->isChecked());
            // Back on the serial ports, the port box is empty, not "Demo".
            EXPECT_EQ(Form->CName->text(), "");
        }
        Form->DemoTransceiver->trigger();
        EXPECT_TRUE(Services.DemoInUse());
        EXPECT_TRUE(Form->DemoTransceiver->isChecked());
        EXPECT_FALSE(Form->SearchSerialPorts->isChecked());
        // The player was given a null source: the demo lap.
        EXPECT_EQ(Played.back(), "(the demo lap)");
        ASSERT_TRUE(LinkUp());
        Form->Start->click();
        Tick();  // the poll
        (void)Drive(200ms);
        EXPECT_EQ(Form->PIN->text(), QString::number(DemoLap::Pin));
        Form->Start->click();
        // Once the lap plays, Demo Transceiver goes back to the serial ports.
        Form->DemoTransceiver->trigger();
        EXPECT_FALSE(Services.DemoInUse());
        EXPECT_TRUE(Form->SearchSerialPorts->isChecked());
    }
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(ReplayTest, AReplayDuringARunClosesItAsCloseDoesAndPlaysTheNewRecording) {
    Replay(Write("first.csv", Recording(1, {11, 12})));
    ASSERT_TRUE(LinkUp());
    Form->Start->click();
    Tick();
    (void)Drive(200ms);
    ASSERT_TRUE(Form->Monitoring());

    Replay(Write("second.csv", Recording(2, {21, 22})));
    // Replaying during a run ends the run as Close does, and Start reads "Start" again.
    EXPECT_FALSE(Form->Monitoring());
    EXPECT_EQ(Form->Start->text(), "Start");
    EXPECT_TRUE(Form->DemoTransceiver->isChecked());
    ASSERT_TRUE(LinkUp());
    Form->Start->click();
    Tick();
    EXPECT_EQ(Drive(200ms), (std::vector<int>{21, 22}));
}

TEST_F(ReplayTest, ARecordingCutOffAtItsEndPlaysItsWholeRowsAndSaysWhatWasLeftOut) {
    std::string text = Recording(1, {40, 50});
    text += "0.120,C,5,1,6";  // cut inside a field
    Replay(Write("cut.csv", text));
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    // The cut is told in a message box, not an error box, and the whole rows still play.
    EXPECT_EQ(Dialogs.Boxes[0].Kind, "message");
    EXPECT_TRUE(Dialogs.Boxes[0].Text.startsWith("Replaying '"));
    EXPECT_TRUE(Dialogs.Boxes[0].Text.endsWith(
        "cut.csv': line 5 is cut off (it has no line end) and was left out"))
        << Dialogs.Boxes[0].Text.toStdString();
    ASSERT_TRUE(LinkUp());
    Form->Start->click();
    Tick();
    EXPECT_EQ(Drive(200ms), (std::vector<int>{40, 50}));
}

TEST_F(ReplayTest, AFileThatIsNotARecordingIsRefusedAndTheTransceiverStaysAsItWas) {
    // A tab-separated header is not a recording's header: the file is refused, the player is never
    // called, and the demo stays unchecked.
    Replay(Write("notes.csv", "time_s\tclock\r\n"));
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Kind, "error");
    EXPECT_TRUE(Played.empty());
    EXPECT_FALSE(Form->DemoTransceiver->isChecked());
}

}  // namespace
}  // namespace pace::testing
