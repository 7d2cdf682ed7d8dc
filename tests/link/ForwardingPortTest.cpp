// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the port wrappers: every call reaches the inner port, and every event of the
// inner port reaches the wrapper's listener, unless the wrapper does more.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ForwardingPort.h"
#include "LinkFakes.h"
#include "SwitchablePort.h"

namespace pace::testing {
namespace {

// A wrapper that adds to one call and one event only.
class CountingReads : public ForwardingPort {
public:
    using ForwardingPort::ForwardingPort;
    // Counts each call, then hands max on to the base read, which reaches the inner port. Together
    // with the event hook below, this shows that overriding one member leaves all the others
    // forwarding as before.
    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override {
        ++Reads;
        return ForwardingPort::Read(max);
    }
    int Reads = 0;
    int Events = 0;

private:
    // This hook runs on each received-bytes event of the inner port. Because it is overridden,
    // RaiseRxChar must be called here or the listener would hear nothing. Only this event is
    // counted, so Events stays 1 while the test also raises a loss and two open results.
    void InnerRxChar() override {
        ++Events;
        RaiseRxChar();
    }
};

class Forwarding : public ::testing::Test {
protected:
    // Each event is recorded as a word in Heard, so a test can compare both which events came and
    // their order. The open-result callback writes "opened" for no error and "refused" when a
    // PortError is given.
    Forwarding()
        : Listening(Port.Listen({[this] { Heard.push_back("bytes"); },
                                 [this] { Heard.push_back("lost"); },
                                 [this](const std::optional<PortError>& failure) {
                                     Heard.push_back(failure ? "refused" : "opened");
                                 }})) {}

    // Members are built in declaration order. Inner comes before Port because Port is constructed
    // from it, and Port comes before Listening because Listening's initializer calls Port.Listen.
    FakeSerialPort Inner;
    CountingReads Port{Inner};
    PortListening Listening;
    std::vector<std::string> Heard;
};

TEST_F(Forwarding, EveryCallReachesTheInnerPort) {
    Port.Open("/dev/a");
    EXPECT_TRUE(Port.IsOpen());
    EXPECT_TRUE(Port.Write("Z"));
    EXPECT_TRUE(Port.Send("N"));
    // Write and Send both land in the inner port's record for /dev/a, in call order, giving "ZN".
    EXPECT_EQ(Inner.WrittenTo("/dev/a"), "ZN");
    Inner.Receive("abc");
    EXPECT_EQ(Port.BytesWaiting(), 3u);
    EXPECT_EQ(Port.Peek(), "abc");
    // Read(1) takes one of the three waiting bytes; the following Read() with the default
    // AllWaiting takes the remaining "bc".
    EXPECT_EQ(Port.Read(1), "a");
    EXPECT_EQ(Port.Read(), "bc");
    EXPECT_EQ(Port.Reads, 2);
    Inner.Receive("d");
    // The "d" received just before is dropped in the inner port, and its log gains "discard
    // /dev/a".
    Port.DiscardQueues();
    EXPECT_EQ(Inner.BytesWaiting(), 0u);
    Inner.FailWrite = true;
    // The inner port's failing write comes through the wrapper as a thrown PortError.
    EXPECT_THROW((void)Port.Write("E"), PortError);
    Port.Close();
    EXPECT_FALSE(Inner.IsOpen());
    // The log holds only opens, discards and closes, so the writes and reads above leave no entry
    // here.
    EXPECT_EQ(Inner.Log,
              (std::vector<std::string>{"open /dev/a", "discard /dev/a", "close /dev/a"}));
}

TEST_F(Forwarding, EveryEventOfTheInnerPortReachesTheListener) {
    Inner.PendingDevices = {"/dev/a", "/dev/b"};
    // A pending device makes Open throw PortOpenPending. Its result arrives later through
    // FinishLateOpen, as an event: success is heard as "opened", a PortError as "refused".
    EXPECT_THROW(Port.Open("/dev/a"), PortOpenPending);
    ASSERT_TRUE(Inner.FinishLateOpen());
    Inner.Receive("x");
    Inner.Lose();
    EXPECT_THROW(Port.Open("/dev/b"), PortOpenPending);
    ASSERT_TRUE(Inner.FinishLateOpen(PortError("denied", PortFault::Permission)));
    EXPECT_EQ(Heard, (std::vector<std::string>{"opened", "bytes", "lost", "refused"}));
    EXPECT_EQ(Port.Events, 1);
}

// A wrapper that chooses between two inner ports and hears both.
class EitherPort : public ForwardingPort {
public:
    // ListenTo is called on both inner ports here, so events of the port not currently chosen
    // still reach this wrapper's listener.
    EitherPort(SerialPort& first, SerialPort& second)
        : First_(first),
          Second_(second),
          FirstEvents_(ListenTo(first)),
          SecondEvents_(ListenTo(second)) {}
    bool UseSecond = false;

protected:
    // Every forwarded call goes to the port this returns, so flipping UseSecond between calls
    // redirects all later calls.
    [[nodiscard]] SerialPort& Inner() const override { return UseSecond ? Second_ : First_; }

private:
    SerialPort& First_;
    SerialPort& Second_;
    PortListening FirstEvents_;
    PortListening SecondEvents_;
};

TEST(ForwardingToAChosenPort, CallsReachTheChosenOneAndEventsOfEitherTheListener) {
    FakeSerialPort first;
    FakeSerialPort second;
    EitherPort port(first, second);
    std::vector<std::string> heard;
    const PortListening listening =
        port.Listen({[&] { heard.push_back("bytes"); }, [&] { heard.push_back("lost"); }, nullptr});
    port.Open("/dev/a");
    EXPECT_TRUE(port.Write("N"));
    first.Receive("x");
    EXPECT_EQ(port.Read(), "x");
    port.Close();
    port.UseSecond = true;
    // IsOpen now asks the second port, which has not been opened yet.
    EXPECT_FALSE(port.IsOpen());
    port.Open("/dev/b");
    EXPECT_TRUE(port.IsOpen());
    EXPECT_TRUE(port.Send("Z"));
    second.Receive("y");
    EXPECT_EQ(port.Peek(), "y");
    second.Lose();
    EXPECT_EQ(first.WrittenTo("/dev/a"), "N");
    EXPECT_EQ(second.WrittenTo("/dev/b"), "Z");
    EXPECT_EQ(first.Log, (std::vector<std::string>{"open /dev/a", "close /dev/a"}));
    EXPECT_EQ(second.Log, (std::vector<std::string>{"open /dev/b", "lost /dev/b"}));
    // One "bytes" for each Receive, on either port, then the "lost" from the second port.
    EXPECT_EQ(heard, (std::vector<std::string>{"bytes", "bytes", "lost"}));
}

// The Transceiver menu's switch: the port and its list follow it together, each to the one of
// the two it chose, whichever it started with.
TEST(SwitchablePort, ThePortAndItsListFollowTheSwitch) {
    for (const bool demoFirst : {false, true}) {
        SCOPED_TRACE(demoFirst ? "the demo first" : "the serial port first");
        auto serial = std::make_unique<FakeSerialPort>();
        auto demo = std::make_unique<FakeSerialPort>();
        FakeSerialPort& serialPort = *serial;
        FakeSerialPort& demoPort = *demo;
        SwitchablePort port(std::move(serial), std::move(demo), demoFirst);
        EXPECT_EQ(port.DemoInUse(), demoFirst);
        auto serialList = std::make_unique<FakePortList>();
        auto demoList = std::make_unique<FakePortList>();
        serialList->SetPorts({"COM3", "COM4"});
        serialList->NoteLines = {"serial note"};
        demoList->SetPorts({"Demo"});
        SwitchablePortList list(port, std::move(serialList), std::move(demoList));
        std::vector<std::string> heard;
        const PortListening listening =
            port.Listen({[&] { heard.push_back("bytes"); }, nullptr, nullptr});
        // Each pass starts on the side it was built with and then switches, so both switches are
        // run for both starting choices.
        for (const bool demoInUse : {demoFirst, !demoFirst}) {
            port.UseDemo(demoInUse);
            EXPECT_EQ(port.DemoInUse(), demoInUse);
            const auto entries = list.Read();
            ASSERT_EQ(entries.size(), demoInUse ? 1u : 2u);
            EXPECT_EQ(entries.front().PortName, demoInUse ? "Demo" : "COM3");
            EXPECT_EQ(list.Notes(entries), demoInUse ? std::vector<std::string>{}
                                                     : std::vector<std::string>{"serial note"});
            port.Open(entries.front().PortName);
            EXPECT_TRUE(port.Write("N"));
            port.Close();
        }
        EXPECT_EQ(serialPort.WrittenTo("COM3"), "N");
        EXPECT_EQ(demoPort.WrittenTo("Demo"), "N");
        // The one not in use is heard too.
        (demoFirst ? demoPort : serialPort).RaiseReceiveEvent();
        // Only the event raised just above is heard; the opens and writes of both passes added
        // nothing.
        EXPECT_EQ(heard, std::vector<std::string>{"bytes"});
    }
}

}  // namespace
}  // namespace pace::testing
