// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoPort.h"

#include <algorithm>
#include <utility>

#include "DemoLap.h"
#include "PortList.h"

namespace pace {

DemoPort::DemoPort(std::unique_ptr<TelemetrySource> source, SteadyClock clock)
    : Source_(std::move(source)), Clock_(std::move(clock)), Model_(*Source_) {
    Model_.OnTook = [this](const std::string& line) {
        for (const auto& report : Reports_) report(line);
    };
    Stream_.setSingleShot(true);
    // Stream_ fires once per due frame and Schedule starts it again; Deliver_ fires with interval
    // 0 from the event loop, so received bytes never reach the program from inside Write or Pump.
    QObject::connect(&Stream_, &QTimer::timeout, &Stream_, [this] { Pump(); });
    Deliver_.setSingleShot(true);
    Deliver_.setInterval(0);
    QObject::connect(&Deliver_, &QTimer::timeout, &Deliver_, [this] {
        // Nothing is raised if the port closed or its bytes were read or discarded before the
        // event ran.
        if (Open_ && !Waiting_.empty()) RaiseRxChar();
    });
}

DemoPort::DemoPort() : DemoPort(std::make_unique<DemoLap>()) {}

DemoPort::~DemoPort() = default;

void DemoPort::Open(const std::string& deviceName) {
    if (Open_) throw PortError(PACE_PHRASE("pace::DemoPort", "the demo port is open already"));
    if (deviceName != DemoPortName && deviceName != DeviceNameFor(DemoPortName))
        throw PortError({PACE_PHRASE("pace::DemoPort", "no such device: %1"), {deviceName}},
                        PortFault::Missing);
    // Whatever the transceiver sent while the port was closed is gone.
    (void)Model_.Due(Clock_());
    Open_ = true;
    Waiting_.clear();
    Schedule();
}

void DemoPort::Close() {
    Open_ = false;
    Waiting_.clear();
    Deliver_.stop();
}

void DemoPort::DiscardQueues() { Waiting_.clear(); }

bool DemoPort::Write(const ByteString& bytes) {
    if (!Open_) return false;
    // A write such as a poll can start the stream, so the timer is set again from the model's next
    // due time.
    Queue(Model_.TakeWrite(bytes, Clock_()));
    Schedule();
    return true;
}

ByteString DemoPort::Read(std::size_t max) {
    const auto end = Waiting_.begin() + static_cast<long>(std::min(max, Waiting_.size()));
    ByteString bytes(Waiting_.begin(), end);
    Waiting_.erase(Waiting_.begin(), end);
    return bytes;
}

void DemoPort::Pump() {
    const ByteString due = Model_.Due(Clock_());
    // Due bytes are taken from the model even while closed, so they do not pile up, but they are
    // queued only when open.
    if (Open_) Queue(due);
    Schedule();
}

void DemoPort::AddReport(std::function<void(const std::string&)> report) {
    Reports_.push_back(std::move(report));
}

void DemoPort::Queue(const ByteString& bytes) {
    if (!Open_ || bytes.empty()) return;
    // The min keeps room from underflowing; with 65 530 bytes waiting and 10 arriving, 6 are taken
    // and the other 4 dropped.
    const std::size_t room = MaxWaiting - std::min(MaxWaiting, Waiting_.size());
    const std::size_t taken = std::min(room, bytes.size());
    Waiting_.insert(Waiting_.end(), bytes.begin(), bytes.begin() + static_cast<long>(taken));
    if (!Waiting_.empty() && !Deliver_.isActive()) Deliver_.start();
}

void DemoPort::Schedule() {
    const auto next = Model_.NextDue();
    if (!next) {
        Stream_.stop();
        return;
    }
    // The wait is rounded up so the timer does not fire before the frame is due, and a time
    // already past gives 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock_());
    Stream_.start(std::max(wait, std::chrono::milliseconds(0)));
}

}  // namespace pace
