// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ExtendedPrecision.h"

namespace pace {
namespace {

#if defined(__i386__) || defined(__x86_64__)
// Sets the x87 precision-control field of this thread for the scope's life.
class X87Precision {
public:
    // Saves the control word, then replaces bits 8–9 (mask 0x300), the precision-control field,
    // with `field`. 0 is single (24-bit), 2 is double (53-bit), and 3 is extended (64-bit).
    explicit X87Precision(unsigned field) {
        __asm__ volatile("fnstcw %0" : "=m"(Saved_));
        unsigned short word = static_cast<unsigned short>((Saved_ & ~0x300u) | (field << 8));
        __asm__ volatile("fldcw %0" : : "m"(word));
    }
    // Restores the whole saved word, not only the precision field.
    ~X87Precision() { __asm__ volatile("fldcw %0" : : "m"(Saved_)); }
    X87Precision(const X87Precision&) = delete;
    X87Precision& operator=(const X87Precision&) = delete;

private:
    unsigned short Saved_ = 0;
};
#endif

// At the thread's own precision both threads agree. rfind from position 0 checks that the report
// begins with the program name's heading.
TEST(PrecisionCheck, PassesAtFullPrecisionOnBothThreads) {
    const auto result = RunPrecisionCheck("prog");
    EXPECT_TRUE(result.Passed) << result.Report;
    EXPECT_EQ(result.Report.rfind("prog self-test:", 0), 0u);
    EXPECT_NE(result.Report.find("main thread: x87 precision"), std::string::npos);
    EXPECT_NE(result.Report.find("second thread: x87 precision"), std::string::npos);
    EXPECT_NE(result.Report.find("\nself-test passed\n"), std::string::npos);
    EXPECT_EQ(result.Report.find("DIFFERS"), std::string::npos);
}

#if defined(__i386__) || defined(__x86_64__)
// Precision is lowered only on this thread, and only around the run. The check after the scope
// shows it is restored to extended.
TEST(PrecisionCheck, FindsTheMainThreadAtDoublePrecision) {
    PrecisionCheckResult result;
    {
        const X87Precision doublePrecision(2);
        EXPECT_EQ(X87PrecisionText(), "double (53-bit)");
        result = RunPrecisionCheck("prog");
    }
    EXPECT_EQ(X87PrecisionText(), "extended (64-bit)");
    EXPECT_FALSE(result.Passed);
    EXPECT_NE(result.Report.find("main thread: x87 precision double (53-bit)"), std::string::npos)
        << result.Report;
    // The everyday curves agree; only the triples chosen for it tell the precisions apart.
    EXPECT_NE(result.Report.find("main thread: Min 0 Max 100 Shape 1: 0 10 20 30 40 50 60 70 80 "
                                 "90 100 ok"),
              std::string::npos);
    EXPECT_NE(result.Report.find("main thread: Min 0 Max 4503599627370497 Shape 2:"),
              std::string::npos);
    EXPECT_NE(result.Report.find("DIFFERS"), std::string::npos);
    EXPECT_NE(result.Report.find("\nself-test FAILED\n"), std::string::npos);
}

// Field 0 selects single precision, which the report must name as well.
TEST(PrecisionCheck, SinglePrecisionFailsToo) {
    PrecisionCheckResult result;
    {
        const X87Precision singlePrecision(0);
        result = RunPrecisionCheck("prog");
    }
    EXPECT_FALSE(result.Passed);
    EXPECT_NE(result.Report.find("x87 precision single (24-bit)"), std::string::npos);
}
#endif

// Any earlier file is removed first, so a stale report cannot pass. The hook must return 0 and
// write exactly the report a fresh run gives.
TEST(PrecisionCheck, CommandLineHookWritesTheReportToTheFile) {
    const auto path = std::filesystem::temp_directory_path() / "pace-precision-check.txt";
    std::filesystem::remove(path);
    std::string file = path.string();
    char program[] = "prog";
    char option[] = "--self-test";
    // Null-terminated like the argv main receives; argc 3 counts the program, the option and the
    // file.
    char* argv[] = {program, option, file.data(), nullptr};
    EXPECT_EQ(PrecisionReportFromCommandLine(3, argv, "prog"), 0);
    std::stringstream text;
    {
        // Closed before the file is removed: Windows removes no file that is open.
        std::ifstream in(path);
        text << in.rdbuf();
    }
    EXPECT_EQ(text.str(), RunPrecisionCheck("prog").Report);
    std::filesystem::remove(path);
}

// Returns -1 for a command line that is not exactly the program, --self-test and one file: the
// program alone, the option without a file, another option, or an extra argument.
TEST(PrecisionCheck, CommandLineHookLeavesOtherCommandLinesAlone) {
    char program[] = "prog";
    char option[] = "--self-test";
    char other[] = "--version";
    char file[] = "x";
    char* alone[] = {program, option, nullptr};
    char* version[] = {program, other, nullptr};
    char* extra[] = {program, option, file, file, nullptr};
    EXPECT_EQ(PrecisionReportFromCommandLine(1, alone, "prog"), -1);
    EXPECT_EQ(PrecisionReportFromCommandLine(2, alone, "prog"), -1);
    EXPECT_EQ(PrecisionReportFromCommandLine(2, version, "prog"), -1);
    EXPECT_EQ(PrecisionReportFromCommandLine(4, extra, "prog"), -1);
}

// The folder is removed first, so the report file cannot be created and the hook returns 2.
TEST(PrecisionCheck, CommandLineHookReportsAnUnwritableFile) {
    const auto dir = std::filesystem::temp_directory_path() / "pace-no-such-folder";
    std::filesystem::remove_all(dir);
    std::string file = (dir / "report.txt").string();
    char program[] = "prog";
    char option[] = "--self-test";
    char* argv[] = {program, option, file.data(), nullptr};
    EXPECT_EQ(PrecisionReportFromCommandLine(3, argv, "prog"), 2);
}

}  // namespace
}  // namespace pace
