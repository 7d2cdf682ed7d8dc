// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' --self-test: computes the throttle-curve tables of a few Min/Max/Shape triples
// on the calling thread and on a second thread, and compares them with the tables computed on
// Linux, where every intermediate is held at the full 64-bit precision of the extended format.
// Some triples are chosen so that a single intermediate rounded to 53 bits (an x87 unit left
// at double precision, as a new Windows thread may be) changes a point. No Qt here.
#pragma once

#include <cstdint>
#include <string>

namespace pace {

struct CurveSelfTestResult {
    bool Passed = false;
    std::string Report;  // one line per check, then "self-test passed" or "self-test FAILED"
};

// The precision-control field of the calling thread's x87 control word, as text ("extended
// (64-bit)", "double (53-bit)", "single (24-bit)"); "not x87" on other processors.
[[nodiscard]] std::string X87PrecisionText();

// Runs the check. `programName` heads the report.
[[nodiscard]] CurveSelfTestResult RunCurveSelfTest(const std::string& programName);

// Runs the check, writes the report to `file` ("-" for the standard output; a Windows GUI
// program has no console) and returns the exit code: 0 passed, 1 failed, 2 the report could
// not be written. Both programs' --self-test FILE.
[[nodiscard]] int WriteCurveSelfTestReport(const std::string& file, const std::string& programName);

// The same for a command line that is exactly "--self-test FILE"; -1 for any other command
// line (the native reference report of the Windows package's smoke test).
[[nodiscard]] int CurveSelfTestFromCommandLine(int argc, char** argv,
                                               const std::string& programName);

}  // namespace pace
