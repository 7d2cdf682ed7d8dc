// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace pace {

namespace {

// The parser with every option of the programs.
class Parser {
public:
    explicit Parser(const ProgramInfo& info)
        : Help_(Parser_.addHelpOption()), Version_(Parser_.addVersionOption()) {
        Parser_.setApplicationDescription(info.Description);
    }

    QCommandLineParser& Get() { return Parser_; }
    [[nodiscard]] bool HelpSet() const { return Parser_.isSet(Help_); }
    [[nodiscard]] bool VersionSet() const { return Parser_.isSet(Version_); }

private:
    QCommandLineParser Parser_;
    QCommandLineOption Help_;
    QCommandLineOption Version_;
};

[[noreturn]] void PrintAndExit(const QString& text, int code) {
    std::fputs(qPrintable(text), code == EXIT_SUCCESS ? stdout : stderr);
    std::fflush(nullptr);
    std::exit(code);
}

}  // namespace

QString PackageVersion() { return QStringLiteral(PACE_VERSION); }

QString VersionText(const ProgramInfo& info) {
    return QStringLiteral("%1 %2 (window %3)\n").arg(info.Name, PackageVersion(), info.WindowVersion);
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
}

void CheckCommandLine(const ProgramInfo& info) {
    Parser parser(info);
    QCommandLineParser& p = parser.Get();
    // Unknown options end the program here, and --help-all (with Qt's own options) is shown.
    p.process(QCoreApplication::arguments());
    if (!p.positionalArguments().isEmpty())
        PrintAndExit(QStringLiteral("%1: unexpected argument '%2'\n")
                         .arg(info.Name, p.positionalArguments().constFirst()),
                     EXIT_FAILURE);
}

}  // namespace pace
