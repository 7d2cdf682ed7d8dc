// SPDX-License-Identifier: GPL-3.0-or-later
// What a recording file holds, row by row, as the tests of the test window's recordings read it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <string>
#include <vector>

namespace pace::testing {

// The event of each row after the header ("start", "no signal", "stop", "lost"), or for a
// frame "throttle N".
inline std::vector<std::string> Events(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {"(cannot read " + path.toStdString() + ")"};
    std::vector<std::string> events;
    (void)file.readLine();
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(',');
        events.push_back(fields.size() < 10     ? "(short row)"
                         : !fields[9].isEmpty() ? fields[9].toStdString()
                                                : "throttle " + fields[4].toStdString());
    }
    return events;
}

}  // namespace pace::testing
