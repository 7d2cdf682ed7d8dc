// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramSeams.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <utility>

#ifdef _WIN32
// The C++ library's configuration defines NOMINMAX already with MinGW.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "DemoLap.h"
#include "DemoPort.h"
#include "MonitorCommandLine.h"
#include "PortReport.h"
#include "QtSerialPort.h"
#include "RunningSystem.h"
#include "TraceFile.h"

namespace pace {

namespace {

// Whether the demo's lines are printed on standard output: when it is a terminal. A Windows
// program built for the window system never has one: it has a standard output only when the
// one who started it gave it one, sending its output to a file or a pipe (pacecfg --demo >
// demo.txt), and prints there then, as --version does.
bool DemoLinesPrinted() {
#ifdef _WIN32
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}

}  // namespace

ProgramSeams SeamsFor(const CommandLineOptions& options, std::unique_ptr<TelemetrySource> replay,
                      SteadyClock clock) {
    const bool demoFirst = options.Demo || replay != nullptr;
    if (!replay) replay = std::make_unique<DemoLap>();
    auto stream = std::make_unique<DemoStream>(std::move(replay));
    DemoStream* const played = stream.get();
    auto demoPort = std::make_unique<DemoPort>(std::move(stream), std::move(clock));
    DemoPort* const demo = demoPort.get();
    // Not when the recording goes to standard output: the rows stay alone there.
    if (DemoLinesPrinted() && options.File(RecordOption) != "-") {
        demoPort->AddReport([](const std::string& line) {
            std::printf("Demo: %s\n", line.c_str());
            std::fflush(stdout);
        });
    }
    auto port = std::make_unique<SwitchablePort>(std::make_unique<QtSerialPort>(),
                                                 std::move(demoPort), demoFirst);
    SwitchablePort* const switchable = port.get();
    auto ports = std::make_unique<SwitchablePortList>(
        *switchable, PortListFor(options),
        std::make_unique<NamedPortList>(std::vector<std::string>{DemoPortName},
                                        TranslatedSystemNotes));
    return {std::move(port), std::move(ports), demo, played, switchable};
}

std::vector<std::string> PortReportFor(const std::function<std::unique_ptr<PortList>()>& makeList) {
    std::vector<std::string> lines = PortReportLines(*makeList());
    if (lines.empty())
        lines.push_back(QCoreApplication::translate("pace::ProgramSeams", "No serial port found.")
                            .toStdString());
    return lines;
}

void ProgramServices::StartTrace(const QString& fileName) {
    Trace_.SetFile(OpenTraceFile(fileName.toStdString()));
}

}  // namespace pace
