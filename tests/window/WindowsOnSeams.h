// SPDX-License-Identifier: GPL-3.0-or-later
// Either window on the seams' doubles, made as the tests typed by the window need it: the test
// window with COM3 listed, the setup window with ttyS0 (silent) and ttyUSB0 listed; in both the
// last port listed is the transceiver, which LinkUp finds.
#pragma once

#include <QTest>

#include "BothWindows.h"
#include "MonitorOnSeams.h"
#include "WindowFixture.h"

namespace pace::testing {

template <class Form>
struct OnSeams;

template <>
struct OnSeams<TTMain::TForm1> : MonitorOnSeams<> {
    OnSeams() {
        Ports.SetPorts({"COM3"});
        Make();
    }
    // Shows the window and waits until it is on the screen.
    void Show() {
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
};

template <>
struct OnSeams<TSetupMain::TForm1> : SetupOnSeams {
    OnSeams() {
        Ports.SetPorts({"ttyS0", "ttyUSB0"});
        Make();
    }
    // Shows the window and makes it the active one, which computes the curve.
    void Show() { ShowActive(); }
};

// A test fixture with either window on the seams' doubles.
template <class Form>
class EitherWindow : public ::testing::Test, protected OnSeams<Form> {};

}  // namespace pace::testing
