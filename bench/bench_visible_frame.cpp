// SPDX-License-Identifier: GPL-3.0-or-later
// A shown frame on a visible screen: the program starts a virtual X server (Xvfb) and a window
// manager (openbox), runs itself again on that display with --visible, and prints what a shown
// frame costs the test window at 50 frames a second against the same window linked and idle,
// first on the machine as it is, then with every core kept from halting between frames.
// Without Xvfb or openbox it is skipped with a note; --visible alone runs it on the display in
// DISPLAY. Run under callgrind, --visible dumps the instructions of each of its steps apart.
// The reference is the floor under any program that shows a frame: a thread that only waits
// for each frame on a pseudo-terminal and reads it, with no toolkit and no drawing.
//
// The frames and the window are bench_end_to_end's: numbered frames written by the simulated
// transceiver, and the window linked and monitoring through the real serial port.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "BenchSupport.h"
#include "TelemetryStream.h"

namespace {

using pace::bench::Clock;

// Frames a second, and how long each of the two steps lasts.
constexpr int VisibleFramesPerSecond = 50;
constexpr auto VisibleStepLength = std::chrono::seconds(20);

// The floor under showing frames: a thread that sleeps in poll() until a frame's bytes come,
// reads them and counts the frames, nothing more, while `framesPerSecond` frames a second
// are written for `length`. Its CPU time a frame is what one wake-up with a frame costs.
struct BareReader {
    double Wall = 0, Cpu = 0;
    int Frames = 0;
    long Waits = 0;
};
BareReader MeasureBareReader(int framesPerSecond, Clock::duration length) {
    pace::testing::SimTransceiver sim;
    pace::bench::FrameStreamer streamer(sim);
    const int fd = ::open(sim.SlavePath().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throw std::runtime_error("cannot open " + sim.SlavePath());
    std::atomic<int> frames{0};
    std::atomic<bool> stop{false};
    BareReader result;
    std::thread reader([&] {
        const double cpuBefore = pace::bench::ThreadCpuSeconds();
        const long waitsBefore = pace::bench::ThreadWaits();
        pace::ReplyDecoder decoder;
        while (!stop) {
            pollfd in{fd, POLLIN, 0};
            if (::poll(&in, 1, 1000) <= 0) continue;
            std::uint8_t buffer[256];
            const auto n = ::read(fd, buffer, sizeof buffer);
            for (ssize_t i = 0; i < n; ++i)
                if (auto frame = decoder.TakeByte(buffer[i]); frame && frame->size() >= 10)
                    ++frames;
        }
        result.Cpu = pace::bench::ThreadCpuSeconds() - cpuBefore;
        result.Waits = pace::bench::ThreadWaits() - waitsBefore;
    });
    const auto start = Clock::now();
    const auto offered = streamer.StreamAtFrameRate(0, framesPerSecond, length);
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (frames < offered.Frames && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    result.Wall = pace::bench::Seconds(Clock::now() - start);
    stop = true;
    reader.join();
    ::close(fd);
    result.Frames = frames;
    return result;
}

// The window on a visible screen, linked and monitoring: its CPU time idle, then while it
// shows 50 frames a second. The window's CPU is the process's, less the device's threads.
int RunVisible() {
    pace::bench::LinkedWindow window;
    auto& port = window.Port;
    auto& form = *window.Form;
    if (!pace::bench::RunEventsUntil(
            [&] { return form.windowHandle() && form.windowHandle()->isExposed(); },
            std::chrono::seconds(10))) {
        std::fprintf(stderr, "the window was not exposed on %s\n", qgetenv("DISPLAY").data());
        return 1;
    }
    if (!window.StartMonitoring()) return 1;
    // Let the window settle (first paints, the window manager's decorations).
    pace::bench::RunEventsUntil([] { return false; }, std::chrono::seconds(1), pace::bench::Watch);

    struct Step {
        double Wall, Process, Thread;
        int Frames;
        long Waits;
    };
    const auto measure = [&](int framesPerSecond) {
        const double processBefore = pace::bench::ProcessCpuSeconds();
        const double threadBefore = pace::bench::ThreadCpuSeconds();
        const auto simBefore = window.Sim.ThreadCpuTime();
        const long waitsBefore = pace::bench::ThreadWaits();
        const auto framesBefore = port.Frames;
        const auto start = Clock::now();
        double streamerCpu = 0;
        pace::bench::FrameStreamer::Offered offered;
        // The step wakes the window thread for nothing of its own: the streamer tells it when
        // it is done, and only then does the window thread look every millisecond whether the
        // last frames have been shown.
        QEventLoop loop;
        QTimer finish;
        finish.setTimerType(Qt::PreciseTimer);
        QObject::connect(&finish, &QTimer::timeout, &loop, [&] {
            if (port.Frames - framesBefore >= offered.Frames && !form.RefreshPending()) loop.quit();
        });
        QTimer::singleShot(VisibleStepLength * 2, &loop, &QEventLoop::quit);
        std::thread writer([&] {
            const double before = pace::bench::ThreadCpuSeconds();
            if (framesPerSecond > 0)
                offered = window.Streamer.StreamAtFrameRate(static_cast<std::uint32_t>(port.Frames),
                                                            framesPerSecond, VisibleStepLength);
            else
                std::this_thread::sleep_for(VisibleStepLength);
            streamerCpu = pace::bench::ThreadCpuSeconds() - before;
            QMetaObject::invokeMethod(
                &finish, [&finish] { finish.start(1); }, Qt::QueuedConnection);
        });
        loop.exec();
        writer.join();
        const double wall = pace::bench::Seconds(Clock::now() - start);
        const double deviceCpu =
            streamerCpu + pace::bench::Seconds(window.Sim.ThreadCpuTime() - simBefore);
        return Step{wall, pace::bench::ProcessCpuSeconds() - processBefore - deviceCpu,
                    pace::bench::ThreadCpuSeconds() - threadBefore,
                    static_cast<int>(port.Frames - framesBefore),
                    pace::bench::ThreadWaits() - waitsBefore};
    };

    std::printf("%-30s %8s %8s %10s %10s %9s %9s\n", "visible window", "frames", "window",
                "UI thread", "per frame", "wake-ups", "× floor");
    // The idle step, the frame step and the floor, under one condition of the machine.
    const auto measureAll = [&](const char* condition) {
        // Under callgrind (valgrind --tool=callgrind --separate-threads=yes), each step's
        // instructions are dumped apart; elsewhere these do nothing.
        CALLGRIND_ZERO_STATS;
        const Step idle = measure(0);
        CALLGRIND_DUMP_STATS_AT("linked, idle");
        const Step shown = measure(VisibleFramesPerSecond);
        CALLGRIND_DUMP_STATS_AT("frames");
        const BareReader floor = MeasureBareReader(VisibleFramesPerSecond, VisibleStepLength);

        // Per frame: the step's figure above the idle step's rate, over the frames shown.
        const auto perFrame = [&](double shownValue, double idleValue) {
            return shown.Frames > 0 ? (shownValue / shown.Wall - idleValue / idle.Wall) *
                                          shown.Wall / shown.Frames
                                    : 0.0;
        };
        const double cpuPerFrame = perFrame(shown.Process, idle.Process);
        const double wakeUpsPerFrame =
            perFrame(static_cast<double>(shown.Waits), static_cast<double>(idle.Waits));
        const double floorPerFrame = floor.Frames > 0 ? floor.Cpu / floor.Frames : 0;
        char label[80];
        std::snprintf(label, sizeof label, "%s: linked, idle", condition);
        std::printf("%-30s %8d %7.2f%% %9.2f%% %10s %9s %9s\n", label, idle.Frames,
                    100 * idle.Process / idle.Wall, 100 * idle.Thread / idle.Wall, "", "", "");
        std::snprintf(label, sizeof label, "%s: %d frames/s", condition, VisibleFramesPerSecond);
        std::printf("%-30s %8d %7.2f%% %9.2f%% %8.0fus %9.2f %9.2f\n", label, shown.Frames,
                    100 * shown.Process / shown.Wall, 100 * shown.Thread / shown.Wall,
                    1e6 * cpuPerFrame, wakeUpsPerFrame,
                    floorPerFrame > 0 ? cpuPerFrame / floorPerFrame : 0.0);
        std::snprintf(label, sizeof label, "%s: floor", condition);
        std::printf("%-30s %8d %7.2f%% %9s %8.0fus %9.2f %9.2f\n", label, floor.Frames,
                    100 * floor.Cpu / floor.Wall, "", 1e6 * floorPerFrame,
                    floor.Frames > 0 ? static_cast<double>(floor.Waits) / floor.Frames : 0.0, 1.0);
        std::fflush(stdout);
    };
    measureAll("cores may halt");
    {
        // The same again with every core kept from idling by processes that run only when
        // nothing else wants the core: what a frame costs when waking the thread does not
        // also mean waking a halted (virtual) processor.
        const pace::bench::BusyCores busy;
        measureAll("cores kept busy");
    }
    std::printf(
        "\nwindow: the process's CPU time less the device's threads, over the wall time (one "
        "core = 100%%), %.0f s a step; UI thread: the window thread alone; per frame: the "
        "window's CPU time above idle over the frames shown; wake-ups: the times the window "
        "thread slept and was woken, above idle, a frame. floor: a thread that only waits for "
        "each frame in poll() and reads it, no toolkit, nothing drawn; × floor: the window's "
        "CPU time a frame over the floor's. cores kept busy: one process a core at the idle "
        "scheduling class (SCHED_IDLE) spins for the whole step; it runs only when nothing "
        "else wants the core, and its CPU time is not counted.\n",
        pace::bench::Seconds(VisibleStepLength));
    return 0;
}

// A child process that is ended when this object goes.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (Process.state() == QProcess::NotRunning) return;
        Process.terminate();
        if (!Process.waitForFinished(3000)) Process.kill();
        Process.waitForFinished(3000);
    }
    QProcess Process;
};

// Starts Xvfb and openbox, and this program with --visible on their display.
void RunVisibleUnderXvfb(const char* self) {
    std::printf(
        "\nEnd to end on a visible screen (Xvfb with openbox, the xcb platform), %d "
        "telemetry frames a second:\n",
        VisibleFramesPerSecond);
    std::fflush(stdout);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || openbox.isEmpty()) {
        std::printf("skipped: needs Xvfb and openbox (Debian packages xvfb, openbox).\n");
        return;
    }
    Child server;
    // -displayfd 1: the server picks a free display and prints its number.
    server.Process.start(
        xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
               QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
               QStringLiteral("tcp")});
    QString display;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (display.isEmpty() && Clock::now() < deadline &&
           server.Process.state() != QProcess::NotRunning) {
        server.Process.waitForReadyRead(100);
        if (server.Process.canReadLine())
            display = QLatin1Char(':') + QString::fromLatin1(server.Process.readLine()).trimmed();
    }
    if (display.isEmpty()) {
        std::printf("skipped: Xvfb did not start.\n");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Child manager;
    manager.Process.setProcessEnvironment(environment);
    manager.Process.start(openbox, {});
    std::this_thread::sleep_for(std::chrono::seconds(1));  // openbox takes over the screen

    Child bench;
    bench.Process.setProcessEnvironment(environment);
    bench.Process.setProcessChannelMode(QProcess::ForwardedChannels);
    bench.Process.start(QString::fromLocal8Bit(self), {QStringLiteral("--visible")});
    bench.Process.waitForFinished(-1);
}

}  // namespace

int main(int argc, char** argv) {
    const bool visible = argc > 1 && std::string_view(argv[1]) == "--visible";
    if (!visible && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (visible) return RunVisible();
    RunVisibleUnderXvfb(argv[0]);
    return 0;
}
