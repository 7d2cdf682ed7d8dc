// SPDX-License-Identifier: GPL-3.0-or-later
// Decorators that trace what passes through the link's seams (LinkTrace): the serial port
// (every byte string written, every reply frame read, opening, refusals, closing, loss, and
// the hello reply and link-up of the search) and the port list (each scan's ports). With the
// trace off they only pass every call on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ForwardingPort.h"
#include "FrameCodec.h"
#include "LinkTrace.h"
#include "PortList.h"
#include "SerialPort.h"

namespace pace {

class TracingPort : public ForwardingPort {
public:
    // A partly received frame is traced once it has this many bytes, and again after as many.
    static constexpr std::size_t MaxPendingBytes = 256;

    TracingPort(SerialPort& inner, LinkTrace& trace);

    void Open(const std::string& deviceName) override;
    void StartOpen(const std::string& deviceName) override;
    void Close() override;
    void DiscardQueues() override;
    bool Write(const ByteString& bytes) override;
    bool Send(const ByteString& bytes) override;
    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override;

private:
    // Traces what was read of a frame that has not ended (the port closes or is lost).
    void TracePending(const char* remark);
    void InnerLost() override;
    // The inner port's open that was left to the background ended.
    void InnerOpened(const std::optional<PortError>& failure) override;
    // Traces that an open left to the background is given up, if one is.
    void GivingUp();
    // Before an open of `deviceName`: gives up the one under way, forgets the frame being read.
    void BeginOpen(const std::string& deviceName);
    // Traces an open refused at once, and passes the error on.
    [[noreturn]] void Refused(const std::exception_ptr& error);

    LinkTrace& Trace_;
    std::string Device_;
    // An open of Device_ was left to the background and has not ended.
    bool OpenUnderWay_ = false;
    // ... by StartOpen, which is no sign of a slow system.
    bool Started_ = false;
    // The bytes of the reply frame being read, as they came, and their decoding.
    ByteString Pending_;
    ReplyDecoder PendingDecoder_;
};

class TracingPortList : public PortList {
public:
    TracingPortList(std::unique_ptr<PortList> inner, LinkTrace& trace)
        : Inner_(std::move(inner)), Trace_(trace) {}
    [[nodiscard]] std::vector<PortEntry> Read() override;
    [[nodiscard]] bool MayHaveChanged() override { return Inner_->MayHaveChanged(); }
    [[nodiscard]] std::vector<std::string> Notes(const std::vector<PortEntry>& listed) override {
        return Inner_->Notes(listed);
    }

private:
    std::unique_ptr<PortList> Inner_;
    LinkTrace& Trace_;
};

}  // namespace pace
