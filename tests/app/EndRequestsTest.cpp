// SPDX-License-Identifier: GPL-3.0-or-later
// A program asked to end from outside its window (SIGTERM at a logout or from kill, SIGINT,
// SIGHUP) ends as when its window is closed: the exit is clean, the port is closed and its lock
// file gone, the trace has its last line and a recording its last row.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "EndRequests.h"
#include "PortList.h"
#include "Program.h"
#include "ProgramRun.h"
#include "QtSerialPort.h"
#include "SessionRecording.h"
#include "SimTransceiver.h"
#include "TTMain.h"
#include "TestFiles.h"

namespace pace::testing {
namespace {

// The lock file that the serial stack makes for the device while it holds it open.
QString LockFileOf(const std::string& device) {
    std::string name = device.substr(std::string("/dev/").size());
    for (char& c : name)
        if (c == '/') c = '_';
    return QString::fromStdString("/var/lock/LCK.." + name);
}

struct SignalCase {
    const char* Name;
    int Signal;
};

class EndRequested : public ::testing::TestWithParam<SignalCase> {};

// Each program, linked with the transceiver, then sent the signal.
TEST_P(EndRequested, EndsTheProgramAsItsCloseButtonDoes) {
    if (!QFileInfo(QStringLiteral("/var/lock")).isWritable())
        GTEST_SKIP() << "no lock files where this user cannot write them";
    for (const char* program : {PACE_PACECFG, PACE_PACEMON}) {
        SCOPED_TRACE(program);
        SimTransceiver sim;
        QTemporaryDir dir;
        const QString trace = dir.filePath(QStringLiteral("trace.txt"));
        QProcess process;
        process.setProcessEnvironment(Offscreen());
        process.start(QString::fromLatin1(program),
                      {QStringLiteral("--port"), QString::fromStdString(sim.SlavePath()),
                       QStringLiteral("--trace"), trace});
        ASSERT_TRUE(process.waitForStarted(10000));
        const bool linked = QTest::qWaitFor([&] { return !sim.LinkUps().empty(); }, 30'000);
        const QString lock = LockFileOf(sim.SlavePath());
        const bool locked = QFile::exists(lock);
        ::kill(static_cast<pid_t>(process.processId()), GetParam().Signal);
        const bool ended = process.waitForFinished(30'000);
        if (!ended) process.kill();
        ASSERT_TRUE(linked) << process.readAllStandardError().toStdString();
        ASSERT_TRUE(locked) << lock.toStdString();
        ASSERT_TRUE(ended);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_FALSE(QFile::exists(lock)) << lock.toStdString();
        // The test window closes its port as it closes, and the trace says so last.
        if (std::string(program) == PACE_PACEMON) {
            const std::string text = TestFileText(trace);
            const std::string last = "  " + sim.SlavePath() + "  closed\n";
            ASSERT_GE(text.size(), last.size()) << text;
            EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, EndRequested,
                         ::testing::Values(SignalCase{"Term", SIGTERM},
                                           SignalCase{"Interrupt", SIGINT},
                                           SignalCase{"HangUp", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The test window monitoring a car with a recording, wired as its program wires it, ended by
// SIGTERM: the event loop ends, the window closes and the recording gets its stop row; the
// port is closed as the program ends.
TEST(EndRequestedWhileMonitoring, GivesTheRecordingItsLastRow) {
    SimTransceiver sim;
    sim.SetRate(50);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("session.csv"));
    const QString lock = LockFileOf(sim.SlavePath());
    {
        const EndRequests ending;
        SessionRecording recording(file);
        Program<TTMain::TForm1> program(
            MonitorIdentity,
            ProgramSeams{std::make_unique<QtSerialPort>(),
                         std::make_unique<NamedPortList>(std::vector<std::string>{sim.SlavePath()},
                                                         PortNotes{})});
        program.Form().RecordTo(recording.Recorder());
        program.Show();
        auto& form = program.Form();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Start->isEnabled(); }, 30'000));
        form.Start->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sim.TelemetryFramesSent() >= 5; }, 30'000));
        ASSERT_TRUE(form.Monitoring());
        ::raise(SIGTERM);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(form.isVisible());
    }
    const std::string text = TestFileText(file);
    const auto lastLine = text.rfind('\n', text.size() - 3);
    ASSERT_NE(lastLine, std::string::npos) << text;
    EXPECT_NE(text.substr(lastLine).find(",stop"), std::string::npos) << text;
    EXPECT_FALSE(QFile::exists(lock)) << lock.toStdString();
}

}  // namespace
}  // namespace pace::testing
