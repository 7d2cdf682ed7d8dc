// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimTransceiver.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "CpuTime.h"

namespace pace::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Bytes queued towards the program beyond which telemetry is skipped, as a
// device with a full output queue would.
constexpr std::size_t MaxPendingOut = 4096;

// One telemetry frame again and again at a rate, from the poll on. A frame that falls due
// more than a period late is sent at once and the next one a period after it.
class RepeatingSource : public TelemetrySource {
public:
    // Starts the schedule over at the time of the model's call under way; with Last cleared, the
    // next frame gets offset 0, due at once.
    void Restart(std::uint8_t) override {
        Start = Now;
        Last.reset();
    }
    // Offsets count from Start. The period is 1/Rate seconds cut to whole milliseconds, but at
    // least 1 ms: at 20 frames/s it is 50 ms, at 3 it is 333 ms, and at 5000 it is 1 ms. With Last
    // 100 and period 50, a call at elapsed 120 gives 150, and one at elapsed 300 gives 350. At a
    // rate of 0 or below, no frame is ever due.
    std::optional<TimedTelemetry> Next() override {
        if (Rate <= 0) return std::nullopt;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Now - Start);
        const auto period = std::max(std::chrono::milliseconds(1),
                                     std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::duration<double>(1.0 / Rate)));
        std::chrono::milliseconds at{0};
        if (Last) at = (elapsed - *Last > period) ? elapsed + period : *Last + period;
        Last = at;
        return TimedTelemetry{at, {}};
    }

    // The time of the model's call that is under way.
    Clock::time_point Now{};
    // The content every frame carries; the model's content function reads it when a frame is
    // built, so SetTelemetry takes effect from the next frame.
    ByteString Content{"\x01\x02\x22\x0C\x80\x00\x01\x00\x0C\x1B", 10};
    // Default 20 frames per second, a 50 ms period.
    double Rate = 20.0;

private:
    Clock::time_point Start{};
    // Offset of the last frame handed out; empty until the first Next after construction or
    // Restart.
    std::optional<std::chrono::milliseconds> Last;
};

}  // namespace

// State shared by the simulator's thread and the calling threads; every field below Mutex is
// touched only with Mutex held.
struct SimTransceiver::Impl {
    // Set up once, then owned by the thread.
    int Master = -1;
    int Slave = -1;  // held open so the master never sees a hang-up while no program has it
    // A pipe whose read end sits in the thread's poll; a byte written to it by Wake makes the
    // thread recompute its wait and its events.
    int WakeRead = -1;
    int WakeWrite = -1;
    std::string Path;
    std::thread Thread;

    // Mutable so that the const accessors can lock it.
    mutable std::mutex Mutex;
    // Notified once the thread has closed Master; Vanish waits on it.
    std::condition_variable Vanished;
    // Guarded by Mutex.
    Mode CurrentMode = Mode::Normal;
    RepeatingSource Source;
    // Declared after Source, so Source exists before the model that refers to it is built.
    TransceiverModel Model{Source, [this](const TimedTelemetry&) { return Source.Content; }};
    // Bytes queued towards the program; the thread writes them when the master is writable, and
    // Write waits for them to go first.
    ByteString Out;
    ByteString ReceivedBytes;
    long long TelemetrySent = 0;
    bool Stop = false;
    bool VanishRequested = false;

    // The byte's value is ignored. The write end is non-blocking, so when the pipe is full the
    // write fails, and a wake is already pending anyway.
    void Wake() const {
        const char c = 0;
        [[maybe_unused]] auto n = ::write(WakeWrite, &c, 1);
    }

    // Bytes from the program, with Mutex held.
    void Take(const ByteString& bytes, Clock::time_point now) {
        // Sets Source.Now first, so any Restart or Next the model calls sees this call's time.
        ReceivedBytes += bytes;
        Source.Now = now;
        Out += Model.Take(bytes, now);
    }

    // Queues what is due now and returns how long poll() may wait, with Mutex held.
    int Produce(Clock::time_point now) {
        // The model's schedule moves on even when its frames are dropped. TelemetrySent counts
        // only frames that were actually queued. Returns -1 when nothing is due, so poll waits for
        // I/O or a wake. Otherwise the wait is rounded up: 12.3 ms ahead gives 13, and a time
        // already past gives 0.
        Source.Now = now;
        const auto before = Model.TelemetryFramesSent();
        const ByteString due = Model.Due(now);
        if (Out.size() < MaxPendingOut) {
            Out += due;
            TelemetrySent += Model.TelemetryFramesSent() - before;
        }
        const auto next = Model.NextDue();
        if (!next) return -1;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
        return static_cast<int>(std::max<long long>(wait, 0));
    }

    // Answering ends switched off, then back to what CurrentMode allows, as SetMode would leave
    // it.
    void StopStream() {
        Model.SetAnswering(false);
        Model.SetAnswering(CurrentMode == Mode::Normal);
    }

    void Run() {
        std::unique_lock lock(Mutex);
        for (;;) {
            if (Stop) return;
            // Runs once only, because Master is then -1. Queued bytes are dropped, since no one is
            // left to read them.
            if (VanishRequested && Master >= 0) {
                // Both sides of our own hold go: the program's end hangs up.
                ::close(Master);
                Master = -1;
                ::close(Slave);
                Slave = -1;
                Out.clear();
                StopStream();
                Vanished.notify_all();
            }
            const auto now = Clock::now();
            // With no master, only a wake byte ends the poll.
            const int timeout = Master >= 0 ? Produce(now) : -1;
            pollfd fds[2] = {{WakeRead, POLLIN, 0}, {Master, 0, 0}};
            nfds_t count = 1;
            if (Master >= 0) {
                // Without POLLIN nothing is read, so the program's writes fill the terminal queues
                // and then stall.
                if (CurrentMode != Mode::StopReading) fds[1].events |= POLLIN;
                // POLLOUT only when bytes wait: a master with room is almost always writable, and
                // asking for it anyway would make poll return at once on every round.
                if (!Out.empty()) fds[1].events |= POLLOUT;
                count = 2;
            }
            // The lock is free during poll, so callers can change state and then Wake.
            lock.unlock();
            const int ready = ::poll(fds, count, timeout);
            lock.lock();
            if (ready < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // The pipe is non-blocking, so this drains every pending wake byte and stops when the
            // pipe is empty; several wakes make one round.
            if (fds[0].revents & POLLIN) {
                char drain[64];
                while (::read(WakeRead, drain, sizeof drain) > 0) {
                }
            }
            // Skips the master's results when it was not polled.
            if (count < 2 || Master < 0) continue;
            if (fds[1].revents & POLLIN) {
                char buffer[512];
                const auto n = ::read(Master, buffer, sizeof buffer);
                if (n > 0) Take(ByteString(buffer, static_cast<std::size_t>(n)), Clock::now());
            }
            if ((fds[1].revents & POLLOUT) && !Out.empty()) {
                // After a partial write the rest stays at the front of Out for the next round.
                const auto n = ::write(Master, Out.data(), Out.size());
                if (n > 0) Out.erase(0, static_cast<std::size_t>(n));
            }
        }
    }
};

// The pty is opened first, then the pipe, and the thread starts last, once every descriptor Run
// uses is set.
SimTransceiver::SimTransceiver() : Impl_(std::make_unique<Impl>()) {
    const RawPty pty = OpenRawPty();
    Impl_->Master = pty.Master;
    Impl_->Slave = pty.Slave;
    Impl_->Path = pty.Path;
    int wake[2];
    // The destructor does not run when the constructor throws, so the pty descriptors are closed
    // here by hand.
    if (::pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        ::close(Impl_->Master);
        ::close(Impl_->Slave);
        throw std::runtime_error("pipe2 failed");
    }
    Impl_->WakeRead = wake[0];
    Impl_->WakeWrite = wake[1];
    // The raw pointer stays valid because the destructor joins the thread before Impl_ is
    // destroyed.
    Impl_->Thread = std::thread([impl = Impl_.get()] { impl->Run(); });
}

// Closes the descriptors only after the join, so the thread never polls a closed one. Master may
// already be -1 after Vanish.
SimTransceiver::~SimTransceiver() {
    {
        std::lock_guard lock(Impl_->Mutex);
        Impl_->Stop = true;
    }
    Impl_->Wake();
    Impl_->Thread.join();
    if (Impl_->Master >= 0) ::close(Impl_->Master);
    if (Impl_->Slave >= 0) ::close(Impl_->Slave);
    ::close(Impl_->WakeRead);
    ::close(Impl_->WakeWrite);
}

// Path is set before the thread starts and never changed, so it is read without the lock.
std::string SimTransceiver::SlavePath() const { return Impl_->Path; }

// Only Normal answers. The wake makes the thread rebuild its poll events, so StopReading drops
// POLLIN at once.
void SimTransceiver::SetMode(Mode mode) {
    {
        std::lock_guard lock(Impl_->Mutex);
        Impl_->CurrentMode = mode;
        Impl_->Model.SetAnswering(mode == Mode::Normal);
    }
    Impl_->Wake();
}

void SimTransceiver::SetTelemetry(const ByteString& content) {
    std::lock_guard lock(Impl_->Mutex);
    Impl_->Source.Content = content;
}

// The wake makes the thread compute its wait again with the new rate.
void SimTransceiver::SetRate(double framesPerSecond) {
    {
        std::lock_guard lock(Impl_->Mutex);
        Impl_->Source.Rate = framesPerSecond;
    }
    Impl_->Wake();
}

// Appended after anything queued, so the order of bytes is kept.
void SimTransceiver::SendRaw(const ByteString& bytes) {
    {
        std::lock_guard lock(Impl_->Mutex);
        Impl_->Out += bytes;
    }
    Impl_->Wake();
}

void SimTransceiver::SendFrame(const ByteString& content) { SendRaw(ReplyFrameOnWire(content)); }

// Blocks until the thread has closed Master. A second call finds Master already -1 and returns at
// once.
void SimTransceiver::Vanish() {
    {
        std::lock_guard lock(Impl_->Mutex);
        Impl_->VanishRequested = true;
    }
    Impl_->Wake();
    // Returns once the master is closed, so the hang-up has happened.
    std::unique_lock lock(Impl_->Mutex);
    Impl_->Vanished.wait(lock, [this] { return Impl_->Master < 0; });
}

// Writes directly only while Out is empty, so the simulator's own bytes go first. Once Master is
// -1, whatever is left goes unwritten. A write error other than EAGAIN or EINTR also returns
// early.
void SimTransceiver::Write(const ByteString& bytes) {
    std::size_t done = 0;
    std::unique_lock lock(Impl_->Mutex);
    while (done < bytes.size() && Impl_->Master >= 0) {
        if (Impl_->Out.empty()) {
            const auto n = ::write(Impl_->Master, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR) return;
        }
        // The terminal is full, or the simulator's own bytes are still on their way: wait a
        // little with the lock given back, so the thread can go on reading and writing.
        const int master = Impl_->Master;
        // Out is empty here only when the direct write wrote nothing, so it waits up to 10 ms for
        // room. Otherwise it sleeps 1 ms while the thread drains Out.
        const bool full = Impl_->Out.empty();
        lock.unlock();
        if (full) {
            pollfd out{master, POLLOUT, 0};
            ::poll(&out, 1, 10);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        lock.lock();
    }
}

// A copy taken under the lock, so the caller never holds a reference the thread keeps changing.
ByteString SimTransceiver::Received() const {
    std::lock_guard lock(Impl_->Mutex);
    return Impl_->ReceivedBytes;
}

void SimTransceiver::ClearReceived() {
    std::lock_guard lock(Impl_->Mutex);
    Impl_->ReceivedBytes.clear();
}

int SimTransceiver::HelloCount() const {
    std::lock_guard lock(Impl_->Mutex);
    return Impl_->Model.HelloCount();
}

std::vector<ByteString> SimTransceiver::LinkUps() const {
    std::lock_guard lock(Impl_->Mutex);
    const auto& linkUps = Impl_->Model.LinkUps();
    return {linkUps.begin(), linkUps.end()};
}

std::optional<std::uint8_t> SimTransceiver::PolledCarCode() const {
    std::lock_guard lock(Impl_->Mutex);
    const auto& polls = Impl_->Model.PollCarCodes();
    if (polls.empty()) return std::nullopt;
    return polls.back();
}

std::vector<std::uint8_t> SimTransceiver::PollCarCodes() const {
    std::lock_guard lock(Impl_->Mutex);
    const auto& polls = Impl_->Model.PollCarCodes();
    return {polls.begin(), polls.end()};
}

std::vector<ByteString> SimTransceiver::DataFrames() const {
    std::lock_guard lock(Impl_->Mutex);
    const auto& frames = Impl_->Model.DataFrames();
    return {frames.begin(), frames.end()};
}

bool SimTransceiver::Streaming() const {
    std::lock_guard lock(Impl_->Mutex);
    return Impl_->Model.Streaming();
}

long long SimTransceiver::TelemetryFramesSent() const {
    std::lock_guard lock(Impl_->Mutex);
    return Impl_->TelemetrySent;
}

// Reads the thread's CPU clock without the lock; returns zero when the clock cannot be had.
std::chrono::nanoseconds SimTransceiver::ThreadCpuTime() const {
    clockid_t clock{};
    if (::pthread_getcpuclockid(Impl_->Thread.native_handle(), &clock) != 0) return {};
    return CpuTime(clock);
}

// Raw mode is set on the slave side. The master is made non-blocking, so the thread's reads and
// writes and Write's direct writes return at once instead of waiting.
RawPty OpenRawPty() {
    RawPty pty;
    char name[256] = {};
    if (::openpty(&pty.Master, &pty.Slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    pty.Path = name;
    termios raw{};
    ::tcgetattr(pty.Slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(pty.Slave, TCSANOW, &raw);
    ::fcntl(pty.Master, F_SETFL, ::fcntl(pty.Master, F_GETFL) | O_NONBLOCK);
    ::fcntl(pty.Master, F_SETFD, FD_CLOEXEC);
    ::fcntl(pty.Slave, F_SETFD, FD_CLOEXEC);
    return pty;
}

}  // namespace pace::testing
