// SPDX-License-Identifier: GPL-3.0-or-later
// What the two end-to-end benchmarks share: telemetry frames numbered in the bytes the window
// does not show, streamed by the simulated transceiver at a pace the bench sets, a decorator
// of the port that notes when the window reads each frame, and the test window linked and
// monitoring on the real serial port.
#pragma once

#include <QPushButton>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "Fakes.h"
#include "ForwardingPort.h"
#include "FrameCodec.h"
#include "QtSerialPort.h"
#include "QtTickTimer.h"
#include "SimTransceiver.h"
#include "TTMain.h"

namespace pace::bench {

inline constexpr std::size_t MaxFrames = 400000;
// How often a bench looks whether a step is over; seldom, so that its own wake-ups add little
// to the window thread's CPU time.
inline constexpr auto Watch = std::chrono::milliseconds(50);

// A telemetry frame whose bytes 0, 1 and 7 hold `seq`; the throttle moves with every frame.
inline ByteString TelemetryFrame(std::uint32_t seq) {
    const auto b = [](std::uint32_t v) { return static_cast<char>(v & 0xFF); };
    const ByteString content{b(seq),       b(seq >> 8),       b(34),        b(12), b(1 + seq % 250),
                             b(seq % 200), b((seq / 64) % 2), b(seq >> 16), b(12), b(0)};
    return ReplyFrameOnWire(content);
}

inline std::uint32_t SequenceOf(const ByteString& frame) {
    const auto u = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(frame[i]));
    };
    return u(0) | (u(1) << 8) | (u(7) << 16);
}

// Writes numbered frames through the simulated transceiver and notes when each went out.
class FrameStreamer {
public:
    explicit FrameStreamer(testing::SimTransceiver& sim) : Sim_(sim), WrittenAt(MaxFrames) {}

    struct Offered {
        int Frames = 0;
        std::size_t Bytes = 0;
        Clock::duration Took{};
    };
    // Writes frames first, first + 1, ... The frame after `bytes` bytes goes out at
    // start + bytes / bytesPerSecond; with no rate, as fast as the terminal takes them. Stops
    // after `count` frames or, with a rate, once `length` has passed.
    Offered Stream(std::uint32_t first, int count, double bytesPerSecond, Clock::duration length) {
        Offered offered;
        const auto start = Clock::now();
        for (std::uint32_t seq = first; offered.Frames < count && seq < WrittenAt.size(); ++seq) {
            if (bytesPerSecond > 0) {
                const auto due =
                    start +
                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                        static_cast<double>(offered.Bytes) / bytesPerSecond));
                if (due - start >= length) break;
                std::this_thread::sleep_until(due);
            }
            Offer(seq, offered);
        }
        offered.Took = Clock::now() - start;
        return offered;
    }
    // Writes frames first, first + 1, ... `framesPerSecond` a second for `length`.
    Offered StreamAtFrameRate(std::uint32_t first, int framesPerSecond, Clock::duration length) {
        Offered offered;
        const auto start = Clock::now();
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / framesPerSecond));
        for (std::uint32_t seq = first; seq < WrittenAt.size(); ++seq) {
            const auto due = start + period * offered.Frames;
            if (due - start >= length) break;
            std::this_thread::sleep_until(due);
            Offer(seq, offered);
        }
        offered.Took = Clock::now() - start;
        return offered;
    }

private:
    void Offer(std::uint32_t seq, Offered& offered) {
        const ByteString frame = TelemetryFrame(seq);
        WrittenAt[seq] = Clock::now();
        Sim_.Write(frame);
        ++offered.Frames;
        offered.Bytes += frame.size();
    }

    testing::SimTransceiver& Sim_;

public:
    // When each frame's write began, by sequence number.
    std::vector<Clock::time_point> WrittenAt;
};

// Passes everything to the real port and notes when each telemetry frame's end byte is read.
class FrameClockPort : public ForwardingPort {
public:
    explicit FrameClockPort(SerialPort& inner) : ForwardingPort(inner), AppliedAt(MaxFrames) {}
    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override {
        ByteString bytes = ForwardingPort::Read(max);
        for (const char c : bytes) {
            auto frame = Decoder_.TakeByte(static_cast<std::uint8_t>(c));
            if (!frame || frame->size() < 10) continue;
            const auto seq = SequenceOf(*frame);
            if (seq < AppliedAt.size()) AppliedAt[seq] = Clock::now();
            LastSequence = seq;
            ++Frames;
        }
        return bytes;
    }

    // When each frame's end byte was read, by sequence number.
    std::vector<Clock::time_point> AppliedAt;
    std::uint32_t LastSequence = 0;
    long long Frames = 0;

private:
    ReplyDecoder Decoder_;
};

// The test window, shown, on the real serial port behind the frame clock, its only listed port
// the simulated transceiver's; the probe and monitor ticks are stepped by hand. The
// transceiver answers the hello byte and takes the poll, and streams nothing of its own: the
// frames are the streamer's.
struct LinkedWindow {
    LinkedWindow() : Streamer(Sim), Port(Real) {
        Sim.SetRate(0);
        Ports.SetPorts({Sim.SlavePath()});
        Form = std::make_unique<TTMain::TForm1>(
            testing::SeamsOf(Port, Ports, Timer, Refresh, std::chrono::steady_clock::now, Dialogs));
        Form->show();
    }
    // Links up and starts monitoring; false, with a note, when the window found no device.
    [[nodiscard]] bool StartMonitoring() {
        Timer.Tick();
        if (!RunEventsUntil([&] { return Form->Link().LinkFound(); }, std::chrono::seconds(5))) {
            std::fprintf(stderr, "the window did not find the device\n");
            return false;
        }
        Timer.Tick();
        Form->Start->click();
        Timer.Tick();
        RunEventsUntil([&] { return !Sim.PollCarCodes().empty(); }, std::chrono::seconds(5));
        return true;
    }

    testing::SimTransceiver Sim;
    FrameStreamer Streamer;
    QtSerialPort Real;
    FrameClockPort Port;
    testing::FakePortList Ports;
    testing::FakeTickTimer Timer;
    // The display refresh runs as in the program.
    QtTickTimer Refresh{TTMain::TForm1::RefreshInterval};
    testing::RecordingDialogs Dialogs;
    std::unique_ptr<TTMain::TForm1> Form;
};

}  // namespace pace::bench
