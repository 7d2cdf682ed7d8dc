// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of the link: one text line for every byte string written, every reply frame read
// and every step of the search, with the milliseconds since the trace began and the port. The
// lines go to the logging category "pace.link" (debug level, off unless QT_LOGGING_RULES turns
// it on) and, when one is given, to a file, each written out as it happens.
#pragma once

#include <QIODevice>
#include <QLoggingCategory>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "FrameCodec.h"
#include "SteadyClock.h"

namespace pace {

Q_DECLARE_LOGGING_CATEGORY(LinkCategory)

class LinkTrace {
public:
    // `file`, when given, is open for writing and gets every line; `now` is the clock.
    explicit LinkTrace(std::unique_ptr<QIODevice> file = nullptr,
                       SteadyClock now = std::chrono::steady_clock::now);
    ~LinkTrace();
    LinkTrace(const LinkTrace&) = delete;
    LinkTrace& operator=(const LinkTrace&) = delete;

    // Whether any line goes anywhere now: cheap enough to ask before each byte.
    [[nodiscard]] bool On() const {
        return (File_ != nullptr && !FileFailed_) || LinkCategory().isDebugEnabled();
    }

    // "write" with the bytes in hex and as text (HexAndText).
    void Written(std::string_view port, const ByteString& bytes);
    // "read" with the bytes of one reply frame as they came, end byte included.
    void Read(std::string_view port, const ByteString& bytes, std::string_view remark = {});
    // A step of the search or of the port: "opened", "lost"...
    void Step(std::string_view port, std::string_view text);

    // Sends the lines from now on to `file`, open for writing, as a new trace whose times count
    // from now; none: to no file. A file written before gets a last line, "trace ended", and
    // is closed.
    void SetFile(std::unique_ptr<QIODevice> file);
    // Whether the lines go to a file now.
    [[nodiscard]] bool ToFile() const { return File_ != nullptr && !FileFailed_; }

    // Hears, once, why a line could not be written to the file: "the trace to 'FILE' has
    // stopped: <the system's reason>". Nothing more goes to the file then; the logging category
    // still gets every line.
    std::function<void(const std::string&)> OnFailed;

private:
    void Line(std::string_view port, const std::string& text);

    std::unique_ptr<QIODevice> File_;
    bool FileFailed_ = false;
    SteadyClock Now_;
    std::chrono::steady_clock::time_point Start_;
};

}  // namespace pace
