// SPDX-License-Identifier: GPL-3.0-or-later
// The test window's recordings without the window: the recording asked for and every run kept,
// following the telemetry monitor; the recording line; what is refused and what fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "LinkFakes.h"
#include "MarkingTranslator.h"
#include "MonitorRecordings.h"
#include "PhraseText.h"
#include "PrintQString.h"
#include "RecordedEvents.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// What a case does: to the monitor (a run's start, a frame with the throttle at Value, the
// silence clearing, Close, the loss) and to the recordings (a recording into the file numbered
// Value, its stop, keeping every run in the folder numbered Value, keeping no more).
enum class Do { Start, Frame, Silence, Close, Lose, Record, StopRecording, Keep, KeepNoMore };

// One step of a case. Value defaults to 0, so steps that need no number are written as just
// {Do::Start}.
struct Step {
    Do What;
    int Value = 0;
};

using Rows = std::vector<std::string>;

// A monitor and the recordings that follow it, in a folder of their own.
class Recorded {
public:
    // Every event the monitor tells goes on to the recordings, so each recording and kept run sees
    // it. Each failure is collected twice: in English for checking the wording, and translated for
    // checking what the user is shown.
    Recorded() {
        Monitor.Follow([this](const MonitorEvent& event) { Recordings.Follow(event); });
        Recordings.OnFailed = [this](const Phrase& why) {
            Failures.push_back(why.English());
            FailuresShown.push_back(Translated(why));
        };
    }

    // The file a recording asked for is numbered in the temporary folder. For example, Asked(2) is
    // the folder's asked-2.csv, and a case's Recorded list is read from 1 in this way.
    [[nodiscard]] QString Asked(int n) const {
        return Dir.filePath(QStringLiteral("asked-%1.csv").arg(n));
    }
    // Runs the steps in order. After each step it notes the kept run's file if a new one has
    // begun, so Kept names each run's file once, in the order the runs began.
    void Steps(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            switch (step.What) {
                case Do::Start:
                    // Starting alone does not end the step. The tick after it is stepped too, and
                    // the bytes it writes are dropped.
                    Monitor.Start(28);
                    (void)Monitor.Tick([](const ByteString&) {});  // the poll
                    break;
                case Do::Frame:
                    // Only the throttle is set and the other fields keep their defaults, so a
                    // frame shows in a file as "throttle N".
                    Monitor.TakeFrame({.Throttle = static_cast<std::uint8_t>(step.Value)});
                    break;
                case Do::Silence:
                    // Ticks until the first tick that reports SilenceCleared, so the step ends
                    // just after the monitor's "no signal". The loop is bounded, so it ends after
                    // SilenceTicks + 3 ticks even if the silence never clears.
                    for (int i = 0; i < SilenceTicks + 3; ++i)
                        if (Monitor.Tick([](const ByteString&) {}) ==
                            TelemetryMonitor::TickResult::SilenceCleared)
                            break;
                    break;
                case Do::Close:
                    // Close ends a run, and the files show it as a "stop" row.
                    Monitor.Stop();
                    break;
                case Do::Lose:
                    // The loss ends a run as a "lost" row instead of "stop".
                    Monitor.Lose();
                    break;
                case Do::Record:
                    // No file is named as the one replayed, so the recording is not refused on
                    // that ground.
                    Recordings.RecordInto(Asked(step.Value), {});
                    break;
                case Do::StopRecording:
                    Recordings.StopRecording();
                    break;
                case Do::Keep:
                    // Each Keep step uses its own folder, kept-N. Per the next test, the folder is
                    // only made when a run begins.
                    Recordings.KeepSessionsIn(
                        Dir.filePath(QStringLiteral("kept-%1").arg(step.Value)));
                    break;
                case Do::KeepNoMore:
                    Recordings.KeepNoSessions();
                    break;
            }
            // Each kept run's file, in the order the runs began.
            if (Recordings.Keeper() != nullptr && !Recordings.Keeper()->Current().isEmpty() &&
                (Kept.empty() || Kept.back() != Recordings.Keeper()->Current()))
                Kept.push_back(Recordings.Keeper()->Current());
        }
    }

    // Each Recorded has its own temporary folder, so files from one case never reach another.
    QTemporaryDir Dir;
    FakeClock Clock;
    TelemetryMonitor Monitor;
    // Declared after Monitor and Clock because it is built from both, and members are built in the
    // order they are declared.
    MonitorRecordings Recordings{Monitor, Clock.AsFunction()};
    // One entry for each call to OnFailed, in English.
    std::vector<std::string> Failures;
    // The same in the user's language.
    std::vector<QString> FailuresShown;
    // Filled by Steps. Each kept run's file appears once, in the order the runs began.
    std::vector<QString> Kept;
};

// The fixture's own Recorded serves the single tests. The table test below makes a fresh one for
// each case.
class MonitorRecordingsTest : public ::testing::Test, protected Recorded {};

TEST_F(MonitorRecordingsTest, RecordingsAndKeptRunsHoldWhatTheMonitorToldWhileTheyRan) {
    struct Case {
        std::string_view Name;
        std::vector<Step> Steps;
        std::vector<Rows> Recorded;  // asked-1.csv, asked-2.csv ...
        std::vector<Rows> Kept;      // each kept run's file, in the order the runs began
    };
    using D = Do;
    const Case cases[] = {
        {"a run recorded from before its start; frames after Close are not recorded",
         {{D::Record, 1},
          {D::Start},
          {D::Frame, 10},
          {D::Silence},
          {D::Frame, 11},
          {D::Close},
          {D::Frame, 12}},
         {{"start", "throttle 10", "no signal", "throttle 11", "stop"}},
         {}},
        {"a recording begun during a run begins with a start row",
         {{D::Start}, {D::Frame, 10}, {D::Record, 1}, {D::Frame, 11}, {D::Close}},
         {{"start", "throttle 11", "stop"}},
         {}},
        {"a recording stopped during a run ends with a stop row",
         {{D::Record, 1},
          {D::Start},
          {D::Frame, 10},
          {D::StopRecording},
          {D::Frame, 11},
          {D::Close}},
         {{"start", "throttle 10", "stop"}},
         {}},
        {"a recording holds every run until it stops, each ended by Close or the loss",
         {{D::Record, 1},
          {D::Start},
          {D::Frame, 1},
          {D::Close},
          {D::Start},
          {D::Frame, 2},
          {D::Lose}},
         {{"start", "throttle 1", "stop", "start", "throttle 2", "lost"}},
         {}},
        {"a recording between runs holds no row",
         {{D::Start},
          {D::Close},
          {D::Record, 1},
          {D::Frame, 5},
          {D::StopRecording},
          {D::Start},
          {D::Close}},
         {{}},
         {}},
        {"a new recording takes the place of the one that ran, which ends with a stop row",
         {{D::Record, 1}, {D::Start}, {D::Frame, 1}, {D::Record, 2}, {D::Frame, 2}, {D::Close}},
         {{"start", "throttle 1", "stop"}, {"start", "throttle 2", "stop"}},
         {}},
        {"every run is kept in a file of its own; frames between runs are not kept",
         {{D::Keep, 1},
          {D::Start},
          {D::Frame, 1},
          {D::Close},
          {D::Frame, 9},
          {D::Start},
          {D::Frame, 2},
          {D::Lose}},
         {},
         {{"start", "throttle 1", "stop"}, {"start", "throttle 2", "lost"}}},
        {"keeping switched on during a run keeps from the next start",
         {{D::Start},
          {D::Frame, 1},
          {D::Keep, 1},
          {D::Frame, 2},
          {D::Close},
          {D::Start},
          {D::Frame, 3},
          {D::Close}},
         {},
         {{"start", "throttle 3", "stop"}}},
        {"keeping no more during a run ends the run's file with a stop row",
         {{D::Keep, 1},
          {D::Start},
          {D::Frame, 1},
          {D::KeepNoMore},
          {D::Frame, 2},
          {D::Close},
          {D::Start},
          {D::Close}},
         {},
         {{"start", "throttle 1", "stop"}}},
        {"another folder during a run ends the run kept and keeps the next in the new folder",
         {{D::Keep, 1},
          {D::Start},
          {D::Frame, 1},
          {D::Keep, 2},
          {D::Frame, 2},
          {D::Close},
          {D::Start},
          {D::Frame, 3},
          {D::Close}},
         {},
         {{"start", "throttle 1", "stop"}, {"start", "throttle 3", "stop"}}},
        {"the recording and the kept run follow side by side",
         {{D::Keep, 1},
          {D::Start},
          {D::Frame, 1},
          {D::Record, 1},
          {D::Frame, 2},
          {D::KeepNoMore},
          {D::Frame, 3},
          {D::Lose}},
         {{"start", "throttle 2", "throttle 3", "lost"}},
         {{"start", "throttle 1", "throttle 2", "stop"}}},
    };
    // Each case runs on a new monitor and new recordings. The files are read only after both the
    // recording and the keeping have been stopped, so nothing writes to them any more.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Recorded fresh;
        fresh.Steps(c.Steps);
        fresh.Recordings.StopRecording();
        fresh.Recordings.KeepNoSessions();
        // Entry i of Recorded is compared with asked-(i+1).csv. An empty entry, as in "between
        // runs", expects a file with no row.
        for (std::size_t i = 0; i < c.Recorded.size(); ++i)
            EXPECT_EQ(Events(fresh.Asked(static_cast<int>(i) + 1)), c.Recorded[i]) << i + 1;
        // Checking the count first keeps the loop below within fresh.Kept.
        ASSERT_EQ(fresh.Kept.size(), c.Kept.size());
        for (std::size_t i = 0; i < c.Kept.size(); ++i) {
            EXPECT_EQ(Events(fresh.Kept[i]), c.Kept[i]) << i + 1;
            // Every kept file must lie under one of this case's kept-N folders.
            EXPECT_TRUE(fresh.Kept[i].startsWith(fresh.Dir.path() + "/kept-"))
                << fresh.Kept[i].toStdString();
        }
        // None of the cases may report a failure.
        EXPECT_TRUE(fresh.Failures.empty());
    }
}

TEST_F(MonitorRecordingsTest, AKeptRunIsNamedInItsFolderAndBetweenRunsNothingIsKept) {
    const QString folder = Dir.filePath(QStringLiteral("Throttle sessions"));
    Recordings.KeepSessionsIn(folder);
    ASSERT_NE(Recordings.Keeper(), nullptr);
    // The keeper exists once keeping is asked for, but it names no file until a run begins.
    EXPECT_TRUE(Recordings.Keeper()->Current().isEmpty());
    EXPECT_FALSE(QDir(folder).exists()) << "made when the first run begins";
    // The start makes the folder and a session- file in it.
    Steps({{Do::Start}});
    const QString kept = Recordings.Keeper()->Current();
    EXPECT_EQ(QFileInfo(kept).dir(), QDir(folder));
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith(QStringLiteral("session-")));
    Steps({{Do::Close}});
    // Close ends the kept file, and until the next start nothing is kept.
    EXPECT_TRUE(Recordings.Keeper()->Current().isEmpty());
    Recordings.KeepNoSessions();
    // With keeping off, there is no keeper at all.
    EXPECT_EQ(Recordings.Keeper(), nullptr);
}

// The line below the window: what is recorded, in which file and for how long, the recording
// first; nothing for what does not record now.
TEST_F(MonitorRecordingsTest, TheRecordingLineNamesWhatRecordsAndForHowLong) {
    // When nothing records, the line is empty and no path is listed.
    EXPECT_EQ(Recordings.Text(), QString());
    EXPECT_TRUE(Recordings.Paths().isEmpty());

    Steps({{Do::Record, 1}});
    // 65 seconds shows as 0:01:05, as hours, minutes and seconds.
    Clock.Advance(65s);
    EXPECT_EQ(Recordings.Text(), QStringLiteral("Recording asked-1.csv \u2014 0:01:05"));
    EXPECT_EQ(Recordings.RecordingPath(), Asked(1));

    // Keeping shows only while a run is kept, timed from the run's start.
    Steps({{Do::Keep, 1}});
    // Keeping that is on between runs adds nothing to the line.
    EXPECT_EQ(Recordings.Text(), QStringLiteral("Recording asked-1.csv \u2014 0:01:05"));
    Steps({{Do::Start}});
    // The recording has then run 65 + 30 = 95 s, shown as 0:01:35. The kept run is timed from its
    // own start, so it shows 0:00:30.
    Clock.Advance(30s);
    const QString kept = Recordings.Keeper()->Current();
    EXPECT_EQ(Recordings.Text(), QStringLiteral("Recording asked-1.csv \u2014 0:01:35\n"
                                                "Keeping this run in %1 \u2014 0:00:30")
                                     .arg(QFileInfo(kept).fileName()));
    // The paths follow the line's order, the recording first, each with the platform's separators.
    EXPECT_EQ(Recordings.Paths(),
              (QStringList{QDir::toNativeSeparators(Asked(1)), QDir::toNativeSeparators(kept)}));

    Steps({{Do::StopRecording}});
    // LineParts gives each line part's words separately: what records, and the word before its
    // file.
    ASSERT_EQ(Recordings.LineParts().size(), 1u);
    EXPECT_EQ(Recordings.LineParts()[0].What, QStringLiteral("Keeping this run"));
    EXPECT_EQ(Recordings.LineParts()[0].In, QStringLiteral("in"));
    EXPECT_TRUE(Recordings.RecordingPath().isEmpty());
    // The loss ends the kept run, and with the recording already stopped the line is empty.
    Steps({{Do::Lose}});
    EXPECT_EQ(Recordings.Text(), QString());

    // A recording on standard output is named so.
    Recordings.RecordInto(std::make_unique<SessionRecording>(QStringLiteral("-")),
                          QStringLiteral("-"));
    // The path "-" is named as standard output. The clock has not moved since this recording
    // began, so it shows 0:00:00.
    EXPECT_EQ(Recordings.Text(), QStringLiteral("Recording standard output \u2014 0:00:00"));
    Recordings.StopRecording();
}

// A file refused leaves the recording that ran as it was.
TEST_F(MonitorRecordingsTest, TheFileReplayedOrOneThatCannotBeMadeIsRefusedAndTheRecordingGoesOn) {
    // An empty file stands for the one being replayed. Its size is checked at the end.
    const QString replayed = Dir.filePath(QStringLiteral("replayed.csv"));
    {
        QFile file(replayed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A symbolic link; on Windows QFile::link makes a shortcut, which is a file of its own.
    const QString link = Dir.filePath(QStringLiteral("link.csv"));
#ifdef Q_OS_WIN
    // No link can be made on Windows, so the link case is left out there.
    const bool linked = false;
#else
    const bool linked = QFile::link(replayed, link);
#endif
    struct Case {
        std::string_view Name;
        QString Path;
        std::string Said;
    };
    // "x/../replayed.csv" names the replayed file through a folder x, which is made below so that
    // the path resolves.
    std::vector<Case> cases = {
        {"the file replayed", replayed, "is being replayed; record into another file."},
        {"the file replayed, named another way", Dir.filePath(QStringLiteral("x/../replayed.csv")),
         "is being replayed; record into another file."},
        {"a file in no folder", Dir.filePath(QStringLiteral("no such folder/asked.csv")),
         "asked.csv"},
    };
    // Added only where the link was actually made.
    if (linked) cases.push_back({"a link to the file replayed", link, "is being replayed"});
    QDir(Dir.path()).mkdir(QStringLiteral("x"));

    // A recording is running with one frame when the refusals come.
    Steps({{Do::Record, 1}, {Do::Start}, {Do::Frame, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each refusal must throw a runtime_error whose text holds the expected words. No throw is
        // a failure.
        try {
            Recordings.RecordInto(c.Path, replayed);
            ADD_FAILURE() << "recorded into " << c.Path.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Said), std::string::npos) << e.what();
        }
        // After each refusal the recording asked-1 still runs.
        EXPECT_EQ(Recordings.RecordingPath(), Asked(1));
    }
    Steps({{Do::Frame, 2}, {Do::Close}});
    // The frames before and after the refusals land in the one file.
    EXPECT_EQ(Events(Asked(1)), (Rows{"start", "throttle 1", "throttle 2", "stop"}));
    EXPECT_EQ(QFileInfo(replayed).size(), 0) << "the file replayed is left as it was";

    // Any other file records, also while a recording is replayed.
    Recordings.RecordInto(Asked(2), replayed);
    EXPECT_EQ(Recordings.RecordingPath(), Asked(2));
}

// Each failure is said once through OnFailed; the recording that did not fail goes on.
TEST_F(MonitorRecordingsTest, AKeptRunThatCannotBeMadeIsSaidAndTheRecordingGoesOn) {
    // A file where the folder should be.
    const QString taken = Dir.filePath(QStringLiteral("taken"));
    {
        // A plain file named "taken" stands where the sessions folder would have to be made.
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Recordings.KeepSessionsIn(taken);
    Steps({{Do::Record, 1}, {Do::Start}, {Do::Frame, 1}, {Do::Close}});
    // The folder cannot be made. Although the run goes on through a frame and Close, only one
    // failure is reported.
    ASSERT_EQ(Failures.size(), 1u);
    EXPECT_NE(Failures[0].find("sessions folder"), std::string::npos) << Failures[0];
    // The recording that asked-1 holds is not touched by the keeper's failure.
    EXPECT_EQ(Events(Asked(1)), (Rows{"start", "throttle 1", "stop"}));
}

// In the user's language: the recording line's words and what is said of a file refused or a
// kept run that fails, the files' names in their places.
TEST_F(MonitorRecordingsTest, TheLineAndTheFailuresAreSaidInTheUsersLanguage) {
    // The expectations below show every text of these two contexts, once translated, between » and
    // «.
    const MarkingTranslator translation(
        {QStringLiteral("pace::MonitorRecordings"), QStringLiteral("pace::SessionKeeper")});
    const QString taken = Dir.filePath(QStringLiteral("taken"));
    {
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Steps({{Do::Record, 1}});
    EXPECT_EQ(Recordings.Text(),
              QStringLiteral("\u00bbRecording\u00ab asked-1.csv \u2014 0:00:00"));
    try {
        // Recording into the same file that is named as replayed is refused. The path inside the
        // marked text uses native separators.
        Recordings.RecordInto(Asked(1), Asked(1));
        ADD_FAILURE() << "recorded into the file replayed";
    } catch (const std::exception& e) {
        EXPECT_EQ(TranslatedWhat(e),
                  QStringLiteral("\u00bb'%1' is being replayed; record into another file.\u00ab")
                      .arg(QDir::toNativeSeparators(Asked(1))));
    }
    Recordings.KeepSessionsIn(taken);
    // The start tries to make the sessions folder where the file "taken" stands, so the failure is
    // shown in translation.
    Steps({{Do::Start}});
    EXPECT_EQ(
        FailuresShown,
        std::vector<QString>{QStringLiteral("\u00bbcannot create the sessions folder '%1'\u00ab")
                                 .arg(QDir::toNativeSeparators(taken))});
    // Keeping moves to a folder that can be made, so the next start keeps a run and the line has
    // two parts: the recording, then the keeping.
    Steps({{Do::Close}, {Do::Keep, 1}, {Do::Start}});
    ASSERT_EQ(Recordings.LineParts().size(), 2u);
    EXPECT_EQ(Recordings.LineParts()[1].What, QStringLiteral("\u00bbKeeping this run\u00ab"));
    EXPECT_EQ(Recordings.LineParts()[1].In, QStringLiteral("\u00bbin\u00ab"));
    // Close ends the kept run.
    Steps({{Do::Close}});
}

// A recorder the program adds, whose output fails after its header.
class BrokenOutput : public RecordOutput {
public:
    // Appends counts the calls. The first one passes and every later one throws.
    void Append(std::string_view /*text*/) override {
        if (++Appends > 1) throw std::runtime_error("the disk is full");
    }
    int Appends = 0;
};

TEST_F(MonitorRecordingsTest, ARecorderThatFailsIsSaidOnceAndTheOtherRecordingGoesOn) {
    BrokenOutput output;
    // This recorder is given a fixed wall time and the test's clock.
    TelemetryRecorder recorder(output, Clock.AsFunction(), [] { return WallTime{}; });
    Recordings.RecordTo(recorder);
    // The start row is the second append, so the recorder fails there. Later events still come,
    // and the file recording has to keep all of them.
    Steps({{Do::Record, 1}, {Do::Start}, {Do::Frame, 1}, {Do::Frame, 2}, {Do::Close}});
    // The failure is reported once, even though later events reach the recorder after it has
    // failed.
    EXPECT_EQ(Failures, std::vector<std::string>{"the disk is full"});
    EXPECT_EQ(Events(Asked(1)), (Rows{"start", "throttle 1", "throttle 2", "stop"}));
    // The recorder and its output are destroyed at the end of this test, while the fixture's
    // recordings live on, so the recordings stop recording to it first.
    Recordings.StopRecordingTo(recorder);
}

}  // namespace
}  // namespace pace::testing
