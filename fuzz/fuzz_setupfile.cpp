// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a setup file: a file is refused with a message naming it, or gives a setup that
// passes the window's own checks and reads back the same from the file that it makes.
#include <cstddef>
#include <cstdint>

#include "SetupFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString name = QStringLiteral("fuzz.pacesetup");
    const pace::SetupFileRead read = pace::ParseSetupFile(contents, name);
    if (read.Setup.has_value() == !read.Error.isEmpty()) __builtin_trap();
    if (!read.Setup) {
        if (!read.Error.startsWith(
                QStringLiteral("The file 'fuzz.pacesetup' cannot be opened as a setup: ")) ||
            !read.Error.endsWith(QLatin1Char('.')))
            __builtin_trap();
        return 0;
    }
    if (pace::SetupProblem(*read.Setup)) __builtin_trap();
    const pace::SetupFileRead again =
        pace::ParseSetupFile(pace::SetupFileContents(*read.Setup), name);
    if (!again.Setup || !(*again.Setup == *read.Setup)) __builtin_trap();
    return 0;
}
