// SPDX-License-Identifier: GPL-3.0-or-later
// pacemon, the test program: one window that polls a car and shows its telemetry.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "NumberText.h"
#include "Program.h"
#include "SessionRecording.h"
#include "TTMain.h"
#include "TraceFile.h"

int main(int argc, char** argv) {
    const pace::ProgramInfo info{pace::MonitorIdentity, true};
    const pace::CommandLineOptions options = pace::ParseCommandLine(argc, argv, info);
    // The files the options name, before anything else: one that cannot be had refuses the
    // start, also where no display is to be had.
    auto traceFile = pace::TraceFileFor(info, options);
#ifndef _WIN32
    // A recording piped to a program that ends is a failed write, said once, not the end of
    // this program.
    if (options.RecordFile == "-") std::signal(SIGPIPE, SIG_IGN);
#endif
    std::unique_ptr<pace::SessionRecording> recording;
    std::unique_ptr<pace::RecordingSource> replay;
    try {
        if (!options.ReplayFile.empty()) replay = pace::OpenReplay(options.ReplayFile);
        if (!options.RecordFile.empty())
            recording = std::make_unique<pace::SessionRecording>(
                QString::fromStdString(options.RecordFile));
    } catch (const std::exception& e) {
        pace::RefuseToStart(info, e.what());
    }
    const pace::RecordingSource* const replayed = replay.get();
    QApplication application(argc, argv);
    if (!pace::UseFullExtendedPrecision()) return 1;
    // A replay is played by the simulated transceiver, in place of the demo lap.
    pace::Program<TTMain::TForm1> program(info.Identity, pace::SeamsFor(options, std::move(replay)),
                                          std::move(traceFile));
    if (recording) program.Form().RecordTo(recording->Recorder());
    if (replayed != nullptr && !replayed->LeftOut().empty()) {
        const std::string text =
            "replaying " + pace::QuotedFileName(options.ReplayFile) + ": " + replayed->LeftOut();
        std::fprintf(stderr, "%s: %s\n", info.Identity.Name, text.c_str());
        program.Trace().Step({}, text);
    }
    program.Show();
    return QApplication::exec();
}
