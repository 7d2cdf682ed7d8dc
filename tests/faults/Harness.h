// SPDX-License-Identifier: GPL-3.0-or-later
// Either window on the real serial port (pseudo-terminals at the other end), with the probe
// tick and the clock stepped by hand, and the process's own measures.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CpuTime.h"
#include "Fakes.h"
#include "PrintQString.h"
#include "QtSerialPort.h"
#include "RecordingPort.h"
#include "SimTransceiver.h"
#include "TSetupMain.h"
#include "TTMain.h"

namespace pace::testing {

inline const QString SetupPrompt = QString::fromLatin1(TSetupMain::ConfigurePromptText);

// Resident memory of this process, in bytes.
inline long long ResidentBytes() {
    long long pages = 0;
    long long resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

// Runs the event loop for `wall` and returns the CPU time the process used meanwhile.
inline std::chrono::nanoseconds CpuWhilePumping(std::chrono::milliseconds wall) {
    const auto before = ProcessCpuTime();
    PumpUntil([] { return false; }, wall);
    return ProcessCpuTime() - before;
}

// The controls that only work while linked.
inline bool LinkedControlsEnabled(const TTMain::TForm1& form) { return form.Start->isEnabled(); }
inline bool LinkedControlsEnabled(const TSetupMain::TForm1& form) {
    return form.SendDriver->isEnabled() && form.SetId->isEnabled() && form.SendCurve->isEnabled();
}
inline bool AnyLinkedControlEnabled(const TSetupMain::TForm1& form) {
    return form.SendDriver->isEnabled() || form.SetId->isEnabled() || form.SendCurve->isEnabled();
}
inline bool AnyLinkedControlEnabled(const TTMain::TForm1& form) { return form.Start->isEnabled(); }

// The last byte of each window's link-up command.
template <class Form>
constexpr std::uint8_t LinkUpLastByteOf() {
    if constexpr (std::is_same_v<Form, TTMain::TForm1>)
        return MonitorLinkUpLastByte;
    else
        return SetupLinkUpLastByte;
}

template <class Form>
class WindowOnPty {
public:
    WindowOnPty() : Port(Real) {}
    ~WindowOnPty() { Window.reset(); }
    WindowOnPty(const WindowOnPty&) = delete;
    WindowOnPty& operator=(const WindowOnPty&) = delete;

    void SetPorts(const std::vector<std::string>& devices) {
        Ports.Entries.clear();
        for (const auto& d : devices) Ports.Entries.push_back({d, d});
    }
    // Makes the window, which starts looking for the transceiver at once.
    void Make() {
        Window = MakeWindowOn<Form>(Port, Ports, Timer, Refresh, Clock.AsFunction(), Dialogs);
    }

    void Tick() {
        Clock.Advance(std::chrono::milliseconds(200));
        Timer.Tick();
    }
    // Steps the probe until the window has linked up. Only the port of `transceiver` is given
    // time to answer; every other port is left at once for the next tick.
    [[nodiscard]] bool TickUntilLinked(const std::string& transceiver, int maxTicks) {
        for (int i = 0; i < maxTicks && !Link().Linked(); ++i) {
            TickAndOpen();
            if (Port.IsOpenOn(transceiver))
                (void)QTest::qWaitFor([&] { return Link().LinkFound(); }, 5000);
        }
        return Link().Linked();
    }
    // A tick, then the end of an open it left to the background: on a loaded machine the
    // open of a pseudo-terminal can outlast the port's short wait, and the port is probed
    // when it ends, before the next tick, as a real timer's tick gives it time to.
    void TickAndOpen() {
        Tick();
        (void)QTest::qWaitFor([&] { return !Port.OpenUnderWay; }, 10'000);
    }
    // Links up with a transceiver and checks its link-up command.
    void LinkUpWith(SimTransceiver& sim, int maxTicks = 12) {
        const auto before = sim.LinkUps().size();
        ASSERT_TRUE(TickUntilLinked(sim.SlavePath(), maxTicks));
        ASSERT_TRUE(LinkedControlsEnabled(*Window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sim.LinkUps().size() == before + 1; }));
        EXPECT_EQ(sim.LinkUps().back(), LinkUpCommand(LinkUpLastByteOf<Form>()));
    }

    [[nodiscard]] const Discovery& Link() const { return Window->Link(); }
    [[nodiscard]] std::vector<QString> BoxTexts() const {
        std::vector<QString> texts;
        for (const auto& box : Dialogs.Boxes) texts.push_back(box.Kind + ": " + box.Text);
        return texts;
    }

    QtSerialPort Real;
    RecordingPort Port;
    FakePortList Ports;
    FakeTickTimer Timer;
    // The test window's display refresh, stepped by hand.
    FakeTickTimer Refresh;
    FakeClock Clock;
    RecordingDialogs Dialogs;
    std::unique_ptr<Form> Window;
};

using BothWindows = ::testing::Types<TTMain::TForm1, TSetupMain::TForm1>;

// Names the typed tests after the program whose window they drive.
struct WindowName {
    template <class Form>
    static std::string GetName(int) {
        return std::is_same_v<Form, TTMain::TForm1> ? "pacemon" : "pacecfg";
    }
};

}  // namespace pace::testing
