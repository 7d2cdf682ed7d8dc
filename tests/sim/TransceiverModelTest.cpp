// SPDX-License-Identifier: GPL-3.0-or-later
// The transceiver model: its answers, its stream after a poll, what the throttle takes from
// data frames, and its bounds under any input.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "FrameCodec.h"
#include "TransceiverModel.h"

namespace pace {
namespace {

using namespace std::chrono_literals;
using Clock = TransceiverModel::Clock;

// Each value becomes one byte by narrowing to char, so values up to 255 such as 0xF2 go in as that
// byte whether or not char is signed.
ByteString Bytes(std::initializer_list<int> values) {
    ByteString s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// A fixed start five hours past the clock's epoch; every test gives its times as offsets from it,
// so no result depends on the real clock.
const Clock::time_point T0{std::chrono::hours(5)};

// A source that plays a fixed list of frames and notes the car codes it was restarted for.
class ScriptedSource : public TelemetrySource {
public:
    explicit ScriptedSource(std::vector<TimedTelemetry> frames) : Frames_(std::move(frames)) {}
    // Rewinds to the first frame as well as noting the code, so a second poll replays the script
    // from its start.
    void Restart(std::uint8_t carCode) override {
        Restarts.push_back(carCode);
        Next_ = 0;
    }
    // Gives the frames in order, then nullopt on every later call; that end is what makes the
    // model stop streaming.
    std::optional<TimedTelemetry> Next() override {
        if (Next_ >= Frames_.size()) return std::nullopt;
        return Frames_[Next_++];
    }
    std::vector<std::uint8_t> Restarts;

private:
    std::vector<TimedTelemetry> Frames_;
    std::size_t Next_ = 0;
};

// Pin and Version are fixed so frames differ only in throttle; the cast wraps larger values, so
// Throttle(300) carries 44.
TelemetryFields Throttle(int value) {
    TelemetryFields f;
    f.Pin = 4711;
    f.Throttle = static_cast<std::uint8_t>(value);
    f.Version = 3;
    return f;
}

const ByteString Hello = ReplyFrameOnWire(HelloReply);
const ByteString SetupLinkUp = LinkUpCommand(SetupLinkUpLastByte);

// Received pieces, each `after` the one before, and what the model answers to all of them.
struct Piece {
    ByteString Bytes;
    std::chrono::milliseconds After{0};
};
struct AnswerCase {
    const char* Name;
    std::vector<Piece> Pieces;
    bool Answering;
    ByteString Answer;
    int Hellos;
    std::size_t LinkUps;
};

class Answers : public ::testing::TestWithParam<AnswerCase> {};

// The clock advances by each piece's After before the piece is taken, and the answers to all
// pieces are compared as one string.
TEST_P(Answers, AreTheHelloReplyToEachHelloByteAndNothingElse) {
    const auto& c = GetParam();
    ScriptedSource source({});
    TransceiverModel model(source);
    model.SetAnswering(c.Answering);
    ByteString answer;
    auto now = T0;
    for (const auto& piece : c.Pieces) {
        now += piece.After;
        answer += model.Take(piece.Bytes, now);
    }
    EXPECT_EQ(answer, c.Answer);
    EXPECT_EQ(model.HelloCount(), c.Hellos);
    EXPECT_EQ(model.LinkUps().size(), c.LinkUps);
}

// Traced for the pause cases: "ZS" at T0 then "N" at T0+150ms gets a hello reply, so the pause
// dropped the partial command; at T0+50ms the 'N' is taken into the command and nothing is
// answered.
INSTANTIATE_TEST_SUITE_P(
    Cases, Answers,
    ::testing::Values(
        AnswerCase{"HelloByte", {{"N"}}, true, Hello, 1, 0},
        AnswerCase{"HelloAfterStrayBytes", {{"xyN"}}, true, Hello, 1, 0},
        AnswerCase{"TwoHellos", {{"N"}, {"N", 300ms}}, true, Hello + Hello, 2, 0},
        AnswerCase{"QuietDeviceCountsButKeepsQuiet", {{"N"}}, false, "", 1, 0},
        AnswerCase{"LinkUpIsTakenUnanswered", {{"N"}, {SetupLinkUp, 200ms}}, true, Hello, 1, 1},
        AnswerCase{"LinkUpInPieces",
                   {{SetupLinkUp.substr(0, 3)}, {SetupLinkUp.substr(3), 10ms}},
                   true,
                   "",
                   0,
                   1},
        // A command cut off by a long pause is dropped; the byte after the pause begins anew.
        AnswerCase{"PauseEndsACommand", {{"ZS"}, {"N", 150ms}}, true, Hello, 1, 0},
        AnswerCase{"NoPauseKeepsTheCommand", {{"ZS"}, {"N", 50ms}}, true, "", 0, 0},
        // An 'N' inside a data frame's payload is payload, not a hello.
        AnswerCase{
            "HelloByteInADataFrame", {{BuildDataFrame(DataFrameSize, "TONNN")}}, true, "", 0, 0}),
    [](const auto& info) { return info.param.Name; });

TEST(TransceiverStream, APollStreamsTheSourceForThatCarAtItsTimes) {
    ScriptedSource source({{0ms, Throttle(10)}, {40ms, Throttle(20)}, {80ms, Throttle(30)}});
    TransceiverModel model(source);
    // Before any poll nothing is scheduled.
    EXPECT_FALSE(model.NextDue());
    // A poll for car 0x1D gets no reply but restarts the source for that code and is recorded.
    ASSERT_EQ(model.Take("C\x1D", T0), "");
    EXPECT_EQ(source.Restarts, std::vector<std::uint8_t>{0x1D});
    EXPECT_EQ(model.PollCarCodes(), std::deque<std::uint8_t>{0x1D});
    EXPECT_TRUE(model.Streaming());

    const auto frame = [](int throttle) {
        return ReplyFrameOnWire(TelemetryFrameContent(Throttle(throttle)));
    };
    // Frame times count from the poll, so the frame at 0ms is due at T0 itself.
    EXPECT_EQ(model.Due(T0), frame(10));
    EXPECT_EQ(model.NextDue(), T0 + 40ms);
    EXPECT_EQ(model.Due(T0 + 39ms), "");
    // At T0+100ms both the 40ms and 80ms frames are overdue and come in one string.
    EXPECT_EQ(model.Due(T0 + 100ms), frame(20) + frame(30)) << "late frames come in order";
    EXPECT_EQ(model.TelemetryFramesSent(), 3);
    EXPECT_FALSE(model.Streaming()) << "the source has ended";
    EXPECT_EQ(model.Due(T0 + 10s), "");
}

TEST(TransceiverStream, AHelloStopsTheStreamAndANewPollStartsTheSourceOver) {
    ScriptedSource source({{0ms, Throttle(1)}, {40ms, Throttle(2)}});
    TransceiverModel model(source);
    (void)model.Take("C\x1C", T0);
    EXPECT_NE(model.Due(T0), "");
    // The hello is answered even mid-stream, and answering it ends the stream.
    EXPECT_EQ(model.Take("N", T0 + 10ms), Hello);
    EXPECT_FALSE(model.Streaming());
    EXPECT_EQ(model.Due(T0 + 1s), "");

    (void)model.Take("C\x33", T0 + 2s);
    EXPECT_EQ(source.Restarts, (std::vector<std::uint8_t>{0x1C, 0x33}));
    // The second poll rewound the source, so its first frame is due at once at the new poll's
    // time.
    EXPECT_EQ(model.Due(T0 + 2s), ReplyFrameOnWire(TelemetryFrameContent(Throttle(1))));
}

TEST(TransceiverStream, AQuietDeviceTakesThePollButStreamsNothing) {
    ScriptedSource source({{0ms, Throttle(1)}});
    TransceiverModel model(source);
    (void)model.Take("C\x1C", T0);
    model.SetAnswering(false);
    EXPECT_FALSE(model.Streaming()) << "falling quiet stops the stream";
    (void)model.Take("C\x1C", T0 + 1s);
    EXPECT_EQ(model.PollCarCodes().size(), 2u);
    EXPECT_EQ(model.Due(T0 + 2s), "");
}

TEST(TransceiverStream, TheFrameBuilderMakesEachFramesContent) {
    ScriptedSource source({{0ms, Throttle(9)}});
    // The builder replaces the default frame content; the model still frames what it returns,
    // turning its three bytes into the six expected on the wire.
    TransceiverModel model(source, [](const TimedTelemetry& t) {
        return ByteString(1, static_cast<char>(t.Fields.Throttle)) + "\r!";
    });
    (void)model.Take("C\x1C", T0);
    EXPECT_EQ(model.Due(T0), Bytes({9, 0x21, 0xF2, 0x21, 0xDE, 0x0D}));
}

// A thousand frames 1 ms apart are all overdue an hour later, yet each Due call sends only
// MaxFramesPerCall of them.
TEST(TransceiverStream, ALongOverdueStreamComesInBoundedSteps) {
    std::vector<TimedTelemetry> frames;
    for (int i = 0; i < 1000; ++i) frames.push_back({std::chrono::milliseconds(i), Throttle(i)});
    ScriptedSource source(frames);
    TransceiverModel model(source);
    (void)model.Take("C\x1C", T0);
    (void)model.Due(T0 + 1h);
    EXPECT_EQ(model.TelemetryFramesSent(),
              static_cast<long long>(TransceiverModel::MaxFramesPerCall));
    (void)model.Due(T0 + 1h);
    EXPECT_EQ(model.TelemetryFramesSent(),
              2 * static_cast<long long>(TransceiverModel::MaxFramesPerCall));
}

// Fills the curve from its first point; points not given stay 0.
ThrottleSettings::Curve Points(std::initializer_list<int> values) {
    ThrottleSettings::Curve curve{};
    std::size_t i = 0;
    for (int v : values) curve[i++] = static_cast<std::uint8_t>(v);
    return curve;
}

// The byte after "TC" is the curve number, 3 here, and the other eleven are its points, as the
// Curve case below expects.
const ByteString CurvePayload =
    ByteString("TC") + Bytes({3, 0, 26, 51, 77, 102, 128, 153, 179, 204, 230, 255});

struct DataFrameCase {
    const char* Name;
    ByteString Payload;
    ThrottleSettings Took;
    // The line OnTook should report, empty when none is expected.
    std::string Report;  // empty: none
};

class ThrottleTakes : public ::testing::TestWithParam<DataFrameCase> {};

// Each frame goes in whole, in 1-byte and in 7-byte pieces, each time to a fresh model and all at
// T0, so no pause can split it; none of the ways may draw a reply.
TEST_P(ThrottleTakes, WhatTheDataFrameCarriesWholeOrInPieces) {
    const auto& c = GetParam();
    const ByteString frame = BuildDataFrame(DataFrameSize, c.Payload);
    for (const std::size_t piece : {frame.size(), std::size_t{1}, std::size_t{7}}) {
        SCOPED_TRACE(piece);
        ScriptedSource source({});
        TransceiverModel model(source);
        std::vector<std::string> reports;
        model.OnTook = [&](const std::string& line) { reports.push_back(line); };
        for (std::size_t at = 0; at < frame.size(); at += piece)
            EXPECT_EQ(model.Take(frame.substr(at, piece), T0), "");
        EXPECT_EQ(model.DataFrames(), std::deque<ByteString>{frame});
        EXPECT_EQ(model.Throttle(), c.Took);
        EXPECT_EQ(reports, c.Report.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{c.Report});
    }
}

// Each helper sets only its own part and leaves the rest default, so comparing whole settings also
// checks that nothing else changed.
ThrottleSettings Id(int car, int pin) {
    ThrottleSettings s;
    s.CarId = car;
    s.Pin = pin;
    return s;
}
ThrottleSettings Name(const ByteString& name) {
    ThrottleSettings s;
    s.DriverName = name;
    return s;
}
ThrottleSettings Curve(int number, const ThrottleSettings::Curve& points) {
    ThrottleSettings s;
    s.Curves[number] = points;
    return s;
}

// Names whose bytes plain quotes would not show, such as a quote mark or a byte above 127, are
// reported as hex and then quoted with a dot for the byte outside ASCII; a backslash is quoted
// plainly. An unknown payload is still recorded as a data frame but changes no setting and reports
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThrottleTakes,
    ::testing::Values(
        DataFrameCase{"IdAndPin", ByteString("TI") + Bytes({34, 12, 7, 0}), Id(7, 1234),
                      "throttle took car ID 7 with PIN 1234"},
        DataFrameCase{"LowestPinNoCar", ByteString("TI") + Bytes({0, 0, 0, 0}), Id(0, 0),
                      "throttle took car ID 0 with PIN 0"},
        DataFrameCase{"HighestPin", ByteString("TI") + Bytes({99, 99, 24, 0}), Id(24, 9999),
                      "throttle took car ID 24 with PIN 9999"},
        DataFrameCase{"DriverName", "TOAnna", Name("Anna"), "throttle took driver name \"Anna\""},
        DataFrameCase{"EmptyDriverName", "TO", Name(""), "throttle took driver name \"\""},
        // A name that plain quotes would not show as it is: its bytes as the trace shows them.
        DataFrameCase{"DriverNameOutsideAscii", ByteString("TOJo\xEBl"),
                      Name(ByteString("Jo\xEBl")),
                      "throttle took driver name 4A 6F EB 6C  \"Jo.l\""},
        DataFrameCase{"DriverNameWithAQuote", ByteString("TOJo\"l"), Name(ByteString("Jo\"l")),
                      "throttle took driver name 4A 6F 22 6C  \"Jo\"l\""},
        DataFrameCase{"DriverNameWithABackslash", ByteString("TOJo\\l"), Name(ByteString("Jo\\l")),
                      "throttle took driver name \"Jo\\l\""},
        DataFrameCase{"Curve", CurvePayload,
                      Curve(3, Points({0, 26, 51, 77, 102, 128, 153, 179, 204, 230, 255})),
                      "throttle took curve 3: 0 26 51 77 102 128 153 179 204 230 255 (of 255)"},
        DataFrameCase{"UnknownPayload", "XY", ThrottleSettings{}, ""}),
    [](const auto& info) { return info.param.Name; });

TEST(ThrottleTakesAWrite, AnOverlongNameWholeAndItsTailIsNoCommand) {
    // A 40-byte name: the size byte still reads 32, the write is 44 bytes long.
    const ByteString name = "NNNN" + ByteString(36, 'x');
    const ByteString frame = BuildDataFrame(DataFrameSize, "TO" + name);
    ASSERT_EQ(frame.size(), 44u);
    ScriptedSource source({});
    TransceiverModel model(source);
    // TakeWrite takes the whole write as the frame, so the name's 'N' bytes are name, not hellos,
    // and HelloCount stays 0.
    EXPECT_EQ(model.TakeWrite(frame, T0), "");
    EXPECT_EQ(model.DataFrames(), std::deque<ByteString>{frame});
    EXPECT_EQ(model.Throttle().DriverName, name);
    EXPECT_EQ(model.HelloCount(), 0);
    // A write that ends in mid-command leaves nothing behind for the next one.
    EXPECT_EQ(model.TakeWrite("ZS", T0), "");
    // Unlike the 50 ms case with Take, the 'N' comes at the same time and still draws a hello,
    // because the end of the "ZS" write dropped the partial command.
    EXPECT_EQ(model.TakeWrite("N", T0), Hello);
}

TEST(TransceiverBounds, WhatItKeepsStaysBoundedWhateverComes) {
    ScriptedSource source({});
    TransceiverModel model(source);
    // Each round adds a link-up, an oversized data frame and a poll, a thousand of each, far more
    // than the model keeps.
    for (int i = 0; i < 1000; ++i) {
        (void)model.Take(LinkUpCommand(static_cast<std::uint8_t>(i)), T0);
        (void)model.Take(BuildDataFrame(0xFF, ByteString(300, 'q')), T0);
        (void)model.Take(ByteString("C") + static_cast<char>(i), T0);
    }
    EXPECT_EQ(model.LinkUps().size(), TransceiverModel::KeptCommands);
    // The newest entries are kept at the back, the oldest dropped.
    EXPECT_EQ(model.LinkUps().back(), LinkUpCommand(static_cast<std::uint8_t>(999)));
    EXPECT_EQ(model.PollCarCodes().size(), TransceiverModel::KeptCommands);
    EXPECT_EQ(model.DataFrames().size(), TransceiverModel::KeptCommands);
    // The frame's size byte of 0xFF limits it to 257 bytes although 300 payload bytes were sent.
    EXPECT_EQ(model.DataFrames().back().size(), 257u) << "a frame ends at its size";

    // One write of a data frame followed by a mebibyte of 'N' is taken whole as the frame, so the
    // stored frame is cut at MaxDataFrameBytes.
    ByteString write = BuildDataFrame(DataFrameSize, "TO") + ByteString(1 << 20, 'N');
    (void)model.TakeWrite(write, T0);
    EXPECT_EQ(model.DataFrames().back().size(), TransceiverModel::MaxDataFrameBytes);
}

}  // namespace
}  // namespace pace
