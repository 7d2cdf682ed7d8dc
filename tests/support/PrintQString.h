// SPDX-License-Identifier: GPL-3.0-or-later
// Readable QStrings in test failures: GoogleTest finds this printer by the argument's type.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
