// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracingPort.h"

#include <exception>

#include "Commands.h"

namespace pace {

namespace {

const char* FaultName(PortFault fault) {
    switch (fault) {
        case PortFault::Permission:
            return "no permission";
        case PortFault::Busy:
            return "in use";
        case PortFault::Missing:
            return "no such device";
        case PortFault::Other:
            break;
    }
    return "failed";
}

// How an open that the port refused is traced.
std::string Refused(const PortError& e) {
    return std::string("open refused (") + FaultName(e.Fault()) + "): " + e.what();
}

bool IsLinkUpCommand(const ByteString& bytes) {
    return bytes == LinkUpCommand(SetupLinkUpLastByte) ||
           bytes == LinkUpCommand(MonitorLinkUpLastByte);
}

}  // namespace

TracingPort::TracingPort(SerialPort& inner, LinkTrace& trace)
    : Inner_(inner), Trace_(trace), InnerEvents_(Inner_.Listen([this] {
          PortEvents events = Relay();
          events.OnLost = [this] { Lost(); };
          events.OnOpened = [this](const std::optional<PortError>& failure) { Opened(failure); };
          return events;
      }())) {}

void TracingPort::Open(const std::string& deviceName) {
    GivingUp();
    Device_ = deviceName;
    if (!Trace_.On()) return Inner_.Open(deviceName);
    Pending_.clear();
    PendingDecoder_.ClearFrame();
    PendingDecoder_.ClearEscape();
    try {
        Inner_.Open(deviceName);
    } catch (const PortOpenPending& e) {
        OpenUnderWay_ = e.ReportsLater();
        Trace_.Step(Device_, std::string("open not finished: ") + e.what());
        throw;
    } catch (const PortError& e) {
        Trace_.Step(Device_, Refused(e));
        throw;
    } catch (const std::exception& e) {
        Trace_.Step(Device_, std::string("open failed: ") + e.what());
        throw;
    }
    Trace_.Step(Device_, "opened");
}

void TracingPort::Close() {
    GivingUp();
    const bool wasOpen = Inner_.IsOpen();
    Inner_.Close();
    if (!wasOpen || !Trace_.On()) return;
    TracePending("(unended frame dropped at closing)");
    Trace_.Step(Device_, "closed");
}

bool TracingPort::IsOpen() const { return Inner_.IsOpen(); }

void TracingPort::DiscardQueues() {
    if (!Trace_.On()) return Inner_.DiscardQueues();
    try {
        Inner_.DiscardQueues();
    } catch (const std::exception& e) {
        Trace_.Step(Device_, std::string("discarding the queues failed: ") + e.what());
        throw;
    }
}

template <class WriteCall>
bool TracingPort::Traced(const ByteString& bytes, WriteCall write) {
    if (!Trace_.On()) return write();
    const bool open = Inner_.IsOpen();
    Trace_.Written(Device_, bytes);
    bool done = false;
    try {
        done = write();
    } catch (const std::exception& e) {
        Trace_.Step(Device_, std::string("write failed: ") + e.what());
        throw;
    }
    if (!open)
        Trace_.Step(Device_, "not written: no port is open");
    else if (!done && Inner_.IsOpen())
        Trace_.Step(Device_, "write not complete within its time");
    if (open && Inner_.IsOpen() && IsLinkUpCommand(bytes)) Trace_.Step(Device_, "linked");
    return done;
}

bool TracingPort::Write(const ByteString& bytes) {
    return Traced(bytes, [&] { return Inner_.Write(bytes); });
}

bool TracingPort::Send(const ByteString& bytes) {
    return Traced(bytes, [&] { return Inner_.Send(bytes); });
}

std::size_t TracingPort::BytesWaiting() const { return Inner_.BytesWaiting(); }

bool TracingPort::ReadByte(std::uint8_t& b) {
    if (!Inner_.ReadByte(b)) return false;
    if (!Trace_.On()) return true;
    Pending_.push_back(static_cast<char>(b));
    if (const auto frame = PendingDecoder_.TakeByte(b)) {
        const bool hello = *frame == HelloReply;
        Trace_.Read(Device_, Pending_, hello ? "hello reply" : "");
        if (hello) Trace_.Step(Device_, "hello answered");
        Pending_.clear();
        return true;
    }
    if (Pending_.size() >= MaxPendingBytes) TracePending("(no end byte yet)");
    return true;
}

void TracingPort::TracePending(const char* remark) {
    if (Pending_.empty()) return;
    Trace_.Read(Device_, Pending_, remark);
    Pending_.clear();
    PendingDecoder_.ClearFrame();
}

void TracingPort::GivingUp() {
    if (!OpenUnderWay_) return;
    OpenUnderWay_ = false;
    if (Trace_.On())
        Trace_.Step(Device_, "open given up: closed unwritten once the system is done");
}

void TracingPort::Opened(const std::optional<PortError>& failure) {
    OpenUnderWay_ = false;
    if (Trace_.On()) {
        if (failure)
            Trace_.Step(Device_, Refused(*failure));
        else
            Trace_.Step(Device_, "opened late");
    }
    RaiseOpened(failure);
}

void TracingPort::Lost() {
    if (Trace_.On()) {
        TracePending("(unended frame dropped: the port was lost)");
        Trace_.Step(Device_, "lost");
    }
    RaiseLost();
}

std::vector<PortEntry> TracingPortList::Read() {
    auto entries = Inner_->Read();
    if (Trace_.On()) {
        std::string text = entries.empty() ? "no serial port listed" : "ports listed:";
        for (const auto& e : entries) (text += " ") += e.PortName;
        Trace_.Step({}, text);
    }
    return entries;
}

}  // namespace pace
