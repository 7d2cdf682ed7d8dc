// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceFile.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace pace {

void RefuseToStart(const ProgramInfo& info, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", info.Identity.Name, message.c_str());
    std::fflush(nullptr);
    std::exit(RefusedExitStatus);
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
        throw std::runtime_error(
            "cannot create the trace file '" +
            QDir::toNativeSeparators(QString::fromStdString(name)).toStdString() +
            "': " + file->errorString().toStdString());
    return file;
}

std::unique_ptr<QIODevice> TraceFileFor(const ProgramInfo& info,
                                        const CommandLineOptions& options) {
    try {
        return OpenTraceFile(options.TraceFile);
    } catch (const std::exception& e) {
        RefuseToStart(info, e.what());
    }
}

}  // namespace pace
