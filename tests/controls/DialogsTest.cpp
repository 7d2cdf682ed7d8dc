// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error text, the error guard, the real message boxes and questions answered
// offscreen, and the folder picker's title and first folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Contrast.h"
#include "Dialogs.h"
#include "Fakes.h"
#include "MarkingTranslator.h"
#include "Phrase.h"
#include "WindowLook.h"

namespace pace {
namespace {

struct ErrorTextCase {
    const char* Name;
    QString Message;
    QString Expected;
};

void PrintTo(const ErrorTextCase& c, std::ostream* os) { *os << c.Name; }

class StandardErrorTextTable : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(StandardErrorTextTable, AppendsAFullStopAboveCode46) {
    EXPECT_EQ(StandardErrorText(GetParam().Message), GetParam().Expected);
}

const ErrorTextCase kErrorTextCases[] = {
    {"letter", "Floating point overflow", "Floating point overflow."},
    {"full_stop_46", "Done.", "Done."},
    {"comma_44", "a,", "a,"},
    {"minus_45", "a-", "a-"},
    {"slash_47", "a/", "a/."},
    {"digit", "Error 5", "Error 5."},
    {"question_mark_63", "Really?", "Really?."},
    {"exclamation_33", "Stop!", "Stop!"},
    {"closing_parenthesis_41", "(1)", "(1)"},
    {"percent_37", "100%", "100%"},
    {"space_32", "x ", "x "},
    {"newline", "line\n", "line\n"},
    {"not_ascii", QStringLiteral("Gr\u00f6\u00dfe"), QStringLiteral("Gr\u00f6\u00dfe.")},
    {"empty_stays_empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, StandardErrorTextTable, ::testing::ValuesIn(kErrorTextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The error ends the operation at the step that raised it: the steps before it ran once,
// the box was shown after them, the steps after it never ran, and the caller goes on.
TEST(Guarded, ErrorEndsTheOperationWhereItArisesAndShowsItsMessage) {
    testing::RecordingDialogs dialogs;
    std::vector<std::string> steps;
    dialogs.OnError = [&](const QString& message) {
        steps.push_back("box " + message.toStdString());
    };
    const auto step = [&](const char* name, bool fails) {
        if (fails) throw std::runtime_error("Floating point overflow");
        steps.emplace_back(name);
    };
    Guarded(dialogs, [&] {
        step("first", false);
        step("second", true);
        step("third", false);
    });
    steps.emplace_back("caller");
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "box Floating point overflow", "caller"}));
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Text, "Floating point overflow.");

    Guarded(dialogs, [&] { step("fine", false); });
    EXPECT_EQ(steps.back(), "fine");
    EXPECT_EQ(dialogs.Boxes.size(), 1u);
}

// An error that carries a phrase is shown in the user's language, its places as they are; one
// that carries none by its message.
TEST(Guarded, ShowsAnErrorInTheUsersLanguage) {
    const testing::MarkingTranslator translator({QStringLiteral("pace::DialogsTest")});
    testing::RecordingDialogs dialogs;
    Guarded(dialogs, [] {
        throw PhraseError(
            Phrase(PACE_PHRASE("pace::DialogsTest", "cannot read %1"), {"'lap.csv'"}));
    });
    Guarded(dialogs, [] { throw std::runtime_error("Floating point overflow"); });
    ASSERT_EQ(dialogs.Boxes.size(), 2u);
    EXPECT_EQ(dialogs.Boxes[0].Text,
              testing::MarkingTranslator::Marked(QStringLiteral("cannot read 'lap.csv'")) + u'.');
    EXPECT_EQ(dialogs.Boxes[1].Text, "Floating point overflow.");
}

// What a real box looked like while it was open.
struct SeenBox {
    bool Found = false;
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QWidget* Parent = nullptr;
    Qt::WindowModality Modality = Qt::NonModal;
    Qt::TextFormat Format = Qt::AutoText;
    QImage Picture;
};

// Runs `show`, which opens a modal box, and answers the box from the event loop it runs:
// records it, then closes it with `close`. A box that is never seen fails the test.
template <class Show, class Close>
SeenBox AnswerBox(Show show, Close close) {
    SeenBox seen;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll.stop();
        seen.Found = true;
        seen.Caption = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Buttons = box->standardButtons();
        seen.Parent = box->parentWidget();
        seen.Modality = box->windowModality();
        seen.Format = box->textFormat();
        seen.Picture = box->grab().toImage();
        close(*box);
    });
    // Guard against a box that the poll cannot find, which would otherwise wait forever.
    QTimer guard;
    guard.setSingleShot(true);
    guard.setInterval(10000);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    poll.start();
    guard.start();
    show();
    return seen;
}

void ClickOk(QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }

TEST(QtDialogs, MessageIsAModalBoxWithoutIconOwnedByTheWindow) {
    QWidget owner;
    QtDialogs dialogs("Throttle Setup");
    dialogs.SetOwner(&owner);
    const SeenBox seen =
        AnswerBox([&] { dialogs.Message("Select <b>Configure</b>", "Setup Throttle"); }, ClickOk);
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Caption, "Setup Throttle");
    EXPECT_EQ(seen.Text, "Select <b>Configure</b>");
    EXPECT_EQ(seen.Format, Qt::PlainText);
    EXPECT_EQ(seen.Icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.Buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.Parent, &owner);
    EXPECT_EQ(seen.Modality, Qt::ApplicationModal);
}

TEST(QtDialogs, MessageReturnsWhenTheBoxIsClosedOtherwise) {
    QtDialogs dialogs("Title");
    const SeenBox seen = AnswerBox([&] { dialogs.Message("Text", "Caption"); },
                                   [](QMessageBox& box) { box.close(); });
    EXPECT_TRUE(seen.Found);
    EXPECT_EQ(seen.Parent, nullptr);
}

TEST(QtDialogs, StandardErrorShowsTheTitleAnErrorIconAndTheFullStop) {
    QWidget owner;
    QtDialogs dialogs("Throttle Setup");
    dialogs.SetOwner(&owner);
    const SeenBox seen =
        AnswerBox([&] { dialogs.StandardError("Floating point overflow"); }, ClickOk);
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Caption, "Throttle Setup");
    EXPECT_EQ(seen.Text, "Floating point overflow.");
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(seen.Buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.Parent, &owner);
}

// The prompt a send waits for is answered by whatever way the user closes it; one that closes
// because the program ends is not: its loop ended with every loop (a signal), or the program
// heard that it ends before the system closed the box (the end of a Windows session).
TEST(QtDialogs, APromptIsAnsweredOnlyByTheUser) {
    const struct {
        const char* Name;
        bool Ends;
        std::function<void(QMessageBox&)> Close;
        bool Answered;
    } cases[] = {
        {"ok", false, ClickOk, true},
        {"escape", false, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, true},
        {"close_button", false, [](QMessageBox& box) { box.close(); }, true},
        {"loop_ended", false, [](QMessageBox& box) { box.hide(); }, false},
        {"closed_as_the_program_ends", true, [](QMessageBox& box) { box.close(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget owner;
        QtDialogs dialogs("Throttle Setup");
        dialogs.SetOwner(&owner);
        bool answered = !c.Answered;
        const SeenBox seen =
            AnswerBox([&] { answered = dialogs.Prompt("Select Configure", "Setup Throttle"); },
                      [&](QMessageBox& box) {
                          if (c.Ends) dialogs.ProgramEnds();
                          c.Close(box);
                      });
        ASSERT_TRUE(seen.Found);
        EXPECT_EQ(seen.Caption, "Setup Throttle");
        EXPECT_EQ(seen.Text, "Select Configure");
        EXPECT_EQ(seen.Icon, QMessageBox::NoIcon);
        EXPECT_EQ(answered, c.Answered);
    }
}

// A question answers yes only by its yes button, which is the default (Return); the no
// button, Escape and the close button answer no. It appears over the active window, else over
// the owner.
TEST(QtDialogs, AQuestionAnswersYesOnlyByItsYesButton) {
    const auto button = [](const char* text) {
        return [text](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons())
                if (b->text() == QLatin1String(text)) b->click();
        };
    };
    const struct {
        const char* Name;
        bool OtherActive;
        std::function<void(QMessageBox&)> Close;
        bool Yes;
    } cases[] = {
        {"yes", false, button("Send"), true},
        {"return", false, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"no", false, button("Stop"), false},
        {"escape", false, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"close_button", false, [](QMessageBox& box) { box.close(); }, false},
        {"over_the_active_window", true, button("Send"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget owner;
        QWidget other;
        if (c.OtherActive) {
            other.show();
            QApplication::setActiveWindow(&other);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        }
        QtDialogs dialogs("Throttle Setup");
        dialogs.SetOwner(&owner);
        bool yes = !c.Yes;
        QStringList buttons;
        const SeenBox seen =
            AnswerBox([&] { yes = dialogs.Ask("2 of 4: the name", "Send All", "Send", "Stop"); },
                      [&](QMessageBox& box) {
                          for (const QAbstractButton* b : box.buttons()) buttons << b->text();
                          c.Close(box);
                      });
        ASSERT_TRUE(seen.Found);
        EXPECT_EQ(seen.Caption, "Send All");
        EXPECT_EQ(seen.Text, "2 of 4: the name");
        EXPECT_EQ(seen.Format, Qt::PlainText);
        EXPECT_EQ(seen.Icon, QMessageBox::Question);
        EXPECT_EQ(seen.Modality, Qt::ApplicationModal);
        EXPECT_EQ(seen.Parent, c.OtherActive ? &other : &owner);
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Send", "Stop"}));
        EXPECT_EQ(yes, c.Yes);
    }
}

// Once the program ends, a prompt is not shown, and answers no.
TEST(QtDialogs, APromptAfterTheProgramsEndIsNotShown) {
    QtDialogs dialogs("Throttle Setup");
    dialogs.ProgramEnds();
    int shown = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++shown;
            box->close();
        }
    });
    poll.start(0);
    EXPECT_FALSE(dialogs.Prompt("Select Configure", "Setup Throttle"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 0);
}

// A box is a window of its own: it keeps the desktop's palette, also when its owner is a window
// with the design's colours.
TEST(QtDialogs, ABoxOwnedByADesignedWindowKeepsTheDesktopColours) {
    const testing::ApplicationPalette dark(testing::DarkDesktopPalette());
    QWidget owner;
    SetDesignLook(&owner);
    QtDialogs dialogs("Throttle Setup");
    dialogs.SetOwner(&owner);
    const SeenBox seen = AnswerBox([&] { dialogs.Message("Text", "Caption"); }, ClickOk);
    ASSERT_TRUE(seen.Found);
    ASSERT_EQ(seen.Parent, &owner);
    const testing::TextMeasure m = testing::MeasureText(seen.Picture, seen.Picture.rect());
    EXPECT_LT(testing::RelativeLuminance(m.Background), 0.1) << m;
    EXPECT_GE(m.Ratio, 4.5) << m;
}

TEST(FolderPicker, NamesTheFolderChosenNowAndStartsInItOrTheNearestAbove) {
    QTemporaryDir dir;
    const QString documents = dir.path();
    const QString sessions = QDir(documents).filePath(QStringLiteral("Throttle sessions"));
    EXPECT_EQ(FolderPickerTitle(QStringLiteral("Sessions Folder"), sessions),
              QStringLiteral("Sessions Folder (now %1)").arg(QDir::toNativeSeparators(sessions)));
    EXPECT_EQ(FolderPickerTitle(QStringLiteral("Sessions Folder"), QString()), "Sessions Folder");
    // Not made yet: the picker opens in the folder above it, not somewhere else.
    EXPECT_EQ(FolderPickerStart(sessions), QDir::cleanPath(documents));
    EXPECT_EQ(FolderPickerStart(QDir(sessions).filePath(QStringLiteral("a/b"))),
              QDir::cleanPath(documents));
    ASSERT_TRUE(QDir().mkpath(sessions));
    EXPECT_EQ(FolderPickerStart(sessions), QDir::cleanPath(sessions));
    EXPECT_EQ(FolderPickerStart(QString()), QString());
}

// A file chooser starts in the folder used last while it exists, else in the first of the
// user's folders that exists, else at home; never in the program's working folder.
TEST(ChooserStart, TheFolderUsedLastThenTheFirstUsersFolderThatExistsThenHome) {
    QTemporaryDir dir;
    const auto in = [&](const char* name) { return QDir(dir.path()).filePath(name); };
    ASSERT_TRUE(QDir().mkpath(in("last")) && QDir().mkpath(in("pictures")) &&
                QDir().mkpath(in("documents")));
    struct Case {
        QString Last;
        QStringList Otherwise;
        QString Expected;
    };
    const std::vector<Case> cases{
        {in("last"), {in("pictures"), in("documents")}, in("last")},
        {QString(), {in("pictures"), in("documents")}, in("pictures")},
        {in("gone"), {in("pictures"), in("documents")}, in("pictures")},
        {in("gone"), {in("no pictures"), in("documents")}, in("documents")},
        {in("gone"), {QString(), in("documents")}, in("documents")},
        {in("gone"), {in("no pictures"), in("no documents")}, QDir::homePath()},
        {QString(), {}, QDir::homePath()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooserStart(c.Last, c.Otherwise), c.Expected)
            << c.Last.toStdString() << " / " << c.Otherwise.join('|').toStdString();
}

}  // namespace
}  // namespace pace
