// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings switched on and off while the test window runs, and every run kept in a folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Fakes.h"
#include "Frames.h"
#include "MonitorOnSeams.h"
#include "RecordedEvents.h"
#include "SessionKeeper.h"
#include "TTMain.h"

namespace pace::testing {
namespace {

using TTMain::TForm1;

// The name uses the start's local time to the minute, with the seconds dropped.
TEST(SessionFiles, AreNamedByTheStartsLocalTimeAndNeverReplaceAnother) {
    QTemporaryDir dir;
    const QDateTime at(QDate(2026, 7, 1), QTime(9, 5, 59));
    EXPECT_EQ(SessionFileName(at), "session-2026-07-01-0905.csv");
    EXPECT_EQ(SessionFileName(QDateTime(QDate(2031, 12, 31), QTime(23, 59))),
              "session-2031-12-31-2359.csv");
    // Each file is created before the next name is asked for. FreeSessionPath must therefore skip
    // taken names by adding -2, -3 and so on, never returning an existing file.
    const QStringList expected = {"session-2026-07-01-0905.csv", "session-2026-07-01-0905-2.csv",
                                  "session-2026-07-01-0905-3.csv"};
    for (const auto& name : expected) {
        const QString path = FreeSessionPath(dir.path(), at);
        EXPECT_EQ(path, QDir(dir.path()).filePath(name));
        QFile file(path);
        // Creating the file is what takes the name for the next iteration.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
}

class TestWindowRecordings : public ::testing::Test, protected MonitorOnSeams<> {
protected:
    // Each test starts with the window linked up on the fake port but not yet started.
    TestWindowRecordings() {
        Ports.SetPorts({"sim"});
        Make();
        LinkUp();
    }
    void StartRun() {
        Form->Start->click();
        // A run begins with the poll written on this tick, not with the click.
        Tick();  // the poll
    }
    void Frame(int throttle) { Port.Receive(OnWire(TelemetryContent(1, throttle, 0, 0, 1))); }
    // After Close the port stays open until a probe tick. Up to five ticks reopen it, the hello
    // reply answers the probe, and one more tick accepts the link and enables Start.
    void FindAgain() {
        for (int i = 0; i < 5 && !Port.IsOpen(); ++i) Tick();
        Port.Receive(OnWire(HelloReply));
        Tick();
        ASSERT_TRUE(Form->Start->isEnabled());
    }
    QTemporaryDir Dir;
};

TEST_F(TestWindowRecordings, EveryRunIsKeptInAFileOfItsOwnFromStartToItsEnd) {
    const QString folder = QDir(Dir.path()).filePath("Throttle sessions");
    Form->KeepSessionsIn(folder);
    EXPECT_TRUE(Form->Keeper()->Current().isEmpty());
    // The folder is not created when it is set, only when a run begins.
    EXPECT_FALSE(QDir(folder).exists()) << "made when the first run begins";

    StartRun();
    const QString first = Form->Keeper()->Current();
    EXPECT_TRUE(first.startsWith(folder + "/session-")) << first.toStdString();
    Frame(10);
    Frame(11);
    Form->Start->click();  // Close
    EXPECT_TRUE(Form->Keeper()->Current().isEmpty());
    // This frame arrives after Close, so it is shown but not written to any kept file.
    Frame(12);  // before the port closes: shown, not kept
    FindAgain();

    StartRun();
    const QString second = Form->Keeper()->Current();
    EXPECT_NE(second, first);
    Frame(20);
    // A loss ends the run with a "lost" row in place of "stop" and leaves no current file.
    Port.Lose();
    EXPECT_TRUE(Form->Keeper()->Current().isEmpty());

    EXPECT_EQ(Events(first),
              (std::vector<std::string>{"start", "throttle 10", "throttle 11", "stop"}));
    EXPECT_EQ(Events(second), (std::vector<std::string>{"start", "throttle 20", "lost"}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(TestWindowRecordings, ARunThatCannotBeKeptIsSaidOnceAndTheMonitoringGoesOn) {
    // A file where the folder should be.
    const QString folder = QDir(Dir.path()).filePath("taken");
    {
        // A file at the folder's path makes creating the folder fail.
        QFile file(folder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Form->KeepSessionsIn(folder);
    StartRun();
    Frame(10);
    // The error box is raised once control returns to the event loop, not inside the receive call,
    // so events are processed before counting boxes.
    QCoreApplication::processEvents();
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_TRUE(Dialogs.Boxes[0].Text.contains("sessions folder"))
        << Dialogs.Boxes[0].Text.toStdString();
    Form->RefreshDisplay();
    EXPECT_EQ(Form->Throttle->value(), 10);
    EXPECT_TRUE(Form->Monitoring());
}

// A recording attached during a run writes its own start row and one detached writes a stop row.
// Frames 10 and 12, which fall outside it, are left out.
TEST_F(TestWindowRecordings, ARecordingSwitchedOnAndOffDuringARunHoldsAWholeRun) {
    const QString path = QDir(Dir.path()).filePath("asked.csv");
    StartRun();
    Frame(10);
    SessionRecording recording(path);
    Form->RecordTo(recording.Recorder());
    Frame(11);
    Form->StopRecordingTo(recording.Recorder());
    Frame(12);
    Form->Start->click();
    EXPECT_EQ(Events(path), (std::vector<std::string>{"start", "throttle 11", "stop"}));
}

TEST_F(TestWindowRecordings, KeepingNoMoreEndsTheRunsFileWithAStopRow) {
    Form->KeepSessionsIn(Dir.path());
    StartRun();
    const QString kept = Form->Keeper()->Current();
    Frame(10);
    // KeepNoSessions drops the keeper and ends its file with a stop row at once. Neither the later
    // frame nor Close adds to that file.
    Form->KeepNoSessions();
    EXPECT_EQ(Form->Keeper(), nullptr);
    Frame(11);
    Form->Start->click();
    EXPECT_EQ(Events(kept), (std::vector<std::string>{"start", "throttle 10", "stop"}));
}

}  // namespace
}  // namespace pace::testing
