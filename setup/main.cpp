// SPDX-License-Identifier: GPL-3.0-or-later
// pacecfg, the setup program: one window, nothing stored.
#include <QApplication>
#include <utility>

#include "CommandLine.h"
#include "Display.h"
#include "EndRequests.h"
#include "NumberText.h"
#include "Program.h"
#include "TSetupMain.h"
#include "TraceFile.h"

int main(int argc, char** argv) {
    const pace::ProgramInfo info{pace::SetupIdentity};
    const pace::CommandLineOptions options = pace::ParseCommandLine(argc, argv, info);
    // A trace file that cannot be had refuses the start, also where no display is to be had.
    auto traceFile = pace::TraceFileFor(info, options);
    pace::RefuseWithoutDisplay(info, argc, argv);
    QApplication application(argc, argv);
    if (!pace::UseFullExtendedPrecision()) return 1;
    // Before the window: a signal or the console's end closes it as its close button does.
    const pace::EndRequests ending;
    pace::Program<TSetupMain::TForm1> program(info.Identity, pace::SeamsFor(options),
                                              std::move(traceFile));
    program.Show();
    return QApplication::exec();
}
