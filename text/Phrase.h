// SPDX-License-Identifier: GPL-3.0-or-later
// A message for the user made without Qt, kept so that the windows can show it in the user's
// language: the English source text with places %1 to %9, the context its translation is found
// under, and what goes into the places (each a phrase of its own, or text that is never
// translated: a file name, a number, the system's own words).
//
// Mark a source text with PACE_PHRASE("Context", "Source %1"): lupdate reads it as
// QT_TRANSLATE_NOOP (the translations' CMake passes -tr-function-alias), so that the text
// enters the catalogues; PhraseText.h renders a phrase through the installed translators.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pace {

// A source text and its translation context, both string literals.
struct PhraseSource {
    const char* Context;
    const char* Text;
};

#define PACE_PHRASE(context, text) (::pace::PhraseSource{context, text})

class Phrase {
public:
    // Text that is shown as it is in every language.
    Phrase(std::string verbatim);  // NOLINT: implicit, so that plain text fills a place
    Phrase(const char* verbatim);  // NOLINT
    Phrase(PhraseSource source, std::vector<Phrase> places = {});

    // The phrase in English (the source texts with their places filled).
    [[nodiscard]] std::string English() const;
    // The phrase with each source text turned into `translate(source)` (a text with the same
    // places) before its places are filled.
    [[nodiscard]] std::string Render(
        const std::function<std::string(const PhraseSource&)>& translate) const;

    [[nodiscard]] bool Verbatim() const { return Source_.Context == nullptr; }
    [[nodiscard]] const PhraseSource& Source() const { return Source_; }
    [[nodiscard]] const std::vector<Phrase>& Places() const { return Places_; }
    [[nodiscard]] const std::string& Text() const { return Text_; }

private:
    PhraseSource Source_{nullptr, nullptr};
    std::string Text_;  // a verbatim phrase's text
    std::vector<Phrase> Places_;
};

// `pattern` with each %1 to %9 replaced by the place of that number (a place that is not given
// stays as it stands; %% and a % before anything else stay too).
[[nodiscard]] std::string FillPlaces(const std::string& pattern,
                                     const std::vector<std::string>& places);

// An error whose message is a phrase: what() gives it in English, What() the phrase.
class PhraseError : public std::runtime_error {
public:
    explicit PhraseError(Phrase what)
        : std::runtime_error(what.English()), What_(std::move(what)) {}
    [[nodiscard]] const Phrase& What() const { return What_; }

private:
    Phrase What_;
};

// The phrase an exception carries, or its what() as verbatim text.
[[nodiscard]] Phrase PhraseOf(const std::exception& e);

}  // namespace pace
