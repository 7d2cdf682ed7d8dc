// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "FileName.h"
#include "PortReport.h"
#include "ProgramSeams.h"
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

QString Tr(const char* source) { return CommandLineText(source); }
// A text of the program's info (its source marked where the info is made).
QString Tr(const QString& source) {
    return source.isEmpty() ? source : Tr(source.toUtf8().constData());
}

QCommandLineOption HiddenOption(const QString& name, const QString& valueName = {}) {
    QCommandLineOption option(name, QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// The parser with every option of the program.
class Parser {
public:
    explicit Parser(const ProgramInfo& info)
        : Help_(
              QStringList{
#ifdef _WIN32
                  QStringLiteral("?"),
#endif
                  QStringLiteral("h"), QStringLiteral("help")},
              Tr(QT_TRANSLATE_NOOP("pace::CommandLine", "Displays help on commandline options."))),
          // The window system's options are not listed: this is the same help.
          HelpAll_(HiddenOption(QStringLiteral("help-all"))),
          Version_(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                   Tr(QT_TRANSLATE_NOOP("pace::CommandLine", "Displays version information."))),
          Port_(QStringLiteral("port"),
                //: <name> is the option's value, as "name" is translated.
                Tr(QT_TRANSLATE_NOOP("pace::CommandLine",
                                     "Probe only the serial port <name> instead of every port "
                                     "the system lists. Repeat it for more ports; they are "
                                     "probed in the order given.")),
                //: The value of --port in the help: <name>.
                Tr(QT_TRANSLATE_NOOP("pace::CommandLine", "name"))),
          ListPorts_(QStringLiteral("list-ports"),
                     Tr(QT_TRANSLATE_NOOP(
                         "pace::CommandLine",
                         "List the serial ports that would be probed (those given with --port, or "
                         "else every port the system lists), in that order, and whether each can "
                         "be opened now, with what keeps a serial device from being found; then "
                         "exit. Nothing is written to any port."))),
          Demo_(QStringLiteral("demo"),
                Tr(QT_TRANSLATE_NOOP("pace::CommandLine",
                                     "Try the program without a transceiver: probe only a "
                                     "simulated transceiver inside the program; no serial port "
                                     "is opened."))),
          Trace_(QStringLiteral("trace"),
                 //: <file> is the option's value, as "file" is translated.
                 Tr(QT_TRANSLATE_NOOP("pace::CommandLine",
                                      "Write every byte string sent and every frame received, and "
                                      "each step of the search, to <file> as text lines (- for "
                                      "standard error).")),
                 Tr(FileValueName)) {
        // Qt's own options are single-dash words (-platform, -style).
        Parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parser_.setApplicationDescription(Tr(info.Identity.Description));
        Add(Help_);
        Add(HelpAll_);
        Add(Version_);
        Add(Port_);
        Add(ListPorts_);
        Add(Demo_);
        Add(Trace_);
        for (const ProgramOption& own : info.Options) {
            Own_.emplace_back(own.Name, Tr(own.Description), Tr(own.ValueName));
            Add(Own_.back());
        }
        if (!info.FileArgumentHelp.isEmpty())
            Parser_.addPositionalArgument(
                Tr(FileValueName), Tr(info.FileArgumentHelp),
                //: How the help shows the file that may be named without an option.
                Tr(QT_TRANSLATE_NOOP("pace::CommandLine", "[file]")));
        for (const ProgramAction& action : info.Actions) {
            QCommandLineOption option(action.Name, Tr(action.Description), Tr(action.ValueName));
            if (action.Hidden) option.setFlags(QCommandLineOption::HiddenFromHelp);
            Add(option);
            Actions_.push_back(option);
        }
        AddWindowSystemOptions();
    }

    QCommandLineParser& Get() { return Parser_; }
    // The command line as the parser is to read it: after "--" every argument is a file name,
    // also right after an option that takes one, which the parser would take "--" itself for.
    // There the option takes the first argument after "--".
    [[nodiscard]] QStringList WithValuesBeforeTheEnd(QStringList arguments) const {
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            const QString& argument = arguments.at(i);
            if (argument == QLatin1String("--")) break;
            if (!TakesNextAsValue(argument)) continue;
            if (i + 2 < arguments.size() && arguments.at(i + 1) == QLatin1String("--")) {
                arguments.swapItemsAt(i + 1, i + 2);
                break;
            }
            ++i;  // its value
        }
        return arguments;
    }
    [[nodiscard]] bool HelpSet() const { return Parser_.isSet(Help_) || Parser_.isSet(HelpAll_); }
    [[nodiscard]] bool VersionSet() const { return Parser_.isSet(Version_); }
    [[nodiscard]] bool ListPortsSet() const { return Parser_.isSet(ListPorts_); }
    [[nodiscard]] std::vector<std::string> Ports() const {
        std::vector<std::string> names;
        for (const auto& name : Parser_.values(Port_)) names.push_back(name.toStdString());
        return names;
    }
    [[nodiscard]] bool DemoSet() const { return Parser_.isSet(Demo_); }
    [[nodiscard]] bool TraceSet() const { return Parser_.isSet(Trace_); }
    [[nodiscard]] std::string Trace() const { return Parser_.value(Trace_).toStdString(); }
    // Whether the option `name` (any of the program's) is given, also with an empty value.
    [[nodiscard]] bool Given(const QString& name) const { return Parser_.isSet(name); }
    // The program's own options that are given, with their values.
    [[nodiscard]] std::map<std::string, std::string, std::less<>> OwnFiles() const {
        std::map<std::string, std::string, std::less<>> files;
        for (const auto& option : Own_)
            if (Parser_.isSet(option))
                files.emplace(option.names().constFirst().toStdString(),
                              Parser_.value(option).toStdString());
        return files;
    }
    // The first of the program's own actions that is given, with its value, by its index.
    [[nodiscard]] std::optional<std::size_t> ActionSet() const {
        for (std::size_t i = 0; i < Actions_.size(); ++i)
            if (Parser_.isSet(Actions_[i])) return i;
        return std::nullopt;
    }
    [[nodiscard]] std::string ActionValue(std::size_t i) const {
        return Parser_.value(Actions_[i]).toStdString();
    }
    // The first option that takes one value and was given more than once, as "--name".
    [[nodiscard]] QString GivenTwice() const {
        std::vector<const QCommandLineOption*> single{&Trace_};
        for (const auto& own : Own_) single.push_back(&own);
        for (const auto& action : Actions_) single.push_back(&action);
        for (const QCommandLineOption* option : single)
            if (Parser_.values(*option).size() > 1)
                return QStringLiteral("--") + option->names().constFirst();
        return {};
    }

private:
    void Add(const QCommandLineOption& option) {
        Parser_.addOption(option);
        if (!option.valueName().isEmpty()) ValueNames_ << option.names();
    }
    // Whether `argument` is an option that takes a value and has none after '=' (one or two
    // dashes alike: single-dash words are long options here).
    [[nodiscard]] bool TakesNextAsValue(const QString& argument) const {
        if (!argument.startsWith(u'-') || argument.contains(u'=')) return false;
        const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
        return ValueNames_.contains(argument.mid(dashes));
    }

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
        for (const char* name : withValue)
            Add(HiddenOption(QString::fromLatin1(name), QStringLiteral("value")));
        for (const char* name : alone) Add(HiddenOption(QString::fromLatin1(name)));
    }

    QCommandLineParser Parser_;
    QCommandLineOption Help_;
    QCommandLineOption HelpAll_;
    QCommandLineOption Version_;
    QCommandLineOption Port_;
    QCommandLineOption ListPorts_;
    QCommandLineOption Demo_;
    QCommandLineOption Trace_;
    // The program's own options, in the order of ProgramInfo::Options.
    std::vector<QCommandLineOption> Own_;
    std::vector<QCommandLineOption> Actions_;
    // The names of the options that take a value.
    QStringList ValueNames_;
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

// --list-ports: the ports the search would walk, the same function for both.
Exit ListPorts(const CommandLineOptions& options) {
    // Opening a port to see whether it can be opened wants the core application; a program that
    // has one already (a test) lends it.
    int argc = 1;
    char name[] = "list-ports";
    char* argv[] = {name, nullptr};
    std::optional<QCoreApplication> application;
    if (QCoreApplication::instance() == nullptr) application.emplace(argc, argv);
    QString text;
    for (const auto& line : PortReportFor([&options] { return PortListFor(options); }))
        text += QString::fromStdString(line) + QLatin1Char('\n');
    return {ExitStatus::Success, text};
}

}  // namespace

QString CommandLineText(const char* source) {
    return QCoreApplication::translate("pace::CommandLine", source);
}

QString VersionText(const ProgramInfo& info) {
    return QStringLiteral("%1 %2 (window %3)\n")
        .arg(QString::fromUtf8(info.Identity.Name), QString::fromUtf8(PackageVersion),
             QString::fromUtf8(info.Identity.WindowVersion));
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

ProgramAction SelfTestAction(std::function<int(const std::string& file)> write) {
    return {QStringLiteral("self-test"), QStringLiteral("file"),
            QStringLiteral("Check the curve maths at full precision on this thread and a second "
                           "one; write the report to <file> (- for the standard output)."),
            true, [write = std::move(write)](const std::string& file) {
                switch (write(file)) {
                    case 0:
                        return Exit{ExitStatus::Success, {}};
                    case 1:
                        return Exit{ExitStatus::Failure, {}};
                    default:
                        return Exit{ExitStatus::Refused, {}};
                }
            }};
}

Exit Refusal(const ProgramInfo& info, const QString& message) {
    return {ExitStatus::Refused,
            QStringLiteral("%1: %2\n").arg(QString::fromUtf8(info.Identity.Name), message)};
}

int Finish(const Exit& exit) {
    if (!exit.Text.isEmpty())
        std::fputs(exit.Text.toLocal8Bit().constData(),
                   ReachParentConsole(exit.Status == ExitStatus::Success ? stdout : stderr));
    std::fflush(nullptr);
    return Code(exit.Status);
}

CommandLine ParseCommandLine(const QStringList& arguments, const ProgramInfo& info) {
    const auto refuse = [&](const QString& message) { return Refusal(info, message); };
    Parser parser(info);
    QCommandLineParser& p = parser.Get();
    if (!p.parse(parser.WithValuesBeforeTheEnd(arguments))) return refuse(p.errorText());
    if (parser.HelpSet()) {
        // The parser names the program after the application object's file, or without one
        // "<executable_name>", on its first line (its words in the user's language): the
        // program's own name stands there.
        QString help = p.helpText();
        const QString shown =
            QCoreApplication::instance() != nullptr && !QCoreApplication::arguments().isEmpty()
                ? QCoreApplication::arguments().constFirst()
                : QStringLiteral("<executable_name>");
        const qsizetype at = help.indexOf(shown);
        if (!shown.isEmpty() && at >= 0 && at < help.indexOf(QLatin1Char('\n')))
            help.replace(at, shown.size(), QString::fromUtf8(info.Identity.Name));
        //: The end of --help: lines of at most 79 characters; %1 to %3 the statuses.
        help += Tr(QT_TRANSLATE_NOOP(
                       "pace::CommandLine",
                       "\nExit status:\n"
                       "  %1  The window was closed, or the text asked for was printed.\n"
                       "  %2  The window cannot be shown here: no display is named, or its X "
                       "server\n"
                       "     does not answer.\n"
                       "  %3  The command line, or a file one of its options names, is refused.\n"))
                    .arg(Code(ExitStatus::Success))
                    .arg(Code(ExitStatus::Failure))
                    .arg(Code(ExitStatus::Refused));
        return Exit{ExitStatus::Success, help};
    }
    if (parser.VersionSet()) return Exit{ExitStatus::Success, VersionText(info)};
    if (const QString twice = parser.GivenTwice(); !twice.isEmpty())
        return refuse(
            Tr(QT_TRANSLATE_NOOP("pace::CommandLine", "%1 is given more than once; give it once"))
                .arg(twice));
    if (const auto action = parser.ActionSet())
        return info.Actions[*action].Run(parser.ActionValue(*action));
    QStringList named = p.positionalArguments();
    std::optional<QString> openFile;
    if (!info.FileArgumentHelp.isEmpty() && !named.isEmpty()) openFile = named.takeFirst();
    if (!named.isEmpty())
        return refuse(Tr(QT_TRANSLATE_NOOP("pace::CommandLine", "unexpected argument '%1'"))
                          .arg(named.constFirst()));
    if (openFile && openFile->isEmpty())
        return refuse(
            Tr(QT_TRANSLATE_NOOP("pace::CommandLine", "the file to open has an empty name")));
    CommandLineOptions options{parser.Ports(), parser.DemoSet(), parser.Trace(),
                               openFile.value_or(QString()).toStdString(), parser.OwnFiles()};
    for (const auto& port : options.Ports)
        if (port.empty())
            return refuse(
                Tr(QT_TRANSLATE_NOOP("pace::CommandLine", "--port needs the name of a port")));
    // A file the simulated transceiver plays takes the place of the ports, as --demo does.
    bool probesNoPort = options.Demo;
    for (const ProgramOption& own : info.Options)
        if (own.InPlaceOfPorts && !options.File(own.Name.toStdString()).empty())
            probesNoPort = true;
    if (parser.ListPortsSet()) {
        if (probesNoPort)
            return refuse(Tr(QT_TRANSLATE_NOOP(
                "pace::CommandLine",
                "--list-ports lists the serial ports that would be probed; --demo and --replay "
                "probe none, so they cannot be given with it")));
        return ListPorts(options);
    }
    if (probesNoPort && !options.Ports.empty())
        return refuse(Tr(QT_TRANSLATE_NOOP(
            "pace::CommandLine",
            "--demo and --replay probe no serial port; they cannot be given with --port")));
    if (info.Rules) {
        if (const auto broken =
                info.Rules(options, [&parser](const QString& name) { return parser.Given(name); }))
            return refuse(*broken);
    }
    // An option given with an empty name.
    if (parser.TraceSet() && options.TraceFile.empty())
        return refuse(Tr(QT_TRANSLATE_NOOP("pace::CommandLine",
                                           "--trace needs a file name, or - for standard error")));
    for (const ProgramOption& own : info.Options)
        if (parser.Given(own.Name) && options.File(own.Name.toStdString()).empty())
            return refuse(Tr(own.NeedsText));
    // One file in two roles would be emptied or overwritten by the other (a picture written
    // over the recording it draws, too).
    struct Role {
        QString Option;
        std::string File;
    };
    std::vector<Role> files;
    for (const QString& name : info.DistinctFiles)
        files.push_back({QStringLiteral("--") + name, name == QLatin1String("trace")
                                                          ? options.TraceFile
                                                          : options.File(name.toStdString())});
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            if (!files[i].File.empty() && !files[j].File.empty() && files[i].File != "-" &&
                files[j].File != "-" && SameFile(files[i].File, files[j].File))
                //: %1 and %2 two options, %3 the file.
                return refuse(
                    Tr(QT_TRANSLATE_NOOP("pace::CommandLine",
                                         "%1 and %2 name the same file %3; give each its own"))
                        .arg(files[i].Option, files[j].Option,
                             QString::fromStdString(QuotedFileName(files[j].File))));
    return options;
}

std::unique_ptr<PortList> PortListFor(const CommandLineOptions& options) {
    if (options.Ports.empty()) return SearchedSystemPorts();
    return std::make_unique<NamedPortList>(options.Ports, TranslatedSystemNotes);
}

std::unique_ptr<PortList> SearchedSystemPorts() {
    return MakeSystemPortList(TranslatedSystemNotes, MarkPortsInUse);
}

}  // namespace pace
