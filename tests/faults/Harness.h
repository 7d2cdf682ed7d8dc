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

#include "BothWindows.h"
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

// The real serial port, each call to it noted (RecordingPort). The port is a base rather than a
// member so that it is made before the record that passes calls to it.
struct OwnRealPort {
    QtSerialPort Real;
};
class RecordedRealPort : private OwnRealPort, public RecordingPort {
public:
    RecordedRealPort() : RecordingPort(Real) {}
};

// Either window on the real serial port: the seams' doubles but for the port.
template <class Form>
using WindowOnPty = WindowOnSeams<Form, RecordedRealPort>;

// A tick, then the end of an open it left to the background: on a loaded machine the open of a
// pseudo-terminal can outlast the port's short wait, and the port is probed when it ends,
// before the next tick, as a real timer's tick gives it time to.
template <class Form>
void TickAndOpen(WindowOnPty<Form>& h) {
    h.Tick();
    (void)QTest::qWaitFor([&] { return !h.Port.OpenUnderWay; }, 10'000);
}

// Steps the probe until the window has linked up. Only the port of `transceiver` is given time
// to answer; every other port is left at once for the next tick.
template <class Form>
[[nodiscard]] bool TickUntilLinked(WindowOnPty<Form>& h, const std::string& transceiver,
                                   int maxTicks) {
    for (int i = 0; i < maxTicks && !h.Link().Linked(); ++i) {
        TickAndOpen(h);
        if (h.Port.IsOpenOn(transceiver))
            (void)QTest::qWaitFor([&] { return h.Link().LinkFound(); }, 5000);
    }
    return h.Link().Linked();
}

// Links up with a transceiver and checks its link-up command.
template <class Form>
void LinkUpWith(WindowOnPty<Form>& h, SimTransceiver& sim, int maxTicks = 12) {
    const auto before = sim.LinkUps().size();
    ASSERT_TRUE(TickUntilLinked(h, sim.SlavePath(), maxTicks));
    ASSERT_TRUE(LinkedControlsEnabled(*h.Form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.LinkUps().size() == before + 1; }));
    EXPECT_EQ(sim.LinkUps().back(), LinkUpCommand(LinkUpLastByteOf<Form>()));
}

}  // namespace pace::testing
