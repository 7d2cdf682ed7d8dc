// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: telemetry frames written to a pseudo-terminal at rising rates up to the line
// rate (and then as fast as the terminal takes them), against the frames the test window
// applies. Prints, for each rate, the frames applied against those offered and the line rate,
// the window thread's CPU time, and the delay from a frame's write to its application and to
// its appearance on the controls (median and 99th percentile).
//
// Each frame carries a sequence number in the bytes the window does not show (0, 1 and 7); a
// decorator of the port notes when the receive handler reads a frame's end byte (the frame
// is applied before the next byte is read), and the throttle bar's value changes mark when
// the controls show a new state: a frame counts as shown once that state is its own or a
// later frame's. The controls are refreshed at most once per screen refresh (16 ms).
// What a shown frame costs on a visible screen is bench_visible_frame's.
#include <QApplication>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "TelemetryStream.h"

namespace {

using pace::bench::Clock;

constexpr auto StepLength = std::chrono::seconds(3);
constexpr int FlatOutFrames = 60000;

struct Shown {
    Clock::time_point At;
    std::uint32_t Sequence;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<Shown> shown;
    shown.reserve(pace::bench::MaxFrames);

    pace::bench::LinkedWindow window;
    auto& port = window.Port;
    auto& form = *window.Form;
    QObject::connect(form.Throttle, &TTMain::LevelBar::valueChanged, [&] {
        shown.push_back({Clock::now(), port.LastSequence});
    });
    if (!window.StartMonitoring()) return 1;

    std::printf("End to end: telemetry frames through a pseudo-terminal into the test window\n");
    std::printf("(offscreen). Reference: the line rate, %.0f bytes/s; a 10-byte frame with its\n",
                pace::bench::LineBytesPerSecond);
    std::printf("end byte is 11 bytes, %.0f frames/s, more bytes with escapes.\n\n",
                pace::bench::LineBytesPerSecond / 11);
    std::printf("%-10s %9s %9s %9s %8s %7s %7s %9s %10s %10s %9s %9s\n", "offered", "bytes/s",
                "frames/s", "applied", "lost", "x line", "UI CPU", "CPU/frame", "apply med",
                "apply p99", "show med", "show p99");

    const auto& writtenAt = window.Streamer.WrittenAt;
    const auto& appliedAt = port.AppliedAt;
    const double fractions[] = {0.10, 0.25, 0.50, 0.75, 1.00, 0};
    std::uint32_t next = 0;
    for (const double fraction : fractions) {
        const double rate = fraction * pace::bench::LineBytesPerSecond;
        const std::uint32_t first = next;
        const auto framesBefore = port.Frames;
        const auto shownBefore = shown.size();
        const double cpuBefore = pace::bench::ThreadCpuSeconds();
        const auto start = Clock::now();

        pace::bench::FrameStreamer::Offered offered;
        std::atomic<bool> streamed{false};
        std::thread writer([&] {
            offered = window.Streamer.Stream(first, fraction > 0 ? 1 << 30 : FlatOutFrames, rate,
                                             StepLength);
            streamed = true;
        });
        pace::bench::RunEventsUntil(
            [&] {
                return streamed && port.Frames - framesBefore >= offered.Frames &&
                       !form.RefreshPending();
            },
            StepLength * 4, pace::bench::Watch);
        // Frames still on their way are given a moment, then counted as lost.
        pace::bench::RunEventsUntil([&] { return port.Frames - framesBefore >= offered.Frames; },
                                    std::chrono::seconds(1));
        writer.join();
        const auto wall = Clock::now() - start;
        const double cpu = pace::bench::ThreadCpuSeconds() - cpuBefore;
        next = first + static_cast<std::uint32_t>(offered.Frames);

        std::vector<double> applyDelays;
        Clock::time_point lastApplied = start;
        for (std::uint32_t seq = first; seq < next; ++seq) {
            if (appliedAt[seq] < writtenAt[seq]) continue;
            applyDelays.push_back(pace::bench::Seconds(appliedAt[seq] - writtenAt[seq]));
            lastApplied = std::max(lastApplied, appliedAt[seq]);
        }
        // A frame counts as shown once the controls show it or a later one.
        std::vector<double> showDelays;
        std::size_t refresh = shownBefore;
        for (std::uint32_t seq = first; seq < next; ++seq) {
            while (refresh < shown.size() && shown[refresh].Sequence < seq) ++refresh;
            if (refresh == shown.size()) break;
            showDelays.push_back(pace::bench::Seconds(shown[refresh].At - writtenAt[seq]));
        }
        const double active = pace::bench::Seconds(lastApplied - start);
        const auto applied = static_cast<long long>(applyDelays.size());
        const double appliedBytesPerSecond =
            active > 0 ? static_cast<double>(offered.Bytes) * static_cast<double>(applied) /
                             static_cast<double>(offered.Frames) / active
                       : 0;

        char label[16];
        if (fraction > 0)
            std::snprintf(label, sizeof label, "%3.0f%% line", fraction * 100);
        else
            std::snprintf(label, sizeof label, "flat out");
        std::printf(
            "%-10s %9.0f %9.0f %9lld %8lld %7.2f %6.1f%% %7.1fus %8.0fus %8.0fus %7.1fms %7.1fms\n",
            label, static_cast<double>(offered.Bytes) / pace::bench::Seconds(offered.Took),
            static_cast<double>(offered.Frames) / pace::bench::Seconds(offered.Took), applied,
            offered.Frames - applied, appliedBytesPerSecond / pace::bench::LineBytesPerSecond,
            100.0 * cpu / pace::bench::Seconds(wall),
            applied > 0 ? 1e6 * cpu / static_cast<double>(applied) : 0.0,
            1e6 * pace::bench::Percentile(applyDelays, 0.5),
            1e6 * pace::bench::Percentile(applyDelays, 0.99),
            1e3 * pace::bench::Percentile(showDelays, 0.5),
            1e3 * pace::bench::Percentile(showDelays, 0.99));
        std::fflush(stdout);
    }
    std::printf(
        "\nx line: frames' bytes applied per second over the line rate (at the offered "
        "rates, the share offered; flat out, the headroom).\n");
    std::printf(
        "UI CPU: the window thread's CPU time over the step's wall time (one core = "
        "100%%); CPU/frame: that time over the frames applied.\n");
    std::printf("Frames shown by the window: %lld; read by the port decorator: %lld.\n",
                form.Monitor().FramesShown(), port.Frames);
    return 0;
}
