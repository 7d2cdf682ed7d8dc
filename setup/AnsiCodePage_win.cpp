// SPDX-License-Identifier: GPL-3.0-or-later
// The 8-bit code page on Windows: the system's ANSI code page when it is a single-byte one,
// otherwise Windows-1252, as elsewhere.
#ifdef _WIN32

#include "AnsiCodePage.h"

#include <windows.h>

#include <string>

#include "Phrase.h"

namespace pace {

unsigned DriverNameCodePage(unsigned ansiCodePage) {
    CPINFO info{};
    if (GetCPInfo(ansiCodePage, &info) && info.MaxCharSize == 1) return ansiCodePage;
    // UTF-8 (65001) or a double-byte code page (932, 936, 949, 950 ...): their characters take
    // more than one byte, or cannot be converted without best-fit guesses at all.
    return 1252;
}

std::string ToSingleByteCodePage(std::string_view utf8, unsigned codePage) {
    if (utf8.empty()) return {};
    const int inLength = static_cast<int>(utf8.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, nullptr, 0);
    if (wideLength <= 0)
        throw PhraseError(Phrase(PACE_PHRASE("pace::AnsiCodePage", "Code page conversion failed")));
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, wide.data(), wideLength);

    // A character beyond the 16-bit range is a surrogate pair: one '?' for it, not two.
    std::wstring characters;
    characters.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const wchar_t c = wide[i];
        const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() &&
                          wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF;
        characters.push_back(pair || (c >= 0xD800 && c <= 0xDFFF) ? L'?' : c);
        if (pair) ++i;
    }

    // No best-fit mapping: a character the code page lacks becomes '?' rather than a
    // look-alike. (Multi-byte code pages refuse this flag; they never get here.)
    const int charactersLength = static_cast<int>(characters.size());
    const int length = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, characters.data(),
                                           charactersLength, nullptr, 0, "?", nullptr);
    if (length <= 0)
        throw PhraseError(Phrase(PACE_PHRASE("pace::AnsiCodePage", "Code page conversion failed")));
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, characters.data(), charactersLength,
                        out.data(), length, "?", nullptr);
    return out;
}

std::string FromSingleByteCodePage(std::string_view bytes, unsigned codePage) {
    if (bytes.empty()) return {};
    const int inLength = static_cast<int>(bytes.size());
    const int wideLength = MultiByteToWideChar(codePage, 0, bytes.data(), inLength, nullptr, 0);
    if (wideLength <= 0)
        throw PhraseError(Phrase(PACE_PHRASE("pace::AnsiCodePage", "Code page conversion failed")));
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), inLength, wide.data(), wideLength);
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        throw PhraseError(Phrase(PACE_PHRASE("pace::AnsiCodePage", "Code page conversion failed")));
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, out.data(), length, nullptr, nullptr);
    return out;
}

std::string ToAnsiCodePage(std::string_view utf8) {
    return ToSingleByteCodePage(utf8, DriverNameCodePage(GetACP()));
}

std::string FromAnsiCodePage(std::string_view bytes) {
    return FromSingleByteCodePage(bytes, DriverNameCodePage(GetACP()));
}

}  // namespace pace

#endif
