// SPDX-License-Identifier: GPL-3.0-or-later
// Reads off the user-interface thread: what each gave, or why it failed, comes back on the
// thread that asked; the owner waits for the reads still running and hears nothing after.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BackgroundReads.h"
#include "MarkingTranslator.h"
#include "Phrase.h"

namespace pace::testing {
namespace {

TEST(BackgroundReads, AReadRunsOffThisThreadAndItsValueOrWhyComesBackHere) {
    struct Case {
        std::string_view Name;
        bool Throws;
        std::optional<int> Value;
        std::string Why;
    };
    const Case cases[] = {
        {"a value", false, 42, ""},
        {"a failure", true, std::nullopt, "'lap.csv' is not a recording: line 3: too few fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BackgroundReads reads;
        QThread* readOn = nullptr;
        QThread* doneOn = nullptr;
        std::optional<ReadOutcome<int>> outcome;
        reads.Start(
            [&readOn, &c] {
                readOn = QThread::currentThread();
                if (c.Throws) throw std::runtime_error(c.Why);
                return *c.Value;
            },
            [&](ReadOutcome<int> read) {
                doneOn = QThread::currentThread();
                outcome = std::move(read);
            });
        EXPECT_TRUE(reads.Running());
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
        EXPECT_EQ(outcome->Value, c.Value);
        EXPECT_EQ(outcome->Why, c.Why);
        EXPECT_NE(readOn, QThread::currentThread());
        EXPECT_EQ(doneOn, QThread::currentThread());
        EXPECT_FALSE(reads.Running()) << "its thread has ended when its outcome comes";
    }
}

// Why a read failed comes back in the user's language where the error carries a phrase.
TEST(BackgroundReads, WhyAReadFailedIsSaidInTheUsersLanguage) {
    const MarkingTranslator translator({QStringLiteral("pace::BackgroundReadsTest")});
    BackgroundReads reads;
    std::optional<ReadOutcome<int>> outcome;
    reads.Start(
        []() -> int {
            throw PhraseError(Phrase(
                PACE_PHRASE("pace::BackgroundReadsTest", "%1 is not a recording"), {"'lap.csv'"}));
        },
        [&](ReadOutcome<int> read) { outcome = std::move(read); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
    EXPECT_FALSE(outcome->Value);
    EXPECT_EQ(QString::fromUtf8(outcome->Why),
              MarkingTranslator::Marked(QStringLiteral("'lap.csv' is not a recording")));
}

TEST(BackgroundReads, ReadsAtOnceEachHandBackTheirOwnValueOnceInTheOrderTheyEnd) {
    BackgroundReads reads;
    // Each read waits for its turn, given here in reverse order.
    QSemaphore turns[3];
    std::vector<std::string> done;
    for (int i = 0; i < 3; ++i)
        reads.Start(
            [&turns, i] {
                turns[i].acquire();
                return std::to_string(i);
            },
            [&done](ReadOutcome<std::string> read) { done.push_back(read.Value.value_or("?")); });
    for (int i = 2; i >= 0; --i) {
        turns[i].release();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return done.size() == static_cast<std::size_t>(3 - i); }, 10000));
        EXPECT_EQ(reads.Running(), i > 0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(done, (std::vector<std::string>{"2", "1", "0"}));
}

TEST(BackgroundReads, TheOwnerGoneWaitsForTheReadStillRunningAndHearsNothingAfter) {
    QSemaphore go;
    std::atomic<bool> read{false};
    bool heard = false;
    {
        BackgroundReads reads;
        reads.Start(
            [&] {
                go.acquire();
                // Long enough for the owner to be going meanwhile.
                QThread::msleep(100);
                read = true;
                return 1;
            },
            [&heard](ReadOutcome<int>) { heard = true; });
        // The read goes on after this; the owner goes before its outcome is handed over.
        go.release();
    }
    EXPECT_TRUE(read) << "the owner went before its read had ended";
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace pace::testing
