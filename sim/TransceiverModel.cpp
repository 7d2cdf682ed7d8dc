// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransceiverModel.h"

#include <utility>

namespace pace {

namespace {

constexpr std::size_t LinkUpLength = 7;
constexpr std::size_t CurvePayloadLength = 3 + ThrottleSettings::CurvePoints;
constexpr std::size_t IdPayloadLength = 5;

std::uint8_t At(const ByteString& bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

template <class T>
void Keep(std::deque<T>& kept, T value) {
    if (kept.size() == TransceiverModel::KeptCommands) kept.pop_front();
    kept.push_back(std::move(value));
}

// Printable ASCII as it is, every other byte (and the backslash and quote) as \xNN.
std::string Printable(const ByteString& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b >= 0x20 && b < 0x7F && c != '\\' && c != '"') {
            out.push_back(c);
        } else {
            out += "\\x";
            out.push_back(digits[b >> 4]);
            out.push_back(digits[b & 15]);
        }
    }
    return out;
}

// The name of a TO payload: its text without the frame's zero fill.
ByteString DriverNameOf(const ByteString& payload) {
    ByteString name = payload.substr(2);
    while (!name.empty() && name.back() == '\0') name.pop_back();
    return name;
}

bool Is(const ByteString& payload, const char* command, std::size_t minimum) {
    return payload.size() >= minimum && payload.compare(0, 2, command) == 0;
}

}  // namespace

ByteString ReplyFrameOnWire(const ByteString& content) {
    ByteString out;
    out.reserve(content.size() + 1);
    for (char c : content) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b == EndByte || b == EscapeByte) {
            out.push_back(static_cast<char>(EscapeByte));
            out.push_back(static_cast<char>(b ^ 0xFF));
        } else {
            out.push_back(c);
        }
    }
    out.push_back(static_cast<char>(EndByte));
    return out;
}

std::string DescribeThrottleCommand(const ByteString& payload) {
    if (Is(payload, "TI", IdPayloadLength))
        return "throttle took car ID " + std::to_string(At(payload, 4)) + " with PIN " +
               std::to_string(At(payload, 3) * 100 + At(payload, 2));
    if (Is(payload, "TO", 2))
        return "throttle took driver name \"" + Printable(DriverNameOf(payload)) + "\"";
    if (Is(payload, "TC", CurvePayloadLength)) {
        std::string line = "throttle took curve " + std::to_string(At(payload, 2)) + ":";
        for (std::size_t c = 0; c < ThrottleSettings::CurvePoints; ++c)
            line += " " + std::to_string(At(payload, 3 + c));
        return line + " (of 255)";
    }
    return {};
}

TransceiverModel::TransceiverModel(TelemetrySource& source, FrameBuilder build)
    : Source_(source), Build_(std::move(build)) {
    if (!Build_) Build_ = [](const TimedTelemetry& t) { return TelemetryFrameContent(t.Fields); };
}

ByteString TransceiverModel::Take(const ByteString& bytes, Clock::time_point now) {
    ByteString out;
    for (char c : bytes) {
        bool frameDone = false;
        out += TakeByte(static_cast<std::uint8_t>(c), now, frameDone);
        if (frameDone) {
            TakeDataFrame(Command_);
            Command_.clear();
        }
    }
    return out;
}

ByteString TransceiverModel::TakeWrite(const ByteString& bytes, Clock::time_point now) {
    ByteString out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bool frameDone = false;
        out += TakeByte(At(bytes, i), now, frameDone);
        if (frameDone) {
            // The rest of the write is the overlong payload's tail.
            const std::size_t room =
                MaxDataFrameBytes > Command_.size() ? MaxDataFrameBytes - Command_.size() : 0;
            TakeDataFrame(Command_ + bytes.substr(i + 1, room));
            break;
        }
    }
    Command_.clear();
    return out;
}

ByteString TransceiverModel::TakeByte(std::uint8_t b, Clock::time_point now, bool& frameDone) {
    if (!Command_.empty() && now - LastByteAt_ > CommandGap) Command_.clear();
    LastByteAt_ = now;
    Command_.push_back(static_cast<char>(b));
    switch (At(Command_, 0)) {
        case HelloByte:
            Command_.clear();
            ++Hellos_;
            // A new discovery: the stream stops before the answer goes out.
            StopStream();
            if (Answering_) return ReplyFrameOnWire(HelloReply);
            return {};
        case 'Z':
            if (Command_.size() < LinkUpLength) return {};
            Keep(LinkUps_, Command_);
            Command_.clear();
            return {};
        case 'D':
            // 'D', the size byte, then size more bytes: at most 257 bytes are ever held.
            if (Command_.size() < 2) return {};
            if (Command_.size() < std::size_t{At(Command_, 1)} + 2) return {};
            frameDone = true;
            return {};
        case 'C':
            if (Command_.size() < 2) return {};
            Keep(Polls_, At(Command_, 1));
            if (Answering_) StartStream(At(Command_, 1), now);
            Command_.clear();
            return {};
        default:
            Command_.clear();  // not a command the transceiver knows
            return {};
    }
}

void TransceiverModel::StartStream(std::uint8_t carCode, Clock::time_point now) {
    Source_.Restart(carCode);
    StreamStart_ = now;
    Pending_ = Source_.Next();
}

void TransceiverModel::StopStream() { Pending_.reset(); }

void TransceiverModel::SetAnswering(bool answering) {
    Answering_ = answering;
    if (!answering) StopStream();
}

ByteString TransceiverModel::Due(Clock::time_point now) {
    ByteString out;
    for (std::size_t n = 0; n < MaxFramesPerCall && Pending_ && StreamStart_ + Pending_->At <= now;
         ++n) {
        out += ReplyFrameOnWire(Build_(*Pending_));
        ++TelemetrySent_;
        Pending_ = Source_.Next();
    }
    return out;
}

std::optional<TransceiverModel::Clock::time_point> TransceiverModel::NextDue() const {
    if (!Pending_) return std::nullopt;
    return StreamStart_ + Pending_->At;
}

void TransceiverModel::TakeDataFrame(const ByteString& frame) {
    Keep(DataFrames_, frame);
    const ByteString payload = frame.substr(2);
    if (Is(payload, "TI", IdPayloadLength)) {
        Throttle_.CarId = At(payload, 4);
        Throttle_.Pin = At(payload, 3) * 100 + At(payload, 2);
    } else if (Is(payload, "TO", 2)) {
        Throttle_.DriverName = DriverNameOf(payload);
    } else if (Is(payload, "TC", CurvePayloadLength)) {
        ThrottleSettings::Curve curve{};
        for (std::size_t c = 0; c < curve.size(); ++c) curve[c] = At(payload, 3 + c);
        Throttle_.Curves[At(payload, 2)] = curve;
    }
    if (OnTook) {
        const std::string line = DescribeThrottleCommand(payload);
        if (!line.empty()) OnTook(line);
    }
}

}  // namespace pace
