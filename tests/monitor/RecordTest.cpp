// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a session from the test window, and playing the recording back: the window on
// the real serial port records what the simulated transceiver on a pseudo-terminal sends; the
// file, read back, plays to the same shown values, silence included. The timer and the clock
// are stepped by hand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Fakes.h"
#include "FileRoom.h"
#include "Frames.h"
#include "MonitorOnSeams.h"
#include "PtyWindow.h"
#include "QtSerialPort.h"
#include "RecordFormat.h"
#include "RecordingSource.h"
#include "SessionRecording.h"
#include "SimTransceiver.h"
#include "TTMain.h"
#include "Telemetry.h"
#include "TestFiles.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;
using TTMain::TForm1;

// What the window showed, in order: the display after each frame applied, and each onset of a
// silence clearing.
class ShownSequence {
public:
    void Frame(const TForm1& form) { Items.push_back(Describe(form.Monitor().Display())); }
    void AfterTick(const TForm1& form) {
        const bool clearing = form.Monitor().SilenceClearings() > Clearings_;
        Clearings_ = form.Monitor().SilenceClearings();
        if (clearing && !InSilence_) Items.push_back("no signal");
        InSilence_ = InSilence_ || clearing;
    }
    void FrameArrived() { InSilence_ = false; }
    std::vector<std::string> Items;

private:
    static std::string Describe(const TelemetryDisplay& d) {
        const auto& f = d.Fields;
        return "PIN " + std::to_string(f.Pin) + " throttle " + std::to_string(f.Throttle) +
               " brake " + std::to_string(f.Brake) + (f.LaneChange ? " LC" : "") + " version '" +
               d.Version + "'";
    }
    long long Clearings_ = 0;
    bool InSilence_ = false;
};

const WallTime Wall{2026, 7, 1, 9, 30, 0, 0, 120};

class RecordOnPty : public MonitorOnPtyFixture {
protected:
    RecordOnPty()
        : File(std::make_unique<RecordFile>(
              Dir.filePath(QStringLiteral("session.csv")).toStdString())),
          Recorder(*File, Clock.AsFunction(), [] { return Wall; }) {
        Form->RecordTo(Recorder);
    }
    ~RecordOnPty() override { Form.reset(); }

    void AfterTick() override { Seen.AfterTick(*Form); }
    // Sends one frame 40 ms after the last event and waits until the window has applied it.
    void Send(const ByteString& content) {
        const auto before = Form->Monitor().FramesShown();
        Clock.Advance(40ms);
        Sim->SendFrame(content);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Monitor().FramesShown() > before; }));
        Seen.FrameArrived();
        Seen.Frame(*Form);
    }
    [[nodiscard]] std::string FileText() const {
        return TestFileText(Dir.filePath(QStringLiteral("session.csv")));
    }

    QTemporaryDir Dir;
    std::unique_ptr<RecordFile> File;
    TelemetryRecorder Recorder;
    ShownSequence Seen;
};

// Plays `source` into a window of its own, as the transceiver would after the poll: the
// window's ticks every 200 ms, each frame at its time. Returns what the window showed.
std::vector<std::string> PlayThroughWindow(TelemetrySource& source) {
    struct Player : MonitorOnSeams<> {
        void AfterTick() override { Seen.AfterTick(*Form); }
        ShownSequence Seen;
    } w;
    w.Ports.SetPorts({"demo"});
    auto& form = w.Make();
    w.LinkUpAndStart();  // the poll, on the third tick
    EXPECT_EQ(w.Port.WrittenTo("demo").substr(8), PollCommand(CarCodeFor(0)));
    // Time since the poll.
    std::chrono::milliseconds now{0};
    const auto tickAt = [&](std::chrono::milliseconds at) {
        w.Clock.Advance(at - now);
        now = at;
        w.Timer.Tick();
        w.AfterTick();
    };
    source.Restart(CarCodeFor(0));
    std::chrono::milliseconds nextTick{200};
    while (const auto frame = source.Next()) {
        for (; nextTick <= frame->At; nextTick += 200ms) tickAt(nextTick);
        w.Clock.Advance(frame->At - now);
        now = frame->At;
        w.Port.Receive(ReplyFrameOnWire(TelemetryFrameContent(frame->Fields)));
        w.Seen.FrameArrived();
        w.Seen.Frame(form);
    }
    // After the end the frames stop: No Signal follows.
    for (int i = 0; i < 45; ++i, nextTick += 200ms) tickAt(nextTick);
    EXPECT_TRUE(form.Monitor().Display().NoSignal);
    return w.Seen.Items;
}

TEST_F(RecordOnPty, RecordsEveryFrameAndEventAndReplaysToTheSameShownValues) {
    LinkUp();
    // Only the frames sent below: the device streams nothing of its own after the poll.
    Sim->SetMode(SimTransceiver::Mode::Silent);
    Form->ID->setCurrentIndex(6);  // car 7
    Form->Start->click();
    Tick();  // the poll: the recording's start
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sim->PolledCarCode() == 0x22; }));

    // Every field varies, escaped bytes and PIN bytes above 99 among them.
    const std::vector<ByteString> before = {
        Bytes({1, 2, 34, 12, 0x80, 0, 0, 7, 12, 7}),
        Bytes({9, 9, 0, 0, 0, 255, 1, 0, 0, 0}),
        Bytes({0x0D, 0x21, 99, 99, 255, 0x0D, 0xFF, 0x21, 255, 255}),
        Bytes({1, 2, 200, 150, 0x21, 0x21, 0, 7, 1, 1}),
    };
    const std::vector<ByteString> after = {Bytes({1, 2, 5, 0, 17, 18, 1, 7, 19, 100})};
    for (const auto& content : before) Send(content);
    for (int i = 0; i < 45; ++i) Tick();  // a silence: cleared on the 40th tick, and again after
    ASSERT_GT(Form->Monitor().SilenceClearings(), 1);
    for (const auto& content : after) Send(content);
    Clock.Advance(100ms);
    Form->Start->click();  // Close
    EXPECT_TRUE(Dialogs.Boxes.empty());

    const std::string text = FileText();
    ASSERT_EQ(text.substr(0, RecordHeader.size() + 2), std::string(RecordHeader) + "\r\n");
    std::vector<RecordRow> rows;
    {
        std::istringstream in(text);
        RecordingReader reader(in);
        while (auto row = reader.Next()) rows.push_back(std::move(*row));
    }
    std::vector<ByteString> sent = before;
    sent.insert(sent.end(), after.begin(), after.end());
    ASSERT_EQ(rows.size(), sent.size() + 3);
    EXPECT_EQ(rows.front().Event, RecordEvent::Start);
    EXPECT_EQ(rows[1 + before.size()].Event, RecordEvent::NoSignal);
    EXPECT_EQ(rows.back().Event, RecordEvent::Stop);
    std::size_t next = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 2));
        EXPECT_EQ(rows[i].Car, 7);
        EXPECT_EQ(rows[i].Clock, "2026-07-01T09:30:00.000+02:00");
        if (i > 0) {
            EXPECT_GT(rows[i].Time, rows[i - 1].Time) << "time rises";
        }
        if (!rows[i].Frame) continue;
        const auto expected = DecodeTelemetry(sent[next++]);
        ASSERT_TRUE(expected);
        EXPECT_EQ(rows[i].Frame->Pin, expected->Pin);
        EXPECT_EQ(rows[i].Frame->Throttle, expected->Throttle);
        EXPECT_EQ(rows[i].Frame->Brake, expected->Brake);
        EXPECT_EQ(rows[i].Frame->LaneChange, expected->LaneChange);
        EXPECT_EQ(rows[i].Frame->Version, expected->Version);
        EXPECT_EQ(BatteryVolts(rows[i].Frame->BatteryByte), BatteryVolts(expected->BatteryByte));
    }
    EXPECT_EQ(next, sent.size());
    EXPECT_EQ(rows[1].Time, 40ms);
    EXPECT_EQ(rows.back().Time - rows[rows.size() - 2].Time, 100ms);

    EXPECT_EQ(Seen.Items.size(), sent.size() + 1);  // the frames and one silence
    // Played back: the same, and then the silence after the recording's end.
    RecordingSource source(std::make_unique<std::istringstream>(text));
    auto expected = Seen.Items;
    expected.push_back("no signal");
    EXPECT_EQ(PlayThroughWindow(source), expected);
}

// A recorder whose output fails from the write numbered FailAt (from 1) on, as a full disk does.
class FailingOutput : public RecordOutput {
public:
    void Append(std::string_view text) override {
        if (++Writes >= FailAt) throw std::runtime_error("No space left on device");
        Text += text;
    }
    int Writes = 0;
    int FailAt = 1000;
    std::string Text;
};

// The test window on the seams, linked up and started, recording into an output that can be
// made to fail.
struct RecordingOnSeams : MonitorOnSeams<> {
    RecordingOnSeams() {
        Ports.SetPorts({"sim"});
        Make();
        Form->RecordTo(Recorder);
        LinkUpAndStart();
    }
    FailingOutput Output;
    TelemetryRecorder Recorder{Output, Clock.AsFunction(), [] { return Wall; }};
};

TEST(RecordingWindow, AFailedWriteShowsOneBoxAndTheMonitoringGoesOn) {
    RecordingOnSeams w;
    auto& form = *w.Form;
    FailingOutput& output = w.Output;
    output.FailAt = output.Writes + 2;  // the second frame fails
    for (int throttle = 1; throttle <= 4; ++throttle) {
        w.Port.Receive(ReplyFrameOnWire(TelemetryContent(1, throttle, 0, 0, 1)));
        // The box is not shown inside the receive handler, but right after it.
        EXPECT_EQ(w.Dialogs.Boxes.size(), throttle <= 2 ? 0u : 1u) << throttle;
        QCoreApplication::processEvents();
    }
    form.RefreshDisplay();
    EXPECT_EQ(form.Monitor().FramesShown(), 4);
    EXPECT_EQ(form.Monitor().Display().Fields.Throttle, 4);
    for (int i = 0; i < 45; ++i) w.Timer.Tick();
    form.Start->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(w.Dialogs.Boxes[0].Kind, "error");
    EXPECT_EQ(w.Dialogs.Boxes[0].Text, "No space left on device.");
    EXPECT_TRUE(w.Recorder.Failed());
    // Header, start and the first frame only.
    EXPECT_EQ(std::count(output.Text.begin(), output.Text.end(), '\n'), 3);
}

TEST(RecordingWindow, TheLossOfTheTransceiverAndClosingTheWindowAreRecorded) {
    RecordingOnSeams w;
    auto& form = w.Form;
    FailingOutput& output = w.Output;
    w.Clock.Advance(1s);
    w.Port.Lose();
    w.Clock.Advance(1s);
    w.LinkUpAndStart();  // the poll, three ticks of 200 ms later
    w.Clock.Advance(1s);
    form->FormClose();
    EXPECT_EQ(output.Text, std::string(RecordHeader) +
                               "\r\n"
                               "0.000,2026-07-01T09:30:00.000+02:00,1,,,,,,,start\r\n"
                               "1.000,2026-07-01T09:30:00.000+02:00,1,,,,,,,lost\r\n"
                               "2.600,2026-07-01T09:30:00.000+02:00,1,,,,,,,start\r\n"
                               "3.600,2026-07-01T09:30:00.000+02:00,1,,,,,,,stop\r\n");
}

TEST(RecordingWindow, TheStopRowIsTheLastRowOfARun) {
    RecordingOnSeams w;
    auto& form = *w.Form;
    FailingOutput& output = w.Output;
    w.Port.Receive(ReplyFrameOnWire(TelemetryContent(1, 10, 0, 0, 1)));
    w.Clock.Advance(1s);
    form.Start->click();
    // The port stays open until the next probe tick: the transceiver streams on meanwhile.
    // The window shows those frames, but the run has ended.
    for (int throttle = 11; throttle <= 18; ++throttle) {
        w.Clock.Advance(20ms);
        w.Port.Receive(ReplyFrameOnWire(TelemetryContent(1, throttle, 0, 0, 1)));
    }
    form.RefreshDisplay();
    EXPECT_EQ(form.Throttle->value(), 18);
    EXPECT_EQ(output.Text, std::string(RecordHeader) +
                               "\r\n"
                               "0.000,2026-07-01T09:30:00.000+02:00,1,,,,,,,start\r\n"
                               "0.000,2026-07-01T09:30:00.000+02:00,1,1,10,0,0,1,30.00,\r\n"
                               "1.000,2026-07-01T09:30:00.000+02:00,1,,,,,,,stop\r\n");
}

TEST(RecordFile, AFileThatHoldsSomethingKeepsItUntilTheFirstStart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.csv"));
    const std::string old = "a much longer text than the recording will be\n";
    ASSERT_TRUE(WriteTestFile(path, old));
    // Started and ended without a start of the monitoring: the file is as it was.
    { SessionRecording recording(path); }
    EXPECT_EQ(TestFileText(path), old);
    {
        SessionRecording recording(path);
        EXPECT_EQ(TestFileText(path), old);
        recording.Recorder().Started(28);
        const std::string text = TestFileText(path);
        EXPECT_EQ(text.substr(0, RecordHeader.size() + 2), std::string(RecordHeader) + "\r\n");
        EXPECT_NE(text.find(",1,,,,,,,start\r\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("longer"), std::string::npos) << text;
    }
    // A new file has its header at once.
    const QString fresh = dir.filePath(QStringLiteral("new.csv"));
    { SessionRecording recording(fresh); }
    EXPECT_EQ(TestFileText(fresh), std::string(RecordHeader) + "\r\n");
}

TEST(RecordFile, AFileThatCannotBeWrittenSaysWhyWithoutWaiting) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const struct {
        QString Path;
        std::string Message;
    } cases[] = {
        {dir.filePath(QStringLiteral("no-such-folder/x.csv")), "cannot create the recording '"},
        {QStringLiteral("/dev/full"), "cannot create the recording '/dev/full': No space left"},
        {dir.path(),
         "cannot create the recording '" + dir.path().toStdString() + "': Is a directory"},
        // Nobody reads the pipe: refused at once rather than waited on.
        {fifo, "cannot create the recording '" + fifo.toStdString() +
                   "': it is a pipe that no program reads"},
    };
    for (const auto& c : cases) {
        try {
            SessionRecording recording(c.Path);
            ADD_FAILURE() << "made " << c.Path.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

TEST(RecordFile, ASecondRecordingIntoAFileBeingRecordedIsRefusedAndTheFirstGoesOn) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("session.csv")).toStdString();
    auto first = std::make_unique<RecordFile>(path);
    first->Append("header\r\n");
    try {
        RecordFile second(path);
        ADD_FAILURE() << "a second recording was made";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot create the recording '" + path +
                                             "': another program is recording into it");
    }
    first->Append("row\r\n");
    EXPECT_EQ(TestFileText(QString::fromStdString(path)), "header\r\nrow\r\n");
    // Once the first has ended, the file can be recorded again.
    first.reset();
    EXPECT_NO_THROW(RecordFile again(path));
}

// A recording refused because the disk is full leaves no empty file behind.
TEST(RecordFile, ARecordingRefusedForAFullDiskLeavesNoFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("session.csv")).toStdString();
    // No room for a byte.
    const std::string said = pace::testing::SaidWithFileRoom(0, [&]() -> std::string {
        try {
            RecordFile file(path);
            file.Append("header\r\n");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "written";
    });
    EXPECT_EQ(said, "cannot create the recording '" + path + "': File too large");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

// The recorder stops where the reader stops reading: at the most rows or bytes a recording may
// hold, saying so, with every row before kept.
TEST(RecordFile, StopsAtTheMostARecordingMayHoldAndSaysSo) {
    QTemporaryDir dir;
    const std::string header = "header\r\n";
    const std::string row = "0.040,c,1,1234,128,0,1,12,38.57,\r\n";
    const std::string path = dir.filePath(QStringLiteral("rows.csv")).toStdString();
    {
        RecordFile file(path, {3, std::int64_t{1} << 20});
        file.Append(header);
        for (int i = 0; i < 3; ++i) file.Append(row);
        try {
            file.Append(row);
            ADD_FAILURE() << "a fourth row taken";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "the recording to '" + path +
                                                 "' has stopped: it holds 3 rows, the most a "
                                                 "recording may hold");
        }
    }
    EXPECT_EQ(TestFileText(QString::fromStdString(path)), header + row + row + row);
    // A row that would pass the bytes is not written either.
    const std::string small = dir.filePath(QStringLiteral("bytes.csv")).toStdString();
    {
        const auto bytes = static_cast<std::int64_t>(header.size() + 2 * row.size());
        RecordFile file(small, {100, bytes});
        file.Append(header);
        file.Append(row);
        file.Append(row);
        EXPECT_THROW(file.Append(row), std::runtime_error);
    }
    EXPECT_EQ(TestFileText(QString::fromStdString(small)), header + row + row);
}

// A disk that fills up in the middle of a row: the system takes part of the row, then refuses
// the rest. The reason is the system's, not "Unknown error". The room left is made small by the
// limit on a file's size, in a child process (the limit is the process's).
TEST(RecordFile, ARowCutByAFullDiskSaysTheSystemsReason) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("session.csv")).toStdString();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        std::string said = "written";
        try {
            RecordFile file(path);
            file.Append("header\r\n");
            const rlimit room{12, 12};  // the header and 4 bytes of the row
            ::setrlimit(RLIMIT_FSIZE, &room);
            file.Append("0.040,c,1,1234,128,0,1,12,38.57,\r\n");
        } catch (const std::exception& e) {
            said = e.what();
        }
        (void)!::write(fds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(said, "the recording to '" + path + "' has stopped: File too large");
    EXPECT_EQ(TestFileText(QString::fromStdString(path)), "header\r\n0.04");
}

}  // namespace
}  // namespace pace::testing
