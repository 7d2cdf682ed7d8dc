// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' --self-test: whether this build on this processor keeps the extended format's
// full 64-bit precision, on the calling thread and on a second thread. It computes the points
// of a few throttle curves (Min, Max, Shape; the curve maths' formula, in the same operations)
// and compares them with the tables computed on Linux, where every intermediate is held at 64
// bits. Some triples are chosen so that a single intermediate rounded to 53 bits (an x87 unit
// left at double precision, as a new Windows thread may be) changes a point. No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace pace {

// One curve of the check and its points at columns 0 to 10, as computed on Linux.
struct PrecisionCase {
    double Min;
    double Max;
    double Shape;
    std::array<std::int64_t, 11> Points;
};

// The curves the check computes, in the order of its report.
[[nodiscard]] std::span<const PrecisionCase> PrecisionCases();

struct PrecisionCheckResult {
    bool Passed = false;
    std::string Report;  // one line per check, then "self-test passed" or "self-test FAILED"
};

// The precision-control field of the calling thread's x87 control word, as text ("extended
// (64-bit)", "double (53-bit)", "single (24-bit)"); "not x87" on other processors.
[[nodiscard]] std::string X87PrecisionText();

// Runs the check. `programName` heads the report.
[[nodiscard]] PrecisionCheckResult RunPrecisionCheck(const std::string& programName);

// Runs the check, writes the report to `file` ("-" for the standard output; a Windows GUI
// program has no console) and returns the exit code: 0 passed, 1 failed, 2 the report could
// not be written. Both programs' --self-test FILE.
[[nodiscard]] int WritePrecisionReport(const std::string& file, const std::string& programName);

// The same for a command line that is exactly "--self-test FILE"; -1 for any other command
// line (the native reference report of the Windows package's smoke test).
[[nodiscard]] int PrecisionReportFromCommandLine(int argc, char** argv,
                                                 const std::string& programName);

}  // namespace pace
