// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator the windows must use, decided by the tests and not by the code under
// test: a comma in the decimal-comma runs (tests.cmake sets PACE_EXPECT_DECIMAL_COMMA there),
// otherwise the one of the locale the run was started with.
#pragma once

#include <QLatin1Char>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace pace::testing {

[[nodiscard]] inline bool CommaRun() {
    return !qEnvironmentVariableIsEmpty("PACE_EXPECT_DECIMAL_COMMA");
}

[[nodiscard]] inline QString ExpectedSeparator() {
    return CommaRun() ? QStringLiteral(",") : QLocale::system().decimalPoint();
}

// A text written with '.' as separator, in the expected separator.
[[nodiscard]] inline QString Shown(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('.'), ExpectedSeparator());
}

// The separator that the user's locale does not use.
[[nodiscard]] inline QString OtherSeparator() {
    return ExpectedSeparator() == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
}

// A text written with '.' as separator, in the separator the locale does not use.
[[nodiscard]] inline QString InOtherSeparator(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('.'), OtherSeparator());
}

}  // namespace pace::testing
