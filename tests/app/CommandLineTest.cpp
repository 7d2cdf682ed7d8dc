// SPDX-License-Identifier: GPL-3.0-or-later
// The programs run as a user runs them: the command line is checked before any window is made,
// --port probes only the ports named, in their order; --list-ports prints one line a port and
// needs no display.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSerialPortInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "FrameCodec.h"
#include "HeldPort.h"
#include "PortList.h"
#include "ProgramRun.h"
#include "RunningSystem.h"
#include "SimTransceiver.h"
#include "SystemPortList.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

const std::string MissingDevice = "/dev/pace-app-no-such-port";

struct Program {
    const char* Name;
    const char* Path;
    std::uint8_t LinkUpLastByte;
};

const Program Programs[] = {{"pacecfg", PACE_PACECFG, SetupLinkUpLastByte},
                            {"pacemon", PACE_PACEMON, MonitorLinkUpLastByte}};

QStringList Arguments(const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args) list << QString::fromStdString(a);
    return list;
}

TEST(PortOption, ProbesOnlyTheNamedPortsInTheOrderGiven) {
    for (const auto& program : Programs) {
        SCOPED_TRACE(program.Name);
        SimTransceiver listedLast;
        SimTransceiver listedSecond;
        QProcess process;
        process.setProcessEnvironment(Offscreen());
        // Neither device is in the system's list; a name that does not exist is passed over.
        process.start(QString::fromLatin1(program.Path),
                      Arguments({"--port", MissingDevice, "--port", listedSecond.SlavePath(),
                                 "--port", listedLast.SlavePath()}));
        ASSERT_TRUE(process.waitForStarted(10000));
        const bool linked =
            QTest::qWaitFor([&] { return !listedSecond.LinkUps().empty(); }, 30'000);
        process.kill();
        process.waitForFinished(10000);
        ASSERT_TRUE(linked) << process.readAllStandardError().toStdString();
        EXPECT_EQ(listedSecond.LinkUps()[0], LinkUpCommand(program.LinkUpLastByte));
        EXPECT_EQ(listedSecond.HelloCount(), 1);
        // The one named after the transceiver was never reached.
        EXPECT_EQ(listedLast.Received(), "");
    }
}

TEST(PortOption, WithoutANameEndsTheProgramWithAMessage) {
    for (const auto& program : Programs) {
        SCOPED_TRACE(program.Name);
        const auto run = RunToEnd(QString::fromLatin1(program.Path), {"--port", ""}, Offscreen());
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_NE(
            run.Errors.find(std::string(program.Name) + ": --port needs the name of a port\n"),
            std::string::npos)
            << run.Errors;
    }
}

// A command line that is not understood or contradicts itself ends the program with a message
// and exit status 2, and one that asks for a text prints it; both before any window system is
// needed (there is no display here).
TEST(CommandLine, IsCheckedAndAnsweredWithoutADisplay) {
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        int ExitCode;
        const char* Out;  // what standard output begins with, for exit status 0
        const char* Err;  // what standard error holds after "<program>: ", otherwise
    };
    const Case cases[] = {
        {"unknown_option", {"--no-such-option"}, 2, nullptr, "Unknown option 'no-such-option'."},
        {"unexpected_argument", {"stray"}, 2, nullptr, "unexpected argument 'stray'"},
        {"demo_with_port",
         {"--demo", "--port", "x"},
         2,
         nullptr,
         "--demo and --replay probe no serial port; they cannot be given with --port"},
        {"trace_without_file",
         {"--trace", ""},
         2,
         nullptr,
         "--trace needs a file name, or - for standard error"},
        {"help", {"--help"}, 0, "Usage: ", nullptr},
        {"version", {"--version"}, 0, "", nullptr},
    };
    for (const auto& program : Programs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program.Name) + " " + c.Name);
            const auto run = RunToEnd(QString::fromLatin1(program.Path), Arguments(c.Args));
            EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Errors;
            if (c.Err != nullptr) {
                EXPECT_NE(run.Errors.find(std::string(program.Name) + ": " + c.Err),
                          std::string::npos)
                    << run.Errors;
            }
            if (c.Out != nullptr) {
                ASSERT_FALSE(run.Lines.empty()) << run.Errors;
                EXPECT_EQ(run.Lines[0].rfind(std::string(c.Out) + program.Name, 0), 0u)
                    << run.Lines[0];
            }
        }
    }
}

// The help names the program and its options; the self-test, which is for the package's
// checks, is not among them.
TEST(CommandLine, TheHelpHidesTheSelfTestAndTheWindowSystemsOptions) {
    for (const auto& program : Programs) {
        SCOPED_TRACE(program.Name);
        const auto run = RunToEnd(QString::fromLatin1(program.Path), {"--help"});
        EXPECT_EQ(run.ExitCode, 0);
        std::string all;
        for (const auto& line : run.Lines) all += line + "\n";
        EXPECT_EQ(all.rfind(std::string("Usage: ") + program.Name + " [options]\n", 0), 0u) << all;
        EXPECT_NE(all.find("--list-ports"), std::string::npos) << all;
        EXPECT_EQ(all.find("self-test"), std::string::npos) << all;
        EXPECT_EQ(all.find("platform"), std::string::npos) << all;
    }
}

// --self-test FILE writes the report and ends the program; it needs no display either.
TEST(CommandLine, TheSelfTestWritesItsReportWithoutADisplay) {
    for (const auto& program : Programs) {
        SCOPED_TRACE(program.Name);
        const auto run = RunToEnd(QString::fromLatin1(program.Path), {"--self-test", "-"});
        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        ASSERT_FALSE(run.Lines.empty());
        EXPECT_NE(run.Lines.front().find(program.Name), std::string::npos) << run.Lines.front();
        EXPECT_EQ(run.Lines.back(), "self-test passed");
    }
}

// The window system's own options are left to it: given a platform without a display, the
// window is made there.
TEST(CommandLine, TheWindowSystemsOptionsAreLeftToIt) {
    for (const auto& program : Programs) {
        SCOPED_TRACE(program.Name);
        SimTransceiver sim;
        QProcess process;
        process.setProcessEnvironment(WithoutDisplay());
        process.start(QString::fromLatin1(program.Path),
                      Arguments({"-platform", "offscreen", "--port", sim.SlavePath()}));
        ASSERT_TRUE(process.waitForStarted(10000));
        const bool linked = QTest::qWaitFor([&] { return !sim.LinkUps().empty(); }, 30'000);
        process.kill();
        process.waitForFinished(10000);
        EXPECT_TRUE(linked) << process.readAllStandardError().toStdString();
    }
}

// The named ports in their order: one that opens, one that another program holds, one that
// is not there, and a Bluetooth link's name, which naming it makes a port like any other. Then
// what the system tells about them. No window and no display are needed for it.
TEST(ListPorts, SaysOfEachNamedPortWhetherItCanBeOpened) {
    SimTransceiver free;
    SimTransceiver busy;
    HeldPort other(busy.SlavePath());
    ASSERT_TRUE(other.Held());
    const std::string missingLink = "/dev/rfcomm97";
    const std::vector<std::string> names{busy.SlavePath(), MissingDevice, missingLink,
                                         free.SlavePath()};
    NamedPortList named(names, SystemNotes);
    std::vector<std::string> expected{
        busy.SlavePath() + ": cannot be opened, in use by another program",
        MissingDevice + ": cannot be opened, no such device",
        missingLink + ": cannot be opened, no such device",
        free.SlavePath() + ": can be opened",
    };
    for (const auto& note : named.Notes(named.Read())) expected.push_back(note);
    for (const auto& program : Programs) {
        SCOPED_TRACE(program.Name);
        const auto run = RunToEnd(QString::fromLatin1(program.Path),
                                  Arguments({"--list-ports", "--port", names[0], "--port", names[1],
                                             "--port", names[2], "--port", names[3]}));
        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        EXPECT_EQ(run.Lines, expected);
        // Looking wrote nothing to the device.
        EXPECT_EQ(free.Received(), "");
    }
}

// Exactly the ports the search walks, in its order, then the system's notes; "No serial port
// found" leads them when there is none.
TEST(ListPorts, ListsEveryPortTheSearchProbesInItsOrder) {
    const auto list = MakeSystemPortList(SystemNotes, MarkPortsInUse);
    const auto ports = list->Read();
    const auto notes = list->Notes(ports);
    const auto run = RunToEnd(QString::fromLatin1(PACE_PACEMON), {"--list-ports"});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_EQ(run.Lines.size(), ports.size() + notes.size());
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const std::string& line = run.Lines[i];
        EXPECT_EQ(line.rfind(ports[i].PortName, 0), 0u) << line;
        EXPECT_TRUE(line.find(": can be opened") != std::string::npos ||
                    line.find(": cannot be opened") != std::string::npos ||
                    (ports[i].LeftAlone &&
                     line.find(": " + LeftAloneText(*ports[i].LeftAlone, ports[i].PortName)) !=
                         std::string::npos))
            << line;
    }
    EXPECT_EQ(std::vector<std::string>(
                  run.Lines.begin() + static_cast<std::ptrdiff_t>(ports.size()), run.Lines.end()),
              notes);
    if (ports.empty()) {
        ASSERT_FALSE(run.Lines.empty());
        EXPECT_EQ(run.Lines[0].rfind("No serial port found", 0), 0u) << run.Lines[0];
    }
}

// A user who lacks the permission is told which group to join and that it takes a new login.
TEST(ListPorts, TellsAUserWhoLacksThePermissionWhatToDo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand a node to the group dialout";
    SimTransceiver refused;
    const group* dialout = ::getgrnam("dialout");
    ASSERT_NE(dialout, nullptr) << "no group dialout";
    ASSERT_EQ(::chown(refused.SlavePath().c_str(), 0, dialout->gr_gid), 0);
    ASSERT_EQ(::chmod(refused.SlavePath().c_str(), 0660), 0);

    // The program runs as a user outside that group, from a copy that user can reach (the
    // build may lie in root's home). Files only root may read, such as a sanitizer's
    // suppression list, stay out of its way.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    const QString program = folder.filePath(QStringLiteral("pacemon"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PACE_PACEMON), program));
    ASSERT_TRUE(QFile::setPermissions(
        program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    auto env = WithoutDisplay();
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    const auto run = RunToEnd(
        QStringLiteral(PACE_UNPRIVILEGED_PROBE),
        Arguments({"exec", program.toStdString(), "--list-ports", "--port", refused.SlavePath()}),
        env);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_GE(run.Lines.size(), 2u) << run.Errors;
    EXPECT_NE(run.Lines[0], "user 0");
    EXPECT_EQ(run.Lines[1], refused.SlavePath() +
                                ": cannot be opened, permission denied. To use it, join the group "
                                "dialout: sudo usermod -aG dialout $USER, then log out and in "
                                "again.");
}

}  // namespace
}  // namespace pace::testing
