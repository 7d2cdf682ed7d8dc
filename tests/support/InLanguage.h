// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a window in each language the programs speak: the program's catalogue and Qt's
// installed, as the program's start installs them, before the window is made.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "BothWindows.h"
#include "Language.h"

namespace pace::testing {

struct English {
    static constexpr const char* Code = "";
};
struct German {
    static constexpr const char* Code = "de";
};
struct French {
    static constexpr const char* Code = "fr";
};
struct Dutch {
    static constexpr const char* Code = "nl";
};

// Either window in one language.
template <class FormType, class LanguageType>
struct InLanguage {
    using Form = FormType;
    using Language = LanguageType;
};

// Each window in English and in each other language.
template <class Form>
using InEveryLanguage = ::testing::Types<InLanguage<Form, English>, InLanguage<Form, German>,
                                         InLanguage<Form, French>, InLanguage<Form, Dutch>>;
using BothWindowsInEveryLanguage =
    ::testing::Types<InLanguage<TTMain::TForm1, English>, InLanguage<TTMain::TForm1, German>,
                     InLanguage<TTMain::TForm1, French>, InLanguage<TTMain::TForm1, Dutch>,
                     InLanguage<TSetupMain::TForm1, English>,
                     InLanguage<TSetupMain::TForm1, German>, InLanguage<TSetupMain::TForm1, French>,
                     InLanguage<TSetupMain::TForm1, Dutch>>;
using BothWindowsInOtherLanguages =
    ::testing::Types<InLanguage<TTMain::TForm1, German>, InLanguage<TTMain::TForm1, French>,
                     InLanguage<TTMain::TForm1, Dutch>, InLanguage<TSetupMain::TForm1, German>,
                     InLanguage<TSetupMain::TForm1, French>, InLanguage<TSetupMain::TForm1, Dutch>>;

// Names the typed tests after the program and the language: "pacecfg_de", "pacemon_en".
struct WindowAndLanguageName {
    template <class Case>
    static std::string GetName(int) {
        const std::string code = Case::Language::Code;
        return std::string(ProgramOf<typename Case::Form>()) + "_" + (code.empty() ? "en" : code);
    }
};

// Installs the language's translators for as long as it lives (nothing for English).
template <class LanguageType>
class Speaking {
protected:
    Speaking() { Language_.Install(); }

private:
    pace::Language Language_{QString::fromLatin1(LanguageType::Code)};
};

}  // namespace pace::testing
