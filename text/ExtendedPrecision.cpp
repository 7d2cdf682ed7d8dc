// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtendedPrecision.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <thread>
#include <vector>

#include "NumberText.h"

namespace pace {

namespace {

// Computed on Linux (x86-64, x87 at extended precision). The first four are everyday curves;
// the others have points that change when an intermediate is rounded to 53 bits. Their shapes
// are whole numbers, so that they use only the four basic operations, which every correct
// x87 computes to the same bits.
constexpr PrecisionCase Table[] = {
    {0, 100, 1, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {0, 100, 2.5, {0, 23, 43, 59, 72, 82, 90, 95, 98, 100, 100}},
    {10, 90, 0.3, {10, 12, 15, 18, 21, 25, 29, 34, 41, 50, 90}},
    {25, 75, 3, {25, 39, 49, 58, 64, 69, 72, 74, 75, 75, 75}},
    {0,
     4503599627370497.0,
     2,
     {0, 855683929200394, 1621295865853379, 2296835809958953, 2882303761517118, 3377699720527873,
      3783023686991217, 4098275660907152, 4323455642275677, 4458563631096792, 4503599627370497}},
    {0,
     4503599627370497.0,
     3,
     {0, 1220475499017405, 2197756618156803, 2958864955182417, 3530822107858470, 3940649673949185,
      4215369251218785, 4382002437431494, 4467570830351533, 4499096027743127, 4503599627370497}},
    {0,
     18014398509481984.0,
     1,
     {0, 1801439850948198, 3602879701896397, 5404319552844595, 7205759403792794, 9007199254740992,
      10808639105689190, 12610078956637389, 14411518807585587, 16212958658533786,
      18014398509481984}},
    {0,
     18014398509481984.0,
     10,
     {0, 11733166137856041, 16080117198098577, 17505536339026869, 17905472330401136,
      17996806323437568, 18012509562888836, 18014292136260225, 18014396664807577, 18014398507680544,
      18014398509481984}},
    {-1e15,
     1e17,
     7,
     {-1000000000000000, 51692013100000000, 78818764800000000, 91682215700000000, 97172646400000000,
      99210937500000000, 99834521600000000, 99977911300000000, 99998707200000000, 99999989900000000,
      100000000000000000}},
};

// The curve maths' power: a whole exponent by repeated squaring, lowest bit first; any other
// as 2 raised to exponent * log2(base). The bases of the check lie in [0, 1] and its exponents
// are positive.
Extended Power(Extended base, double exponent) {
    if (std::trunc(exponent) == exponent) {
        auto n = static_cast<std::uint32_t>(exponent);
        Extended result = 1;
        Extended square = base;
        for (;;) {
            if (n & 1u) result *= square;
            n >>= 1;
            if (n == 0) return result;
            square *= square;
        }
    }
    if (base == 0) return 0;
    return std::exp2(static_cast<Extended>(exponent) * std::log2(base));
}

// v rounded to the nearest whole number, an exact half to the even neighbour.
std::int64_t RoundHalfEven(Extended v) {
    Extended whole = std::floor(v);
    const Extended fraction = v - whole;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    return static_cast<std::int64_t>(whole);
}

// The point of one column: Min + (1 - (1 - column / 10)^Shape) * (Max - Min), rounded.
std::int64_t CurvePoint(int column, const PrecisionCase& c) {
    const Extended base = 1.0L - static_cast<Extended>(column) / 10.0L;
    const Extended a = Power(base, c.Shape);
    const auto lo = static_cast<Extended>(c.Min);
    const auto hi = static_cast<Extended>(c.Max);
    return RoundHalfEven(lo + (1.0L - a) * (hi - lo));
}

// One thread's run: the points of every triple.
struct Run {
    std::vector<std::vector<std::int64_t>> Points;
    std::string Precision;
};

Run Compute() {
    Run run;
    run.Precision = X87PrecisionText();
    for (const auto& t : Table) {
        std::vector<std::int64_t> points;
        for (int column = 0; column < static_cast<int>(t.Points.size()); ++column)
            points.push_back(CurvePoint(column, t));
        run.Points.push_back(std::move(points));
    }
    return run;
}

std::string Number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Checks one thread's run against the table; adds a line per triple to the report.
bool Check(const Run& run, const char* where, std::ostringstream& report) {
    bool passed = true;
    report << where << ": x87 precision " << run.Precision << "\n";
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        const auto& t = Table[i];
        const auto& got = run.Points[i];
        report << where << ": Min " << Number(t.Min) << " Max " << Number(t.Max) << " Shape "
               << Number(t.Shape) << ":";
        for (auto p : got) report << ' ' << p;
        const bool same = std::equal(got.begin(), got.end(), t.Points.begin(), t.Points.end());
        if (same) {
            report << " ok\n";
            continue;
        }
        passed = false;
        report << " DIFFERS; expected";
        for (auto p : t.Points) report << ' ' << p;
        report << "\n";
    }
    return passed;
}

}  // namespace

std::span<const PrecisionCase> PrecisionCases() { return Table; }

std::string X87PrecisionText() {
#if defined(__i386__) || defined(__x86_64__)
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    switch ((word >> 8) & 3u) {
        case 0:
            return "single (24-bit)";
        case 2:
            return "double (53-bit)";
        case 3:
            return "extended (64-bit)";
        default:
            return "reserved";
    }
#else
    return "not x87";
#endif
}

PrecisionCheckResult RunPrecisionCheck(const std::string& programName) {
    std::ostringstream report;
    report << programName << " self-test: throttle curves against the tables computed on Linux\n";
    const Run mainRun = Compute();
    Run threadRun;
    std::thread worker([&] { threadRun = Compute(); });
    worker.join();
    const bool mainPassed = Check(mainRun, "main thread", report);
    const bool threadPassed = Check(threadRun, "second thread", report);
    PrecisionCheckResult result;
    result.Passed = mainPassed && threadPassed;
    report << (result.Passed ? "self-test passed\n" : "self-test FAILED\n");
    result.Report = report.str();
    return result;
}

int PrecisionReportFromCommandLine(int argc, char** argv, const std::string& programName) {
    if (argc != 3 || std::strcmp(argv[1], "--self-test") != 0) return -1;
    return WritePrecisionReport(argv[2], programName);
}

int WritePrecisionReport(const std::string& file, const std::string& programName) {
    const auto result = RunPrecisionCheck(programName);
    const bool toStdout = file == "-";
    std::FILE* out = toStdout ? stdout : std::fopen(file.c_str(), "w");
    if (!out) return 2;
    const bool written = std::fputs(result.Report.c_str(), out) >= 0;
    const bool closed = toStdout ? std::fflush(out) == 0 : std::fclose(out) == 0;
    if (!written || !closed) return 2;
    return result.Passed ? 0 : 1;
}

}  // namespace pace
