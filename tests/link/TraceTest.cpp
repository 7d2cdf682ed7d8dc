// SPDX-License-Identifier: GPL-3.0-or-later
// The link's trace: every byte string written and every reply frame read, once each, in order
// and with its direction, and the steps of the search, through the tracing port and port list
// that both programs use.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Discovery.h"
#include "LinkFakes.h"
#include "LinkTrace.h"
#include "SimTransceiver.h"
#include "TracingPort.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// The fake port, with a Send of its own, so that a decorator that sent through Write shows.
class SendingPort : public FakeSerialPort {
public:
    // Logs the call before passing the bytes to the fake's own Write, so "send N" in Log shows
    // that the tracing port handed the hello to the wrapped port's Send and did not reroute it
    // through Write.
    bool Send(const ByteString& bytes) override {
        Log.push_back("send " + bytes);
        return FakeSerialPort::Write(bytes);
    }
};

// Gives a test a trace that writes into an in-memory buffer, timed by a fake clock that starts at
// 0 ms, so every line the trace writes can be read back and compared whole.
struct Traced {
    Traced() {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        // The raw pointer is taken before the buffer moves into the LinkTrace, which owns it from
        // then on; File is valid only while Trace lives.
        File = buffer.get();
        Trace = std::make_unique<LinkTrace>(std::move(buffer), Clock.AsFunction());
    }
    // Reads the buffer as Latin-1 and splits it at newlines, skipping empty pieces, so the newline
    // after the last line adds no empty entry.
    [[nodiscard]] std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : QString::fromLatin1(File->data()).split('\n', Qt::SkipEmptyParts))
            lines.push_back(line.toStdString());
        return lines;
    }
    FakeClock Clock;
    QBuffer* File = nullptr;
    std::unique_ptr<LinkTrace> Trace;
};

// Writes to /dev/full fail with "no space left", yet three steps are traced and only one failure
// is expected: the trace reports its stop once, naming the file and the system's reason, and stays
// quiet afterwards.
TEST(LinkTrace, AFileThatCannotBeWrittenIsReportedOnceWithTheSystemsReason) {
    auto file = std::make_unique<QFile>(QStringLiteral("/dev/full"));
    // Unbuffered makes the first traced line reach the device at once, so the failure shows then
    // rather than at a later flush.
    ASSERT_TRUE(file->open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    FakeClock clock;
    LinkTrace trace(std::move(file), clock.AsFunction());
    std::vector<std::string> failures;
    trace.OnFailed = [&](const std::string& why) { failures.push_back(why); };
    trace.Step("port", "opened");
    trace.Written("port", ByteString("N"));
    trace.Step("port", "closed");
    EXPECT_EQ(failures, std::vector<std::string>{
                            "the trace to '/dev/full' has stopped: No space left on device"});
}

TEST(LinkTrace, TheTracedPortListPassesOnTheSystemsNotes) {
    Traced t;
    FakePortList fakeList;
    fakeList.SetPorts({"ttyACM0"});
    fakeList.NoteLines = {"ModemManager runs"};
    // The fake list is copied into the owned pointer, so fakeList keeps its NoteLines to compare
    // with what the traced list passes on.
    TracingPortList list(std::make_unique<FakePortList>(fakeList), *t.Trace);
    EXPECT_EQ(list.Notes(list.Read()), fakeList.NoteLines);
}

TEST(LinkTrace, EveryWriteAndFrameReadAppearsOnceInOrderWithTheSearchSteps) {
    Traced t;
    SendingPort fake;
    TracingPort port(fake, *t.Trace);
    FakePortList fakeList;
    fakeList.SetPorts({"ttyS0", "ttyUSB0"});
    fakeList.Entries[0].PortName = "/dev/ttyS0";
    fakeList.Entries[1].PortName = "/dev/ttyUSB0";
    // The first port refuses with a permission fault, so the search traces the refusal and tries
    // the second port on the next timer tick.
    fake.RefusingDevices["/dev/ttyS0"] = PortFault::Permission;
    TracingPortList list(std::make_unique<FakePortList>(fakeList), *t.Trace);
    FakeTickTimer timer;
    std::vector<ByteString> frames;
    DiscoveryHooks hooks;
    hooks.Frame = [&](const ByteString& f) { frames.push_back(f); };
    Discovery discovery(
        port, list, timer, t.Clock.AsFunction(),
        {MonitorLinkUpLastByte, ScanTimerStart::RestartPeriod, ReceiveRule::ReturnAfterHello},
        hooks);
    const auto receive = [&](const ByteString& wire) { fake.Receive(wire); };

    // The timeline behind the expected times: the scan lists the ports at 0 ms, each Timer1Find
    // 200 ms apart tries the next port, the hello reply comes 3 ms after the hello byte (403 ms),
    // and link-up at 600 ms writes its bytes.
    discovery.Scan();
    t.Clock.Advance(200ms);
    discovery.Timer1Find();  // ttyS0: refused
    t.Clock.Advance(200ms);
    discovery.Timer1Find();  // ttyUSB0: opened, hello byte
    t.Clock.Advance(3ms);
    receive(ReplyFrameOnWire(HelloReply));
    t.Clock.Advance(197ms);
    discovery.Timer1Find();  // link-up
    t.Clock.Advance(200ms);
    // A write made straight through the tracing port after link-up; 0x22 is a double quote, so the
    // text column shows C".
    ASSERT_TRUE(port.Write(ByteString("C\x22")));
    // A frame with escaped bytes, split across two events with the escape byte at the end of
    // the first; then two frames in one event.
    const ByteString first =
        ReplyFrameOnWire(ByteString("\x01\x02\x0D\x21\x05\x06\x00\x07\x08\x09", 10));
    t.Clock.Advance(40ms);
    // The first five wire bytes end on an escape byte, so the port must hold the unfinished frame
    // and trace it once, whole, when the rest arrives, as the single read line at 840 ms.
    receive(first.substr(0, 5));
    receive(first.substr(5));
    t.Clock.Advance(40ms);
    // Two whole frames in one event give two read lines with the same time, 880 ms.
    receive(ReplyFrameOnWire(ByteString("0123456789")) +
            ReplyFrameOnWire(ByteString("abcdefghij")));
    // Bytes of a frame that has not ended when the device vanishes.
    receive(ByteString("xy"));
    t.Clock.Advance(1ms);
    fake.Lose();

    EXPECT_EQ(frames.size(), 3u);
    const std::vector<std::string> expected = {
        "       0 ms  -  ports listed: /dev/ttyS0 /dev/ttyUSB0",
        "     200 ms  /dev/ttyS0  open refused (permission denied): cannot open /dev/ttyS0",
        "     400 ms  /dev/ttyUSB0  opened",
        "     400 ms  /dev/ttyUSB0  write 4E  \"N\"",
        "     403 ms  /dev/ttyUSB0  read  49 57 52 58 0D  \"IWRX.\"  hello reply",
        "     403 ms  /dev/ttyUSB0  hello answered",
        "     600 ms  /dev/ttyUSB0  write 5A 53 00 45 00 50 0A  \"ZS.E.P.\"",
        "     600 ms  /dev/ttyUSB0  linked",
        "     800 ms  /dev/ttyUSB0  write 43 22  \"C\"\"",
        "     840 ms  /dev/ttyUSB0  read  01 02 21 F2 21 DE 05 06 00 07 08 09 0D  "
        "\"..!.!........\"",
        "     880 ms  /dev/ttyUSB0  read  30 31 32 33 34 35 36 37 38 39 0D  \"0123456789.\"",
        "     880 ms  /dev/ttyUSB0  read  61 62 63 64 65 66 67 68 69 6A 0D  \"abcdefghij.\"",
        "     881 ms  /dev/ttyUSB0  read  78 79  \"xy\"  (unended frame dropped: the port was "
        "lost)",
        "     881 ms  /dev/ttyUSB0  lost",
        "     881 ms  -  ports listed: /dev/ttyS0 /dev/ttyUSB0",
    };
    // Comparing the whole trace proves each write and read appears once and in order; a write
    // traced both by Send and by Write would add a second "write 4E" line.
    EXPECT_EQ(t.Lines(), expected);
    // The hello byte went out through the port's own Send, unchanged.
    EXPECT_NE(std::find(fake.Log.begin(), fake.Log.end(), "send N"), fake.Log.end());
}

TEST(LinkTrace, WriteFailuresTimeOutsAndClosingAreTraced) {
    Traced t;
    FakeSerialPort fake;
    TracingPort port(fake, *t.Trace);
    // With no port open, Write returns false, and the trace shows the bytes, then why they were
    // not written.
    EXPECT_FALSE(port.Write(ByteString("Z")));  // no port open
    port.Open("/dev/a");
    // A write that times out returns false and is traced as not complete, after the bytes it
    // tried.
    fake.WriteTimesOut = true;
    EXPECT_FALSE(port.Write(ByteString("D")));
    fake.WriteTimesOut = false;
    fake.FailWrite = true;
    // A failing write or discard throws PortError, and the failure is traced with the error's text
    // before the exception passes on.
    EXPECT_THROW((void)port.Write(ByteString("E")), PortError);
    fake.FailWrite = false;
    fake.FailDiscard = true;
    EXPECT_THROW(port.DiscardQueues(), PortError);
    fake.Receive(ByteString("ab"));
    EXPECT_EQ(port.Read(), "ab");
    // Bytes held without an end byte are traced at closing with a note; the second Close adds no
    // line.
    port.Close();
    port.Close();  // closed already: nothing more
    fake.ThrowingDevices.insert("/dev/b");
    // An open that throws a logic_error is traced as "open failed" with its message, and the
    // exception still reaches the caller.
    EXPECT_THROW(port.Open("/dev/b"), std::logic_error);
    const std::vector<std::string> expected = {
        "       0 ms  -  write 5A  \"Z\"",
        "       0 ms  -  not written: no port is open",
        "       0 ms  /dev/a  opened",
        "       0 ms  /dev/a  write 44  \"D\"",
        "       0 ms  /dev/a  write not complete within its time",
        "       0 ms  /dev/a  write 45  \"E\"",
        "       0 ms  /dev/a  write failed: write failed",
        "       0 ms  /dev/a  discarding the queues failed: discard failed",
        "       0 ms  /dev/a  read  61 62  \"ab\"  (unended frame dropped at closing)",
        "       0 ms  /dev/a  closed",
        "       0 ms  /dev/b  open failed: broken /dev/b",
    };
    EXPECT_EQ(t.Lines(), expected);
}

// The hello is traced as written only once the system has it; otherwise the trace says why
// not.
TEST(LinkTrace, ASentByteIsTracedAsWrittenOnlyOnceTheSystemHasIt) {
    Traced t;
    FakeSerialPort fake;
    TracingPort port(fake, *t.Trace);
    EXPECT_FALSE(port.Send(ByteString("N")));  // no port is open
    port.Open("/dev/a");
    // With one byte left unwritten, Send still returns true, but the trace says "queued" and why
    // instead of "write".
    fake.Unwritten = 1;  // the device does not take it yet
    EXPECT_TRUE(port.Send(ByteString("N")));
    fake.Unwritten = 0;
    EXPECT_TRUE(port.Send(ByteString("N")));
    fake.FailWrite = true;
    // A failing Send traces "not written" with the error's text and rethrows.
    EXPECT_THROW((void)port.Send(ByteString("N")), PortError);
    const std::vector<std::string> expected = {
        "       0 ms  -  not written: 4E  \"N\": no port is open",
        "       0 ms  /dev/a  opened",
        "       0 ms  /dev/a  queued: 4E  \"N\": the device has not taken it yet",
        "       0 ms  /dev/a  write 4E  \"N\"",
        "       0 ms  /dev/a  not written: 4E  \"N\": write failed",
    };
    EXPECT_EQ(t.Lines(), expected);
}

// Opens that the system finishes in the background: each end reaches the tracing port's
// listener as it came, and the trace tells what became of each.
TEST(LinkTrace, OpensLeftToTheBackgroundAreTracedAndTheirEndsPassedOn) {
    Traced t;
    FakeSerialPort fake;
    TracingPort port(fake, *t.Trace);
    std::vector<std::string> ends;
    // The listener gets each late end as it came: an empty optional becomes "open", an error its
    // text.
    const auto listening = port.Listen({.OnOpened = [&](const std::optional<PortError>& failure) {
        ends.push_back(failure ? failure->what() : "open");
    }});
    fake.PendingDevices = {"/dev/a", "/dev/b", "/dev/c"};
    // Each open of a pending device throws PortOpenPending and is traced as not finished;
    // FinishLateOpen then completes the open in progress, with success or the error given.
    EXPECT_THROW(port.Open("/dev/a"), PortOpenPending);
    t.Clock.Advance(150ms);
    ASSERT_TRUE(fake.FinishLateOpen());
    EXPECT_TRUE(port.IsOpen());
    port.Close();
    EXPECT_THROW(port.Open("/dev/b"), PortOpenPending);
    // A late failure with the permission fault is traced in the same words as an open refused at
    // once.
    ASSERT_TRUE(fake.FinishLateOpen(PortError("denied", PortFault::Permission)));
    EXPECT_THROW(port.Open("/dev/c"), PortOpenPending);
    port.Close();
    // /dev/c was given up by the Close, so finishing it returns false, the listener hears nothing
    // of it, and the trace says it is closed unwritten once the system is done.
    EXPECT_FALSE(fake.FinishLateOpen());
    EXPECT_EQ(ends, (std::vector<std::string>{"open", "denied"}));
    const std::vector<std::string> expected = {
        "       0 ms  /dev/a  open not finished: still opening /dev/a",
        "     150 ms  /dev/a  opened late",
        "     150 ms  /dev/a  closed",
        "     150 ms  /dev/b  open not finished: still opening /dev/b",
        "     150 ms  /dev/b  open refused (permission denied): denied",
        "     150 ms  /dev/c  open not finished: still opening /dev/c",
        "     150 ms  /dev/c  open given up: closed unwritten once the system is done",
    };
    EXPECT_EQ(t.Lines(), expected);
}

// One fault and the exact line it must leave in the trace; Name becomes the instantiated test's
// name.
struct RefusalCase {
    const char* Name;
    PortFault Fault;
    std::string Line;
};

class TracedRefusal : public ::testing::TestWithParam<RefusalCase> {};

// The fault in the words of the port report and the windows' hint, then the system's text.
TEST_P(TracedRefusal, NamesTheFaultAsThePortReportDoes) {
    const auto& c = GetParam();
    // Both the blocking Open and StartOpen must throw PortError and leave the same single line for
    // the same fault.
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started);
        Traced t;
        FakeSerialPort fake;
        fake.RefusingDevices = {{"/dev/a", c.Fault}};
        TracingPort port(fake, *t.Trace);
        if (started)
            EXPECT_THROW(port.StartOpen("/dev/a"), PortError);
        else
            EXPECT_THROW(port.Open("/dev/a"), PortError);
        EXPECT_EQ(t.Lines(), std::vector<std::string>{"       0 ms  /dev/a  " + c.Line});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TracedRefusal,
    ::testing::Values(RefusalCase{"Permission", PortFault::Permission,
                                  "open refused (permission denied): cannot open /dev/a"},
                      RefusalCase{"Busy", PortFault::Busy,
                                  "open refused (in use by another program): cannot open /dev/a"},
                      RefusalCase{"Missing", PortFault::Missing,
                                  "open refused (no such device): cannot open /dev/a"},
                      RefusalCase{"Other", PortFault::Other, "open refused: cannot open /dev/a"}),
    [](const auto& info) { return info.param.Name; });

TEST(LinkTrace, AFrameWithoutAnEndIsTracedInPiecesOfBoundedSize) {
    Traced t;
    FakeSerialPort fake;
    TracingPort port(fake, *t.Trace);
    port.Open("/dev/a");
    // Twice the pending limit plus 5 bytes, none of them an end byte: the trace writes a piece
    // each time the limit fills, so two pieces, with 5 bytes left waiting.
    fake.Receive(ByteString(TracingPort::MaxPendingBytes * 2 + 5, 'x'));
    // In pieces of any size.
    std::size_t read = port.Read(7).size();
    read += port.Read().size();
    EXPECT_EQ(read, TracingPort::MaxPendingBytes * 2 + 5);
    const auto lines = t.Lines();
    ASSERT_EQ(lines.size(), 3u);  // opened, and two full pieces; the rest waits for its end
    EXPECT_NE(lines[1].find("(no end byte yet)"), std::string::npos);
    EXPECT_NE(lines[2].find("(no end byte yet)"), std::string::npos);
}

// Captures the messages of the "pace.link" category while it lives.
class CategoryCapture {
public:
    CategoryCapture() {
        // Current is one static, so only one capture can run at a time; it lets the static handler
        // reach this object.
        Current = this;
        Previous_ = qInstallMessageHandler(&Handle);
    }
    ~CategoryCapture() {
        qInstallMessageHandler(Previous_);
        Current = nullptr;
        // Clearing the rules turns off a rule a test set, such as pace.link.debug below, so the
        // category is off again for later tests.
        QLoggingCategory::setFilterRules({});
    }
    CategoryCapture(const CategoryCapture&) = delete;
    CategoryCapture& operator=(const CategoryCapture&) = delete;
    std::vector<std::string> Lines;

private:
    // Keeps only the pace.link category's messages; every other message is dropped, not passed to
    // the previous handler.
    static void Handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (Current && QString::fromLatin1(context.category) == QLatin1String("pace.link"))
            Current->Lines.push_back(message.toStdString());
    }
    static inline CategoryCapture* Current = nullptr;
    QtMessageHandler Previous_ = nullptr;
};

TEST(LinkTrace, IsOffUnlessAFileOrTheLoggingRulesAskForIt) {
    CategoryCapture capture;
    FakeClock clock;
    // With no file the trace is off, yet writes still reach the port and nothing is logged.
    LinkTrace trace(nullptr, clock.AsFunction());
    FakeSerialPort fake;
    TracingPort port(fake, trace);
    EXPECT_FALSE(trace.On());
    port.Open("/dev/a");
    EXPECT_TRUE(port.Write(ByteString("N")));
    EXPECT_TRUE(capture.Lines.empty());
    EXPECT_EQ(fake.WrittenTo("/dev/a"), ByteString("N"));

    // Turning on the category's debug output turns the trace on at once, with the same LinkTrace;
    // its lines then go to the category, with 0x1C shown as '.' in the text column.
    QLoggingCategory::setFilterRules(QStringLiteral("pace.link.debug=true"));
    EXPECT_TRUE(trace.On());
    EXPECT_TRUE(port.Write(ByteString("C\x1C")));
    EXPECT_EQ(capture.Lines, std::vector<std::string>{"       0 ms  /dev/a  write 43 1C  \"C.\""});
}

}  // namespace
}  // namespace pace::testing
