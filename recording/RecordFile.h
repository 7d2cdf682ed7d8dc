// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a recording: the one written while monitoring, and one read back to be played.
// Neither open waits on the system (a pipe with nobody at its other end is refused), and a
// file being recorded is locked against a second program recording into it; the system
// releases the lock when the program ends, however it ends. No Qt here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FileName.h"
#include "Phrase.h"
#include "RecordingPlot.h"
#include "RecordingSource.h"
#include "TelemetryRecorder.h"

namespace pace {

class SystemFile;

// No file larger than this is read as a recording.
inline constexpr std::int64_t MaxRecordingFileBytes = std::int64_t{512} << 20;

// The most a recording may hold: what the reader takes (MaxRecordRows rows after the header,
// MaxRecordingFileBytes bytes).
struct RecordLimits {
    std::size_t Rows = MaxRecordRows;
    std::int64_t Bytes = MaxRecordingFileBytes;
};

// A recording being written. Each row goes to the system at once (no buffer of ours), so a
// crash of the program loses none of it. A file that holds something already keeps it until the
// first row after the header is written: then it is replaced.
class RecordFile : public RecordOutput {
public:
    // Opens the file, creating it if needed, or standard output for "-". Throws
    // PhraseError naming the file and the reason when it cannot be written or another
    // program records into it.
    // A recording that would grow past `limits` stops there: the row that would pass them
    // throws, saying so, and is not written.
    explicit RecordFile(const std::string& path, RecordLimits limits = {});
    // A file made here that not even the header could be written to is removed.
    ~RecordFile() override;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Throws PhraseError naming the file and the system's reason (the first write's
    // failure as one of creating the file).
    void Append(std::string_view text) override;

private:
    void Write(std::string_view text);
    // "cannot create the recording FILE: reason".
    [[nodiscard]] PhraseError CannotCreate(Phrase reason) const;
    // "the recording to FILE has stopped: reason".
    [[nodiscard]] PhraseError Stopped(Phrase reason) const;

    std::unique_ptr<SystemFile> File_;
    std::string Path_;
    Phrase Name_;  // quoted, as messages name it
    // The file was made by this recording: one it could not write to is removed again.
    bool Created_ = false;
    bool Written_ = false;
    RecordLimits Limits_;
    bool HeaderDone_ = false;
    std::size_t Rows_ = 0;
    std::int64_t Bytes_ = 0;
    // The file held something: the header waits here for the first row.
    bool KeepsOldContent_ = false;
    std::string Held_;
};

// The recording `path` opened to be read, without waiting on the system. Throws
// PhraseError naming the file and the reason when it cannot be read, is not a file (a
// pipe, a device, a folder) or is larger than MaxRecordingFileBytes.
[[nodiscard]] std::unique_ptr<std::istream> OpenRecording(const std::string& path);

// The recording `path`, checked, as the source that plays it (read from the file as it plays).
// Throws PhraseError: "FILE is not a recording: line N: what is wrong" for a file that is
// not a recording, or naming the file and the reason when it cannot be read.
[[nodiscard]] std::unique_ptr<RecordingSource> OpenReplay(const std::string& path);

// The recording `path` read whole into its plot, opened as OpenReplay opens it. Throws
// PhraseError with OpenReplay's messages.
[[nodiscard]] RecordingPlot PlotRecordingFile(const std::string& path);

// What the reader left out at the end of the recording `path`, as the programs say it while
// replaying or plotting it: "replaying 'lap.csv': LEFT OUT".
enum class LeftOutWhile { Replaying, Plotting };
[[nodiscard]] Phrase LeftOutText(LeftOutWhile doing, const std::string& path,
                                 const Phrase& leftOut);

}  // namespace pace
