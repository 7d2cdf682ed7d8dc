// SPDX-License-Identifier: GPL-3.0-or-later
// Extended precision at run time: the curve maths gives the same bits on a thread that the
// platform starts (Windows starts them with the x87 unit rounding to 53 bits) as on the main
// thread, once the thread has asked for the full 64-bit significand.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <thread>
#endif

#include "CurveMath.h"
#include "ExtendedPrecision.h"
#include "NumberText.h"

namespace pace {
namespace {

// Curves whose points near 2^63 keep the low bits of the significand, through the repeated
// squaring of whole shapes and through exp2/log2 of the others.
struct Curve {
    double Min, Max, Shape;
};
const Curve kCurves[] = {
    {0, 9.2e18, 1}, {0, 9.2e18, 3}, {0, 9.2e18, 1.5}, {-4.6e18, 4.6e18, 0.37}, {1e18, -9e18, 7.25},
};

std::vector<std::int64_t> AllPoints() {
    std::vector<std::int64_t> points;
    for (const Curve& c : kCurves) {
        ForEachCurvePoint(c.Min, c.Max, c.Shape,
                          [&](int, std::int64_t point) { points.push_back(point); });
    }
    points.push_back(CurvePoint(3, 0, 9.2e18, 1));
    return points;
}

// Runs `work` on a new thread, started the platform's own way, and waits for it.
void OnPlatformThread(const std::function<void()>& work) {
#ifdef _WIN32
    struct Entry {
        static unsigned __stdcall Run(void* argument) {
            (*static_cast<const std::function<void()>*>(argument))();
            return 0;
        }
    };
    const auto handle = _beginthreadex(nullptr, 0, &Entry::Run,
                                       const_cast<std::function<void()>*>(&work), 0, nullptr);
    ASSERT_NE(handle, 0u);
    const auto thread = reinterpret_cast<HANDLE>(handle);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    std::thread(work).join();
#endif
}

TEST(ExtendedPrecision, APlatformThreadComputesTheSameCurvePointsAsTheMainThread) {
    ASSERT_TRUE(ExtendedPrecisionInForce());
    const std::vector<std::int64_t> onMainThread = AllPoints();

    bool startedFull = false;
    bool full = false;
    std::vector<std::int64_t> onThread;
    OnPlatformThread([&] {
        startedFull = ExtendedPrecisionInForce();
        full = UseFullExtendedPrecision();
        onThread = AllPoints();
    });
    RecordProperty("ThreadStartedAtFullPrecision", startedFull ? "yes" : "no");
    EXPECT_TRUE(full);
    EXPECT_EQ(onThread, onMainThread);
}

// The precision check of --self-test computes its curves by the curve maths' formula in its own
// code: the curve maths give its tables too, so that the check speaks for them.
TEST(ExtendedPrecision, TheCurveMathsGiveThePrecisionChecksTables) {
    for (const PrecisionCase& c : PrecisionCases()) {
        std::vector<std::int64_t> points;
        ForEachCurvePoint(c.Min, c.Max, c.Shape,
                          [&](int, std::int64_t point) { points.push_back(point); });
        EXPECT_EQ(points, std::vector<std::int64_t>(c.Points.begin(), c.Points.end()))
            << "Min " << c.Min << " Max " << c.Max << " Shape " << c.Shape;
    }
}

#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))

// The x87 precision control (bits 8 and 9 of the control word): 10 rounds to 53 bits.
void UseDoublePrecision() {
    std::uint16_t control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>((control & ~0x0300u) | 0x0200u);
    __asm__ volatile("fldcw %0" : : "m"(control));
}

// Where a thread runs at 53 bits, as on Windows: the check sees it, the curve points differ
// (so the cases above can tell), and asking for full precision brings back the main thread's
// bits.
TEST(ExtendedPrecision, IsSeenAndSetOnAThreadRunningAtDoublePrecision) {
    const std::vector<std::int64_t> onMainThread = AllPoints();
    bool seenLow = true;
    bool full = false;
    std::vector<std::int64_t> atDouble;
    std::vector<std::int64_t> afterwards;
    OnPlatformThread([&] {
        UseDoublePrecision();
        seenLow = !ExtendedPrecisionInForce();
        atDouble = AllPoints();
        full = UseFullExtendedPrecision();
        afterwards = AllPoints();
    });
    EXPECT_TRUE(seenLow);
    EXPECT_NE(atDouble, onMainThread);
    EXPECT_TRUE(full);
    EXPECT_EQ(afterwards, onMainThread);
}

#endif

}  // namespace
}  // namespace pace
