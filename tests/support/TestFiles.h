// SPDX-License-Identifier: GPL-3.0-or-later
// A test's files: one written whole as the test's input, and one read whole to be checked.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace pace::testing {

// Writes `contents` as the whole of the file at `path`; false when it cannot be written whole.
[[nodiscard]] inline bool WriteTestFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}
[[nodiscard]] inline bool WriteTestFile(const QString& path, const std::string& contents) {
    return WriteTestFile(path, QByteArray::fromStdString(contents));
}
[[nodiscard]] inline bool WriteTestFile(const QString& path, const char* contents) {
    return WriteTestFile(path, QByteArray(contents));
}

// The whole of the file at `path`; empty when it cannot be read.
[[nodiscard]] inline std::string TestFileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace pace::testing
