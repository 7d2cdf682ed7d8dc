// SPDX-License-Identifier: GPL-3.0-or-later
// pacecfg, the setup program: one window, nothing stored.
#include <QApplication>

#include "CommandLine.h"
#include "CurveSelfTest.h"
#include "NumberText.h"
#include "Program.h"
#include "TSetupMain.h"
#include "TraceFile.h"

int main(int argc, char** argv) {
    const pace::ProgramInfo info{
        QStringLiteral("pacecfg"), QStringLiteral("V4.1"),
        QStringLiteral("Sends a throttle its car ID and PIN, its driver name and its throttle "
                       "curves, through the transceiver that it finds among the serial ports.")};
    pace::HandleInformationOptions(argc, argv, info);
    // --self-test FILE: the curve maths at full precision, on this thread and a second one.
    if (const int code = pace::CurveSelfTestFromCommandLine(argc, argv, "pacecfg"); code >= 0)
        return code;
    QApplication application(argc, argv);
    const pace::CommandLineOptions options = pace::CheckCommandLine(info);
    if (!pace::UseFullExtendedPrecision()) return 1;
    // The application title is the caption of the standard error box only; the window keeps
    // its own caption.
    pace::Program<TSetupMain::TForm1> program(QString::fromLatin1(TSetupMain::ApplicationTitle),
                                              pace::SeamsFor(options),
                                              pace::TraceFileFor(info, options));
    program.Show();
    return application.exec();
}
