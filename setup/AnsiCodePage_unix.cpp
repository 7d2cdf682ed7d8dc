// SPDX-License-Identifier: GPL-3.0-or-later
// The 8-bit code page where there is no Windows code page: Windows-1252 through iconv.
#include "AnsiCodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "Phrase.h"

namespace pace {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : Cd_(iconv_open(to, from)) {
        if (Cd_ == reinterpret_cast<iconv_t>(-1))
            throw PhraseError(Phrase(
                PACE_PHRASE("pace::AnsiCodePage", "The Windows-1252 code page is not available")));
    }
    ~Converter() { iconv_close(Cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    iconv_t Get() const { return Cd_; }

private:
    iconv_t Cd_;
};

// The length of the UTF-8 sequence that starts with `lead` (1 for a byte that starts none).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    return 1;
}

}  // namespace

namespace {

// How many bytes of `rest` (not empty) a character that cannot be converted takes: a UTF-8
// sequence as far as it goes whole, at least its first byte.
std::size_t BrokenUtf8Length(std::string_view rest) {
    std::size_t skip = std::min(SequenceLength(static_cast<unsigned char>(rest[0])), rest.size());
    for (std::size_t i = 1; i < skip; ++i) {
        if ((static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return i;
    }
    return skip;
}

// `bytes` converted from the encoding `from` to `to`, each character the other cannot hold
// (`length` tells how many bytes it takes) given as one '?'. `growth`: how many bytes of the
// result one byte of `bytes` makes at most.
std::string Converted(const char* to, const char* from, std::string_view bytes, std::size_t growth,
                      std::size_t (*length)(std::string_view rest)) {
    Converter converter(to, from);
    std::string out;
    std::string buffer(bytes.size() * growth, '\0');
    auto* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t result = iconv(converter.Get(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL)
            throw PhraseError(
                Phrase(PACE_PHRASE("pace::AnsiCodePage", "Code page conversion failed")));
        out += '?';
        const std::size_t skip = length(std::string_view(in, inLeft));
        in += skip;
        inLeft -= skip;
        iconv(converter.Get(), nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace

// A Windows-1252 character is never longer than its UTF-8 form; a character it cannot hold (or
// a broken sequence) goes out as one '?'.
std::string ToAnsiCodePage(std::string_view utf8) {
    return Converted("WINDOWS-1252", "UTF-8", utf8, 1, BrokenUtf8Length);
}

// No Windows-1252 character takes more than three bytes in UTF-8; a byte the code page leaves
// undefined reads as '?'.
std::string FromAnsiCodePage(std::string_view bytes) {
    return Converted("UTF-8", "WINDOWS-1252", bytes, 3,
                     [](std::string_view) -> std::size_t { return 1; });
}

}  // namespace pace
