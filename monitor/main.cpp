// SPDX-License-Identifier: GPL-3.0-or-later
// pacemon, the test program: one window that polls a car and shows its telemetry.
#include <QApplication>
#include <exception>
#include <memory>

#include "CommandLine.h"
#include "Display.h"
#include "NumberText.h"
#include "Program.h"
#include "RecordFile.h"
#include "TTMain.h"
#include "TraceFile.h"

int main(int argc, char** argv) {
    const pace::ProgramInfo info{pace::MonitorIdentity, true};
    const pace::CommandLineOptions options = pace::ParseCommandLine(argc, argv, info);
    // The files the options name, before anything else: one that cannot be had refuses the
    // start, also where no display is to be had.
    auto traceFile = pace::TraceFileFor(info, options);
    std::unique_ptr<pace::SessionRecording> recording;
    std::unique_ptr<pace::TelemetrySource> replay;
    try {
        if (!options.ReplayFile.empty())
            replay = pace::OpenReplay(QString::fromStdString(options.ReplayFile));
        if (!options.RecordFile.empty())
            recording = std::make_unique<pace::SessionRecording>(
                QString::fromStdString(options.RecordFile));
    } catch (const std::exception& e) {
        pace::RefuseToStart(info, e.what());
    }
    pace::RefuseWithoutDisplay(info, argc, argv);
    QApplication application(argc, argv);
    if (!pace::UseFullExtendedPrecision()) return 1;
    // A replay is played by the simulated transceiver, in place of the demo lap.
    pace::Program<TTMain::TForm1> program(info.Identity, pace::SeamsFor(options, std::move(replay)),
                                          std::move(traceFile));
    if (recording) program.Form().RecordTo(recording->Recorder());
    program.Show();
    return QApplication::exec();
}
