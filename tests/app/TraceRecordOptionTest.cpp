// SPDX-License-Identifier: GPL-3.0-or-later
// --trace, --record and --replay, run as a user runs the programs: the trace of a search
// against the simulated transceiver, and the files that refuse the start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "FrameCodec.h"
#include "ProgramRun.h"
#include "SimTransceiver.h"
#include "TestFiles.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// Where each text is found in `text`, in the order given; fails naming the first one missing.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& parts) {
    // The search starts at 0 and then moves to just past each match, so a part that appears only
    // before the end of the previous match counts as missing. For text "ab ab", the parts
    // {"b","a"} match at 1 and then at 3 and succeed, while {"b","b","b"} match at 1 and 4 and
    // then fail on the third.
    std::size_t at = 0;
    for (const auto& part : parts) {
        const auto found = text.find(part, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "'" << part << "' missing (in order) in:\n"
                                                 << text;
        // Moving past the whole match keeps two parts from being matched in the same characters.
        // An empty part matches where the search stands and never fails.
        at = found + part.size();
    }
    return ::testing::AssertionSuccess();
}

// Runs both programs three ways each: a trace named by --trace, a trace to standard error with
// "-", and no option but the Qt logging rule for the pace.link debug category. In every run the
// test waits for the link and checks the search lines in order.
TEST(TraceOption, TracesTheSearchAndEveryByteAsItHappens) {
    const struct {
        const char* Program;
        const char* LinkUpHex;
    } programs[] = {{PACE_PACECFG, "5A 53 00 45 00 50 08"}, {PACE_PACEMON, "5A 53 00 45 00 50 0A"}};
    for (const auto& program : programs) {
        for (const char* how : {"file", "-", "rules"}) {
            SCOPED_TRACE(std::string(program.Program) + " " + how);
            // A fresh simulated transceiver and temporary folder per run, so no run can match
            // lines left by an earlier one.
            SimTransceiver sim;
            QTemporaryDir dir;
            const QString traceFile = dir.filePath(QStringLiteral("trace.txt"));
            QStringList args{QStringLiteral("--port"), QString::fromStdString(sim.SlavePath())};
            auto env = Offscreen();
            // The "rules" case passes no --trace, so its trace can only come from the logging
            // rule, written to standard error.
            if (std::string(how) == "file")
                args << QStringLiteral("--trace") << traceFile;
            else if (std::string(how) == "-")
                args << QStringLiteral("--trace") << QStringLiteral("-");
            else
                env.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("pace.link.debug=true"));
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(QString::fromLatin1(program.Program), args);
            ASSERT_TRUE(process.waitForStarted(10000));
            // Each expected port line has the port path between two spaces on each side, so a
            // longer path that merely contains this one does not match.
            const std::string port = "  " + sim.SlavePath() + "  ";
            // The trace so far, as the running program has written it.
            std::string stderrText;
            // Standard error is appended on every call because readAllStandardError empties what
            // Qt has buffered. In the file case the file is read anew each time, and standard
            // error is still drained.
            const auto traced = [&] {
                stderrText += process.readAllStandardError().toStdString();
                return std::string(how) == "file" ? TestFileText(traceFile) : stderrText;
            };
            // qWaitFor polls while processing events for up to 30 seconds and reports whether the
            // lambda became true. The event processing is what lets QProcess collect the output.
            const bool linked = QTest::qWaitFor(
                [&] { return traced().find(port + "linked\n") != std::string::npos; }, 30'000);
            // Killed, as by a crash: what was traced is there all the same.
            process.kill();
            // The final traced() after the kill picks up what arrived between the last poll and
            // the kill.
            process.waitForFinished(10000);
            const std::string text = traced();
            // Linking is asserted only after the kill, so a failing run does not leave the program
            // running. The whole trace is printed on failure.
            ASSERT_TRUE(linked) << text;
            // The leading "ms  -  " ties the first line to a time-stamped entry. The hello write
            // and its reply must come between opening the port and the link-up write.
            EXPECT_TRUE(InOrder(text, {"ms  -  ports listed: " + sim.SlavePath(), port + "opened\n",
                                       port + "write 4E  \"N\"\n",
                                       port + "read  49 57 52 58 0D  \"IWRX.\"  hello reply\n",
                                       port + "hello answered\n",
                                       port + "write " + program.LinkUpHex, port + "linked\n"}));
            // Only under the logging rule is the category prefix "pace.link: " checked. The option
            // cases are not checked for its absence.
            if (std::string(how) == "rules") {
                EXPECT_NE(text.find("pace.link: "), std::string::npos);
            }
        }
    }
}

// With neither --trace nor the logging rule, standard error must carry no trace line. "hello
// answered" serves as the sample.
TEST(TraceOption, IsOffWithoutTheOptionOrTheRules) {
    SimTransceiver sim;
    QProcess process;
    process.setProcessEnvironment(Offscreen());
    process.start(QString::fromLatin1(PACE_PACEMON),
                  {QStringLiteral("--port"), QString::fromStdString(sim.SlavePath())});
    ASSERT_TRUE(process.waitForStarted(10000));
    // With no trace to read, the link is judged by the simulator having received a link-up.
    const bool linked = QTest::qWaitFor([&] { return !sim.LinkUps().empty(); }, 30'000);
    process.kill();
    process.waitForFinished(10000);
    ASSERT_TRUE(linked);
    // Nothing drained standard error before the kill, so this one read holds everything the
    // program wrote.
    EXPECT_EQ(process.readAllStandardError().toStdString().find("hello answered"),
              std::string::npos);
}

// Every case must end with status 2 and exactly one message line. The text after the last colon is
// the system's error text for the failed open.
TEST(RecordingOptions, AFileThatCannotBeHadRefusesTheStartWithStatus2) {
    QTemporaryDir dir;
    // The folder does not exist, so creating x.csv in it fails with "No such file or directory".
    const QString missingFolder = dir.filePath(QStringLiteral("no-such-folder/x.csv"));
    const QString notARecording = dir.filePath(QStringLiteral("other.csv"));
    ASSERT_TRUE(WriteTestFile(notARecording,
                              "time_s,clock,car,pin,throttle,brake,lane_change,version,battery_v,"
                              "event\r\n"
                              "0.000,c,1,,,,,,,start\r\n"
                              "0.100,c,1,,,,,,,begin\r\n"));
    const std::string missing = missingFolder.toStdString();
    const std::string other = notARecording.toStdString();
    const struct {
        const char* Program;
        QStringList Args;
        std::string Message;
    } cases[] = {
        {PACE_PACEMON,
         {"--record", missingFolder},
         "pacemon: cannot create the recording '" + missing + "': No such file or directory\n"},
        {PACE_PACEMON,
         {"--record", "/dev/full"},
         "pacemon: cannot create the recording '/dev/full': No space left on device\n"},
        {PACE_PACEMON,
         {"--replay", notARecording},
         "pacemon: '" + other + "' is not a recording: line 3: unknown event 'begin'\n"},
        {PACE_PACEMON,
         {"--replay", missingFolder},
         "pacemon: cannot read the recording '" + missing + "': No such file or directory\n"},
        {PACE_PACEMON,
         {"--trace", missingFolder},
         "pacemon: cannot create the trace file '" + missing + "': No such file or directory\n"},
        {PACE_PACECFG,
         {"--trace", missingFolder},
         "pacecfg: cannot create the trace file '" + missing + "': No such file or directory\n"},
    };
    // The same missing path is refused by --record, --replay and --trace, each with its own
    // message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        // Refused before anything needs a display, with the message alone.
        const Finished run = RunToEnd(QString::fromLatin1(c.Program), c.Args);
        ASSERT_FALSE(run.Crashed) << "a window opened: " << run.Errors;
        EXPECT_EQ(run.ExitCode, 2);
        // The error text is compared whole, so any further line fails the case.
        EXPECT_EQ(run.Errors, c.Message);
    }
}

// A header, a start event and one data row with no event, each ending in CR LF. The next tests
// compare the file byte for byte against it.
const char* const ARecording =
    "time_s,clock,car,pin,throttle,brake,lane_change,version,battery_v,event\r\n"
    "0.000,c,1,,,,,,,start\r\n"
    "0.100,c,1,1,2,3,0,4,38.57,\r\n";

// Refused before anything is opened for writing: the files are as they were.
TEST(RecordingOptions, AnEmptyNameOrOneFileInTwoRolesIsRefusedAndNoFileIsTouched) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("session.csv"));
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    const QString other = dir.filePath(QStringLiteral("other.csv"));
    ASSERT_TRUE(WriteTestFile(file, ARecording));
    // Both links point at session.csv, so the program must compare the files themselves, not their
    // names.
    ASSERT_TRUE(QFile::link(file, link));
    // A name a picture may have, for the same recording.
    const QString pictureLink = dir.filePath(QStringLiteral("session.png"));
    ASSERT_TRUE(QFile::link(file, pictureLink));
    // This reaches session.csv through "." and "sub/..". The sub folder is made before any run, so
    // the path resolves when the program reads it.
    const QString roundabout = dir.path() + QStringLiteral("/./sub/../session.csv");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString fresh = dir.filePath(QStringLiteral("fresh.csv"));
    // fresh.csv never exists, so these two names must be found equal without a file to compare.
    // The loop checks that the file is never created.
    const QString freshAgain = dir.path() + QStringLiteral("/sub/../fresh.csv");
    const std::string name = file.toStdString();
    const struct {
        QStringList Args;
        std::string Message;
    } cases[] = {
        {{"--record", ""}, "pacemon: --record needs a file name, or - for standard output\n"},
        {{"--replay", ""}, "pacemon: --replay needs the name of a recording\n"},
        {{"--replay", file, "--trace", file},
         "pacemon: --replay and --trace name the same file '" + name + "'; give each its own\n"},
        {{"--replay", file, "--record", file},
         "pacemon: --replay and --record name the same file '" + name + "'; give each its own\n"},
        {{"--record", file, "--trace", file},
         "pacemon: --record and --trace name the same file '" + name + "'; give each its own\n"},
        {{"--replay", file, "--trace", link},
         "pacemon: --replay and --trace name the same file '" + link.toStdString() +
             "'; give each its own\n"},
        {{"--record", link, "--trace", roundabout},
         "pacemon: --record and --trace name the same file '" + roundabout.toStdString() +
             "'; give each its own\n"},
        {{"--record", fresh, "--trace", freshAgain},
         "pacemon: --record and --trace name the same file '" + freshAgain.toStdString() +
             "'; give each its own\n"},
        {{"--plot", file, "--export", pictureLink},
         "pacemon: --plot and --export name the same file '" + pictureLink.toStdString() +
             "'; give each its own\n"},
    };
    // Each refusal must come before anything is written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        const Finished run = RunToEnd(QString::fromLatin1(PACE_PACEMON), c.Args);
        ASSERT_FALSE(run.Crashed) << "a window opened: " << run.Errors;
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Errors, c.Message);
        // The recording stays byte for byte as written, and neither fresh.csv nor a file called
        // "-" in the current folder appears.
        EXPECT_EQ(TestFileText(file), ARecording);
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_FALSE(QFile::exists(QStringLiteral("-")));
    }
    // Standard error and standard output are no files of their own.
    const Finished run = RunToEnd(QString::fromLatin1(PACE_PACEMON),
                                  {"--replay", file, "--record", "-", "--trace", "-"});
    // The two "-" arguments name standard output and standard error, which are different streams.
    // Only the absence of the same-file message is checked, not the exit status.
    ASSERT_FALSE(run.Crashed) << run.Errors;
    EXPECT_EQ(run.Errors.find("the same file"), std::string::npos);
}

// Neither a pipe nobody writes into nor one nobody reads holds the start.
TEST(RecordingOptions, APipeIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // mkfifo creates a named pipe. An ordinary open on it would wait for a program at the other
    // end, so the type must be judged before opening.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const std::string name = fifo.toStdString();
    const struct {
        QStringList Args;
        std::string Message;
    } cases[] = {
        {{"--replay", fifo},
         "pacemon: cannot read the recording '" + name +
             "': it is not a file but a folder, a pipe or a device\n"},
        {{"--record", fifo},
         "pacemon: cannot create the recording '" + name +
             "': it is a pipe that no program reads\n"},
        {{"--plot", fifo},
         "pacemon: cannot read the recording '" + name +
             "': it is not a file but a folder, a pipe or a device\n"},
    };
    // --replay and --plot share the read-side message. --record has its own message for a pipe
    // with no reader.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        const Finished run = RunToEnd(QString::fromLatin1(PACE_PACEMON), c.Args);
        ASSERT_FALSE(run.Crashed) << "waited on the pipe: " << run.Errors;
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Errors, c.Message);
    }
}

// A second program asked to record into the file of a first is refused; the first one's file
// stays whole, and once the first has ended, however, the file can be recorded again.
TEST(RecordingOptions, ASecondProgramRecordingIntoTheSameFileIsRefused) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("session.csv"));
    QProcess first;
    first.setProcessEnvironment(Offscreen());
    // The first program runs in demo mode and records into the file. When the file holds exactly
    // the header, it is taken to be open and recording.
    first.start(QString::fromLatin1(PACE_PACEMON), {"--demo", "--record", file});
    ASSERT_TRUE(first.waitForStarted(10000));
    const std::string header =
        "time_s,clock,car,pin,throttle,brake,lane_change,version,battery_v,event\r\n";
    ASSERT_TRUE(QTest::qWaitFor([&] { return TestFileText(file) == header; }, 30'000));

    // Each call runs a second pacemon to its end and returns only its standard error.
    const auto second = [&] {
        return RunToEnd(QString::fromLatin1(PACE_PACEMON), {"--record", file}).Errors;
    };
    EXPECT_EQ(second(), "pacemon: cannot create the recording '" + file.toStdString() +
                            "': another program is recording into it\n");
    // The refused run must neither truncate the file nor append to it.
    EXPECT_EQ(TestFileText(file), header);
    first.kill();
    first.waitForFinished(10000);
    // Once the first program is killed and reaped, a new run no longer reports the file as taken.
    // Its other messages are not checked.
    EXPECT_EQ(second().find("another program"), std::string::npos);
}

// --record - writes the recording to standard output.
TEST(RecordingOptions, ADashRecordsToStandardOutput) {
    QTemporaryDir dir;
    QProcess process;
    // With the temporary folder as the working folder, a file wrongly created under the name "-"
    // would land where the last check looks.
    process.setWorkingDirectory(dir.path());
    process.setProcessEnvironment(Offscreen());
    process.start(QString::fromLatin1(PACE_PACEMON), {"--demo", "--record", "-"});
    ASSERT_TRUE(process.waitForStarted(10000));
    const std::string header =
        "time_s,clock,car,pin,throttle,brake,lane_change,version,battery_v,event\r\n";
    std::string out;
    (void)QTest::qWaitFor(
        [&] {
            // Output is collected until it is at least as long as the header. The check below then
            // needs it to equal the header exactly, so a longer first read fails. The wait's
            // result is not needed, since a timeout shows up as a mismatch.
            out += process.readAllStandardOutput().toStdString();
            return out.size() >= header.size();
        },
        30'000);
    process.kill();
    process.waitForFinished(10000);
    EXPECT_EQ(out, header);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("-"))));
}

// A recording whose last line was cut off plays its whole rows; what was left out is said once
// on standard error and in the trace.
TEST(RecordingOptions, ACutLastLineIsLeftOutAndSaidOnce) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cut.csv"));
    const QString trace = dir.filePath(QStringLiteral("trace.txt"));
    ASSERT_TRUE(WriteTestFile(file, std::string(ARecording) + "0.200,c,1,1,2"));
    QProcess process;
    process.setProcessEnvironment(Offscreen());
    process.start(QString::fromLatin1(PACE_PACEMON), {"--replay", file, "--trace", trace});
    ASSERT_TRUE(process.waitForStarted(10000));
    const std::string said = "replaying '" + file.toStdString() +
                             "': line 4 is cut off (it has no line end) and was left out";
    // The trace file receives the same sentence, which shows the cut was noticed while the program
    // keeps running.
    EXPECT_TRUE(QTest::qWaitFor([&] { return TestFileText(trace).find(said) != std::string::npos; },
                                30'000));
    // The window is up: the program goes on.
    EXPECT_EQ(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished(10000);
    // Standard error is read once, after the kill, so it holds everything the program wrote.
    const std::string errors = process.readAllStandardError().toStdString();
    // The first copy must carry the "pacemon: " prefix and a line end.
    const auto at = errors.find("pacemon: " + said + "\n");
    EXPECT_NE(at, std::string::npos) << errors;
    // Searching again from just past the first copy catches a second mention anywhere later in the
    // output.
    EXPECT_EQ(errors.find(said, at + said.size()), std::string::npos) << "said twice:\n" << errors;
}

}  // namespace
}  // namespace pace::testing
