// SPDX-License-Identifier: GPL-3.0-or-later
// pacecfg, the setup program: its window, and a setup file named on the command line opened.
#include <QApplication>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "CommandLine.h"
#include "ExtendedPrecision.h"
#include "Program.h"
#include "StartUp.h"
#include "TSetupMain.h"

int main(int argc, char** argv) {
    const pace::ProgramInfo info{
        pace::SetupIdentity,
        {},
        {pace::SelfTestAction([](const std::string& file) {
            return pace::WritePrecisionReport(file, pace::SetupIdentity.Name);
        })},
        // Translated as the command line is parsed.
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "pace::CommandLine",
            "A setup file (.pacesetup) to open in the Sent to Throttles window, as File > Open "
            "Setup opens one: the window opens, and a file that cannot be opened is said in a box "
            "there.")),
        {},
        {}};
    const pace::CommandLine command = pace::ParseInLanguage(argc, argv, info);
    if (const auto* exit = std::get_if<pace::Exit>(&command)) return pace::Finish(*exit);
    const auto& options = std::get<pace::CommandLineOptions>(command);
    return pace::StartProgram(
        argc, argv, info, options, {}, [&](std::unique_ptr<QIODevice> traceFile) {
            pace::Program<TSetupMain::TForm1> program(info.Identity, pace::SeamsFor(options),
                                                      std::move(traceFile));
            program.Show();
            // A setup file named on the command line opens as File > Open Setup opens one, once
            // the program runs its events: a box it shows is then the program's, which ends
            // with it.
            if (!options.OpenFile.empty())
                QTimer::singleShot(
                    0, &program.Form(),
                    [&form = program.Form(), file = QString::fromStdString(options.OpenFile)] {
                        form.OpenSetupFile(file);
                    });
            return QApplication::exec();
        });
}
