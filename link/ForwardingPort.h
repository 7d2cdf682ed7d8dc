// SPDX-License-Identifier: GPL-3.0-or-later
// The base of a port that wraps another one: every call is passed on to the inner port, and
// every event of the inner port on to this port's listener. A wrapper overrides only the
// calls and events it adds something to. A wrapper whose inner port changes (one of several,
// chosen while closed) names it through Inner() and listens to each of them with ListenTo.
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
    explicit ForwardingPort(SerialPort& inner) : Inner_(&inner), InnerEvents_(ListenTo(inner)) {}
    ForwardingPort(const ForwardingPort&) = delete;
    ForwardingPort& operator=(const ForwardingPort&) = delete;

    void Open(const std::string& deviceName) override { Inner().Open(deviceName); }
    void StartOpen(const std::string& deviceName) override { Inner().StartOpen(deviceName); }
    void Close() override { Inner().Close(); }
    [[nodiscard]] bool IsOpen() const override { return Inner().IsOpen(); }
    void DiscardQueues() override { Inner().DiscardQueues(); }
    bool Write(const ByteString& bytes) override { return Inner().Write(bytes); }
    bool Send(const ByteString& bytes) override { return Inner().Send(bytes); }
    [[nodiscard]] std::size_t BytesToWrite() const override { return Inner().BytesToWrite(); }
    [[nodiscard]] std::size_t BytesWaiting() const override { return Inner().BytesWaiting(); }
    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override {
        return Inner().Read(max);
    }
    [[nodiscard]] ByteString Peek() const override { return Inner().Peek(); }

protected:
    // For a wrapper that overrides Inner() and listens to its inner ports itself.
    ForwardingPort() = default;

    // The port every call goes to: the one given when made, unless a wrapper chooses.
    [[nodiscard]] virtual SerialPort& Inner() const { return *Inner_; }
    // Hands the events of `port` to the Inner... handlers below until the result ends.
    [[nodiscard]] PortListening ListenTo(SerialPort& port) {
        return port.Listen(
            {[this] { InnerRxChar(); }, [this] { InnerLost(); },
             [this](const std::optional<PortError>& failure) { InnerOpened(failure); }});
    }
    // The inner port's events as they come; each is passed on unless a wrapper does more.
    virtual void InnerRxChar() { RaiseRxChar(); }
    virtual void InnerLost() { RaiseLost(); }
    virtual void InnerOpened(const std::optional<PortError>& failure) { RaiseOpened(failure); }

private:
    SerialPort* Inner_ = nullptr;
    PortListening InnerEvents_;
};

}  // namespace pace
