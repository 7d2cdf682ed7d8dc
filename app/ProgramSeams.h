// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port and the port list a program searches, as its command line asks: the real
// serial port with the system's list (or the ports named), or with --demo the demo port alone.
// The Transceiver menu switches between the two without a restart.
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "DemoStream.h"
#include "Discovery.h"
#include "LinkTrace.h"
#include "PortList.h"
#include "SerialPort.h"
#include "SwitchablePort.h"
#include "TelemetrySource.h"
#include "TransceiverServices.h"

namespace pace {

class DemoPort;

struct ProgramSeams {
    std::unique_ptr<SerialPort> Port;
    std::unique_ptr<PortList> Ports;
    // The demo port (owned by Port), else none.
    DemoPort* Demo = nullptr;
    // What the demo port streams (owned by it), else none.
    DemoStream* Stream = nullptr;
    // Port when it switches between the serial port and the demo port, else none.
    SwitchablePort* Switch = nullptr;
};

// The port and the list of the search, switched by the Transceiver menu: the serial port with
// PortListFor(options), or the demo port, listed alone under its name, streaming the demo lap
// or `replay` (Stream: another recording can take its place later), timed by `clock`. The demo
// port is in use from the start with --demo or a replay. What its throttle takes is printed on
// standard output when that is a terminal (on Windows: when the program has one at all) and
// the recording does not go there.
[[nodiscard]] ProgramSeams SeamsFor(const CommandLineOptions& options,
                                    std::unique_ptr<TelemetrySource> replay = nullptr,
                                    SteadyClock clock = std::chrono::steady_clock::now);

// The lines of the port report for the ports of the list `makeList` makes, or "No serial port
// found." when there are none.
[[nodiscard]] std::vector<std::string> PortReportFor(
    const std::function<std::unique_ptr<PortList>()>& makeList);

// What the Transceiver menu asks of a program: the switch of its seams (none: always the
// serial ports), the port report on the system's list, and its link's trace.
class ProgramServices : public TransceiverServices {
public:
    ProgramServices(SwitchablePort* port, LinkTrace& trace,
                    std::function<std::unique_ptr<PortList>()> reportList)
        : Port_(port), Trace_(trace), ReportList_(std::move(reportList)) {}

    [[nodiscard]] bool DemoInUse() const override { return Port_ && Port_->DemoInUse(); }
    void UseDemo(bool demo) override {
        if (Port_) Port_->UseDemo(demo);
    }
    [[nodiscard]] std::vector<std::string> PortReport() const override {
        return PortReportFor(ReportList_);
    }
    void StartTrace(const QString& fileName) override;
    void StopTrace() override { Trace_.SetFile(nullptr); }
    [[nodiscard]] bool Tracing() const override { return Trace_.ToFile(); }

private:
    SwitchablePort* Port_;
    LinkTrace& Trace_;
    std::function<std::unique_ptr<PortList>()> ReportList_;
};

}  // namespace pace
