// SPDX-License-Identifier: GPL-3.0-or-later
// What the simulated transceiver promises the tests and benchmarks that pace a stream
// themselves: what they write comes out whole and after what the simulator had queued, and
// at rate 0 it takes the poll without streaming telemetry of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "FrameCodec.h"
#include "SimTransceiver.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// The program's end of the simulator's terminal, read and written with the system's calls.
class SlaveEnd {
public:
    explicit SlaveEnd(const std::string& path)
        : Fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~SlaveEnd() {
        if (Fd_ >= 0) ::close(Fd_);
    }
    SlaveEnd(const SlaveEnd&) = delete;
    SlaveEnd& operator=(const SlaveEnd&) = delete;

    [[nodiscard]] bool IsOpen() const { return Fd_ >= 0; }
    void Write(const ByteString& bytes) const {
        ASSERT_EQ(::write(Fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Reads until `done` holds for what was read, or nothing more comes for 5 s.
    template <class Done>
    ByteString ReadUntil(Done done) const {
        ByteString read;
        while (!done(read)) {
            pollfd in{Fd_, POLLIN, 0};
            if (::poll(&in, 1, 5000) <= 0) break;
            char buffer[4096];
            const auto n = ::read(Fd_, buffer, sizeof buffer);
            if (n > 0) read.append(buffer, static_cast<std::size_t>(n));
        }
        return read;
    }

private:
    int Fd_;
};

TEST(SimTransceiverWrite, ComesOutWholeAfterWhatTheSimulatorHadQueued) {
    SimTransceiver sim;
    SlaveEnd program(sim.SlavePath());
    ASSERT_TRUE(program.IsOpen());
    const ByteString queued = ReplyFrameOnWire(HelloReply);
    // Far more than the terminal holds: the write has to wait for the reader.
    ByteString stream;
    for (int i = 0; stream.size() < 1024 * 1024; ++i) stream += static_cast<char>('a' + i % 26);

    ByteString read;
    std::thread reader([&] {
        read = program.ReadUntil(
            [&](const ByteString& r) { return r.size() >= queued.size() + stream.size(); });
    });
    sim.SendRaw(queued);
    sim.Write(stream);
    reader.join();
    EXPECT_EQ(read.size(), queued.size() + stream.size());
    EXPECT_TRUE(read == queued + stream) << "the bytes came out of order";
}

struct RateCase {
    const char* Name;
    double FramesPerSecond;
    bool Streams;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.Name; }

class SimTransceiverRate : public ::testing::TestWithParam<RateCase> {};

// The first telemetry frame is due at the poll: the simulator queues it before it reads the
// next hello byte, whose reply therefore comes after it.
TEST_P(SimTransceiverRate, StreamsAfterThePollOnlyAtARateAboveZero) {
    const RateCase& c = GetParam();
    SimTransceiver sim;
    sim.SetRate(c.FramesPerSecond);
    SlaveEnd program(sim.SlavePath());
    ASSERT_TRUE(program.IsOpen());
    const ByteString reply = ReplyFrameOnWire(HelloReply);
    const auto endsWithReply = [&](const ByteString& r) {
        return r.size() >= reply.size() &&
               r.compare(r.size() - reply.size(), reply.size(), reply) == 0;
    };

    program.Write(ByteString(1, static_cast<char>(HelloByte)));
    ASSERT_TRUE(endsWithReply(program.ReadUntil(endsWithReply)));
    program.Write(ByteString("C\x1C", 2));
    (void)WaitOffTheLoop([&] { return !sim.PollCarCodes().empty(); });
    ASSERT_EQ(sim.PollCarCodes(), std::vector<std::uint8_t>{0x1C});

    program.Write(ByteString(1, static_cast<char>(HelloByte)));
    const ByteString read = program.ReadUntil(endsWithReply);
    ASSERT_TRUE(endsWithReply(read));
    EXPECT_EQ(read.size() > reply.size(), c.Streams);
    EXPECT_EQ(sim.TelemetryFramesSent() > 0, c.Streams);
}

INSTANTIATE_TEST_SUITE_P(Rates, SimTransceiverRate,
                         ::testing::Values(RateCase{"Twenty", 20, true},
                                           RateCase{"Zero", 0, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace pace::testing
