// SPDX-License-Identifier: GPL-3.0-or-later
// A port that is one of two, chosen while it is closed (the serial port or the demo port of the
// Transceiver menu), and the list of the one in use.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ForwardingPort.h"
#include "PortList.h"
#include "SerialPort.h"

namespace pace {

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

}  // namespace pace
