// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "PortReport.h"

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
                     QStringLiteral("List the serial ports (those given with --port, or else "
                                    "every port the system lists) and whether each can be "
                                    "opened now, then exit.")) {
        Parser_.setApplicationDescription(info.Description);
        Parser_.addOption(Port_);
        Parser_.addOption(ListPorts_);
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

private:
    QCommandLineParser Parser_;
    QCommandLineOption Help_;
    QCommandLineOption Version_;
    QCommandLineOption Port_;
    QCommandLineOption ListPorts_;
};

[[noreturn]] void PrintAndExit(const QString& text, int code) {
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
        for (const auto& line : PortReportLines(parser.Ports()))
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
    CommandLineOptions options{parser.Ports()};
    for (const auto& name : options.Ports)
        if (name.empty())
            PrintAndExit(QStringLiteral("%1: --port needs the name of a port\n").arg(info.Name),
                         EXIT_FAILURE);
    return options;
}

std::unique_ptr<PortList> PortListFor(const CommandLineOptions& options) {
    if (options.Ports.empty()) return MakeSystemPortList();
    return std::make_unique<NamedPortList>(options.Ports);
}

}  // namespace pace
