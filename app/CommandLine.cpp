// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "PortReport.h"

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace pace {

namespace {

// The parser with every option of the programs.
class Parser {
public:
    explicit Parser(const ProgramInfo& info)
        : Help_(Parser_.addHelpOption()),
          Version_(Parser_.addVersionOption()),
          Port_(QStringLiteral("port"),
                QStringLiteral("Probe only the serial port <name> instead of every port the "
                               "system lists. Repeat it for more ports; they are probed in the "
                               "order given."),
                QStringLiteral("name")),
          ListPorts_(QStringLiteral("list-ports"),
                     QStringLiteral("List the serial ports that would be probed (those "
                                    "given with --port, or else every port the system lists), "
                                    "in that order, and whether each can be opened now, with "
                                    "what keeps a serial device from being found; then exit. "
                                    "Nothing is written to any port.")),
          Demo_(QStringLiteral("demo"),
                QStringLiteral("Try the program without a transceiver: probe only a simulated "
                               "transceiver inside the program; no serial port is opened.")),
          Trace_(QStringLiteral("trace"),
                 QStringLiteral("Write every byte string sent and every frame received, and each "
                                "step of the search, to <file> as text lines (- for standard "
                                "error)."),
                 QStringLiteral("file")),
          Record_(QStringLiteral("record"),
                  QStringLiteral("Record every telemetry frame shown, and the start, stop and "
                                 "silences of the monitoring, to <file> as CSV."),
                  QStringLiteral("file")),
          Replay_(QStringLiteral("replay"),
                  QStringLiteral("Try the program without a transceiver: a simulated "
                                 "transceiver plays the recording <file> made with --record."),
                  QStringLiteral("file")) {
        Parser_.setApplicationDescription(info.Description);
        Parser_.addOption(Port_);
        Parser_.addOption(ListPorts_);
        Parser_.addOption(Demo_);
        Parser_.addOption(Trace_);
        if (info.TakesRecording) {
            Parser_.addOption(Record_);
            Parser_.addOption(Replay_);
        }
    }

    QCommandLineParser& Get() { return Parser_; }
    [[nodiscard]] bool HelpSet() const { return Parser_.isSet(Help_); }
    [[nodiscard]] bool VersionSet() const { return Parser_.isSet(Version_); }
    [[nodiscard]] bool ListPortsSet() const { return Parser_.isSet(ListPorts_); }
    [[nodiscard]] std::vector<std::string> Ports() const {
        std::vector<std::string> names;
        for (const auto& name : Parser_.values(Port_)) names.push_back(name.toStdString());
        return names;
    }
    [[nodiscard]] bool DemoSet() const { return Parser_.isSet(Demo_); }
    [[nodiscard]] std::string Trace() const { return Parser_.value(Trace_).toStdString(); }
    [[nodiscard]] std::string Record() const { return Parser_.value(Record_).toStdString(); }
    [[nodiscard]] std::string Replay() const { return Parser_.value(Replay_).toStdString(); }

private:
    QCommandLineParser Parser_;
    QCommandLineOption Help_;
    QCommandLineOption Version_;
    QCommandLineOption Port_;
    QCommandLineOption ListPorts_;
    QCommandLineOption Demo_;
    QCommandLineOption Trace_;
    QCommandLineOption Record_;
    QCommandLineOption Replay_;
};

#ifdef _WIN32
// A program built for the window system starts with no console: what it prints reaches the
// console it was started from only once it attaches to that one. Output sent elsewhere (a file,
// a pipe) stays where it goes.
void ReachParentConsole() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE &&
        GetFileType(output) != FILE_TYPE_UNKNOWN)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    (void)std::freopen("CONOUT$", "w", stdout);
    (void)std::freopen("CONOUT$", "w", stderr);
}
#else
void ReachParentConsole() {}
#endif

[[noreturn]] void PrintAndExit(const QString& text, int code) {
    ReachParentConsole();
    std::fputs(qPrintable(text), code == EXIT_SUCCESS ? stdout : stderr);
    std::fflush(nullptr);
    std::exit(code);
}

}  // namespace

QString PackageVersion() { return QStringLiteral(PACE_VERSION); }

QString VersionText(const ProgramInfo& info) {
    return QStringLiteral("%1 %2 (window %3)\n")
        .arg(info.Name, PackageVersion(), info.WindowVersion);
}

void HandleInformationOptions(int argc, char** argv, const ProgramInfo& info) {
    // Only the core application here: printing the help or the version needs no display.
    const QCoreApplication application(argc, argv);
    Parser parser(info);
    // The window system's own options are not known yet; CheckCommandLine reports the rest.
    (void)parser.Get().parse(QCoreApplication::arguments());
    if (parser.HelpSet()) {
        // "Usage: <program>" with the program's name rather than the path it was started by.
        QString help = parser.Get().helpText();
        const QString started = QCoreApplication::arguments().value(0);
        if (!started.isEmpty() && help.startsWith(QStringLiteral("Usage: ") + started))
            help.replace(7, started.size(), info.Name);
        PrintAndExit(help, EXIT_SUCCESS);
    }
    if (parser.VersionSet()) PrintAndExit(VersionText(info), EXIT_SUCCESS);
    if (parser.ListPortsSet()) {
        QString text;
        CommandLineOptions options;
        options.Ports = parser.Ports();
        // The list the search would walk, the same function for both.
        for (const auto& line : PortReportLines(*PortListFor(options)))
            text += QString::fromStdString(line) + QLatin1Char('\n');
        if (text.isEmpty()) text = QStringLiteral("No serial port found.\n");
        PrintAndExit(text, EXIT_SUCCESS);
    }
}

CommandLineOptions CheckCommandLine(const ProgramInfo& info) {
    Parser parser(info);
    QCommandLineParser& p = parser.Get();
    // Unknown options end the program here, and --help-all (with Qt's own options) is shown.
    p.process(QCoreApplication::arguments());
    if (!p.positionalArguments().isEmpty())
        PrintAndExit(QStringLiteral("%1: unexpected argument '%2'\n")
                         .arg(info.Name, p.positionalArguments().constFirst()),
                     EXIT_FAILURE);
    CommandLineOptions options{parser.Ports(), parser.DemoSet(), parser.Trace(), parser.Record(),
                               parser.Replay()};
    for (const auto& name : options.Ports)
        if (name.empty())
            PrintAndExit(QStringLiteral("%1: --port needs the name of a port\n").arg(info.Name),
                         EXIT_FAILURE);
    // A command line that contradicts itself is refused as a malformed one is.
    constexpr int misused = 2;
    if ((options.Demo || !options.ReplayFile.empty()) && !options.Ports.empty())
        PrintAndExit(QStringLiteral("%1: --demo and --replay probe no serial port; they cannot "
                                    "be given with --port\n")
                         .arg(info.Name),
                     misused);
    if (options.Demo && !options.ReplayFile.empty())
        PrintAndExit(
            QStringLiteral("%1: --demo and --replay cannot be given together\n").arg(info.Name),
            misused);
    if (p.isSet(QStringLiteral("trace")) && options.TraceFile.empty())
        PrintAndExit(QStringLiteral("%1: --trace needs a file name, or - for standard error\n")
                         .arg(info.Name),
                     misused);
    return options;
}

std::unique_ptr<PortList> PortListFor(const CommandLineOptions& options) {
    if (options.Ports.empty()) return MakeSystemPortList();
    return std::make_unique<NamedPortList>(options.Ports);
}

}  // namespace pace
