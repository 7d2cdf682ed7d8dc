// SPDX-License-Identifier: GPL-3.0-or-later
// A program asked to end from outside its window (SIGTERM at a logout or from kill, SIGINT,
// SIGHUP) ends as when its window is closed: the exit is clean, the port is closed and its lock
// file gone, the trace has its last line and a recording its last row.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "EndRequests.h"
#include "PortList.h"
#include "Program.h"
#include "ProgramRun.h"
#include "ProgramSeams.h"
#include "QtSerialPort.h"
#include "SendRecord.h"
#include "SessionRecording.h"
#include "SimTransceiver.h"
#include "TSetupMain.h"
#include "TTMain.h"
#include "TestFiles.h"
#include "ThrottleSetup.h"
#include "TraceFile.h"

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

// A box open before the main loop runs: the request ends the box's loop, and the main loop that
// starts once the box has closed ends at once too.
TEST(EndRequestedWhileABoxIsOpen, EndsTheMainLoopThatFollowsIt) {
    const EndRequests ending;
    QTimer end;
    QObject::connect(&end, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == nullptr) return;
        end.stop();
        ::raise(SIGTERM);
    });
    end.start(10);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Caption"), QStringLiteral("Text"),
                    QMessageBox::Ok);
    box.exec();
    EXPECT_EQ(box.clickedButton(), nullptr);
    // A main loop that does not end is ended here, with a status of its own.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10'000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// pacecfg with a setup file that it cannot open, which it says in a box as it starts: SIGTERM
// while the box is open ends the program.
TEST(EndRequestedWhileABoxIsOpen, EndsTheProgramThatShowsItAsItStarts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString setup = dir.filePath(QStringLiteral("empty.pacesetup"));
    ASSERT_TRUE(WriteTestFile(setup, ""));
    const QString trace = dir.filePath(QStringLiteral("trace.txt"));
    auto env = Offscreen();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PACE_PACECFG),
                  {QStringLiteral("--demo"), QStringLiteral("--trace"), trace, setup});
    ASSERT_TRUE(process.waitForStarted(10000));
    // The window's search writes the trace's first lines; the end requests are heard from
    // before the window is made.
    const bool traced = QTest::qWaitFor([&] { return QFileInfo(trace).size() > 0; }, 30'000);
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    const bool ended = process.waitForFinished(20'000);
    if (!ended) process.kill();
    process.waitForFinished();
    ASSERT_TRUE(traced) << process.readAllStandardError().toStdString();
    ASSERT_TRUE(ended);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// The setup program on the demo transceiver, wired as pacecfg --demo --trace wires it, with the
// record of sends in a folder of its own; its boxes are the real ones.
struct SetupProgramOnTheDemo {
    SetupProgramOnTheDemo()
        : DataHome(qgetenv("XDG_DATA_HOME")),
          Trace(Folder.filePath(QStringLiteral("trace.txt"))),
          Set(DataHomeSet(Folder)),
          Program_(SetupIdentity, SeamsFor(DemoOptions()), OpenTraceFile(Trace.toStdString())) {}
    ~SetupProgramOnTheDemo() { qputenv("XDG_DATA_HOME", DataHome); }
    SetupProgramOnTheDemo(const SetupProgramOnTheDemo&) = delete;
    SetupProgramOnTheDemo& operator=(const SetupProgramOnTheDemo&) = delete;

    static CommandLineOptions DemoOptions() {
        CommandLineOptions options;
        options.Demo = true;
        return options;
    }
    static bool DataHomeSet(const QTemporaryDir& folder) {
        return qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    QByteArray DataHome;
    QTemporaryDir Folder;
    QString Trace;
    bool Set;
    const EndRequests Ending;
    Program<TSetupMain::TForm1> Program_;
};

struct PromptCase {
    const char* Name;
    // Starts what shows the configure prompt.
    std::function<void(TSetupMain::TForm1&)> Start;
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.Name; }

class EndRequestedWhileAPromptIsOpen : public ::testing::TestWithParam<PromptCase> {};

// SIGTERM while the configure prompt is open: the program ends, and the frame the prompt asked
// for never goes out, nor anything after it; the record of sends is not written.
TEST_P(EndRequestedWhileAPromptIsOpen, SendsAndRecordsNothing) {
    SetupProgramOnTheDemo p;
    ASSERT_TRUE(p.Folder.isValid());
    auto& form = p.Program_.Form();
    p.Program_.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.SetId->isEnabled(); }, 30'000));

    // Answers Send All's questions with Send, and ends the program at the configure prompt.
    int prompts = 0;
    QPointer<QMessageBox> prompt;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        if (box->text() == QLatin1String(TSetupMain::ConfigurePromptText)) {
            if (box == prompt) return;
            prompt = box;
            if (prompts++ == 0) ::raise(SIGTERM);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Send")) return button->click();
    });
    answer.start(10);
    // A program that does not end is ended here, with a status of its own.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(30'000);
    QTimer::singleShot(0, &form, [&] { GetParam().Start(form); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(form.isVisible());

    const std::string trace = TestFileText(p.Trace);
    // Written to the demo port: the hello byte, the link-up and more, but never a data frame,
    // which the simulated throttle would have taken.
    EXPECT_NE(trace.find("write 4E"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("write 44"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("took"), std::string::npos) << trace;
    EXPECT_FALSE(QFile::exists(DefaultSendRecordPath())) << DefaultSendRecordPath().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sends, EndRequestedWhileAPromptIsOpen,
    ::testing::Values(PromptCase{"SetId", [](TSetupMain::TForm1& form) { form.SetId->click(); }},
                      PromptCase{"SendAll",
                                 [](TSetupMain::TForm1& form) {
                                     ThrottleSetup setup;
                                     setup.Throttle = {7, 1234};
                                     setup.IdentityWhen = QDateTime::currentDateTimeUtc();
                                     setup.Name = SentName{QStringLiteral("Ann"), "Ann", {}, 0};
                                     setup.Origin = QStringLiteral("the test");
                                     form.Sender().SendAll(setup, {});
                                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace pace::testing
