// SPDX-License-Identifier: GPL-3.0-or-later
// The demo port: a serial port inside the program with the simulated transceiver behind it,
// for trying the programs without one. It is opened under the name "Demo" and no other, and
// it opens no device. The transceiver model answers what the program writes and streams its
// telemetry source (the demo lap by default) on a timer of the user-interface thread; bytes
// reach the program only through receive events from the event loop, never from inside
// Write.
#pragma once

#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SerialPort.h"
#include "SteadyClock.h"
#include "TelemetrySource.h"
#include "TransceiverModel.h"

namespace pace {

// The one name the demo port is listed and opened under.
inline constexpr char DemoPortName[] = "Demo";

class DemoPort : public SerialPort {
public:
    // Received bytes that wait beyond this many are dropped, as by a full device queue.
    static constexpr std::size_t MaxWaiting = 64 * 1024;

    // `source` is what the simulated transceiver streams after a poll; `clock` tells the time
    // for the stream (tests step it).
    explicit DemoPort(std::unique_ptr<TelemetrySource> source,
                      SteadyClock clock = std::chrono::steady_clock::now);
    // The demo lap.
    DemoPort();
    ~DemoPort() override;
    DemoPort(const DemoPort&) = delete;
    DemoPort& operator=(const DemoPort&) = delete;

    // Opens "Demo" (also in the device namespace's spelling); any other name is missing.
    void Open(const std::string& deviceName) override;
    void Close() override;
    [[nodiscard]] bool IsOpen() const override { return Open_; }
    void DiscardQueues() override;
    bool Write(const ByteString& bytes) override;
    // The simulated transceiver takes every byte at once: the same as Write.
    bool Send(const ByteString& bytes) override { return Write(bytes); }
    [[nodiscard]] std::size_t BytesWaiting() const override { return Waiting_.size(); }
    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override;
    [[nodiscard]] ByteString Peek() const override { return {Waiting_.begin(), Waiting_.end()}; }

    // Takes in what the transceiver has sent by the clock's time now; the stream's timer does
    // this by itself when a frame falls due.
    void Pump();

    // The simulated transceiver, with what its throttle took.
    [[nodiscard]] const TransceiverModel& Transceiver() const { return Model_; }
    // Adds a listener that is told, in a line of text, whenever the throttle takes a setting.
    void AddReport(std::function<void(const std::string&)> report);

private:
    void Queue(const ByteString& bytes);
    void Schedule();

    std::unique_ptr<TelemetrySource> Source_;
    SteadyClock Clock_;
    TransceiverModel Model_;
    std::vector<std::function<void(const std::string&)>> Reports_;
    bool Open_ = false;
    std::deque<char> Waiting_;
    QTimer Stream_;   // falls due with the stream's next frame
    QTimer Deliver_;  // the receive event, from the event loop
};

}  // namespace pace
