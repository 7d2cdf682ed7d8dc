// SPDX-License-Identifier: GPL-3.0-or-later
// The test window on the seams' doubles, and the link-up that most of its tests start from.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <type_traits>

#include "Fakes.h"
#include "Frames.h"
#include "TTMain.h"

namespace pace::testing {

template <class SerialPortType = FakeSerialPort>
class MonitorOnSeams : public WindowOnSeams<TTMain::TForm1, SerialPortType> {
public:
    virtual ~MonitorOnSeams() = default;

    // One period of the probe and monitor tick, then whatever a fixture notes after it.
    void Tick() {
        WindowOnSeams<TTMain::TForm1, SerialPortType>::Tick();
        AfterTick();
    }
    virtual void AfterTick() {}

    // Probes the listed ports until the transceiver answers the hello byte, then links up:
    // Start is enabled. The transceiver in memory is the last port listed and answers once it
    // is probed; a real one answers by itself.
    void LinkUp() {
        for (int i = 0; i < 10 && !Found(); ++i) {
            if (!Answered()) Tick();
        }
        ASSERT_TRUE(Found());
        Tick();
        ASSERT_TRUE(this->Form->Start->isEnabled());
    }
    // Links up, chooses car `car` (1 to 24), clicks Start and steps the tick that writes the
    // poll: the window is monitoring.
    void LinkUpAndStart(int car = 1) {
        LinkUp();
        if (::testing::Test::HasFatalFailure()) return;
        this->Form->ID->setCurrentIndex(car - 1);
        this->Form->Start->click();
        ASSERT_TRUE(this->Form->Monitoring());
        Tick();
    }

private:
    [[nodiscard]] bool Found() const { return this->Form->Link().LinkFound(); }
    // Whether the transceiver, being probed, has answered.
    bool Answered() {
        if (!this->Port.IsOpen()) return false;
        if constexpr (std::is_base_of_v<FakeSerialPort, SerialPortType>) {
            if (this->Port.Device != this->Ports.Entries.back().PortName) return false;
            this->Port.Receive(OnWire(HelloReply));
            return Found();
        } else {
            return QTest::qWaitFor([&] { return Found(); }, 2000);
        }
    }
};

}  // namespace pace::testing
