// SPDX-License-Identifier: GPL-3.0-or-later
// The test window on the real serial port, its one listed port the simulated transceiver's on
// a pseudo-terminal. The timer and the clock are stepped by hand; only the serial I/O is
// waited for.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "Bytes.h"
#include "MonitorOnSeams.h"
#include "PatientPort.h"
#include "SimTransceiver.h"
#include "TTMain.h"

namespace pace::testing {

class MonitorOnPtyFixture : public ::testing::Test, protected MonitorOnSeams<PatientPort> {
protected:
    MonitorOnPtyFixture() : Sim(std::make_unique<SimTransceiver>()) {
        Ports.Entries = {{"sim", Sim->SlavePath()}};
        Make();
    }
    // The window goes before the transceiver, and before whatever a fixture gave it to use.
    ~MonitorOnPtyFixture() override { Form.reset(); }

    // Links up, and waits until the transceiver has the link-up command.
    void LinkUp() {
        MonitorOnSeams::LinkUp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Sim->LinkUps().size() == 1; }));
        EXPECT_EQ(Sim->LinkUps()[0], Bytes({'Z', 'S', 0, 'E', 0, 'P', 0x0A}));
    }

    std::unique_ptr<SimTransceiver> Sim;
};

}  // namespace pace::testing
