// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows in German, French and Dutch: every menu, the configure prompt and a box speak
// the language (each text is one of the catalogue's translations), and so do the toolkit's own
// buttons (Qt's catalogue). A failure names each text that stayed out of the catalogue.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "InLanguage.h"
#include "LanguageMenu.h"
#include "Translations.h"
#include "WindowsOnSeams.h"

namespace pace::testing {
namespace {

template <class Case>
class TranslatedWindow : public Speaking<typename Case::Language>,
                         public EitherWindow<typename Case::Form> {
protected:
    [[nodiscard]] static QString Code() { return QString::fromLatin1(Case::Language::Code); }
    // The texts of the language's catalogue that are translated.
    [[nodiscard]] static QStringList Translations() {
        return TranslatedTexts(ReadCatalogue(QStringLiteral(PACE_TRANSLATIONS_SOURCE "/pace_") +
                                             Code() + QStringLiteral(".ts")));
    }
    // Each text in `texts` that is not a translation of the catalogue, with where it stands.
    [[nodiscard]] static std::vector<std::string> Untranslated(
        const std::vector<std::pair<QString, QString>>& texts) {
        const QStringList translations = Translations();
        std::vector<std::string> faults;
        for (const auto& [where, text] : texts)
            if (!translations.contains(text))
                faults.push_back(where.toStdString() + ": \"" + text.toStdString() + "\"");
        return faults;
    }
};
TYPED_TEST_SUITE(TranslatedWindow, BothWindowsInOtherLanguages, WindowAndLanguageName);

// Each menu's title and each of its entries, with the path that leads to it; the languages in
// Help > Language are their own names in every language and are left out.
void CollectMenu(const QMenu& menu, const QString& path,
                 std::vector<std::pair<QString, QString>>& texts) {
    texts.emplace_back(path, menu.title());
    for (const QAction* entry : menu.actions()) {
        if (entry->isSeparator()) continue;
        if (entry->menu() != nullptr) {
            CollectMenu(*entry->menu(), path + QStringLiteral(" > ") + entry->text(), texts);
            continue;
        }
        if (qobject_cast<const LanguageMenu*>(&menu) != nullptr &&
            !entry->data().toString().isEmpty())
            continue;
        texts.emplace_back(path + QStringLiteral(" > ") + entry->text(), entry->text());
    }
}

TYPED_TEST(TranslatedWindow, EveryMenuSpeaksTheLanguage) {
    std::vector<std::pair<QString, QString>> texts;
    for (const QAction* menu : this->Form->MenuBar()->actions())
        if (menu->menu() != nullptr) CollectMenu(*menu->menu(), menu->text(), texts);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(this->Untranslated(texts), std::vector<std::string>{});
}

TYPED_TEST(TranslatedWindow, TheBoxOfALanguageChoiceSpeaksTheLanguage) {
    this->Form->Languages().Choose(QStringLiteral("en"));
    ASSERT_EQ(this->Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(this->Untranslated({{"box", this->Dialogs.Boxes[0].Text},
                                  {"its caption", this->Dialogs.Boxes[0].Caption}}),
              std::vector<std::string>{});
}

// The toolkit's own buttons, from Qt's catalogue.
TYPED_TEST(TranslatedWindow, TheToolkitsButtonsSpeakTheLanguage) {
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    const QString expected = this->Code() == QLatin1String("de")   ? QStringLiteral("Abbrechen")
                             : this->Code() == QLatin1String("fr") ? QStringLiteral("Annuler")
                                                                   : QStringLiteral("Annuleren");
    EXPECT_EQ(QString(cancel).remove(u'&'), expected);
}

template <class Case>
using TranslatedSetupWindow = TranslatedWindow<Case>;
using SetupInOtherLanguages =
    ::testing::Types<InLanguage<TSetupMain::TForm1, German>, InLanguage<TSetupMain::TForm1, French>,
                     InLanguage<TSetupMain::TForm1, Dutch>>;
TYPED_TEST_SUITE(TranslatedSetupWindow, SetupInOtherLanguages, WindowAndLanguageName);

// The prompt a send waits for (its caption is the program's title); "LC" and the throttle's own
// menu word stay as they are.
TYPED_TEST(TranslatedSetupWindow, TheConfigurePromptSpeaksTheLanguage) {
    this->Show();
    this->LinkUp();
    this->Form->SendCurveClick();
    ASSERT_FALSE(this->Dialogs.Boxes.empty());
    const auto& prompt = this->Dialogs.Boxes[0];
    EXPECT_EQ(this->Untranslated({{"prompt", prompt.Text}}), std::vector<std::string>{});
    EXPECT_TRUE(prompt.Text.contains(QLatin1String("LC"))) << prompt.Text.toStdString();
    EXPECT_TRUE(prompt.Text.contains(QLatin1String("Configure"))) << prompt.Text.toStdString();
}

}  // namespace
}  // namespace pace::testing
