// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceFile.h"

#include <QFile>
#include <stdexcept>

#include "FileName.h"

namespace pace {

int RefuseToStart(const ProgramInfo& info, const std::string& message) {
    return Finish(Refusal(info, QString::fromStdString(message)));
}

std::unique_ptr<QIODevice> OpenTraceFile(const std::string& name) {
    if (name.empty()) return nullptr;
    auto file = std::make_unique<QFile>();
    // Unbuffered: each line reaches the system as it is written.
    const auto mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (name == "-") {
        if (!file->open(stderr, mode))
            throw std::runtime_error("cannot write the trace to standard error: " +
                                     file->errorString().toStdString());
        return file;
    }
    file->setFileName(QString::fromStdString(name));
    if (!file->open(mode | QIODevice::Truncate))
        throw std::runtime_error("cannot create the trace file " + QuotedFileName(name) + ": " +
                                 file->errorString().toStdString());
    return file;
}

}  // namespace pace
