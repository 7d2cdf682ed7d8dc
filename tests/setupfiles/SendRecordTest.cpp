// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <csignal>

#include "FileRoom.h"
#include "PrintQString.h"
#include "SendRecord.h"
#include "Setups.h"
#include "TestFiles.h"

namespace pace::testing {
namespace {

Send IdentitySend(ThrottleKey throttle, const QDateTime& when) {
    return Send{when, throttle, SentIdentity{}};
}
Send NameSend(ThrottleKey throttle, const QDateTime& when, const QString& text,
              const QByteArray& bytes) {
    return Send{when, throttle, SentName{text, bytes, {}, 0}};
}
Send CurveSend(ThrottleKey throttle, const QDateTime& when, int number, const SentCurve& curve) {
    return Send{when, throttle, SentCurveNumbered{number, curve}};
}

class SendRecordTest : public ::testing::Test {
protected:
    [[nodiscard]] QByteArray Contents() const {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Put(const QByteArray& contents) const { ASSERT_TRUE(WriteTestFile(Path, contents)); }
    void AppendAll(SendRecord& record, const std::vector<Send>& sends) const {
        for (const Send& send : sends) ASSERT_EQ(record.Append(send), std::nullopt);
    }

    QTemporaryDir Dir;
    // In a folder not made yet, as the user's data folder is before the first send.
    QString Path = Dir.filePath(QStringLiteral("data/pacecfg/sends.jsonl"));
};

TEST_F(SendRecordTest, EachKindOfSendReadsBackFromItsLine) {
    const ThrottleKey throttle{7, 1234};
    for (const Send& send :
         {IdentitySend(throttle, At(1, 250)),
          NameSend(throttle, At(2), QStringLiteral("Zoë \"Z\"\n"), QByteArray("Zo\xEB \"Z\"\n")),
          CurveSend(throttle, At(3), 9,
                    Curve({0, 0.1, 12.5, 100.0 / 3, 48.49999999999999, 50, 60, 70, 80, 99.99, 100},
                          0.1, 97.3, 0.7))}) {
        const QByteArray line = SendLine(send);
        EXPECT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(line.count('\n'), 1) << line.toStdString();
        EXPECT_EQ(ParseSendLine(line), send) << line.toStdString();
    }
}

TEST_F(SendRecordTest, DamagedLinesAreRefused) {
    const QByteArray good = SendLine(IdentitySend({7, 1234}, At(1)));
    ASSERT_TRUE(ParseSendLine(good));
    for (const char* line : {
             "",
             "{\"at\":\"2026-06-01T14:01:09.000Z\",\"carId\":7,",  // cut short
             "[1,2]",
             "{\"carId\":7,\"pin\":1234,\"sent\":\"id\"}",  // no date
             "{\"at\":\"yesterday\",\"carId\":7,\"pin\":1234,\"sent\":\"id\"}",
             "{\"at\":\"2026-06-01T14:01:09.000Z\",\"carId\":\"7\",\"pin\":1234,\"sent\":\"id\"}",
             "{\"at\":\"2026-06-01T14:01:09.000Z\",\"carId\":7,\"pin\":1234.5,\"sent\":\"id\"}",
             "{\"at\":\"2026-06-01T14:01:09.000Z\",\"carId\":7,\"pin\":1234,\"sent\":\"reset\"}",
             "{\"at\":\"2026-06-01T14:01:09.000Z\",\"carId\":7,\"pin\":1234,\"sent\":\"name\"}",
             "{\"at\":\"2026-06-01T14:01:09.000Z\",\"carId\":7,\"pin\":1234,\"sent\":\"name\","
             "\"name\":{\"text\":\"A\",\"bytes\":\"4\"}}",
             "{\"at\":\"2026-06-01T14:01:09.000Z\",\"carId\":7,\"pin\":1234,\"sent\":\"curve\","
             "\"curve\":{\"number\":10,\"points\":[0,1,2,3,4,5,6,7,8,9,10],\"min\":0,\"max\":100,"
             "\"shape\":1}}",
             "{\"at\":\"2026-06-01T14:01:09.000Z\",\"carId\":7,\"pin\":1234,\"sent\":\"curve\","
             "\"curve\":{\"number\":1,\"points\":[0,1,2,3,4,5,6,7,8,9],\"min\":0,\"max\":100,"
             "\"shape\":1}}",
         }) {
        EXPECT_FALSE(ParseSendLine(QByteArray(line))) << line;
    }
}

// Every send to a throttle adds to what is known of it; a later send of an item replaces it.
TEST_F(SendRecordTest, SendsFoldIntoOneSetupPerThrottle) {
    SendRecord record(Path);
    const ThrottleKey mine{7, 1234};
    const ThrottleKey mate{3, 55};
    const SentCurve straight = Curve({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    const SentCurve steep = Curve({0, 19, 36, 51, 64, 75, 84, 91, 96, 99, 100}, 0, 100, 2);
    AppendAll(record, {IdentitySend(mine, At(1)), NameSend(mine, At(2), "Ann", "Ann"),
                       CurveSend(mine, At(3), 2, straight), IdentitySend(mate, At(4)),
                       CurveSend(mine, At(5), 2, steep), NameSend(mine, At(6), "Bo", "Bo")});
    const SendRecordContents contents = record.Read();
    EXPECT_EQ(contents.DamagedLines, 0);
    EXPECT_EQ(contents.Notice, std::nullopt);
    ASSERT_EQ(contents.Throttles.size(), 2u);
    const ThrottleSetup& last = contents.Throttles[0];  // sent to last
    EXPECT_EQ(last.Throttle, mine);
    EXPECT_EQ(last.LastSend(), At(6));
    EXPECT_EQ(last.IdentityWhen, At(1));
    ASSERT_TRUE(last.Name);
    EXPECT_EQ(last.Name->Text, QStringLiteral("Bo"));
    EXPECT_EQ(last.Name->When, At(6));
    EXPECT_EQ(last.Name->Line, 6);
    ASSERT_TRUE(last.Curves[2]);
    EXPECT_EQ(last.Curves[2]->Points, steep.Points);
    EXPECT_EQ(last.Curves[2]->Shape, 2);
    EXPECT_EQ(last.Curves[2]->When, At(5));
    for (int n : {0, 1, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_FALSE(last.Curves[static_cast<std::size_t>(n)]);
    EXPECT_EQ(contents.Throttles[1].Throttle, mate);
    EXPECT_FALSE(contents.Throttles[1].Name);
    EXPECT_TRUE(last.Origin.contains(QDir::toNativeSeparators(Path)));
}

// A value the window would refuse is named with the line it came from before anything is sent.
TEST_F(SendRecordTest, ASetupFromTheRecordNamesTheLineOfABadValue) {
    SendRecord record(Path);
    AppendAll(record,
              {IdentitySend({7, 1}, At(1)),
               CurveSend({7, 1}, At(2), 4, Curve({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100.5}))});
    const auto contents = record.Read();
    ASSERT_EQ(contents.Throttles.size(), 1u);
    EXPECT_EQ(SetupProblem(contents.Throttles[0]),
              QStringLiteral("In the record of sends '%1', line 2: curve 4, the point at 100 %: "
                             "100.5 is not between 0 and 100.")
                  .arg(QDir::toNativeSeparators(Path)));
}

TEST_F(SendRecordTest, ADamagedLineIsSkippedAndToldOnceByItsNumber) {
    SendRecord record(Path);
    AppendAll(record, {IdentitySend({7, 1234}, At(1))});
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("{\"at\":\"2026-06-01T14:01:09.000Z\",\"ca\x01rId\":7}\n");
    file.close();
    AppendAll(record, {IdentitySend({3, 55}, At(2))});

    const auto first = record.Read();
    EXPECT_EQ(first.DamagedLines, 1);
    EXPECT_EQ(first.Throttles.size(), 2u);
    EXPECT_EQ(first.Notice,
              QStringLiteral("Line 2 of the record of sends '%1' is damaged and was skipped.")
                  .arg(QDir::toNativeSeparators(Path)));
    EXPECT_EQ(record.Read().Notice, std::nullopt);  // told already

    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\ngarbage\n");  // a blank line is no damage, but it counts
    file.close();
    const auto second = record.Read();
    EXPECT_EQ(second.DamagedLines, 2);
    EXPECT_EQ(second.Notice,
              QStringLiteral("Lines 2 and 5 of the record of sends '%1' are damaged and were "
                             "skipped.")
                  .arg(QDir::toNativeSeparators(Path)));
}

// Past the first few, damaged lines are counted; in a record read from its end they are only
// counted, as their numbers from the record's start are not known.
TEST_F(SendRecordTest, ManyDamagedLinesNameTheFirstAndCountTheRest) {
    const QByteArray good = SendLine(IdentitySend({7, 1234}, At(1)));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    Put(good + "a\nb\n" + good + "c\nd\ne\nf\ng\n");
    EXPECT_EQ(SendRecord(Path).Read().Notice,
              QStringLiteral("7 lines of the record of sends '%1' are damaged and were skipped: "
                             "lines 2, 3, 5, 6, 7 and 2 more.")
                  .arg(QDir::toNativeSeparators(Path)));
    const auto cut = SendRecord(Path, good.size() + 10).Read();  // from the second good line
    EXPECT_TRUE(cut.Cut);
    ASSERT_TRUE(cut.Notice);
    EXPECT_TRUE(cut.Notice->endsWith(
        QStringLiteral("In the part of the record of sends '%1' that was read, 5 lines are "
                       "damaged and were skipped.")
            .arg(QDir::toNativeSeparators(Path))))
        << cut.Notice->toStdString();
}

// A kill in the middle of a write (or a power failure) leaves half a line at the end: the
// lines before it read back whole, and the next send starts on a line of its own.
TEST_F(SendRecordTest, HalfALineLeftByAKillLosesNothingElse) {
    SendRecord record(Path);
    AppendAll(record, {IdentitySend({7, 1234}, At(1)), NameSend({7, 1234}, At(2), "Ann", "Ann")});
    const QByteArray whole = Contents();
    const QByteArray half = SendLine(CurveSend({7, 1234}, At(3), 0, FullSetup().Curves[0].value()));
    Put(whole + half.left(half.size() / 2));
    AppendAll(record, {IdentitySend({3, 55}, At(4))});

    const auto contents = record.Read();
    EXPECT_EQ(contents.DamagedLines, 1);
    ASSERT_EQ(contents.Throttles.size(), 2u);
    EXPECT_EQ(contents.Throttles[0].Throttle, (ThrottleKey{3, 55}));
    const ThrottleSetup& mine = contents.Throttles[1];
    ASSERT_TRUE(mine.Name);
    EXPECT_EQ(mine.Name->Text, QStringLiteral("Ann"));
    EXPECT_FALSE(mine.Curves[0]);
    EXPECT_TRUE(Contents().startsWith(whole));
}

// Waits for `child` and gives what it wrote to `fd`.
std::string ChildSaid(pid_t child, int fd) {
    std::string said;
    char buffer[1024];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return said;
}

// Two programs sending at once, each with its own record object on the same file: every send
// of both reads back.
TEST_F(SendRecordTest, TwoProgramsSendingAtOnceLoseNoSend) {
    constexpr int PerProgram = 300;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    std::vector<std::pair<pid_t, int>> children;
    for (int program = 1; program <= 2; ++program) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SendRecord record(Path);
            int told = 0;
            for (int pin = 0; pin < PerProgram; ++pin)
                told += record.Append(CurveSend({program, pin}, At(program), pin % 10,
                                                FullSetup().Curves[9].value()))
                            ? 1
                            : 0;
            ::_exit(told == 0 ? 0 : 1);
        }
        ::close(fds[1]);
        children.emplace_back(child, fds[0]);
    }
    for (const auto& [child, fd] : children) ChildSaid(child, fd);
    const auto contents = SendRecord(Path).Read();
    EXPECT_EQ(contents.DamagedLines, 0);
    EXPECT_EQ(contents.Throttles.size(), std::size_t{2 * PerProgram});
    EXPECT_EQ(Contents().count('\n'), 2 * PerProgram);
}

// A full disk: the send stands, the record keeps what it held, and the failure is told once
// (with the system's reason) until the record can be written again. The room is made small
// by the limit on a file's size, in a child process (the limit is the process's).
TEST_F(SendRecordTest, AFullDiskIsToldOnceAndTheRecordStaysWhole) {
    SendRecord first(Path);
    AppendAll(first, {IdentitySend({7, 1234}, At(1))});
    const QByteArray before = Contents();
    const auto room = static_cast<rlim_t>(before.size() + 20);
    const std::string said = pace::testing::SaidWithFileRoom(room, [&] {
        SendRecord record(Path);
        std::string told;
        for (int minute = 2; minute < 5; ++minute) {
            const auto text = record.Append(NameSend({7, 1234}, At(minute), "Ann", "Ann"));
            told += text ? text->toStdString() : std::string("-");
            told += '\n';
        }
        return told;
    });
    EXPECT_EQ(said, "The send went out, but the record of sends '" +
                        QDir::toNativeSeparators(Path).toStdString() +
                        "' could not be written: File too large.\n-\n-\n");
    EXPECT_EQ(Contents(), before);
}

TEST_F(SendRecordTest, ARecordThatCannotBeWrittenIsToldAgainAfterItWasWrittenOnce) {
    const QString blocked = Dir.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/sends.jsonl")));  // a folder in its place
    SendRecord record(blocked + QStringLiteral("/sends.jsonl"));
    EXPECT_TRUE(record.Append(IdentitySend({7, 1}, At(1))));
    EXPECT_FALSE(record.Append(IdentitySend({7, 1}, At(2))));
    ASSERT_TRUE(QDir(blocked).rmdir(QStringLiteral("sends.jsonl")));
    EXPECT_FALSE(record.Append(IdentitySend({7, 1}, At(3))));
    ASSERT_TRUE(QDir(blocked).rename(QStringLiteral("sends.jsonl"), QStringLiteral("moved")));
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/sends.jsonl")));
    EXPECT_TRUE(record.Append(IdentitySend({7, 1}, At(4))));
}

// Forget takes out one throttle's lines and leaves every other line as it was, damaged ones too.
TEST_F(SendRecordTest, ForgetTakesOutOneThrottleAndKeepsEveryOtherLine) {
    SendRecord record(Path);
    const ThrottleKey mine{7, 1234};
    const ThrottleKey mate{3, 55};
    AppendAll(record, {IdentitySend(mine, At(1)), IdentitySend(mate, At(2))});
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("not a send\n");
    file.write(QByteArray(MaxSendLineBytes + 10, 'x') + '\n');  // too long to read
    file.close();
    AppendAll(record, {NameSend(mine, At(3), "Ann", "Ann"), NameSend(mate, At(4), "Bo", "Bo")});
    const QByteArray kept = SendLine(IdentitySend(mate, At(2))) + "not a send\n" +
                            QByteArray(MaxSendLineBytes + 10, 'x') + '\n' +
                            SendLine(NameSend(mate, At(4), "Bo", "Bo"));

    EXPECT_EQ(record.Forget(mine), std::nullopt);
    EXPECT_EQ(Contents(), kept);
    const auto contents = record.Read();
    ASSERT_EQ(contents.Throttles.size(), 1u);
    EXPECT_EQ(contents.Throttles[0].Throttle, mate);
    EXPECT_EQ(contents.DamagedLines, 2);
    EXPECT_EQ(QDir(QFileInfo(Path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("sends.jsonl")});
}

// A record of 35 sends to 5 throttles, as the test writes it in the parent process.
QByteArray ThirtyFiveSends() {
    QByteArray record;
    for (int i = 0; i < 35; ++i)
        record += SendLine(NameSend({i % 5 + 1, 1000 + i % 5}, At(i % 60), "Ann", "Ann"));
    return record;
}

// Forget on a full disk: the record stays byte for byte, no copy is left beside it, and the
// system's reason is told. Whether the disk has no room for the lock file beside the record
// (16 bytes) or only for that (1000 bytes, less than the lines kept).
TEST_F(SendRecordTest, ForgetOnAFullDiskKeepsTheRecordAndSaysWhy) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    const QByteArray before = ThirtyFiveSends();
    ASSERT_GT(before.size() * 4 / 5, 1000);
    for (const rlim_t room : {rlim_t{16}, rlim_t{1000}}) {
        SCOPED_TRACE(room);
        Put(before);
        const std::string said = SaidWithFileRoom(room, [&] {
            return SendRecord(Path)
                .Forget({1, 1000})
                .value_or(QStringLiteral("forgotten"))
                .toStdString();
        });
        EXPECT_EQ(said, "The throttle could not be taken out of the record of sends '" +
                            QDir::toNativeSeparators(Path).toStdString() + "': File too large.");
        EXPECT_EQ(Contents(), before);
        EXPECT_EQ(QDir(QFileInfo(Path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("sends.jsonl")});
    }
    // With room enough, the same Forget goes through.
    EXPECT_EQ(SaidWithFileRoom(RLIM_INFINITY,
                               [&] {
                                   return SendRecord(Path)
                                       .Forget({1, 1000})
                                       .value_or(QStringLiteral("forgotten"))
                                       .toStdString();
                               }),
              "forgotten");
    EXPECT_EQ(Contents().count('\n'), 28);
}

// A folder the user may not write in (as a read-only disk): the system's reason, and the record
// as it was. Run as an unprivileged user (root may write anywhere).
TEST_F(SendRecordTest, ForgetInAFolderThatCannotBeWrittenSaysWhy) {
    const QString folder = QFileInfo(Path).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    Put(ThirtyFiveSends());
    const auto open = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                      QFileDevice::ExeOther;
    for (const QString& each : {Dir.path(), Dir.filePath(QStringLiteral("data"))})
        ASSERT_TRUE(QFile::setPermissions(each, open | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(folder, open));
    ASSERT_TRUE(QFile::setPermissions(
        Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    const std::string said = SaidWithFileRoom(RLIM_INFINITY, [&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("still root");
        return SendRecord(Path)
            .Forget({1, 1000})
            .value_or(QStringLiteral("forgotten"))
            .toStdString();
    });
    ASSERT_TRUE(QFile::setPermissions(folder, open | QFileDevice::WriteOwner));
    EXPECT_EQ(said, "The throttle could not be taken out of the record of sends '" +
                        QDir::toNativeSeparators(Path).toStdString() + "': Permission denied.");
    EXPECT_EQ(Contents(), ThirtyFiveSends());
}

// Another program holding the record: Forget waits for it a while, then says so.
TEST_F(SendRecordTest, ForgetWhileAnotherProgramHoldsTheRecordSaysSo) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    Put(ThirtyFiveSends());
    QLockFile held(Path + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(SendRecord(Path).Forget({1, 1000}),
              QStringLiteral("The throttle could not be taken out of the record of sends '%1': "
                             "another program is writing it.")
                  .arg(QDir::toNativeSeparators(Path)));
    EXPECT_EQ(Contents(), ThirtyFiveSends());
}

// A record longer than the read limit is read from its first whole line in the last bytes of
// that limit: the latest sends are known, and that the rest was left is told once.
TEST_F(SendRecordTest, ARecordLongerThanTheLimitIsReadFromItsEnd) {
    const QByteArray old = SendLine(IdentitySend({1, 1}, At(1)));
    const QByteArray cut = SendLine(IdentitySend({2, 2}, At(2)));
    const QByteArray latest = SendLine(IdentitySend({3, 3}, At(3)));
    for (const qint64 room : {latest.size(), latest.size() + 1, latest.size() + 10}) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
        Put(old + cut + latest);
        SendRecord record(Path, room);
        const auto contents = record.Read();
        EXPECT_TRUE(contents.Cut);
        EXPECT_EQ(contents.DamagedLines, 0);
        ASSERT_EQ(contents.Throttles.size(), 1u);
        EXPECT_EQ(contents.Throttles[0].Throttle, (ThrottleKey{3, 3}));
        ASSERT_TRUE(contents.Notice);
        EXPECT_TRUE(contents.Notice->contains(QStringLiteral("only its end was read")));
        EXPECT_EQ(record.Read().Notice, std::nullopt);
    }
}

TEST_F(SendRecordTest, AMissingRecordIsAnEmptyOne) {
    SendRecord record(Path);
    const auto contents = record.Read();
    EXPECT_TRUE(contents.Throttles.empty());
    EXPECT_EQ(contents.Notice, std::nullopt);
    EXPECT_EQ(record.Forget({7, 1}), std::nullopt);
    EXPECT_FALSE(QFile::exists(Path));
}

}  // namespace
}  // namespace pace::testing
