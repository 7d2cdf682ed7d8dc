// SPDX-License-Identifier: GPL-3.0-or-later
// What the link's trace costs the test window: telemetry streamed through a pseudo-terminal
// into the window, on the bare serial port, through the tracing port with the trace off (as
// every program runs), and with the trace on into a file (/dev/null). Prints, for each, the
// frames applied a second and the window thread's CPU time a frame, over rounds that take the
// three in turn so that a change in the machine's load falls on each alike.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Fakes.h"
#include "LinkTrace.h"
#include "QtSerialPort.h"
#include "QtTickTimer.h"
#include "SimTransceiver.h"
#include "TTMain.h"
#include "TracingPort.h"

namespace {

using pace::bench::Clock;

constexpr auto StepLength = std::chrono::seconds(3);
constexpr double FramesPerSecond = 250;
constexpr int Rounds = 6;

enum class Condition { Bare, TraceOff, TraceOn };

const char* Name(Condition c) {
    switch (c) {
        case Condition::Bare:
            return "bare port";
        case Condition::TraceOff:
            return "tracing port, trace off";
        case Condition::TraceOn:
            return "tracing port, trace on";
    }
    return "";
}

struct Result {
    double FramesPerSecond = 0;
    double CpuMicrosecondsPerFrame = 0;
};

Result Measure(Condition condition) {
    pace::testing::SimTransceiver sim;
    sim.SetRate(FramesPerSecond);
    pace::QtSerialPort real;
    std::unique_ptr<QIODevice> file;
    if (condition == Condition::TraceOn) {
        auto devNull = std::make_unique<QFile>(QStringLiteral("/dev/null"));
        if (!devNull->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {};
        file = std::move(devNull);
    }
    pace::LinkTrace trace(std::move(file));
    // The tracing port takes the real port's events: only one of the two serves the window.
    std::optional<pace::TracingPort> traced;
    if (condition != Condition::Bare) traced.emplace(real, trace);
    pace::SerialPort& port = traced ? static_cast<pace::SerialPort&>(*traced) : real;
    pace::testing::FakePortList ports;
    ports.SetPorts({sim.SlavePath()});
    pace::testing::FakeTickTimer timer;
    pace::QtTickTimer refresh(TTMain::TForm1::RefreshInterval);
    pace::testing::RecordingDialogs dialogs;
    TTMain::TForm1 form(pace::testing::SeamsOf(port, ports, timer, refresh,
                                               std::chrono::steady_clock::now, dialogs));
    timer.Tick();
    if (!pace::bench::RunEventsUntil([&] { return form.Link().LinkFound(); },
                                     std::chrono::seconds(5)))
        return {};
    timer.Tick();
    form.Start->click();
    timer.Tick();
    pace::bench::RunEventsUntil([&] { return form.Monitor().FramesShown() > 10; },
                                std::chrono::seconds(5));
    const auto framesBefore = form.Monitor().FramesShown();
    const double cpuBefore = pace::bench::ThreadCpuSeconds();
    const auto start = Clock::now();
    pace::bench::RunEventsUntil([] { return false; }, StepLength, std::chrono::milliseconds(50));
    const double wall = pace::bench::Seconds(Clock::now() - start);
    const double cpu = pace::bench::ThreadCpuSeconds() - cpuBefore;
    const auto frames = form.Monitor().FramesShown() - framesBefore;
    if (frames <= 0) return {};
    return {static_cast<double>(frames) / wall, cpu * 1e6 / static_cast<double>(frames)};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::printf("Telemetry offered at %.0f frames/s, %d rounds of %lld s each\n", FramesPerSecond,
                Rounds, static_cast<long long>(StepLength.count()));
    std::printf("%-26s %14s %22s\n", "condition", "frames/s", "window CPU/frame (us)");
    const Condition conditions[] = {Condition::Bare, Condition::TraceOff, Condition::TraceOn};
    std::vector<double> perFrame[3];
    for (int round = 0; round < Rounds; ++round) {
        for (int i = 0; i < 3; ++i) {
            const auto r = Measure(conditions[i]);
            perFrame[i].push_back(r.CpuMicrosecondsPerFrame);
            std::printf("%-26s %14.0f %22.2f\n", Name(conditions[i]), r.FramesPerSecond,
                        r.CpuMicrosecondsPerFrame);
        }
    }
    std::printf("\nmedian over the rounds:\n");
    for (int i = 0; i < 3; ++i)
        std::printf("%-26s %22.2f\n", Name(conditions[i]),
                    pace::bench::Percentile(perFrame[i], 0.5));
    return 0;
}
