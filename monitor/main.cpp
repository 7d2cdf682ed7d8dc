// SPDX-License-Identifier: GPL-3.0-or-later
// pacemon, the test program: one window that polls a car and shows its telemetry.
#include <QApplication>

#include "CommandLine.h"
#include "NumberText.h"
#include "Program.h"
#include "TTMain.h"

int main(int argc, char** argv) {
    const pace::ProgramInfo info{pace::MonitorIdentity, true};
    const pace::CommandLineOptions options = pace::ParseCommandLine(argc, argv, info);
    QApplication application(argc, argv);
    if (!pace::UseFullExtendedPrecision()) return 1;
    pace::Program<TTMain::TForm1> program(info.Identity, pace::PortListFor(options));
    program.Show();
    return QApplication::exec();
}
