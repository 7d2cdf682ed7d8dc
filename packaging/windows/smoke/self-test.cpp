// SPDX-License-Identifier: GPL-3.0-or-later
// The precision check's report computed on Linux, which the smoke test compares with each
// program's report under Wine:  self-test --self-test FILE PROGRAM
#include <cstdio>

#include "ExtendedPrecision.h"

int main(int argc, char** argv) {
    const int code = argc == 4 ? pace::PrecisionReportFromCommandLine(3, argv, argv[3]) : -1;
    if (code < 0) {
        std::fputs("usage: self-test --self-test FILE PROGRAM\n", stderr);
        return 2;
    }
    return code;
}
