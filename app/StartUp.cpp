// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <exception>
#include <string>
#include <utility>
#include <variant>

#include "Display.h"
#include "EndRequests.h"
#include "FontConfigAhead.h"
#include "Language.h"
#include "NumberText.h"
#include "TraceFile.h"

namespace pace {

namespace {

// Whether the command line asks for --list-ports or one of the program's actions: work whose
// text is made as it is done, so that it is done once, with the language's translators in place.
bool AsksForWork(const QStringList& arguments, const ProgramInfo& info) {
    QStringList names{QStringLiteral("list-ports")};
    for (const ProgramAction& action : info.Actions) names << action.Name;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        if (!argument.startsWith(u'-')) continue;
        // --name, --name=value, and -name as the parser takes it
        const QString name =
            argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        if (names.contains(name)) return true;
    }
    return false;
}

// `say()` with the program's translators in place where its language is not English, inside
// a short-lived core application (it needs no display): text a program gives before its window.
template <typename Say>
auto InLanguage(const ProgramInfo& info, const Say& say) {
    Language language(info.Identity);
    if (language.English()) return say();
    // Named by its name, as without an application object (the help names the program so).
    std::string name = info.Identity.Name;
    int count = 1;
    char* program[] = {name.data(), nullptr};
    const QCoreApplication application(count, program);
    language.Install();
    return say();
}

}  // namespace

CommandLine ParseInLanguage(int argc, char** argv, const ProgramInfo& info) {
    const QStringList arguments = ArgumentsOf(argc, argv);
    if (!AsksForWork(arguments, info)) {
        CommandLine command = ParseCommandLine(arguments, info);
        const auto* const exit = std::get_if<Exit>(&command);
        if (exit == nullptr || exit->Text.isEmpty()) return command;
    }
    return InLanguage(info, [&] { return ParseCommandLine(arguments, info); });
}

int StartProgram(int& argc, char** argv, const ProgramInfo& info, const CommandLineOptions& options,
                 const std::function<void()>& openFiles,
                 const std::function<int(std::unique_ptr<QIODevice> traceFile)>& run) {
    // Read while the files are opened and the application connects to the window system.
    FontConfigAhead fonts;
    std::unique_ptr<QIODevice> traceFile;
    try {
        traceFile = OpenTraceFile(options.TraceFile);
        if (openFiles) openFiles();
    } catch (const std::exception& e) {
        return InLanguage(info, [&] { return RefuseToStart(info, e); });
    }
    if (const auto refusal = DisplayRefusal(info, argc, argv)) return Finish(*refusal);
    // Read before the application object is made; its translators leave it as it ends.
    Language language(info.Identity);
    QApplication application(argc, argv);
    language.Install();
    fonts.Wait();
    if (!UseFullExtendedPrecision()) return Code(ExitStatus::Failure);
    // Before the window: a signal or the console's end closes it as its close button does, and
    // a recording gets its last row.
    const EndRequests ending;
    return run(std::move(traceFile));
}

}  // namespace pace
