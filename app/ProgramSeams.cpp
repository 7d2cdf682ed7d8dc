// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramSeams.h"

#include <cstdio>
#include <string>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "DemoLap.h"
#include "DemoPort.h"
#include "QtSerialPort.h"
#include "RunningSystem.h"

namespace pace {

namespace {

bool StandardOutputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}

}  // namespace

ProgramSeams SeamsFor(const CommandLineOptions& options, std::unique_ptr<TelemetrySource> replay,
                      SteadyClock clock) {
    if (!options.Demo && !replay) return {std::make_unique<QtSerialPort>(), PortListFor(options)};
    if (!replay) replay = std::make_unique<DemoLap>();
    auto port = std::make_unique<DemoPort>(std::move(replay), std::move(clock));
    DemoPort* const demo = port.get();
    // Not when the recording goes to standard output: the rows stay alone there.
    if (StandardOutputIsTerminal() && options.RecordFile != "-") {
        port->AddReport([](const std::string& line) {
            std::printf("Demo: %s\n", line.c_str());
            std::fflush(stdout);
        });
    }
    return {std::move(port),
            std::make_unique<NamedPortList>(std::vector<std::string>{DemoPortName}, SystemNotes),
            demo};
}

}  // namespace pace
