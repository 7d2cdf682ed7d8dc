// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeFile.h"

#include <QCoreApplication>
#include <QFile>

namespace pace {

std::optional<QString> OpenForRewrite(QSaveFile& file) {
    // On failure, a file already at the path is opened read-write only to learn the system's
    // reason (a read-only disk), which QSaveFile's own error lacks.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return std::nullopt;
    QFile there(file.fileName());
    if (there.exists() && !there.open(QIODevice::ReadWrite)) return there.errorString();
    return file.errorString();
}

bool WriteWhole(QIODevice& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        // A write of 0 or -1 bytes ends the loop, so a stuck device cannot spin it; a shorter
        // write slices off what went out and writes on.
        if (written <= 0) return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

std::optional<QString> PutInPlace(QSaveFile& file, bool written) {
    if (written && file.flush() && file.commit()) return std::nullopt;
    QString why = file.errorString();
    // After a failed write or an empty reason, a general reason stands in, so the caller always
    // gets words.
    if (file.error() == QFileDevice::NoError || why.isEmpty())
        why = QCoreApplication::translate("pace::WholeFile", "it could not be written whole");
    file.cancelWriting();
    return why;
}

}  // namespace pace
