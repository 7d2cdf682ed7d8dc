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
//
// Then the same window on a visible screen: the program starts a virtual X server (Xvfb) and a
// window manager (openbox), runs itself again on that display with --visible, and prints what
// a shown frame costs at 50 frames a second against the same window linked and idle, first on
// the machine as it is, then with every core kept from halting between frames. Without Xvfb
// or openbox that part is skipped with a note; --visible alone runs it on the display in
// DISPLAY. Run under callgrind, --visible dumps the instructions of each of its steps apart.
// The reference for that part is the floor under any program that shows a frame: a thread that
// only waits for each frame on a pseudo-terminal and reads it, with no toolkit and no drawing.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QWindow>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "BenchSupport.h"
#include "Fakes.h"
#include "FrameCodec.h"
#include "QtSerialPort.h"
#include "SimTransceiver.h"
#include "TTMain.h"
#include "TransceiverModel.h"

namespace {

using pace::ByteString;
using pace::bench::Clock;

constexpr std::size_t MaxFrames = 400000;
constexpr auto StepLength = std::chrono::seconds(3);
constexpr int FlatOutFrames = 60000;
// How often the bench looks whether a step is over; seldom, so that its own wake-ups add
// little to the window thread's CPU time.
constexpr auto Watch = std::chrono::milliseconds(50);
// The visible case: frames a second, and how long each of its two steps lasts.
constexpr int VisibleFramesPerSecond = 50;
constexpr auto VisibleStepLength = std::chrono::seconds(20);

// A telemetry frame whose bytes 0, 1 and 7 hold `seq`; the throttle moves with every frame.
ByteString TelemetryFrame(std::uint32_t seq) {
    const auto b = [](std::uint32_t v) { return static_cast<char>(v & 0xFF); };
    const ByteString content{b(seq),       b(seq >> 8),       b(34),        b(12), b(1 + seq % 250),
                             b(seq % 200), b((seq / 64) % 2), b(seq >> 16), b(12), b(0)};
    return pace::testing::ReplyFrameOnWire(content);
}

std::uint32_t SequenceOf(const ByteString& frame) {
    const auto u = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(frame[i]));
    };
    return u(0) | (u(1) << 8) | (u(7) << 16);
}

// The transceiver's side of a pseudo-terminal: the transceiver model answers the hello byte
// and takes the poll; the bench streams its own telemetry frames when told to.
class TelemetryDevice {
public:
    TelemetryDevice() {
        auto pty = pace::testing::OpenRawPty();
        Master_ = pty.Master;
        Slave_ = pty.Slave;
        Path_ = pty.Path;
        Responder_ = std::thread([this] { Respond(); });
    }
    ~TelemetryDevice() {
        Stop_ = true;
        Responder_.join();
        ::close(Master_);
        ::close(Slave_);
    }

    [[nodiscard]] const std::string& SlavePath() const { return Path_; }
    [[nodiscard]] bool Polled() const { return Polled_; }

    struct Offered {
        int Frames = 0;
        std::size_t Bytes = 0;
        Clock::duration Took{};
    };
    // Writes frame `seq` now and counts it.
    void Offer(std::uint32_t seq, Offered& offered, std::vector<Clock::time_point>& writtenAt) {
        const ByteString frame = TelemetryFrame(seq);
        writtenAt[seq] = Clock::now();
        WriteAll(frame);
        ++offered.Frames;
        offered.Bytes += frame.size();
    }
    // Writes frames first, first + 1, ... The frame after `bytes` bytes goes out at
    // start + bytes / bytesPerSecond; with no rate, as fast as the terminal takes them. Stops
    // after `count` frames or, with a rate, once `length` has passed. Notes each write time.
    Offered Stream(std::uint32_t first, int count, double bytesPerSecond, Clock::duration length,
                   std::vector<Clock::time_point>& writtenAt) {
        Offered offered;
        const auto start = Clock::now();
        for (std::uint32_t seq = first; offered.Frames < count && seq < writtenAt.size(); ++seq) {
            if (bytesPerSecond > 0) {
                const auto due =
                    start +
                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                        static_cast<double>(offered.Bytes) / bytesPerSecond));
                if (due - start >= length) break;
                std::this_thread::sleep_until(due);
            }
            Offer(seq, offered, writtenAt);
        }
        offered.Took = Clock::now() - start;
        return offered;
    }
    // Writes frames first, first + 1, ... `framesPerSecond` a second for `length`.
    Offered StreamAtFrameRate(std::uint32_t first, int framesPerSecond, Clock::duration length,
                              std::vector<Clock::time_point>& writtenAt) {
        Offered offered;
        const auto start = Clock::now();
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / framesPerSecond));
        for (std::uint32_t seq = first; seq < writtenAt.size(); ++seq) {
            const auto due = start + period * offered.Frames;
            if (due - start >= length) break;
            std::this_thread::sleep_until(due);
            Offer(seq, offered, writtenAt);
        }
        offered.Took = Clock::now() - start;
        return offered;
    }
    // CPU time of the thread that answers the window; not the window's own.
    [[nodiscard]] double ResponderCpuSeconds() {
        clockid_t clock{};
        if (::pthread_getcpuclockid(Responder_.native_handle(), &clock) != 0) return 0;
        return pace::bench::CpuSeconds(clock);
    }

private:
    void WriteAll(const ByteString& bytes) {
        std::lock_guard lock(WriteMutex_);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const auto n = ::write(Master_, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            pollfd out{Master_, POLLOUT, 0};
            ::poll(&out, 1, 100);
        }
    }
    // The transceiver model answers; the frames are the bench's own, so its source is empty.
    void Respond() {
        NoTelemetry none;
        pace::TransceiverModel model(none);
        while (!Stop_) {
            pollfd in{Master_, POLLIN, 0};
            if (::poll(&in, 1, 50) <= 0) continue;
            char buffer[256];
            const auto n = ::read(Master_, buffer, sizeof buffer);
            if (n <= 0) continue;
            const ByteString answer =
                model.Take(ByteString(buffer, static_cast<std::size_t>(n)), Clock::now());
            if (!answer.empty()) WriteAll(answer);
            if (!model.PollCarCodes().empty()) Polled_ = true;
        }
    }
    class NoTelemetry : public pace::TelemetrySource {
    public:
        void Restart(std::uint8_t) override {}
        std::optional<pace::TimedTelemetry> Next() override { return std::nullopt; }
    };

    int Master_ = -1;
    int Slave_ = -1;
    std::string Path_;
    std::mutex WriteMutex_;
    std::atomic<bool> Stop_{false};
    std::atomic<bool> Polled_{false};
    std::thread Responder_;
};

// Passes everything to the real port and notes when each telemetry frame's end byte is read.
class FrameClockPort : public pace::SerialPort {
public:
    FrameClockPort(pace::SerialPort& inner, std::vector<Clock::time_point>& appliedAt)
        : Inner_(inner),
          AppliedAt_(appliedAt),
          InnerEvents_(Inner_.Listen({[this] { RaiseRxChar(); }, [this] { RaiseLost(); }})) {}
    void Open(const std::string& device) override { Inner_.Open(device); }
    void Close() override { Inner_.Close(); }
    [[nodiscard]] bool IsOpen() const override { return Inner_.IsOpen(); }
    void DiscardQueues() override { Inner_.DiscardQueues(); }
    bool Write(const ByteString& bytes) override { return Inner_.Write(bytes); }
    bool Send(const ByteString& bytes) override { return Inner_.Send(bytes); }
    [[nodiscard]] std::size_t BytesWaiting() const override { return Inner_.BytesWaiting(); }
    bool ReadByte(std::uint8_t& b) override {
        if (!Inner_.ReadByte(b)) return false;
        if (auto frame = Decoder_.TakeByte(b); frame && frame->size() >= 10) {
            const auto seq = SequenceOf(*frame);
            if (seq < AppliedAt_.size()) AppliedAt_[seq] = Clock::now();
            LastSequence = seq;
            ++Frames;
        }
        return true;
    }

    std::uint32_t LastSequence = 0;
    long long Frames = 0;

private:
    pace::SerialPort& Inner_;
    std::vector<Clock::time_point>& AppliedAt_;
    pace::ReplyDecoder Decoder_;
    pace::PortListening InnerEvents_;
};

struct Shown {
    Clock::time_point At;
    std::uint32_t Sequence;
};

// The floor under showing frames: a thread that sleeps in poll() until a frame's bytes come,
// reads them and counts the frames, nothing more, while `framesPerSecond` frames a second
// are written for `length`. Its CPU time a frame is what one wake-up with a frame costs.
struct BareReader {
    double Wall = 0, Cpu = 0;
    int Frames = 0;
    long Waits = 0;
};
BareReader MeasureBareReader(int framesPerSecond, Clock::duration length) {
    TelemetryDevice device;
    const int fd = ::open(device.SlavePath().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throw std::runtime_error("cannot open " + device.SlavePath());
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
    std::vector<Clock::time_point> writtenAt(MaxFrames);
    const auto start = Clock::now();
    const auto offered = device.StreamAtFrameRate(0, framesPerSecond, length, writtenAt);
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
    std::vector<Clock::time_point> writtenAt(MaxFrames);
    std::vector<Clock::time_point> appliedAt(MaxFrames);
    TelemetryDevice device;
    pace::QtSerialPort real;
    FrameClockPort port(real, appliedAt);
    pace::testing::FakePortList ports;
    ports.SetPorts({device.SlavePath()});
    pace::testing::FakeTickTimer timer;
    pace::testing::RecordingDialogs dialogs;
    TTMain::TForm1 form(port, ports, timer, std::chrono::steady_clock::now, dialogs);
    form.show();
    if (!pace::bench::RunEventsUntil(
            [&] { return form.windowHandle() && form.windowHandle()->isExposed(); },
            std::chrono::seconds(10))) {
        std::fprintf(stderr, "the window was not exposed on %s\n", qgetenv("DISPLAY").data());
        return 1;
    }
    timer.Tick();
    if (!pace::bench::RunEventsUntil([&] { return form.Link().LinkFound(); },
                                     std::chrono::seconds(5))) {
        std::fprintf(stderr, "the window did not find the device\n");
        return 1;
    }
    timer.Tick();
    form.Start->click();
    timer.Tick();
    pace::bench::RunEventsUntil([&] { return device.Polled(); }, std::chrono::seconds(5));
    // Let the window settle (first paints, the window manager's decorations).
    pace::bench::RunEventsUntil([] { return false; }, std::chrono::seconds(1), Watch);

    struct Step {
        double Wall, Process, Thread;
        int Frames;
        long Waits;
    };
    const auto measure = [&](int framesPerSecond) {
        const double processBefore = pace::bench::ProcessCpuSeconds();
        const double threadBefore = pace::bench::ThreadCpuSeconds();
        const double responderBefore = device.ResponderCpuSeconds();
        const long waitsBefore = pace::bench::ThreadWaits();
        const auto framesBefore = port.Frames;
        const auto start = Clock::now();
        double streamerCpu = 0;
        TelemetryDevice::Offered offered;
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
        std::thread streamer([&] {
            const double before = pace::bench::ThreadCpuSeconds();
            if (framesPerSecond > 0)
                offered = device.StreamAtFrameRate(static_cast<std::uint32_t>(port.Frames),
                                                   framesPerSecond, VisibleStepLength, writtenAt);
            else
                std::this_thread::sleep_for(VisibleStepLength);
            streamerCpu = pace::bench::ThreadCpuSeconds() - before;
            QMetaObject::invokeMethod(
                &finish, [&finish] { finish.start(1); }, Qt::QueuedConnection);
        });
        loop.exec();
        streamer.join();
        const double wall = pace::bench::Seconds(Clock::now() - start);
        const double deviceCpu = streamerCpu + device.ResponderCpuSeconds() - responderBefore;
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

    std::vector<Clock::time_point> writtenAt(MaxFrames);
    std::vector<Clock::time_point> appliedAt(MaxFrames);
    std::vector<Shown> shown;
    shown.reserve(MaxFrames);

    TelemetryDevice device;
    pace::QtSerialPort real;
    FrameClockPort port(real, appliedAt);
    pace::testing::FakePortList ports;
    ports.SetPorts({device.SlavePath()});
    pace::testing::FakeTickTimer timer;
    pace::testing::RecordingDialogs dialogs;
    TTMain::TForm1 form(port, ports, timer, std::chrono::steady_clock::now, dialogs);
    form.show();
    QObject::connect(form.Throttle, &TTMain::LevelBar::valueChanged, [&] {
        shown.push_back({Clock::now(), port.LastSequence});
    });

    // Link up and start monitoring, stepping the probe and monitor ticks by hand.
    timer.Tick();
    if (!pace::bench::RunEventsUntil([&] { return form.Link().LinkFound(); },
                                     std::chrono::seconds(5))) {
        std::fprintf(stderr, "the window did not find the device\n");
        return 1;
    }
    timer.Tick();
    form.Start->click();
    timer.Tick();
    pace::bench::RunEventsUntil([&] { return device.Polled(); }, std::chrono::seconds(5));

    std::printf("End to end: telemetry frames through a pseudo-terminal into the test window\n");
    std::printf("(offscreen). Reference: the line rate, %.0f bytes/s; a 10-byte frame with its\n",
                pace::bench::LineBytesPerSecond);
    std::printf("end byte is 11 bytes, %.0f frames/s, more bytes with escapes.\n\n",
                pace::bench::LineBytesPerSecond / 11);
    std::printf("%-10s %9s %9s %9s %8s %7s %7s %9s %10s %10s %9s %9s\n", "offered", "bytes/s",
                "frames/s", "applied", "lost", "x line", "UI CPU", "CPU/frame", "apply med",
                "apply p99", "show med", "show p99");

    const double fractions[] = {0.10, 0.25, 0.50, 0.75, 1.00, 0};
    std::uint32_t next = 0;
    for (const double fraction : fractions) {
        const double rate = fraction * pace::bench::LineBytesPerSecond;
        const std::uint32_t first = next;
        const auto framesBefore = port.Frames;
        const auto shownBefore = shown.size();
        const double cpuBefore = pace::bench::ThreadCpuSeconds();
        const auto start = Clock::now();

        TelemetryDevice::Offered offered;
        std::atomic<bool> streamed{false};
        std::thread streamer([&] {
            offered = device.Stream(first, fraction > 0 ? 1 << 30 : FlatOutFrames, rate, StepLength,
                                    writtenAt);
            streamed = true;
        });
        pace::bench::RunEventsUntil(
            [&] {
                return streamed && port.Frames - framesBefore >= offered.Frames &&
                       !form.RefreshPending();
            },
            StepLength * 4, Watch);
        // Frames still on their way are given a moment, then counted as lost.
        pace::bench::RunEventsUntil([&] { return port.Frames - framesBefore >= offered.Frames; },
                                    std::chrono::seconds(1));
        streamer.join();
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
    std::fflush(stdout);
    RunVisibleUnderXvfb(argv[0]);
    return 0;
}
