// SPDX-License-Identifier: GPL-3.0-or-later
// CSV text split into records as RFC 4180 reads them, a record at a time, knowing nothing of
// what the fields mean. No Qt here.
#pragma once

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Phrase.h"

namespace pace {

// Text that is not CSV: the line (from 1) and what is wrong.
class CsvError : public PhraseError {
public:
    CsvError(std::size_t line, Phrase what) : PhraseError(std::move(what)), Line_(line) {}
    [[nodiscard]] std::size_t Line() const { return Line_; }

private:
    std::size_t Line_;
};

// One record, the line it begins on, and whether a line end closed it (none: the text ended
// in it).
struct CsvRecord {
    std::size_t Line = 0;
    std::vector<std::string> Fields;
    bool Ended = false;
};

// Splits a stream into records. A line end is CR LF, LF or CR alone; a byte-order mark before the
// first line is no part of it. The separator is the comma, or the semicolon when the first line
// holds more of them than commas outside quotes (as spreadsheets save CSV where the comma is
// the decimal separator). No record is longer than `longestRecord` characters, so that memory
// does not grow with the text.
class CsvRecords {
public:
    CsvRecords(std::istream& in, std::size_t longestRecord);

    [[nodiscard]] char Separator() const { return Separator_; }
    // Whether the first line holds more tabs than commas and semicolons outside quotes: text
    // whose fields tabs separate, which is not read as such.
    [[nodiscard]] bool TabsSeparate() const { return TabsSeparate_; }
    // Whether the first line, or the TextCheckBytes bytes after it, hold control characters
    // other than the tab and the line ends: binary data rather than text.
    [[nodiscard]] bool Binary() const { return Binary_; }
    static constexpr std::size_t TextCheckBytes = 512;

    // The next record into `record`, whose fields' memory is used again; false at the end of
    // the text. Throws CsvError for what is not CSV.
    [[nodiscard]] bool Next(CsvRecord& record);

private:
    int Get();
    int Peek();

    std::streambuf& In_;
    std::size_t Longest_;
    // The first line, read ahead to tell the separator from it.
    std::string Ahead_;
    std::size_t AheadAt_ = 0;
    char Separator_ = ',';
    bool TabsSeparate_ = false;
    bool Binary_ = false;
    std::size_t Line_ = 1;
};

}  // namespace pace
