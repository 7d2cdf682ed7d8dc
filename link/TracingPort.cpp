// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracingPort.h"

#include <exception>
#include <string_view>

#include "Commands.h"
#include "Hex.h"

namespace pace {

namespace {

// How an open that the port refused is traced: the fault as the port report words it, then
// the system's text.
std::string RefusedText(const PortError& e) {
    // With no fault text the parentheses are left out, giving "open refused: " and then the
    // system's message.
    const std::string fault = PortFaultText(e.Fault());
    if (fault.empty()) return std::string("open refused: ") + e.what();
    return "open refused (" + std::string(fault) + "): " + e.what();
}

// The bytes must match one of the two link-up commands exactly: the one ending in
// SetupLinkUpLastByte or the one ending in MonitorLinkUpLastByte.
bool IsLinkUpCommand(const ByteString& bytes) {
    return bytes == LinkUpCommand(SetupLinkUpLastByte) ||
           bytes == LinkUpCommand(MonitorLinkUpLastByte);
}

}  // namespace

TracingPort::TracingPort(SerialPort& inner, LinkTrace& trace)
    : ForwardingPort(inner), Trace_(trace) {}

void TracingPort::BeginOpen(const std::string& deviceName) {
    // GivingUp runs before Device_ is replaced, so its trace names the old device. Clearing the
    // pending bytes and the decoder's frame and escape keeps a half frame from joining the new
    // device's first reply.
    GivingUp();
    Device_ = deviceName;
    Started_ = false;
    Pending_.clear();
    PendingDecoder_.ClearFrame();
    PendingDecoder_.ClearEscape();
}

void TracingPort::Refused(const std::exception_ptr& error) {
    // Rethrowing tells the error's kind, and each branch throws the same exception on after
    // tracing it. An exception not derived from std::exception passes through untraced.
    try {
        std::rethrow_exception(error);
    } catch (const PortOpenPending& e) {
        // Only an open that the port reports later stays under way, for GivingUp or InnerOpened to
        // end.
        OpenUnderWay_ = e.ReportsLater();
        Trace_.Step(Device_, std::string("open not finished: ") + e.what());
        throw;
    } catch (const PortError& e) {
        Trace_.Step(Device_, RefusedText(e));
        throw;
    } catch (const std::exception& e) {
        Trace_.Step(Device_, std::string("open failed: ") + e.what());
        throw;
    }
}

void TracingPort::Open(const std::string& deviceName) {
    BeginOpen(deviceName);
    // With the trace off the call goes straight through, after BeginOpen has still reset the
    // state.
    if (!Trace_.On()) return Inner().Open(deviceName);
    try {
        Inner().Open(deviceName);
    } catch (...) {
        Refused(std::current_exception());
    }
    // Reached only when the inner open returned, since Refused never returns.
    Trace_.Step(Device_, "opened");
}

void TracingPort::StartOpen(const std::string& deviceName) {
    BeginOpen(deviceName);
    if (!Trace_.On()) return Inner().StartOpen(deviceName);
    try {
        Inner().StartOpen(deviceName);
    } catch (...) {
        Refused(std::current_exception());
    }
    // The inner port may finish opening at once, and then nothing is left under way.
    if (Inner().IsOpen()) {
        Trace_.Step(Device_, "opened");
        return;
    }
    OpenUnderWay_ = true;
    // InnerOpened then traces "opened" rather than "opened late".
    Started_ = true;
    Trace_.Step(Device_, "opening");
}

void TracingPort::Close() {
    GivingUp();
    // Read before closing, so a port that was not open traces neither the dropped frame nor
    // "closed".
    const bool wasOpen = Inner().IsOpen();
    Inner().Close();
    if (!wasOpen || !Trace_.On()) return;
    TracePending("(unended frame dropped at closing)");
    Trace_.Step(Device_, "closed");
}

void TracingPort::DiscardQueues() {
    if (!Trace_.On()) return Inner().DiscardQueues();
    try {
        Inner().DiscardQueues();
    } catch (const std::exception& e) {
        Trace_.Step(Device_, std::string("discarding the queues failed: ") + e.what());
        throw;
    }
}

bool TracingPort::Write(const ByteString& bytes) {
    if (!Trace_.On()) return Inner().Write(bytes);
    // Read before writing, so "no port is open" is told apart from a write that lost the port;
    // "linked" needs the port open both before and after.
    const bool open = Inner().IsOpen();
    // Traced before the write: what is read while it waits comes after it.
    Trace_.Written(Device_, bytes);
    bool done = false;
    try {
        done = Inner().Write(bytes);
    } catch (const std::exception& e) {
        Trace_.Step(Device_, std::string("write failed: ") + e.what());
        throw;
    }
    if (!open)
        Trace_.Step(Device_, "not written: no port is open");
    else if (!done && Inner().IsOpen())
        Trace_.Step(Device_, "write not complete within its time");
    if (open && Inner().IsOpen() && IsLinkUpCommand(bytes)) Trace_.Step(Device_, "linked");
    return done;
}

bool TracingPort::Send(const ByteString& bytes) {
    if (!Trace_.On()) return Inner().Send(bytes);
    // Read before sending, as in Write, to tell a closed port from a send that lost it.
    const bool open = Inner().IsOpen();
    bool sent = false;
    try {
        sent = Inner().Send(bytes);
    } catch (const std::exception& e) {
        Trace_.Step(Device_, "not written: " + HexAndText(bytes) + ": " + e.what());
        throw;
    }
    // Traced as written only once the system has every byte.
    if (!open)
        Trace_.Step(Device_, "not written: " + HexAndText(bytes) + ": no port is open");
    else if (sent && Inner().BytesToWrite() == 0)
        Trace_.Written(Device_, bytes);
    else if (sent)
        Trace_.Step(Device_, "queued: " + HexAndText(bytes) + ": the device has not taken it yet");
    return sent;
}

ByteString TracingPort::Read(std::size_t max) {
    ByteString bytes = Inner().Read(max);
    if (!Trace_.On()) return bytes;
    for (const char c : bytes) {
        Pending_.push_back(c);
        // Each byte goes into Pending_ and into the decoder; when a frame ends, its raw bytes as
        // they came are traced and Pending_ starts over.
        if (const auto frame = PendingDecoder_.TakeByte(static_cast<std::uint8_t>(c))) {
            const bool hello = *frame == HelloReply;
            Trace_.Read(Device_, Pending_, hello ? "hello reply" : "");
            if (hello) Trace_.Step(Device_, "hello answered");
            Pending_.clear();
        } else if (Pending_.size() >= MaxPendingBytes) {
            TracePending("(no end byte yet)");
        }
    }
    return bytes;
}

void TracingPort::TracePending(const char* remark) {
    // With nothing pending, nothing is traced and the decoder is left as it is.
    if (Pending_.empty()) return;
    Trace_.Read(Device_, Pending_, remark);
    Pending_.clear();
    PendingDecoder_.ClearFrame();
}

void TracingPort::GivingUp() {
    // Cleared even with the trace off, so a trace switched on later sees no stale open.
    if (!OpenUnderWay_) return;
    OpenUnderWay_ = false;
    if (Trace_.On())
        Trace_.Step(Device_, "open given up: closed unwritten once the system is done");
}

void TracingPort::InnerOpened(const std::optional<PortError>& failure) {
    // RaiseOpened runs after the trace line, whether the trace is on or not and whether the open
    // failed or not.
    OpenUnderWay_ = false;
    if (Trace_.On()) {
        if (failure)
            Trace_.Step(Device_, RefusedText(*failure));
        else
            Trace_.Step(Device_, Started_ ? "opened" : "opened late");
    }
    RaiseOpened(failure);
}

void TracingPort::InnerLost() {
    // The unended frame is traced before "lost", and the listener is told last.
    if (Trace_.On()) {
        TracePending("(unended frame dropped: the port was lost)");
        Trace_.Step(Device_, "lost");
    }
    RaiseLost();
}

std::vector<PortEntry> TracingPortList::Read() {
    // The device is left empty since no single port is meant; three ports give one line, "ports
    // listed: A B C".
    auto entries = Inner_->Read();
    if (Trace_.On()) {
        std::string text = entries.empty() ? "no serial port listed" : "ports listed:";
        for (const auto& e : entries) (text += " ") += e.PortName;
        Trace_.Step({}, text);
    }
    return entries;
}

}  // namespace pace
