// SPDX-License-Identifier: GPL-3.0-or-later
// The command line both programs take (QCommandLineParser), parsed once before the
// application object exists. Parsing returns what the program is to do; it never ends the
// process itself.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Identity.h"
#include "PortList.h"

namespace pace {

// The value name of the options that name a file, and of the file named without an option.
inline constexpr char FileValueName[] = QT_TRANSLATE_NOOP("pace::CommandLine", "file");
// The programs' descriptions (ProgramIdentity::Description), marked for translation: --help
// shows each translated.
inline constexpr const char* DescriptionSources[] = {
    QT_TRANSLATE_NOOP("pace::CommandLine",
                      "Sends a throttle its car ID and PIN, its driver name and its throttle "
                      "curves, through the transceiver that it finds among the serial ports."),
    QT_TRANSLATE_NOOP("pace::CommandLine",
                      "Polls one car through the transceiver that it finds among the serial "
                      "ports, and shows the throttle's live telemetry."),
};

// How a program ends.
enum class ExitStatus : int {
    // The window was closed, or the text asked for (--help, --version, --list-ports) printed.
    Success = 0,
    // The program could not run here: no display to show the window on, or the processor's
    // precision could not be set.
    Failure = 1,
    // The program refused to start: a command line that is not understood or contradicts
    // itself, or a file one of its options names that cannot be had.
    Refused = 2,
};

[[nodiscard]] constexpr int Code(ExitStatus status) { return static_cast<int>(status); }

// The end of a program that stops before any window: `Text` (each line ended) goes to standard
// output for Success, to standard error otherwise, and the program ends with `Status`.
struct Exit {
    ExitStatus Status = ExitStatus::Success;
    QString Text;
};

// An option that only one program has and that ends it: `Run` does the work with the option's
// value and says how the program ends.
// The texts of the options (ValueName, Description, NeedsText, FileArgumentHelp) are English
// sources marked with QT_TRANSLATE_NOOP("pace::CommandLine", ...), translated when the command
// line is parsed.
struct ProgramAction {
    QString Name;       // without the dashes
    QString ValueName;  // shown in the help as <ValueName>
    QString Description;
    bool Hidden = false;  // left out of the help
    std::function<Exit(const std::string& value)> Run;
};

// The hidden --self-test FILE, for the checks of the Windows package: `write` runs the check,
// writes its report to FILE ("-" for standard output) and gives 0 when it passed, 1 when it
// failed, 2 when the report could not be written.
[[nodiscard]] ProgramAction SelfTestAction(std::function<int(const std::string& file)> write);

// An option that only one program has and that names one file, given at most once.
struct ProgramOption {
    QString Name;       // without the dashes
    QString ValueName;  // shown in the help as <ValueName>
    QString Description;
    // The refusal when it is given an empty name.
    QString NeedsText;
    // The file is played by the simulated transceiver: no serial port is probed.
    bool InPlaceOfPorts = false;
};

struct CommandLineOptions;

// A program's own rules between its options: the refusal's message, or nothing. `given` tells
// whether an option (its name without the dashes) is on the command line, also with an empty
// value.
using OptionRules = std::function<std::optional<QString>(
    const CommandLineOptions& options, const std::function<bool(const QString& name)>& given)>;

struct ProgramInfo {
    ProgramIdentity Identity;
    // Listed after the options both programs have, in this order.
    std::vector<ProgramOption> Options;
    std::vector<ProgramAction> Actions;
    // One file to open, named without an option; its help line. Empty: none is taken.
    QString FileArgumentHelp;
    // Asked once the ports are understood, before the names of the files are.
    OptionRules Rules;
    // The options (the program's own, or "trace") that may not name one file, in the order a
    // refusal names two of them.
    std::vector<QString> DistinctFiles;
};

// What the command line asks of a program that goes on to show its window.
struct CommandLineOptions {
    // --port NAME, repeatable: only these ports are probed, in this order. Empty: every port
    // the system lists.
    std::vector<std::string> Ports;
    // --demo: only the simulated transceiver inside the program is probed; no port is opened.
    bool Demo = false;
    // --trace FILE: every byte string written and frame read, and each step of the search, as
    // text lines; "-" is standard error. Empty: no trace.
    std::string TraceFile;
    // The file named without an option (ProgramInfo::FileArgumentHelp). Empty: none.
    std::string OpenFile;
    // The program's own options that are given, by name, with their files.
    std::map<std::string, std::string, std::less<>> Files;

    // The file the program's own option `name` names; empty when it is not given.
    [[nodiscard]] std::string File(std::string_view name) const {
        const auto found = Files.find(name);
        return found != Files.end() ? found->second : std::string();
    }
};

// Either the options of a program that goes on, or how it ends at once.
using CommandLine = std::variant<CommandLineOptions, Exit>;

// The text --version prints: "pacecfg 1.0.0 (window V4.1)".
[[nodiscard]] QString VersionText(const ProgramInfo& info);

// A text of the command line in the user's language: its source is marked where it is written
// (QT_TRANSLATE_NOOP with the context "pace::CommandLine") and translated when it is used.
[[nodiscard]] QString CommandLineText(const char* source);

// The command line as the program was given it (the program's own name first).
[[nodiscard]] QStringList ArgumentsOf(int argc, char** argv);

// Parses the whole command line (`arguments` begins with the program's name), before the
// application object exists, so that nothing here needs a window system. The options that
// print something and end the program (--help, --help-all, --version, --list-ports, and the
// program's own actions) give an Exit with that text. A command line that is not understood or
// contradicts itself (an empty file or port name, an option that takes one file given twice,
// the program's own rules broken, one file named by two of ProgramInfo::DistinctFiles) gives an
// Exit with a message and
// ExitStatus::Refused. Otherwise the options; the window system's own options (-platform,
// -style...) are accepted and left to the application object. After "--" every argument is a
// file name, also the value of an option given just before it (--plot -- -dash.csv).
[[nodiscard]] CommandLine ParseCommandLine(const QStringList& arguments, const ProgramInfo& info);

// Prints the exit's text where it belongs (on Windows also where a program started from a
// console has no standard output of its own) and gives the status to end with.
[[nodiscard]] int Finish(const Exit& exit);

// "<program>: <message>\n" refusing the start.
[[nodiscard]] Exit Refusal(const ProgramInfo& info, const QString& message);

// The port list that the options ask for: the named ports, or the system's list.
[[nodiscard]] std::unique_ptr<PortList> PortListFor(const CommandLineOptions& options);

// The system's port list as the search reads it, the ports the system uses itself (its
// console) marked to be left alone; the one the port report of --list-ports and of the
// windows reads too.
[[nodiscard]] std::unique_ptr<PortList> SearchedSystemPorts();

}  // namespace pace
