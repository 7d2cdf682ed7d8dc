// SPDX-License-Identifier: GPL-3.0-or-later
// pacecfg, the setup program: its window, and a setup file named on the command line opened.
#include <QApplication>
#include <QTimer>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "CommandLine.h"
#include "CurveSelfTest.h"
#include "Display.h"
#include "EndRequests.h"
#include "FontConfigAhead.h"
#include "NumberText.h"
#include "Program.h"
#include "TSetupMain.h"
#include "TraceFile.h"

int main(int argc, char** argv) {
    const pace::ProgramInfo info{
        pace::SetupIdentity,
        false,
        {pace::SelfTestAction([](const std::string& file) {
            return pace::WriteCurveSelfTestReport(file, pace::SetupIdentity.Name);
        })},
        QStringLiteral("A setup file (.pacesetup) to open in the Sent to Throttles window, as "
                       "File > Open Setup opens one: the window opens, and a file that cannot be "
                       "opened is said in a box there.")};
    const pace::CommandLine command = pace::ParseCommandLine(pace::ArgumentsOf(argc, argv), info);
    if (const auto* exit = std::get_if<pace::Exit>(&command)) return pace::Finish(*exit);
    const auto& options = std::get<pace::CommandLineOptions>(command);
    // Read while the trace file is opened and the application connects to the window system.
    pace::FontConfigAhead fonts;
    // A trace file that cannot be had refuses the start, also where no display is to be had.
    std::unique_ptr<QIODevice> traceFile;
    try {
        traceFile = pace::OpenTraceFile(options.TraceFile);
    } catch (const std::exception& e) {
        return pace::RefuseToStart(info, e.what());
    }
    if (const auto refusal = pace::DisplayRefusal(info, argc, argv)) return pace::Finish(*refusal);
    QApplication application(argc, argv);
    fonts.Wait();
    if (!pace::UseFullExtendedPrecision()) return pace::Code(pace::ExitStatus::Failure);
    // Before the window: a signal or the console's end closes it as its close button does.
    const pace::EndRequests ending;
    pace::Program<TSetupMain::TForm1> program(info.Identity, pace::SeamsFor(options),
                                              std::move(traceFile));
    program.Show();
    // A setup file named on the command line opens as File > Open Setup opens one, once the
    // program runs its events: a box it shows is then the program's, which ends with it.
    if (!options.OpenFile.empty())
        QTimer::singleShot(
            0, &program.Form(),
            [&form = program.Form(), file = QString::fromStdString(options.OpenFile)] {
                form.OpenSetupFile(file);
            });
    return QApplication::exec();
}
