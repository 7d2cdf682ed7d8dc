// SPDX-License-Identifier: GPL-3.0-or-later
// pacemon, the test program: one window that polls a car and shows its telemetry.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "CommandLine.h"
#include "CurveSelfTest.h"
#include "Display.h"
#include "EndRequests.h"
#include "FontConfigAhead.h"
#include "NumberText.h"
#include "PlotWindow.h"
#include "Program.h"
#include "SessionRecording.h"
#include "TTMain.h"
#include "TraceFile.h"

namespace {

// --plot FILE: the recording drawn in a window, or with --export written as a picture without
// any display.
int PlotRecording(int argc, char** argv, const pace::ProgramInfo& info,
                  const pace::CommandLineOptions& options) {
    // Read while the recording is.
    pace::FontConfigAhead fonts;
    const QString file = QString::fromStdString(options.PlotFile);
    const QString picture = QString::fromStdString(options.ExportPicture);
    std::optional<pace::RecordingPlot> plot;
    try {
        if (!picture.isEmpty()) pace::CheckPictureName(picture);
        plot = pace::ReadPlot(file);
    } catch (const std::exception& e) {
        return pace::RefuseToStart(info, e.what());
    }
    // What was left out at the end is said as --replay says it.
    if (!plot->LeftOut().empty())
        std::fprintf(stderr, "%s: %s\n", info.Identity.Name,
                     pace::LeftOutText("plotting", options.PlotFile, plot->LeftOut()).c_str());
    // A picture is drawn off the screen, also where there is a display.
    if (!picture.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
        // Off the screen, Qt for Windows reads its fonts from one folder: the system's.
        if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
            qputenv("QT_QPA_FONTDIR", QDir(qEnvironmentVariable("WINDIR"))
                                          .filePath(QStringLiteral("Fonts"))
                                          .toLocal8Bit());
#endif
    } else if (const auto refusal = pace::DisplayRefusal(info, argc, argv)) {
        return pace::Finish(*refusal);
    }
    QApplication application(argc, argv);
    fonts.Wait();
    pace::PlotWindow window(std::move(*plot), QFileInfo(file).fileName());
    window.UseFolder(QFileInfo(file).absolutePath());
    if (!picture.isEmpty()) {
        try {
            pace::ExportPicture(window, picture);
        } catch (const std::exception& e) {
            return pace::RefuseToStart(info, e.what());
        }
        return pace::Code(pace::ExitStatus::Success);
    }
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const pace::ProgramInfo info{pace::MonitorIdentity,
                                 true,
                                 {pace::SelfTestAction([](const std::string& file) {
                                     return pace::WriteCurveSelfTestReport(
                                         file, pace::MonitorIdentity.Name);
                                 })},
                                 {}};
    const pace::CommandLine command = pace::ParseCommandLine(pace::ArgumentsOf(argc, argv), info);
    if (const auto* exit = std::get_if<pace::Exit>(&command)) return pace::Finish(*exit);
    const auto& options = std::get<pace::CommandLineOptions>(command);
    if (!options.PlotFile.empty()) return PlotRecording(argc, argv, info, options);
    // Read while the files are opened and the application connects to the window system.
    pace::FontConfigAhead fonts;
    // The files the options name, before anything else: one that cannot be had refuses the
    // start, also where no display is to be had.
    std::unique_ptr<QIODevice> traceFile;
    try {
        traceFile = pace::OpenTraceFile(options.TraceFile);
    } catch (const std::exception& e) {
        return pace::RefuseToStart(info, e.what());
    }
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
        return pace::RefuseToStart(info, e.what());
    }
    const pace::RecordingSource* const replayed = replay.get();
    if (const auto refusal = pace::DisplayRefusal(info, argc, argv)) return pace::Finish(*refusal);
    QApplication application(argc, argv);
    fonts.Wait();
    if (!pace::UseFullExtendedPrecision()) return pace::Code(pace::ExitStatus::Failure);
    // Before the window: a signal or the console's end closes it as its close button does, and
    // the recording gets its last row.
    const pace::EndRequests ending;
    // A replay is played by the simulated transceiver, in place of the demo lap.
    pace::ProgramSeams seams = pace::SeamsFor(options, std::move(replay));
    pace::DemoStream* const stream = seams.Stream;
    pace::Program<TTMain::TForm1> program(info.Identity, std::move(seams), std::move(traceFile));
    // What was left out at the end of a replayed recording, on standard error and in the trace.
    const auto sayLeftOut = [&program, &info](const pace::RecordingSource& replay,
                                              const std::string& file) {
        if (replay.LeftOut().empty()) return;
        const std::string text = pace::LeftOutText("replaying", file, replay.LeftOut());
        std::fprintf(stderr, "%s: %s\n", info.Identity.Name, text.c_str());
        program.Trace().Step({}, text);
    };
    // File > Replay Recording plays another recording in the same place, Demo Transceiver the
    // lap again.
    program.Form().UseReplayPlayer(
        [stream, sayLeftOut](std::unique_ptr<pace::RecordingSource> next, const QString& file) {
            if (next) sayLeftOut(*next, file.toStdString());
            stream->Play(std::move(next));
        });
    if (recording)
        program.Form().RecordInto(std::move(recording), QString::fromStdString(options.RecordFile));
    if (replayed != nullptr) sayLeftOut(*replayed, options.ReplayFile);
    program.Show();
    return QApplication::exec();
}
