// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvRecords.h"

#include <string>

namespace pace {

namespace {

constexpr int Eof = std::char_traits<char>::eof();

}  // namespace

CsvRecords::CsvRecords(std::istream& in, std::size_t longestRecord)
    : In_(*in.rdbuf()), Longest_(longestRecord) {
    // A byte-order mark, as some editors write, is no part of the first line.
    for (std::size_t i = 0; i < 3; ++i) {
        const int c = In_.sbumpc();
        if (c == Eof) break;
        Ahead_ += static_cast<char>(c);
    }
    if (Ahead_ == "\xEF\xBB\xBF") Ahead_.clear();
    // The rest of the first line, at most a record's length.
    while (Ahead_.find_first_of("\r\n") == std::string::npos && Ahead_.size() <= Longest_) {
        const int c = In_.sbumpc();
        if (c == Eof) break;
        Ahead_ += static_cast<char>(c);
    }
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    bool quoted = false;
    for (const char c : Ahead_) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        commas += c == ',' ? 1 : 0;
        semicolons += c == ';' ? 1 : 0;
        tabs += c == '\t' ? 1 : 0;
    }
    if (semicolons > commas) Separator_ = ';';
    TabsSeparate_ = tabs > commas && tabs > semicolons;
    // Some bytes more, to tell text from binary data also where the first line is short (as
    // the signature that begins a picture is).
    for (std::size_t more = 0; more < TextCheckBytes; ++more) {
        const int c = In_.sbumpc();
        if (c == Eof) break;
        Ahead_ += static_cast<char>(c);
    }
    // Control characters other than the tab and the line ends are in no text.
    for (const char c : Ahead_) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F) Binary_ = true;
    }
}

bool CsvRecords::Next(CsvRecord& record) {
    if (Peek() == Eof) return false;
    record.Line = Line_;
    record.Ended = false;
    std::size_t count = 0;
    // The field being read.
    const auto field = [&]() -> std::string& {
        if (record.Fields.size() <= count) record.Fields.emplace_back();
        return record.Fields[count];
    };
    field().clear();
    bool quoted = false;
    // A quoted field has ended: only a separator or a line end may follow.
    bool afterQuote = false;
    std::size_t length = 0;
    for (;;) {
        const int next = Get();
        if (next == Eof) {
            record.Fields.resize(count + 1);
            return true;
        }
        if (++length > Longest_)
            throw CsvError(record.Line, Phrase(PACE_PHRASE("pace::CsvRecords",
                                                           "a row longer than %1 characters"),
                                               {std::to_string(Longest_)}));
        const char c = static_cast<char>(next);
        if (quoted) {
            if (c == '"') {
                if (Peek() == '"') {
                    field() += '"';
                    Get();
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                if (c == '\n' || (c == '\r' && Peek() != '\n')) ++Line_;
                field() += c;
            }
            continue;
        }
        if (c == Separator_) {
            ++count;
            field().clear();
            afterQuote = false;
            continue;
        }
        if (c == '\n' || c == '\r') {
            if (c == '\r' && Peek() == '\n') Get();
            ++Line_;
            record.Fields.resize(count + 1);
            record.Ended = true;
            return true;
        }
        if (afterQuote)
            throw CsvError(
                Line_, PACE_PHRASE("pace::CsvRecords", "text after the closing quote of a field"));
        if (c == '"') {
            if (!field().empty())
                throw CsvError(Line_,
                               PACE_PHRASE("pace::CsvRecords", "a quote inside an unquoted field"));
            quoted = true;
            continue;
        }
        field() += c;
    }
}

int CsvRecords::Get() {
    if (AheadAt_ < Ahead_.size()) return static_cast<unsigned char>(Ahead_[AheadAt_++]);
    return In_.sbumpc();
}

int CsvRecords::Peek() {
    if (AheadAt_ < Ahead_.size()) return static_cast<unsigned char>(Ahead_[AheadAt_]);
    return In_.sgetc();
}

}  // namespace pace
