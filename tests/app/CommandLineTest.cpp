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
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "CommandLine.h"
#include "FrameCodec.h"
#include "HeldPort.h"
#include "Identity.h"
#include "MarkingTranslator.h"
#include "MonitorCommandLine.h"
#include "PortList.h"
#include "PortReport.h"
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

// The programs' command lines, as each main describes its program; the self-test stands for the
// actions only one program registers, and notes the value it was given.
struct ProgramLine {
    const char* Name;
    ProgramInfo Info;
};

std::vector<ProgramLine> DescribedPrograms(std::vector<std::string>* actionValues = nullptr) {
    const auto action = [actionValues](const char* name) {
        return ProgramAction{QStringLiteral("self-test"), QStringLiteral("file"),
                             QStringLiteral("Check."), true,
                             [actionValues, name](const std::string& value) {
                                 if (actionValues != nullptr)
                                     actionValues->push_back(std::string(name) + " " + value);
                                 return Exit{ExitStatus::Failure, QStringLiteral("checked\n")};
                             }};
    };
    return {{"pacecfg", {SetupIdentity, {}, {action("pacecfg")}, {}, {}, {}}},
            {"pacemon", MonitorProgramInfo({action("pacemon")})}};
}

CommandLine Parse(const ProgramInfo& info, const std::vector<std::string>& args) {
    return ParseCommandLine(QStringList{QString::fromUtf8(info.Identity.Name)} + Arguments(args),
                            info);
}

// The exit a command line gives, or a failure naming the options it gave instead.
::testing::AssertionResult Exits(const CommandLine& parsed, ExitStatus status,
                                 const std::string& text) {
    const auto* exit = std::get_if<Exit>(&parsed);
    if (exit == nullptr) return ::testing::AssertionFailure() << "the program goes on";
    if (exit->Status != status || exit->Text.toStdString() != text)
        return ::testing::AssertionFailure()
               << "status " << Code(exit->Status) << ", text '" << exit->Text.toStdString() << "'";
    return ::testing::AssertionSuccess();
}

// A command line that is not understood or contradicts itself is refused with a message after
// the program's name and ExitStatus::Refused; for both programs alike.
TEST(CommandLine, RefusesWhatItDoesNotUnderstandOrWhatContradictsItself) {
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        {"unknown_option", {"--no-such-option"}, "Unknown option 'no-such-option'."},
        {"unexpected_argument", {"stray"}, "unexpected argument 'stray'"},
        {"port_without_name", {"--port", ""}, "--port needs the name of a port"},
        {"demo_with_port",
         {"--demo", "--port", "x"},
         "--demo and --replay probe no serial port; they cannot be given with --port"},
        {"trace_without_file",
         {"--trace", ""},
         "--trace needs a file name, or - for standard error"},
        {"trace_twice",
         {"--trace", "a", "--trace", "b"},
         "--trace is given more than once; give it once"},
        {"trace_twice_alike",
         {"--trace", "a", "--trace", "a"},
         "--trace is given more than once; give it once"},
        {"list_ports_of_the_demo",
         {"--list-ports", "--demo"},
         "--list-ports lists the serial ports that would be probed; --demo and --replay probe "
         "none, so they cannot be given with it"},
    };
    for (const auto& program : DescribedPrograms()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program.Name) + " " + c.Name);
            EXPECT_TRUE(Exits(Parse(program.Info, c.Args), ExitStatus::Refused,
                              std::string(program.Name) + ": " + c.Message + "\n"));
        }
    }
}

// The test program's files: each of its options takes one file, and a recording drawn opens no
// link, so there is nothing to trace.
TEST(CommandLine, RefusesAFileOptionGivenTwiceAndWhatTheTestProgramCannotHonour) {
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        {{"--record", "a", "--record", "b"}, "--record is given more than once; give it once"},
        {{"--replay", "a", "--replay", "b"}, "--replay is given more than once; give it once"},
        {{"--plot", "x", "--plot", "y"}, "--plot is given more than once; give it once"},
        {{"--plot", "x", "--export", "a", "--export", "b"},
         "--export is given more than once; give it once"},
        {{"--list-ports", "--replay", "a"},
         "--list-ports lists the serial ports that would be probed; --demo and --replay probe "
         "none, so they cannot be given with it"},
        {{"--plot", "x", "--export", "p.png", "--trace", "t"},
         "--plot draws a recording without a transceiver, so there is no link to trace; --trace "
         "cannot be given with it"},
        {{"--plot", "x", "--trace", "-"},
         "--plot draws a recording without a transceiver, so there is no link to trace; --trace "
         "cannot be given with it"},
        {{"--export", "p.png"}, "--export needs --plot FILE"},
        {{"--plot", "x", "--replay", "y"},
         "--plot draws a recording without a transceiver; it cannot be given with --port, --demo, "
         "--replay or --record"},
        {{"--demo", "--replay", "y"}, "--demo and --replay cannot be given together"},
        {{"--plot", ""}, "--plot needs the name of a recording"},
        {{"--plot", "x", "--export", ""}, "--export needs the name of a picture file"},
    };
    const ProgramInfo monitor = DescribedPrograms()[1].Info;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        EXPECT_TRUE(Exits(Parse(monitor, c.Args), ExitStatus::Refused,
                          std::string("pacemon: ") + c.Message + "\n"));
    }
    // The setup program has no such options.
    EXPECT_TRUE(Exits(Parse(DescribedPrograms()[0].Info, {"--record", "a"}), ExitStatus::Refused,
                      "pacecfg: Unknown option 'record'.\n"));
}

// What goes on to the window: the ports in their order, and each file in its role.
TEST(CommandLine, GivesTheOptionsOfAProgramThatGoesOn) {
    const ProgramInfo monitor = DescribedPrograms()[1].Info;
    const auto parsed = Parse(monitor, {"--port", "b", "--trace", "t.txt", "--port", "a",
                                        "--record", "r.csv", "-platform", "offscreen"});
    const auto* options = std::get_if<CommandLineOptions>(&parsed);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->Ports, (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(options->Demo);
    EXPECT_EQ(options->TraceFile, "t.txt");
    EXPECT_EQ(options->File(RecordOption), "r.csv");
    EXPECT_EQ(options->File(ReplayOption), "");
    const auto plotted = Parse(monitor, {"--plot", "s.csv", "--export", "s.png"});
    const auto* plot = std::get_if<CommandLineOptions>(&plotted);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->File(PlotOption), "s.csv");
    EXPECT_EQ(plot->File(ExportOption), "s.png");
}

// --help, --help-all and --version answer with their text and success; the help names the
// program and its options, and hides the program's hidden actions and the window system's
// options.
TEST(CommandLine, AnswersTheHelpAndTheVersion) {
    for (const auto& program : DescribedPrograms()) {
        SCOPED_TRACE(program.Name);
        const auto parsed = Parse(program.Info, {"--help"});
        const auto* help = std::get_if<Exit>(&parsed);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->Status, ExitStatus::Success);
        const std::string all = help->Text.toStdString();
        EXPECT_EQ(all.rfind(std::string("Usage: ") + program.Name + " [options]\n", 0), 0u) << all;
        EXPECT_NE(all.find("--list-ports"), std::string::npos) << all;
        EXPECT_EQ(all.find("self-test"), std::string::npos) << all;
        EXPECT_EQ(all.find("platform"), std::string::npos) << all;
        EXPECT_EQ(all.find("help-all"), std::string::npos) << all;
        // Last, what each exit status means.
        const auto statuses = all.find("\nExit status:\n  0  ");
        ASSERT_NE(statuses, std::string::npos) << all;
        EXPECT_NE(all.find("\n  1  The window cannot be shown here", statuses), std::string::npos);
        EXPECT_NE(all.find("\n  2  The command line", statuses), std::string::npos);
        for (const char* same : {"--help-all", "-h"}) {
            SCOPED_TRACE(same);
            EXPECT_TRUE(Exits(Parse(program.Info, {same}), ExitStatus::Success, all));
        }
        // Before anything else on the line.
        EXPECT_TRUE(
            Exits(Parse(program.Info, {"--port", "", "--help-all"}), ExitStatus::Success, all));
        EXPECT_TRUE(Exits(Parse(program.Info, {"--version"}), ExitStatus::Success,
                          VersionText(program.Info).toStdString()));
        EXPECT_EQ(VersionText(program.Info).toStdString().rfind(std::string(program.Name) + " ", 0),
                  0u);
    }
}

// Under a translator the help and the refusals speak the user's language: the programs' and the
// options' descriptions, the value names, the exit statuses, the refusals; the parser's own words
// too, with the program's name still standing in the usage line.
TEST(CommandLine, TheHelpAndTheRefusalsGoThroughTheTranslator) {
    const MarkingTranslator translator(
        {QStringLiteral("pace::CommandLine"), QStringLiteral("QCommandLineParser")});
    const auto marked = [](const char* text) {
        return MarkingTranslator::Marked(QString::fromUtf8(text)).toStdString();
    };
    for (const auto& program : DescribedPrograms()) {
        SCOPED_TRACE(program.Name);
        const auto parsed = Parse(program.Info, {"--help"});
        const auto* help = std::get_if<Exit>(&parsed);
        ASSERT_NE(help, nullptr);
        const std::string all = help->Text.toStdString();
        const QString usage = MarkingTranslator::Marked(QStringLiteral("Usage: %1"))
                                  .arg(QString::fromUtf8(program.Name) + u' ' +
                                       MarkingTranslator::Marked(QStringLiteral("[options]")));
        EXPECT_EQ(all.rfind(usage.toStdString() + "\n", 0), 0u) << all;
        for (const char* part :
             {program.Info.Identity.Description, "Displays version information.", "name"})
            EXPECT_NE(all.find(marked(part)), std::string::npos) << part << " in " << all;
        QString statuses = MarkingTranslator::Marked(QStringLiteral("\nExit status:\n  0  "));
        statuses.chop(1);
        EXPECT_NE(all.find(statuses.toStdString()), std::string::npos) << all;
        EXPECT_TRUE(Exits(
            Parse(program.Info, {"--port", ""}), ExitStatus::Refused,
            std::string(program.Name) + ": " + marked("--port needs the name of a port") + "\n"));
        // The description is one that the catalogues hold.
        EXPECT_TRUE(std::any_of(
            std::begin(DescriptionSources), std::end(DescriptionSources), [&](const char* source) {
                return std::string_view(source) == program.Info.Identity.Description;
            }));
    }
    const ProgramInfo monitor = DescribedPrograms().back().Info;
    const std::string help = std::get<Exit>(Parse(monitor, {"--help"})).Text.toStdString();
    EXPECT_NE(help.find("--record <" + marked("file") + ">"), std::string::npos) << help;
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } refusals[] = {
        {{"--record", ""}, "--record needs a file name, or - for standard output"},
        {{"--export", "a.png"}, "--export needs --plot FILE"},
        {{"--plot", ""}, "--plot needs the name of a recording"},
    };
    for (const auto& c : refusals)
        EXPECT_TRUE(Exits(Parse(monitor, c.Args), ExitStatus::Refused,
                          "pacemon: " + marked(c.Message) + "\n"));
}

// An action that only one program has runs with its value and ends the program as it says.
TEST(CommandLine, RunsTheActionAProgramRegistered) {
    std::vector<std::string> ran;
    for (const auto& program : DescribedPrograms(&ran)) {
        SCOPED_TRACE(program.Name);
        EXPECT_TRUE(Exits(Parse(program.Info, {"--self-test", "report.txt"}), ExitStatus::Failure,
                          "checked\n"));
        EXPECT_TRUE(Exits(
            Parse(program.Info, {"--self-test", "a", "--self-test", "b"}), ExitStatus::Refused,
            std::string(program.Name) + ": --self-test is given more than once; give it once\n"));
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"pacecfg report.txt", "pacemon report.txt"}));
    // Without it registered, the option is unknown.
    const ProgramInfo bare{SetupIdentity, {}, {}, {}, {}, {}};
    EXPECT_TRUE(Exits(Parse(bare, {"--self-test", "-"}), ExitStatus::Refused,
                      "pacecfg: Unknown option 'self-test'.\n"));
}

// --list-ports answers in the program itself too: the named ports in their order.
TEST(CommandLine, ListsTheNamedPortsAndEnds) {
    SimTransceiver free;
    const auto parsed = Parse(DescribedPrograms()[0].Info, {"--list-ports", "--port", MissingDevice,
                                                            "--port", free.SlavePath()});
    const auto* exit = std::get_if<Exit>(&parsed);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Status, ExitStatus::Success);
    const std::string text = exit->Text.toStdString();
    EXPECT_EQ(text.rfind(MissingDevice + ": cannot be opened, no such device\n" + free.SlavePath() +
                             ": can be opened\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(free.Received(), "");
}

// The program itself: a refusal goes to standard error with exit status 2, an answer to
// standard output with 0, and neither needs a display (there is none here).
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
        {"port_without_name", {"--port", ""}, 2, nullptr, "--port needs the name of a port"},
        {"help", {"--help"}, 0, "Usage: ", nullptr},
        {"help_all", {"--help-all"}, 0, "Usage: ", nullptr},
        {"version", {"--version"}, 0, "", nullptr},
    };
    for (const auto& program : Programs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program.Name) + " " + c.Name);
            const auto run = RunToEnd(QString::fromLatin1(program.Path), Arguments(c.Args));
            EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Errors;
            if (c.Err != nullptr) {
                EXPECT_EQ(run.Errors, std::string(program.Name) + ": " + c.Err + "\n");
                EXPECT_EQ(run.Output, "");
            }
            if (c.Out != nullptr) {
                EXPECT_EQ(run.Errors, "");
                ASSERT_FALSE(run.Lines.empty()) << run.Errors;
                EXPECT_EQ(run.Lines[0].rfind(std::string(c.Out) + program.Name, 0), 0u)
                    << run.Lines[0];
            }
        }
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
    NamedPortList named(names, TranslatedSystemNotes);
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
    const auto list = MakeSystemPortList(TranslatedSystemNotes, MarkPortsInUse);
    const auto ports = list->Read();
    const auto notes = list->Notes(ports);
    const auto run = RunToEnd(QString::fromLatin1(PACE_PACEMON), {"--list-ports"});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    ASSERT_EQ(run.Lines.size(), ports.size() + notes.size());
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const std::string& line = run.Lines[i];
        EXPECT_EQ(line.rfind(ports[i].PortName, 0), 0u) << line;
        EXPECT_TRUE(
            line.find(": can be opened") != std::string::npos ||
            line.find(": cannot be opened") != std::string::npos ||
            (ports[i].LeftAlone &&
             line.find(": " + LeftAloneText(*ports[i].LeftAlone, ports[i].PortName).English()) !=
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

// A program that opens a file named without an option takes one, and refuses a second; the
// help names it.
TEST(CommandLine, AProgramThatOpensAFileTakesOneNamedWithoutAnOption) {
    const ProgramInfo info{SetupIdentity, {}, {}, QStringLiteral("A file to open."), {}, {}};
    const CommandLine parsed = Parse(info, {"--demo", "car 7.x"});
    const auto* options = std::get_if<CommandLineOptions>(&parsed);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->OpenFile, "car 7.x");
    EXPECT_TRUE(options->Demo);
    const CommandLine none = Parse(info, {});
    const auto* without = std::get_if<CommandLineOptions>(&none);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(without->OpenFile, "");
    EXPECT_TRUE(
        Exits(Parse(info, {"a", "b"}), ExitStatus::Refused, "pacecfg: unexpected argument 'b'\n"));
    // An empty name, as every empty file name.
    EXPECT_TRUE(Exits(Parse(info, {""}), ExitStatus::Refused,
                      "pacecfg: the file to open has an empty name\n"));
    EXPECT_TRUE(Exits(Parse(info, {"--demo", "--", ""}), ExitStatus::Refused,
                      "pacecfg: the file to open has an empty name\n"));
    const CommandLine helped = Parse(info, {"--help"});
    const auto* help = std::get_if<Exit>(&helped);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->Text.contains(QStringLiteral("A file to open."))) << help->Text.toStdString();

    // pacecfg takes a setup file so, and refuses an empty name before any window.
    const auto run = RunToEnd(QStringLiteral(PACE_PACECFG), {QString()});
    EXPECT_EQ(run.ExitCode, 2) << run.Errors;
    EXPECT_EQ(run.Errors, "pacecfg: the file to open has an empty name\n");
    const auto helpRun = RunToEnd(QStringLiteral(PACE_PACECFG), {QStringLiteral("--help")});
    EXPECT_NE(helpRun.Output.find("said in a box"), std::string::npos) << helpRun.Output;
}

// After "--" every argument is a file name, also the one an option given just before "--"
// takes: it is that option's value.
TEST(CommandLine, AfterTheEndOfTheOptionsEveryArgumentIsAFileName) {
    const ProgramInfo setup{SetupIdentity, {}, {}, QStringLiteral("A file to open."), {}, {}};
    const ProgramInfo monitor = MonitorProgramInfo({});
    struct Files {
        bool Demo = false;
        std::string TraceFile;
        std::string PlotFile;
        std::string OpenFile;
    };
    const struct {
        const char* Name;
        const ProgramInfo& Info;
        std::vector<std::string> Args;
        Files Expected;
    } cases[] = {
        {"plot_takes_the_next",
         monitor,
         {"--plot", "--", "-dash.csv"},
         {false, "", "-dash.csv", ""}},
        {"single_dash_option", monitor, {"-plot", "--", "--demo"}, {false, "", "--demo", ""}},
        {"trace_then_a_file",
         setup,
         {"--trace", "--", "-t.txt", "-s.pacesetup"},
         {false, "-t.txt", "", "-s.pacesetup"}},
        {"an_option_after_the_end_is_a_file",
         setup,
         {"--trace", "t.txt", "--", "--demo"},
         {false, "t.txt", "", "--demo"}},
        {"a_value_that_looks_like_an_option",
         setup,
         {"--trace", "-t.txt", "--", "-s.pacesetup"},
         {false, "-t.txt", "", "-s.pacesetup"}},
        {"with_its_value_after_equals",
         setup,
         {"--trace=t.txt", "--", "-s.pacesetup"},
         {false, "t.txt", "", "-s.pacesetup"}},
        {"a_flag_before_the_end", setup, {"--demo", "--", "-s"}, {true, "", "", "-s"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const CommandLine parsed = Parse(c.Info, c.Args);
        const auto* options = std::get_if<CommandLineOptions>(&parsed);
        ASSERT_NE(options, nullptr) << std::get<Exit>(parsed).Text.toStdString();
        EXPECT_EQ(options->Demo, c.Expected.Demo);
        EXPECT_EQ(options->TraceFile, c.Expected.TraceFile);
        EXPECT_EQ(options->File(PlotOption), c.Expected.PlotFile);
        EXPECT_EQ(options->OpenFile, c.Expected.OpenFile);
    }
    // A program that takes no file refuses one after the end of the options.
    EXPECT_TRUE(Exits(Parse(monitor, {"--plot", "a.csv", "--", "-dash.csv"}), ExitStatus::Refused,
                      "pacemon: unexpected argument '-dash.csv'\n"));
}

}  // namespace
}  // namespace pace::testing
