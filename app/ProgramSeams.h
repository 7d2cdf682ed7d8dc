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
#include "Discovery.h"
#include "ForwardingPort.h"
#include "LinkTrace.h"
#include "PortList.h"
#include "SerialPort.h"
#include "TelemetrySource.h"
#include "TransceiverServices.h"

namespace pace {

class DemoPort;

// A serial port that passes every call on to one of two: the serial port or the demo port,
// and the events of either on to its listener. Switch only while the port is closed.
class SwitchablePort : public ForwardingPort {
public:
    SwitchablePort(std::unique_ptr<SerialPort> serial, std::unique_ptr<SerialPort> demo,
                   bool demoInUse);

    void UseDemo(bool demo) { DemoInUse_ = demo; }
    [[nodiscard]] bool DemoInUse() const { return DemoInUse_; }

protected:
    [[nodiscard]] SerialPort& Inner() const override { return DemoInUse_ ? *Demo_ : *Serial_; }

private:
    std::unique_ptr<SerialPort> Serial_;
    std::unique_ptr<SerialPort> Demo_;
    bool DemoInUse_;
    PortListening SerialEvents_;
    PortListening DemoEvents_;
};

// The list of the port that `port` passes calls on to now: the serial ports, or "Demo".
class SwitchablePortList : public PortList {
public:
    SwitchablePortList(const SwitchablePort& port, std::unique_ptr<PortList> serial,
                       std::unique_ptr<PortList> demo)
        : Port_(port), Serial_(std::move(serial)), Demo_(std::move(demo)) {}
    [[nodiscard]] std::vector<PortEntry> Read() override { return Current().Read(); }
    [[nodiscard]] bool MayHaveChanged() override { return Current().MayHaveChanged(); }
    [[nodiscard]] std::vector<std::string> Notes(const std::vector<PortEntry>& listed) override {
        return Current().Notes(listed);
    }

private:
    [[nodiscard]] PortList& Current() const { return Port_.DemoInUse() ? *Demo_ : *Serial_; }

    const SwitchablePort& Port_;
    std::unique_ptr<PortList> Serial_;
    std::unique_ptr<PortList> Demo_;
};

// What the demo transceiver streams: the demo lap, or a recording played in its place. What it
// plays can be changed while the demo port is closed; a source put in plays from the next poll.
class DemoStream : public TelemetrySource {
public:
    explicit DemoStream(std::unique_ptr<TelemetrySource> source) : Source_(std::move(source)) {}

    // Plays `source` from the next poll on, in place of what was played; none: the demo lap.
    void Play(std::unique_ptr<TelemetrySource> source);

    void Restart(std::uint8_t carCode) override;
    [[nodiscard]] std::optional<TimedTelemetry> Next() override;

private:
    std::unique_ptr<TelemetrySource> Source_;
    // A source put in has not been polled yet: it sends nothing before its start.
    bool Started_ = true;
};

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
