// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFile.h"

#include <array>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <utility>

#include "SystemFile.h"

namespace pace {

namespace {

// Builds "cannot read the recording NAME: REASON", for a failed open here and for a read that
// fails later inside FileBuffer.
PhraseError CannotRead(const std::string& name, Phrase reason) {
    return PhraseError(Phrase(PACE_PHRASE("pace::RecordFile", "cannot read the recording %1: %2"),
                              {name, std::move(reason)}));
}

// A file read through a buffer of ours; it can be read again from its start. A failed read
// throws std::runtime_error naming the file and the system's reason.
class FileBuffer : public std::streambuf {
public:
    FileBuffer(std::unique_ptr<SystemFile> file, std::string name)
        : File_(std::move(file)), Name_(std::move(name)) {}

protected:
    // Called by the streambuf once its get area is used up. It reads at most the 64 KiB of Buffer_
    // and makes those bytes the new get area, returning the first without consuming it. CsvRecords
    // reads through sbumpc and sgetc directly, so the exception thrown on a failed read reaches
    // the caller instead of being turned into a stream error state.
    int_type underflow() override {
        Phrase reason{std::string()};
        const auto read = File_->Read(Buffer_.data(), Buffer_.size(), reason);
        if (read < 0) throw CannotRead(Name_, std::move(reason));
        if (read == 0) return traits_type::eof();
        setg(Buffer_.data(), Buffer_.data(), Buffer_.data() + read);
        return traits_type::to_int_type(Buffer_[0]);
    }
    // Only a seek to offset 0 from the beginning is honoured; anything else, or a failed Rewind,
    // reports failure with -1. Clearing the get area makes the next read call underflow, which
    // then reads from the rewound start.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                     std::ios_base::openmode /*which*/) override {
        if (off != 0 || dir != std::ios_base::beg || !File_->Rewind()) return pos_type(-1);
        setg(nullptr, nullptr, nullptr);
        return pos_type(0);
    }
    // Lets seekg(0) and seekpos reach the same rewind as seekoff.
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }

private:
    std::unique_ptr<SystemFile> File_;
    std::string Name_;
    std::array<char, 64 * 1024> Buffer_{};
};

// The stream over a FileBuffer, owning it.
class FileStream : public std::istream {
public:
    // The base is built with no buffer because Buffer_, a member, is constructed only after the
    // base; rdbuf attaches it once it exists.
    FileStream(std::unique_ptr<SystemFile> file, std::string name)
        : std::istream(nullptr), Buffer_(std::move(file), std::move(name)) {
        rdbuf(&Buffer_);
    }

private:
    FileBuffer Buffer_;
};

}  // namespace

RecordFile::RecordFile(const std::string& path, RecordLimits limits)
    : Path_(path),
      Name_(path == "-" ? Phrase(PACE_PHRASE("pace::RecordFile", "standard output"))
                        : Phrase(QuotedFileName(path))),
      Limits_(limits) {
    Phrase reason{std::string()};
    // Created_ reports whether the file was made by this open, which the destructor needs.
    File_ = path == "-" ? SystemFile::StandardOutput(reason)
                        : SystemFile::Open(path, true, reason, &Created_);
    if (!File_) throw CannotCreate(reason);
    // Standard output, pipes and devices are neither locked nor checked for old content.
    if (path == "-" || File_->KindOf() != SystemFile::Kind::File) return;
    if (!File_->Lock())
        throw CannotCreate(PACE_PHRASE("pace::RecordFile", "another program is recording into it"));
    // A non-empty existing file is not emptied yet: Append keeps the header back until a row
    // arrives.
    KeepsOldContent_ = File_->Size() > 0;
}

RecordFile::~RecordFile() {
    // Only a file made here and never written to is removed. File_ is reset first so that the file
    // is closed before it is removed.
    if (!Created_ || Written_) return;
    File_.reset();
    SystemFile::Remove(Path_);
}

void RecordFile::Append(std::string_view text) {
    // The first text is the header; each later one a row.
    if (HeaderDone_ && Rows_ >= Limits_.Rows)
        throw Stopped(Phrase(
            PACE_PHRASE("pace::RecordFile", "it holds %1 rows, the most a recording may hold"),
            {std::to_string(Limits_.Rows)}));
    if (Bytes_ + static_cast<std::int64_t>(text.size()) > Limits_.Bytes)
        throw Stopped(Phrase(
            PACE_PHRASE("pace::RecordFile", "it holds %1 MiB, the most a recording may hold"),
            {std::to_string(Limits_.Bytes >> 20)}));
    Rows_ += HeaderDone_ ? 1 : 0;
    HeaderDone_ = true;
    Bytes_ += static_cast<std::int64_t>(text.size());
    // With old content, the header waits in Held_. The next text empties the file, then the header
    // and that row are written in order.
    if (KeepsOldContent_) {
        if (Held_.empty()) {
            Held_ = text;
            return;
        }
        Phrase reason{std::string()};
        if (!File_->Empty(reason)) throw CannotCreate(std::move(reason));
        KeepsOldContent_ = false;
        Write(Held_);
        Held_.clear();
    }
    Write(text);
}

void RecordFile::Write(std::string_view text) {
    Phrase reason{std::string()};
    // A failure before anything reached the file is reported as one of creating the recording, and
    // a failure after that as the recording stopping. Written_ also tells the destructor to keep
    // the file.
    if (!File_->Write(text, reason))
        throw Written_ ? Stopped(std::move(reason)) : CannotCreate(std::move(reason));
    Written_ = true;
}

PhraseError RecordFile::CannotCreate(Phrase reason) const {
    return PhraseError(Phrase(PACE_PHRASE("pace::RecordFile", "cannot create the recording %1: %2"),
                              {Name_, std::move(reason)}));
}

PhraseError RecordFile::Stopped(Phrase reason) const {
    return PhraseError(
        Phrase(PACE_PHRASE("pace::RecordFile", "the recording to %1 has stopped: %2"),
               {Name_, std::move(reason)}));
}

// The file is opened read-only. A folder, pipe or device is refused before any read, so nothing
// waits on it.
std::unique_ptr<std::istream> OpenRecording(const std::string& path) {
    const std::string name = QuotedFileName(path);
    Phrase reason{std::string()};
    auto file = SystemFile::Open(path, false, reason);
    if (!file) throw CannotRead(name, std::move(reason));
    if (file->KindOf() != SystemFile::Kind::File)
        throw CannotRead(name, PACE_PHRASE("pace::RecordFile",
                                           "it is not a file but a folder, a pipe or a device"));
    // The size is checked before reading so that a huge file is refused at once.
    if (file->Size() > MaxRecordingFileBytes)
        throw PhraseError(Phrase(
            PACE_PHRASE("pace::RecordFile", "%1 is not a recording: it is larger than %2 MiB"),
            {name, std::to_string(MaxRecordingFileBytes >> 20)}));
    return std::make_unique<FileStream>(std::move(file), name);
}

namespace {

// "FILE is not a recording: line N: what is wrong".
PhraseError NotARecording(const std::string& path, const RecordingFormatError& e) {
    return PhraseError(Phrase(PACE_PHRASE("pace::RecordFile", "%1 is not a recording: %2"),
                              {QuotedFileName(path), e.What()}));
}

}  // namespace

// The RecordingSource constructor reads the header, so format errors surface here and get the
// file's name added. Other errors, such as a failed read, pass through as thrown.
std::unique_ptr<RecordingSource> OpenReplay(const std::string& path) {
    auto in = OpenRecording(path);
    try {
        return std::make_unique<RecordingSource>(std::move(in));
    } catch (const RecordingFormatError& e) {
        throw NotARecording(path, e);
    }
}

RecordingPlot PlotRecordingFile(const std::string& path) {
    const auto in = OpenRecording(path);
    try {
        return PlotRecording(*in);
    } catch (const RecordingFormatError& e) {
        throw NotARecording(path, e);
    }
}

Phrase LeftOutText(LeftOutWhile doing, const std::string& path, const Phrase& leftOut) {
    return {doing == LeftOutWhile::Replaying ? PACE_PHRASE("pace::RecordFile", "replaying %1: %2")
                                             : PACE_PHRASE("pace::RecordFile", "plotting %1: %2"),
            {QuotedFileName(path), leftOut}};
}

}  // namespace pace
