// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "CurveSelfTest.h"
#include "PortReport.h"
#include "RunningSystem.h"
#include "SystemPortList.h"

#ifdef _WIN32
// The C++ library's configuration defines NOMINMAX already with MinGW.
#ifndef NOMINMAX
#define NOMINMAX
#endif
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
                  QStringLiteral("file")),
          Plot_(QStringLiteral("plot"),
                QStringLiteral("Draw the recording <file> made with --record in a window: "
                               "throttle, brake, lane-change presses, silences, events and "
                               "battery over time, the share of the time at each throttle "
                               "position, and a summary. No transceiver is used."),
                QStringLiteral("file")),
          Export_(QStringLiteral("export"),
                  QStringLiteral("With --plot: write the drawing to the picture <file> (PNG or "
                                 "SVG, by its name's ending) instead of showing it, and exit. "
                                 "Needs no display."),
                  QStringLiteral("file")),
          SelfTest_(QStringLiteral("self-test"),
                    QStringLiteral("Check the curve maths at full precision on this thread and "
                                   "a second one; write the report to <file> (- for the "
                                   "standard output)."),
                    QStringLiteral("file")) {
        // Qt's own options are single-dash words (-platform, -style).
        Parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parser_.setApplicationDescription(QString::fromUtf8(info.Identity.Description));
        Parser_.addOption(Port_);
        Parser_.addOption(ListPorts_);
        Parser_.addOption(Demo_);
        Parser_.addOption(Trace_);
        TakesRecording_ = info.TakesRecording;
        if (TakesRecording_) {
            Parser_.addOption(Record_);
            Parser_.addOption(Replay_);
            Parser_.addOption(Plot_);
            Parser_.addOption(Export_);
        }
        // For the checks of the Windows package, not for users.
        SelfTest_.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser_.addOption(SelfTest_);
        AddWindowSystemOptions();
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
    // The recording's options (--record, --replay, --plot, --export): never set, and empty, for
    // a program that does not take them.
    enum class FileOption { Record, Replay, Plot, Export };
    [[nodiscard]] bool Set(FileOption option) const {
        return TakesRecording_ && Parser_.isSet(Of(option));
    }
    [[nodiscard]] std::string Value(FileOption option) const {
        return TakesRecording_ ? Parser_.value(Of(option)).toStdString() : std::string();
    }
    [[nodiscard]] bool SelfTestSet() const { return Parser_.isSet(SelfTest_); }
    [[nodiscard]] std::string SelfTest() const { return Parser_.value(SelfTest_).toStdString(); }

private:
    // The options QGuiApplication and QApplication take out of the command line themselves:
    // accepted here, hidden from the help, and left to the application object.
    void AddWindowSystemOptions() {
        static const char* const withValue[] = {"platform",      "platformpluginpath",
                                                "platformtheme", "plugin",
                                                "qmljsdebugger", "qwindowgeometry",
                                                "qwindowicon",   "qwindowtitle",
                                                "session",       "display",
                                                "geometry",      "title",
                                                "icon",          "name",
                                                "visual",        "style",
                                                "stylesheet"};
        static const char* const alone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
        for (const char* name : withValue) {
            QCommandLineOption option(QString::fromLatin1(name), QString(),
                                      QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            Parser_.addOption(option);
        }
        for (const char* name : alone) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            Parser_.addOption(option);
        }
    }

    [[nodiscard]] const QCommandLineOption& Of(FileOption option) const {
        switch (option) {
            case FileOption::Record:
                return Record_;
            case FileOption::Replay:
                return Replay_;
            case FileOption::Plot:
                return Plot_;
            case FileOption::Export:
                break;
        }
        return Export_;
    }

    QCommandLineParser Parser_;
    QCommandLineOption Help_;
    QCommandLineOption Version_;
    QCommandLineOption Port_;
    QCommandLineOption ListPorts_;
    QCommandLineOption Demo_;
    QCommandLineOption Trace_;
    QCommandLineOption Record_;
    QCommandLineOption Replay_;
    QCommandLineOption Plot_;
    QCommandLineOption Export_;
    QCommandLineOption SelfTest_;
    bool TakesRecording_ = false;
};

#ifdef _WIN32
// A program built for the window system starts with no console, and with no standard output or
// error unless they were sent to a file or a pipe: then what it prints reaches the console it
// was started from only through that console, once attached to it. The C library's stream is
// not bound to the console then, and not every C library reopens a stream that never had a
// file (Wine's refuses), so the text goes to the console's output opened afresh.
[[nodiscard]] std::FILE* ReachParentConsole(std::FILE* stream) {
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
        GetFileType(handle) != FILE_TYPE_UNKNOWN)
        return stream;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return stream;
    std::FILE* console = std::fopen("CONOUT$", "w");
    return console != nullptr ? console : stream;
}
#else
[[nodiscard]] std::FILE* ReachParentConsole(std::FILE* stream) { return stream; }
#endif

[[noreturn]] void PrintAndExit(const QString& text, int code) {
    std::fputs(qPrintable(text), ReachParentConsole(code == EXIT_SUCCESS ? stdout : stderr));
    std::fflush(nullptr);
    std::exit(code);
}

// Whether two names stand for one file: where both are there, the same file (also through a
// link or another path to it: the same device and file number); else, and on Windows, the same
// path once made absolute and canonical (links resolved).
bool SameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    const auto pathOf = [](const std::string& utf8) {
        return fs::path(std::u8string(utf8.begin(), utf8.end()));
    };
    const fs::path first = pathOf(a);
    const fs::path second = pathOf(b);
#ifndef _WIN32
    std::error_code error;
    if (fs::exists(first, error) && fs::exists(second, error)) {
        const bool same = fs::equivalent(first, second, error);
        if (!error) return same;
    }
#endif
    const auto canonical = [](const fs::path& path) {
        std::error_code ignored;
        const fs::path absolute = fs::absolute(path, ignored);
        const fs::path weakly = fs::weakly_canonical(absolute, ignored);
        return QString::fromStdU16String(
            (weakly.empty() ? absolute.lexically_normal() : weakly).generic_u16string());
    };
#ifdef _WIN32
    // Names of files are told apart without regard to case.
    return canonical(first).compare(canonical(second), Qt::CaseInsensitive) == 0;
#else
    return canonical(first) == canonical(second);
#endif
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

QString VersionText(const ProgramInfo& info) {
    return QStringLiteral("%1 %2 (window %3)\n")
        .arg(QString::fromUtf8(info.Identity.Name), QString::fromUtf8(PackageVersion),
             QString::fromUtf8(info.Identity.WindowVersion));
}

CommandLineOptions ParseCommandLine(int argc, char** argv, const ProgramInfo& info) {
    const QString name = QString::fromUtf8(info.Identity.Name);
    Parser parser(info);
    QCommandLineParser& p = parser.Get();
    if (!p.parse(ArgumentsOf(argc, argv)))
        PrintAndExit(QStringLiteral("%1: %2\n").arg(name, p.errorText()), RefusedExitStatus);
    if (parser.HelpSet()) {
        // Without an application object the parser cannot know the program's name.
        QString help = p.helpText();
        help.replace(QStringLiteral("<executable_name>"), name);
        PrintAndExit(help, EXIT_SUCCESS);
    }
    if (parser.VersionSet()) PrintAndExit(VersionText(info), EXIT_SUCCESS);
    if (parser.SelfTestSet()) {
        std::fflush(nullptr);
        std::exit(WriteCurveSelfTestReport(parser.SelfTest(), info.Identity.Name));
    }
    if (!p.positionalArguments().isEmpty())
        PrintAndExit(QStringLiteral("%1: unexpected argument '%2'\n")
                         .arg(name, p.positionalArguments().constFirst()),
                     RefusedExitStatus);
    using enum Parser::FileOption;
    CommandLineOptions options{parser.Ports(),       parser.DemoSet(),     parser.Trace(),
                               parser.Value(Record), parser.Value(Replay), parser.Value(Plot),
                               parser.Value(Export)};
    // An option given with an empty name.
    const auto refuseEmpty = [&](bool set, const std::string& value, const char* needs) {
        if (set && value.empty())
            PrintAndExit(QStringLiteral("%1: %2\n").arg(name, QLatin1String(needs)),
                         RefusedExitStatus);
    };
    for (const auto& port : options.Ports)
        refuseEmpty(true, port, "--port needs the name of a port");
    if (parser.ListPortsSet()) {
        // Opening a port to see whether it can be opened wants the core application.
        int coreArgc = 1;
        QCoreApplication application(coreArgc, argv);
        QString text;
        // The list the search would walk, the same function for both.
        for (const auto& line : PortReportLines(*PortListFor(options)))
            text += QString::fromStdString(line) + QLatin1Char('\n');
        if (text.isEmpty()) text = QStringLiteral("No serial port found.\n");
        PrintAndExit(text, EXIT_SUCCESS);
    }
    if ((options.Demo || !options.ReplayFile.empty()) && !options.Ports.empty())
        PrintAndExit(QStringLiteral("%1: --demo and --replay probe no serial port; they cannot "
                                    "be given with --port\n")
                         .arg(name),
                     RefusedExitStatus);
    if (options.Demo && !options.ReplayFile.empty())
        PrintAndExit(QStringLiteral("%1: --demo and --replay cannot be given together\n").arg(name),
                     RefusedExitStatus);
    refuseEmpty(parser.Set(Plot), options.PlotFile, "--plot needs the name of a recording");
    refuseEmpty(parser.Set(Export), options.ExportPicture,
                "--export needs the name of a picture file");
    if (parser.Set(Export) && !parser.Set(Plot))
        PrintAndExit(QStringLiteral("%1: --export needs --plot FILE\n").arg(name),
                     RefusedExitStatus);
    if (parser.Set(Plot) && (options.Demo || !options.ReplayFile.empty() ||
                             !options.RecordFile.empty() || !options.Ports.empty()))
        PrintAndExit(QStringLiteral("%1: --plot draws a recording without a transceiver; it "
                                    "cannot be given with --port, --demo, --replay or --record\n")
                         .arg(name),
                     RefusedExitStatus);
    refuseEmpty(p.isSet(QStringLiteral("trace")), options.TraceFile,
                "--trace needs a file name, or - for standard error");
    refuseEmpty(parser.Set(Record), options.RecordFile,
                "--record needs a file name, or - for standard output");
    refuseEmpty(parser.Set(Replay), options.ReplayFile, "--replay needs the name of a recording");
    // One file in two roles would be emptied or overwritten by the other (a picture written
    // over the recording it draws, too).
    const struct {
        const char* Option;
        const std::string& File;
    } files[] = {{"--replay", options.ReplayFile},
                 {"--record", options.RecordFile},
                 {"--trace", options.TraceFile},
                 {"--plot", options.PlotFile},
                 {"--export", options.ExportPicture}};
    for (std::size_t i = 0; i < std::size(files); ++i)
        for (std::size_t j = i + 1; j < std::size(files); ++j)
            if (!files[i].File.empty() && !files[j].File.empty() && files[i].File != "-" &&
                files[j].File != "-" && SameFile(files[i].File, files[j].File))
                PrintAndExit(
                    QStringLiteral("%1: %2 and %3 name the same file '%4'; give each "
                                   "its own\n")
                        .arg(name, QString::fromLatin1(files[i].Option),
                             QString::fromLatin1(files[j].Option),
                             QDir::toNativeSeparators(QString::fromStdString(files[j].File))),
                    RefusedExitStatus);
    return options;
}

std::unique_ptr<PortList> PortListFor(const CommandLineOptions& options) {
    if (options.Ports.empty()) return MakeSystemPortList(SystemNotes, MarkPortsInUse);
    return std::make_unique<NamedPortList>(options.Ports, SystemNotes);
}

}  // namespace pace
