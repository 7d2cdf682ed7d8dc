// SPDX-License-Identifier: GPL-3.0-or-later
// pacemon, the test program: one window that polls a car and shows its telemetry; with --plot,
// a window that draws a recording.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "CommandLine.h"
#include "ExtendedPrecision.h"
#include "MonitorCommandLine.h"
#include "PhraseText.h"
#include "PlotRecording.h"
#include "Program.h"
#include "RecordFile.h"
#include "SessionRecording.h"
#include "StartUp.h"
#include "TTMain.h"

int main(int argc, char** argv) {
    const pace::ProgramInfo info =
        pace::MonitorProgramInfo({pace::SelfTestAction([](const std::string& file) {
            return pace::WritePrecisionReport(file, pace::MonitorIdentity.Name);
        })});
    const pace::CommandLine command = pace::ParseInLanguage(argc, argv, info);
    if (const auto* exit = std::get_if<pace::Exit>(&command)) return pace::Finish(*exit);
    const auto& options = std::get<pace::CommandLineOptions>(command);
    const std::string recordFile = options.File(pace::RecordOption);
    const std::string replayFile = options.File(pace::ReplayOption);
    if (!options.File(pace::PlotOption).empty())
        return pace::PlotRecording(argc, argv, info, options);
    std::unique_ptr<pace::SessionRecording> recording;
    std::unique_ptr<pace::RecordingSource> replay;
    // The files the options name, before anything else.
    const auto openFiles = [&] {
#ifndef _WIN32
        // A recording piped to a program that ends is a failed write, said once, not the end of
        // this program.
        if (recordFile == "-") std::signal(SIGPIPE, SIG_IGN);
#endif
        if (!replayFile.empty()) replay = pace::OpenReplay(replayFile);
        if (!recordFile.empty())
            recording =
                std::make_unique<pace::SessionRecording>(QString::fromStdString(recordFile));
    };
    return pace::StartProgram(
        argc, argv, info, options, openFiles, [&](std::unique_ptr<QIODevice> traceFile) {
            const pace::RecordingSource* const replayed = replay.get();
            // A replay is played by the simulated transceiver, in place of the demo lap.
            pace::ProgramSeams seams = pace::SeamsFor(options, std::move(replay));
            pace::DemoStream* const stream = seams.Stream;
            pace::Program<TTMain::TForm1> program(info.Identity, std::move(seams),
                                                  std::move(traceFile));
            // What was left out at the end of a replayed recording, on standard error and in the
            // trace.
            const auto sayLeftOut = [&program, &info](const pace::RecordingSource& played,
                                                      const std::string& file) {
                if (!played.LeftOut()) return;
                const pace::Phrase said =
                    pace::LeftOutText(pace::LeftOutWhile::Replaying, file, *played.LeftOut());
                std::fprintf(stderr, "%s: %s\n", info.Identity.Name,
                             pace::Translated(said).toLocal8Bit().constData());
                program.Trace().Step({}, said.English());
            };
            // File > Replay Recording plays another recording in the same place, Demo Transceiver
            // the lap again.
            program.Form().UseReplayPlayer(
                [stream, sayLeftOut](std::unique_ptr<pace::RecordingSource> next,
                                     const QString& file) {
                    if (next) sayLeftOut(*next, file.toStdString());
                    stream->Play(std::move(next));
                });
            if (recording)
                program.Form().RecordInto(std::move(recording), QString::fromStdString(recordFile));
            if (replayed != nullptr) sayLeftOut(*replayed, replayFile);
            program.Show();
            return QApplication::exec();
        });
}
