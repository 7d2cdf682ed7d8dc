// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkTrace.h"

#include <QFileDevice>
#include <cstdio>
#include <utility>

#include "FileName.h"
#include "Hex.h"
#include "PhraseText.h"

namespace pace {

// Debug lines are off unless switched on (QT_LOGGING_RULES="pace.link.debug=true").
Q_LOGGING_CATEGORY(LinkCategory, "pace.link", QtInfoMsg)

LinkTrace::LinkTrace(std::unique_ptr<QIODevice> file, SteadyClock now)
    : File_(std::move(file)), Now_(std::move(now)), Start_(Now_()) {}

LinkTrace::~LinkTrace() = default;

void LinkTrace::SetFile(std::unique_ptr<QIODevice> file) {
    // The closing line goes only to a file that still takes lines, and is timed from the old start
    // because Start_ is reset below.
    if (ToFile()) Line({}, "trace ended");
    File_ = std::move(file);
    // The new file gets lines even if the old one failed, and OnFailed can be heard again for it.
    FileFailed_ = false;
    Start_ = Now_();
}

void LinkTrace::Written(std::string_view port, const ByteString& bytes) {
    if (!On()) return;
    Line(port, "write " + HexAndText(bytes));
}

void LinkTrace::Read(std::string_view port, const ByteString& bytes, std::string_view remark) {
    if (!On()) return;
    std::string text = "read  " + HexAndText(bytes);
    // The remark is set two spaces after the bytes, and only when there is one.
    if (!remark.empty()) (text += "  ") += remark;
    Line(port, text);
}

void LinkTrace::Step(std::string_view port, std::string_view text) {
    if (!On()) return;
    Line(port, std::string(text));
}

void LinkTrace::Line(std::string_view port, const std::string& text) {
    // Example: 1234.9 ms after the start, duration_cast truncates to 1234, which "%8lld"
    // right-aligns in eight columns as "    1234 ms  ".
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Now_() - Start_);
    char time[32];
    std::snprintf(time, sizeof time, "%8lld ms  ", static_cast<long long>(ms.count()));
    const std::string line =
        time + std::string(port.empty() ? std::string_view("-") : port) + "  " + text;
    if (File_ && !FileFailed_) {
        const std::string whole = line + "\n";
        bool written = File_->write(whole.data(), static_cast<qint64>(whole.size())) ==
                       static_cast<qint64>(whole.size());
        // Out at once, so that a crash loses nothing already traced.
        auto* file = qobject_cast<QFileDevice*>(File_.get());
        if (written && file != nullptr) written = file->flush();
        // A short write or a failed flush stops the file for good. FileFailed_ keeps every later
        // line from it, so OnFailed hears it once, and On() then rests on the logging category
        // alone.
        if (!written) {
            FileFailed_ = true;
            // A device that is not a QFileDevice, or a file without a name, is named as standard
            // error.
            const QString name = file != nullptr ? file->fileName() : QString();
            const Phrase where = name.isEmpty()
                                     ? Phrase(PACE_PHRASE("pace::LinkTrace", "standard error"))
                                     : Phrase(QuotedFileName(name.toStdString()));
            if (OnFailed)
                OnFailed(
                    Translated({PACE_PHRASE("pace::LinkTrace", "the trace to %1 has stopped: %2"),
                                {where, File_->errorString().toStdString()}})
                        .toStdString());
        }
    }
    // The category gets the line whether or not the file took it.
    if (LinkCategory().isDebugEnabled()) qCDebug(LinkCategory, "%s", line.c_str());
}

}  // namespace pace
