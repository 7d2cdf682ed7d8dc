// SPDX-License-Identifier: GPL-3.0-or-later
// pacecfg, the setup program: one window, nothing stored.
#include <QApplication>

#include "CommandLine.h"
#include "NumberText.h"
#include "Program.h"
#include "TSetupMain.h"
#include "TraceFile.h"

int main(int argc, char** argv) {
    const pace::ProgramInfo info{pace::SetupIdentity};
    const pace::CommandLineOptions options = pace::ParseCommandLine(argc, argv, info);
    QApplication application(argc, argv);
    if (!pace::UseFullExtendedPrecision()) return 1;
    pace::Program<TSetupMain::TForm1> program(info.Identity, pace::SeamsFor(options),
                                              pace::TraceFileFor(info, options));
    program.Show();
    return QApplication::exec();
}
