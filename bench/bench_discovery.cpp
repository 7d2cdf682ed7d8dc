// SPDX-License-Identifier: GPL-3.0-or-later
// Discovery: the time from a window's creation to its link-up with the transceiver listed
// k-th of N ports (the others silent devices and one held by another program), with the real
// 200 ms tick timer, for both windows. Reference: the ideal, (k + 1) tick periods: the
// transceiver is probed on tick k and linked on tick k + 1.
// Then a port whose open takes 3 s listed before the transceiver, beside a silent port in its
// place and the transceiver alone: the time to link and the longest stall of the
// user-interface thread (the longest gap between the beats of a 2 ms timer).
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "BenchSupport.h"
#include "Fakes.h"
#include "Heartbeat.h"
#include "HeldPort.h"
#include "LinkButton.h"
#include "QtSerialPort.h"
#include "QtTickTimer.h"
#include "SimTransceiver.h"
#include "SlowCalls.h"
#include "TSetupMain.h"
#include "TTMain.h"

namespace {

using pace::bench::Clock;
using pace::bench::EnabledWatch;
using pace::bench::LinkButton;
using pace::testing::SimTransceiver;

constexpr int PortCount = 5;
constexpr int Runs = 3;
constexpr auto TickPeriod = std::chrono::milliseconds(200);

struct Run {
    std::optional<Clock::duration> LinkUp;  // none when it did not link up
    Clock::duration LongestStall{};         // of the event loop, once the window was shown
};

// One window made on the real port and timer: the time until its link-up, and the longest
// stall of the event loop meanwhile.
template <class Form>
Run LinkUpRun(const std::vector<std::string>& devices,
              Clock::duration timeout = std::chrono::seconds(5)) {
    pace::QtSerialPort port;
    pace::testing::FakePortList ports;
    ports.SetPorts(devices);
    pace::QtTickTimer timer(TickPeriod);
    pace::QtTickTimer refresh(pace::WindowSeams::RefreshInterval);
    pace::testing::RecordingDialogs dialogs;

    const auto start = Clock::now();
    const auto made = std::make_unique<Form>(pace::testing::SeamsOf(
        port, ports, timer, refresh, std::chrono::steady_clock::now, dialogs));
    Form& form = *made;
    EnabledWatch watch(LinkButton(form));
    form.show();
    const pace::testing::Heartbeat beat(std::chrono::milliseconds(2));
    pace::bench::RunEventsUntil([&] { return watch.EnabledAt.has_value(); }, timeout);
    if (!watch.EnabledAt) return {std::nullopt, beat.Longest};
    return {*watch.EnabledAt - start, beat.Longest};
}

template <class Form>
std::optional<Clock::duration> TimeToLinkUp(const std::vector<std::string>& devices) {
    return LinkUpRun<Form>(devices).LinkUp;
}

constexpr auto SlowOpen = std::chrono::seconds(3);
// Longer than the port's own wait for an open, shorter than the probe's tick.
constexpr auto SlowerThanTheWait = std::chrono::milliseconds(150);

// The transceiver second behind a port whose open takes 3 s, behind a silent port, alone, and
// alone with an open that takes longer than the port waits for it.
template <class Form>
void MeasureSlowPort(const char* program, SimTransceiver& transceiver, SimTransceiver& silent,
                     SimTransceiver& slow) {
    struct Case {
        const char* Name;
        std::vector<std::string> Devices;
        const SimTransceiver* Slow;  // the device whose open is slow, if any
        std::chrono::milliseconds Delay;
    };
    const std::chrono::milliseconds none{0};
    const Case cases[] = {
        {"alone", {transceiver.SlavePath()}, nullptr, none},
        {"behind a silent port", {silent.SlavePath(), transceiver.SlavePath()}, nullptr, none},
        {"behind a 3 s port", {slow.SlavePath(), transceiver.SlavePath()}, &slow, SlowOpen},
        {"150 ms to open", {transceiver.SlavePath()}, &transceiver, SlowerThanTheWait},
    };
    for (const auto& c : cases) {
        std::vector<double> times;
        std::vector<double> stalls;
        for (int run = 0; run < Runs; ++run) {
            if (c.Slow) pace::testing::SlowOpensOf(c.Slow->SlavePath(), c.Delay);
            const auto r = LinkUpRun<Form>(c.Devices, std::chrono::seconds(20));
            if (r.LinkUp) times.push_back(pace::bench::Seconds(*r.LinkUp));
            stalls.push_back(pace::bench::Seconds(r.LongestStall));
            // Whatever open of the slow port is still under way ends before the next run.
            if (c.Slow)
                pace::bench::RunEventsUntil(
                    [&] { return pace::testing::DescriptorsOn(c.Slow->SlavePath()) <= 1; },
                    std::chrono::seconds(10));
            pace::testing::EndSlowCalls();
        }
        std::printf(
            "%-8s %-21s runs %d/%d  link-up median %7.1f ms  worst %7.1f ms"
            "  longest stall median %7.1f ms  worst %7.1f ms\n",
            program, c.Name, static_cast<int>(times.size()), Runs,
            1e3 * pace::bench::Percentile(times, 0.5), 1e3 * pace::bench::Percentile(times, 1.0),
            1e3 * pace::bench::Percentile(stalls, 0.5), 1e3 * pace::bench::Percentile(stalls, 1.0));
        std::fflush(stdout);
    }
}

template <class Form>
void Measure(const char* program, SimTransceiver& transceiver,
             std::vector<std::unique_ptr<SimTransceiver>>& silent, const std::string& busy) {
    for (const int k : {1, 3, 5}) {
        // The transceiver k-th; the first other place holds a silent device, the second the
        // busy one, the rest silent devices.
        std::vector<std::string> devices;
        std::size_t nextSilent = 0;
        int others = 0;
        for (int place = 1; place <= PortCount; ++place) {
            if (place == k)
                devices.push_back(transceiver.SlavePath());
            else if (++others == 2)
                devices.push_back(busy);
            else
                devices.push_back(silent[nextSilent++]->SlavePath());
        }
        std::vector<double> times;
        for (int run = 0; run < Runs; ++run)
            if (const auto t = TimeToLinkUp<Form>(devices))
                times.push_back(pace::bench::Seconds(*t));
        const double ideal = (k + 1) * pace::bench::Seconds(TickPeriod);
        const double median = pace::bench::Percentile(times, 0.5);
        std::printf(
            "%-8s k=%d of %d  runs %d/%d  median %7.1f ms  worst %7.1f ms  ideal %6.1f ms"
            "  ratio %.3f\n",
            program, k, PortCount, static_cast<int>(times.size()), Runs, 1e3 * median,
            1e3 * pace::bench::Percentile(times, 1.0), 1e3 * ideal, median / ideal);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    SimTransceiver transceiver;
    std::vector<std::unique_ptr<SimTransceiver>> silent;
    for (int i = 0; i < PortCount - 2; ++i) {
        silent.push_back(std::make_unique<SimTransceiver>());
        silent.back()->SetMode(SimTransceiver::Mode::Silent);
    }
    SimTransceiver busyDevice;
    pace::testing::HeldPort busy(busyDevice.SlavePath());
    if (!busy.Held()) {
        std::fprintf(stderr, "could not hold a port from another process\n");
        return 1;
    }

    std::printf(
        "Discovery: window creation to link-up, the transceiver k-th of %d ports (silent\n"
        "devices and one held by another program), real %lld ms tick timer.\n"
        "Reference: the ideal, (k + 1) tick periods.\n\n",
        PortCount, static_cast<long long>(TickPeriod.count()));
    Measure<TTMain::TForm1>("pacemon", transceiver, silent, busyDevice.SlavePath());
    Measure<TSetupMain::TForm1>("pacecfg", transceiver, silent, busyDevice.SlavePath());

    SimTransceiver slow;
    slow.SetMode(SimTransceiver::Mode::Silent);
    std::printf(
        "\nA port whose open takes %lld s listed first, the transceiver second: window creation\n"
        "to link-up, and the longest stall of the event loop (gaps between the beats of a 2 ms\n"
        "timer) once the window is shown. Beside it: a silent port first, and the transceiver\n"
        "alone.\n\n",
        static_cast<long long>(SlowOpen.count()));
    MeasureSlowPort<TTMain::TForm1>("pacemon", transceiver, *silent[0], slow);
    MeasureSlowPort<TSetupMain::TForm1>("pacecfg", transceiver, *silent[0], slow);
    return 0;
}
