// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransceiverModel.h"

#include <utility>

#include "Hex.h"

namespace pace {

namespace {

// Bounds each history at KeptCommands entries by dropping the oldest first, so however many
// commands arrive, at most 256 of each kind are held.
template <class T>
void Keep(std::deque<T>& kept, T value) {
    if (kept.size() == TransceiverModel::KeptCommands) kept.pop_front();
    kept.push_back(std::move(value));
}

// A name as it is, in double quotes, when every byte is printable ASCII and none a quote;
// otherwise its bytes as the trace shows bytes.
std::string NameText(const ByteString& name) {
    // A quote inside would make the quoted form ambiguous, so such a name is shown through
    // HexAndText like an unprintable one.
    if (PrintableAscii(name) && name.find('"') == ByteString::npos) return '"' + name + '"';
    return HexAndText(name);
}

}  // namespace

std::string DescribeThrottleCommand(const ByteString& payload) {
    // Tries the TI, TO and TC readers in that order and describes the first that accepts the
    // payload; an empty result makes TakeDataFrame tell OnTook nothing.
    if (const auto id = ReadTiPayload(payload))
        return "throttle took car ID " + std::to_string(id->CarByte) + " with PIN " +
               std::to_string(id->Pin);
    if (const auto name = ReadToPayload(payload))
        return "throttle took driver name " + NameText(*name);
    if (const auto curve = ReadTcPayload(payload)) {
        std::string line = "throttle took curve " + std::to_string(curve->CurveNumber) + ":";
        for (const std::uint8_t point : curve->Points) line += " " + std::to_string(point);
        return line + " (of 255)";
    }
    return {};
}

TransceiverModel::TransceiverModel(TelemetrySource& source, FrameBuilder build)
    : Source_(source), Build_(std::move(build)) {
    // Calling an empty std::function throws, so an unset builder is replaced by one that gives the
    // fields' standard frame content.
    if (!Build_) Build_ = [](const TimedTelemetry& t) { return TelemetryFrameContent(t.Fields); };
}

ByteString TransceiverModel::Take(const ByteString& bytes, Clock::time_point now) {
    ByteString out;
    for (char c : bytes) {
        bool frameDone = false;
        out += TakeByte(static_cast<std::uint8_t>(c), now, frameDone);
        // Command_ lives across calls so a command split over pieces completes later; a finished
        // data frame is handed on and cleared here.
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
        out += TakeByte(static_cast<std::uint8_t>(bytes[i]), now, frameDone);
        if (frameDone) {
            // The rest of the write is the overlong payload's tail.
            const std::size_t room =
                MaxDataFrameBytes > Command_.size() ? MaxDataFrameBytes - Command_.size() : 0;
            // Room caps the frame at MaxDataFrameBytes: a 257-byte frame takes at most 767 more
            // bytes of the write, and one already over the cap takes none; bytes after the frame
            // are never parsed as commands.
            TakeDataFrame(Command_ + bytes.substr(i + 1, room));
            break;
        }
    }
    // Also drops a command still incomplete at the write's end, so the next write starts fresh.
    Command_.clear();
    return out;
}

ByteString TransceiverModel::TakeByte(std::uint8_t b, Clock::time_point now, bool& frameDone) {
    // A pause longer than CommandGap discards the partial command: bytes 150 ms apart never join
    // into one.
    if (!Command_.empty() && now - LastByteAt_ > CommandGap) Command_.clear();
    LastByteAt_ = now;
    Command_.push_back(static_cast<char>(b));
    const std::size_t length = CommandLength(Command_);
    switch (KindOf(static_cast<std::uint8_t>(Command_[0]))) {
        case CommandKind::Hello:
            Command_.clear();
            // Counted, and stopping the stream, even while not answering.
            ++Hellos_;
            // A new discovery: the stream stops before the answer goes out.
            StopStream();
            if (Answering_) return ReplyFrameOnWire(HelloReply);
            return {};
        case CommandKind::LinkUp:
            if (Command_.size() < length) return {};
            Keep(LinkUps_, Command_);
            Command_.clear();
            return {};
        case CommandKind::DataFrame:
            // Whole once its size byte and that many bytes are in: at most 257 bytes are held.
            if (length == 0 || Command_.size() < length) return {};
            frameDone = true;
            return {};
        case CommandKind::Poll: {
            if (Command_.size() < length) return {};
            const std::uint8_t carCode = *PolledCarCode(Command_);
            Keep(Polls_, carCode);
            // Not answering, the poll is still recorded but starts no stream.
            if (Answering_) StartStream(carCode, now);
            Command_.clear();
            return {};
        }
        case CommandKind::Unknown:
            break;
    }
    Command_.clear();  // not a command the transceiver knows
    return {};
}

void TransceiverModel::StartStream(std::uint8_t carCode, Clock::time_point now) {
    // Restart before Next so the source begins over for this car; StreamStart_ anchors each
    // frame's At, so a frame at 40 ms falls due 40 ms after the poll.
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
    // Sends each pending frame whose time has come, pulling the next from the source, at most
    // MaxFramesPerCall per call; the stream ends when the source gives none.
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
    const ByteString payload = DataFramePayload(frame);
    if (const auto id = ReadTiPayload(payload)) {
        Throttle_.CarId = id->CarByte;
        Throttle_.Pin = id->Pin;
    } else if (const auto name = ReadToPayload(payload)) {
        Throttle_.DriverName = *name;
    } else if (const auto curve = ReadTcPayload(payload)) {
        Throttle_.Curves[curve->CurveNumber] = curve->Points;
    }
    if (OnTook) {
        const std::string line = DescribeThrottleCommand(payload);
        if (!line.empty()) OnTook(line);
    }
}

}  // namespace pace
