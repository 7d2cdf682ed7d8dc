// SPDX-License-Identifier: GPL-3.0-or-later
// The base of a port that wraps another one: every call is passed on to the inner port, and
// every event of the inner port on to this port's listener. A wrapper overrides only the
// calls and events it adds something to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "FrameCodec.h"
#include "SerialPort.h"

namespace pace {

class ForwardingPort : public SerialPort {
public:
    // Listens to `inner` from now on, until this port ends; `inner` outlives it.
    explicit ForwardingPort(SerialPort& inner)
        : Inner_(inner),
          InnerEvents_(inner.Listen(
              {[this] { InnerRxChar(); }, [this] { InnerLost(); },
               [this](const std::optional<PortError>& failure) { InnerOpened(failure); }})) {}
    ForwardingPort(const ForwardingPort&) = delete;
    ForwardingPort& operator=(const ForwardingPort&) = delete;

    void Open(const std::string& deviceName) override { Inner_.Open(deviceName); }
    void StartOpen(const std::string& deviceName) override { Inner_.StartOpen(deviceName); }
    void Close() override { Inner_.Close(); }
    [[nodiscard]] bool IsOpen() const override { return Inner_.IsOpen(); }
    void DiscardQueues() override { Inner_.DiscardQueues(); }
    bool Write(const ByteString& bytes) override { return Inner_.Write(bytes); }
    bool Send(const ByteString& bytes) override { return Inner_.Send(bytes); }
    [[nodiscard]] std::size_t BytesToWrite() const override { return Inner_.BytesToWrite(); }
    [[nodiscard]] std::size_t BytesWaiting() const override { return Inner_.BytesWaiting(); }
    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override {
        return Inner_.Read(max);
    }
    [[nodiscard]] ByteString Peek() const override { return Inner_.Peek(); }

protected:
    [[nodiscard]] SerialPort& Inner() const { return Inner_; }
    // The inner port's events as they come; each is passed on unless a wrapper does more.
    virtual void InnerRxChar() { RaiseRxChar(); }
    virtual void InnerLost() { RaiseLost(); }
    virtual void InnerOpened(const std::optional<PortError>& failure) { RaiseOpened(failure); }

private:
    SerialPort& Inner_;
    PortListening InnerEvents_;
};

}  // namespace pace
