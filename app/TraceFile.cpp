// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceFile.h"

#include <QFile>
#include <memory>
#include <stdexcept>

#include "FileName.h"
#include "Phrase.h"
#include "PhraseText.h"

namespace pace {

namespace {

// A trace file that the trace made: gone again when it is closed empty because its first line
// could not be written (the disk is full), so that a failed trace leaves no empty file behind.
class MadeTraceFile final : public QFile {
public:
    explicit MadeTraceFile(const QString& name) : QFile(name) {}
    MadeTraceFile(const MadeTraceFile&) = delete;
    MadeTraceFile& operator=(const MadeTraceFile&) = delete;
    ~MadeTraceFile() override {
        if (!Failed_ || size() != 0) return;
        close();
        remove();
    }

protected:
    qint64 writeData(const char* data, qint64 length) override {
        const qint64 written = QFile::writeData(data, length);
        if (written != length) Failed_ = true;
        return written;
    }

private:
    bool Failed_ = false;
};

}  // namespace

int RefuseToStart(const ProgramInfo& info, const std::string& message) {
    return Finish(Refusal(info, QString::fromStdString(message)));
}

int RefuseToStart(const ProgramInfo& info, const std::exception& e) {
    return Finish(Refusal(info, TranslatedWhat(e)));
}

std::unique_ptr<QIODevice> OpenTraceFile(const std::string& name) {
    if (name.empty()) return nullptr;
    auto file = std::make_unique<QFile>();
    // Unbuffered: each line reaches the system as it is written.
    const auto mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (name == "-") {
        if (!file->open(stderr, mode))
            throw PhraseError(Phrase(
                PACE_PHRASE("pace::TraceFile", "cannot write the trace to standard error: %1"),
                {file->errorString().toStdString()}));
        return file;
    }
    const QString fileName = QString::fromStdString(name);
    auto made = std::make_unique<MadeTraceFile>(fileName);
    if (made->open(mode | QIODevice::NewOnly)) return made;
    // There already: replaced (or a device, written to).
    file->setFileName(fileName);
    if (!file->open(mode | QIODevice::Truncate))
        //: %1 the file, %2 the system's reason.
        throw PhraseError(
            Phrase(PACE_PHRASE("pace::TraceFile", "cannot create the trace file %1: %2"),
                   {QuotedFileName(name), file->errorString().toStdString()}));
    return file;
}

}  // namespace pace
