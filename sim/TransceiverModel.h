// SPDX-License-Identifier: GPL-3.0-or-later
// The transceiver as the programs see it, with the throttle behind it, as plain logic: it
// answers the hello byte with the hello reply, takes the link-up command, streams the polled
// car's telemetry from a TelemetrySource on its own after a poll ('C', car code), and takes
// data frames, keeping what the throttle took from them (car ID and PIN, driver name,
// curves). The pseudo-terminal simulator of the tests, the benchmarks' and the smoke test's
// devices and the programs' demo port all drive it.
//
// Time is passed in; nothing sleeps or waits. Every input is untrusted: what it keeps is
// bounded, whatever comes.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "FrameCodec.h"
#include "TelemetrySource.h"

namespace pace {

// What the throttle took from the data frames it was sent.
struct ThrottleSettings {
    static constexpr std::size_t CurvePoints = TcCurvePoints;
    using Curve = TcCurve;  // point bytes, 0 to 255

    std::optional<int> CarId;              // the car byte of the last TI command (0: none selected)
    std::optional<int> Pin;                // its PIN: the high pair × 100 + the low pair
    std::optional<ByteString> DriverName;  // the last TO command's text, without the fill
    std::map<int, Curve> Curves;           // the last TC command for each curve number

    friend bool operator==(const ThrottleSettings&, const ThrottleSettings&) = default;
};

class TransceiverModel {
public:
    using Clock = std::chrono::steady_clock;

    // Bytes of a command that pauses longer than this are taken as lost (a probe that closed
    // the port in mid-command); the next byte begins a new command.
    static constexpr auto CommandGap = std::chrono::milliseconds(100);
    // How many of each kind of received command it keeps, the latest ones.
    static constexpr std::size_t KeptCommands = 256;
    // Telemetry frames handed out by one call of Due at most; the rest follow at the next.
    static constexpr std::size_t MaxFramesPerCall = 256;
    // The longest data frame it keeps: the longest payload a 255-byte size byte announces,
    // with the bytes of an overlong payload that follow in the same write.
    static constexpr std::size_t MaxDataFrameBytes = 1024;

    // The content of a telemetry frame for one of the source's frames.
    using FrameBuilder = std::function<ByteString(const TimedTelemetry&)>;

    // `source` streams the polled car's telemetry; it must outlive the model. `build` makes
    // each frame's content; by default TelemetryFrameContent of the frame's fields.
    explicit TransceiverModel(TelemetrySource& source, FrameBuilder build = {});

    // Bytes from the program, received at `now`, in any pieces. Returns what the transceiver
    // answers at once (the hello reply), on the wire.
    [[nodiscard]] ByteString Take(const ByteString& bytes, Clock::time_point now);
    // The same for one whole write of the program: a data frame that ends before the write
    // does keeps the rest of the write (an overlong payload), and a command still incomplete
    // at its end is dropped, since the program writes every command in one go.
    [[nodiscard]] ByteString TakeWrite(const ByteString& bytes, Clock::time_point now);

    // The telemetry frames due by `now`, on the wire, in order.
    [[nodiscard]] ByteString Due(Clock::time_point now);
    // When the next telemetry frame falls due; none while nothing streams.
    [[nodiscard]] std::optional<Clock::time_point> NextDue() const;

    // Off: it takes and records every command but answers none and streams nothing, as a
    // device that keeps quiet. Switching it off stops the stream.
    void SetAnswering(bool answering);

    [[nodiscard]] bool Streaming() const { return Pending_.has_value(); }
    [[nodiscard]] int HelloCount() const { return Hellos_; }
    [[nodiscard]] long long TelemetryFramesSent() const { return TelemetrySent_; }
    // The latest commands received, at most KeptCommands of each kind, oldest first.
    [[nodiscard]] const std::deque<ByteString>& LinkUps() const { return LinkUps_; }
    [[nodiscard]] const std::deque<std::uint8_t>& PollCarCodes() const { return Polls_; }
    [[nodiscard]] const std::deque<ByteString>& DataFrames() const { return DataFrames_; }
    [[nodiscard]] const ThrottleSettings& Throttle() const { return Throttle_; }

    // Told, in a line of text, whenever the throttle takes a setting from a data frame.
    std::function<void(const std::string&)> OnTook;

private:
    ByteString TakeByte(std::uint8_t b, Clock::time_point now, bool& frameDone);
    void StartStream(std::uint8_t carCode, Clock::time_point now);
    void StopStream();
    void TakeDataFrame(const ByteString& frame);

    TelemetrySource& Source_;
    FrameBuilder Build_;
    bool Answering_ = true;
    ByteString Command_;
    Clock::time_point LastByteAt_{};
    // The stream: when it began, and the frame that comes next.
    Clock::time_point StreamStart_{};
    std::optional<TimedTelemetry> Pending_;
    int Hellos_ = 0;
    long long TelemetrySent_ = 0;
    std::deque<ByteString> LinkUps_;
    std::deque<std::uint8_t> Polls_;
    std::deque<ByteString> DataFrames_;
    ThrottleSettings Throttle_;
};

// A line that tells what the throttle took from `payload` (a data frame's payload), or empty
// when it is none of its commands. A driver name that is not plain printable text is shown
// as the trace shows bytes (HexAndText).
[[nodiscard]] std::string DescribeThrottleCommand(const ByteString& payload);

}  // namespace pace
