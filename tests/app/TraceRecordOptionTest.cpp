// SPDX-License-Identifier: GPL-3.0-or-later
// --trace, --record and --replay, run as a user runs the programs: the trace of a search
// against the simulated transceiver, and the files that refuse the start.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "FrameCodec.h"
#include "SimTransceiver.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// No display at all: a program that made its application object here would fail.
QProcessEnvironment WithoutDisplay() {
    auto env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    return env;
}

QProcessEnvironment Offscreen() {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    return env;
}

std::string ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// Where each text is found in `text`, in the order given; fails naming the first one missing.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const auto& part : parts) {
        const auto found = text.find(part, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "'" << part << "' missing (in order) in:\n"
                                                 << text;
        at = found + part.size();
    }
    return ::testing::AssertionSuccess();
}

TEST(TraceOption, TracesTheSearchAndEveryByteAsItHappens) {
    const struct {
        const char* Program;
        const char* LinkUpHex;
    } programs[] = {{PACE_PACECFG, "5A 53 00 45 00 50 08"}, {PACE_PACEMON, "5A 53 00 45 00 50 0A"}};
    for (const auto& program : programs) {
        for (const char* how : {"file", "-", "rules"}) {
            SCOPED_TRACE(std::string(program.Program) + " " + how);
            SimTransceiver sim;
            QTemporaryDir dir;
            const QString traceFile = dir.filePath(QStringLiteral("trace.txt"));
            QStringList args{QStringLiteral("--port"), QString::fromStdString(sim.SlavePath())};
            auto env = Offscreen();
            if (std::string(how) == "file")
                args << QStringLiteral("--trace") << traceFile;
            else if (std::string(how) == "-")
                args << QStringLiteral("--trace") << QStringLiteral("-");
            else
                env.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("pace.link.debug=true"));
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(QString::fromLatin1(program.Program), args);
            ASSERT_TRUE(process.waitForStarted(10000));
            const std::string port = "  " + sim.SlavePath() + "  ";
            // The trace so far, as the running program has written it.
            std::string stderrText;
            const auto traced = [&] {
                stderrText += process.readAllStandardError().toStdString();
                return std::string(how) == "file" ? ReadAll(traceFile) : stderrText;
            };
            const bool linked = QTest::qWaitFor(
                [&] { return traced().find(port + "linked\n") != std::string::npos; }, 30'000);
            // Killed, as by a crash: what was traced is there all the same.
            process.kill();
            process.waitForFinished(10000);
            const std::string text = traced();
            ASSERT_TRUE(linked) << text;
            EXPECT_TRUE(InOrder(text, {"ms  -  ports listed: " + sim.SlavePath(), port + "opened\n",
                                       port + "write 4E  \"N\"\n",
                                       port + "read  49 57 52 58 0D  \"IWRX.\"  hello reply\n",
                                       port + "hello answered\n",
                                       port + "write " + program.LinkUpHex, port + "linked\n"}));
            if (std::string(how) == "rules") {
                EXPECT_NE(text.find("pace.link: "), std::string::npos);
            }
        }
    }
}

TEST(TraceOption, IsOffWithoutTheOptionOrTheRules) {
    SimTransceiver sim;
    QProcess process;
    process.setProcessEnvironment(Offscreen());
    process.start(QString::fromLatin1(PACE_PACEMON),
                  {QStringLiteral("--port"), QString::fromStdString(sim.SlavePath())});
    ASSERT_TRUE(process.waitForStarted(10000));
    const bool linked = QTest::qWaitFor([&] { return !sim.LinkUps().empty(); }, 30'000);
    process.kill();
    process.waitForFinished(10000);
    ASSERT_TRUE(linked);
    EXPECT_EQ(process.readAllStandardError().toStdString().find("hello answered"),
              std::string::npos);
}

TEST(RecordingOptions, AFileThatCannotBeHadRefusesTheStartWithStatus2) {
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("no-such-folder/x.csv"));
    const QString notARecording = dir.filePath(QStringLiteral("other.csv"));
    {
        QFile file(notARecording);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "time_s,clock,car,pin,throttle,brake,lane_change,version,battery_v,event\r\n"
            "0.000,c,1,,,,,,,start\r\n"
            "0.100,c,1,,,,,,,begin\r\n");
    }
    const std::string missing = missingFolder.toStdString();
    const std::string other = notARecording.toStdString();
    const struct {
        const char* Program;
        QStringList Args;
        std::string Message;
    } cases[] = {
        {PACE_PACEMON,
         {"--record", missingFolder},
         "pacemon: cannot create the recording '" + missing + "': No such file or directory\n"},
        {PACE_PACEMON,
         {"--record", "/dev/full"},
         "pacemon: cannot create the recording '/dev/full': No space left on device\n"},
        {PACE_PACEMON,
         {"--replay", notARecording},
         "pacemon: '" + other + "' is not a recording: line 3: unknown event 'begin'\n"},
        {PACE_PACEMON,
         {"--replay", missingFolder},
         "pacemon: cannot read the recording '" + missing + "': No such file or directory\n"},
        {PACE_PACEMON,
         {"--trace", missingFolder},
         "pacemon: cannot create the trace file '" + missing + "': No such file or directory\n"},
        {PACE_PACECFG,
         {"--trace", missingFolder},
         "pacecfg: cannot create the trace file '" + missing + "': No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        QProcess process;
        // Refused before anything needs a display, with the message alone.
        process.setProcessEnvironment(WithoutDisplay());
        process.start(QString::fromLatin1(c.Program), c.Args);
        ASSERT_TRUE(process.waitForFinished(30000)) << "a window opened";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_EQ(process.readAllStandardError().toStdString(), c.Message);
    }
}

}  // namespace
}  // namespace pace::testing
