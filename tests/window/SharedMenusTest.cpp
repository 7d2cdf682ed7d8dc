// SPDX-License-Identifier: GPL-3.0-or-later
// The Transceiver and Help menus of both windows: their entries, what Demo Transceiver does to
// the link, the port report made off the user-interface thread, the trace, the User Guide and
// the About box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DemoLap.h"
#include "DemoPort.h"
#include "Fakes.h"
#include "LinkTrace.h"
#include "MarkingTranslator.h"
#include "PortReportDialog.h"
#include "ProgramSeams.h"
#include "ProgramSeamsWindow.h"
#include "TSetupMain.h"
#include "TTMain.h"
#include "UserGuideWindow.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

struct Entry {
    QString Text;
    QKeySequence Keys;
};

std::vector<Entry> EntriesOf(const QMenu& menu) {
    std::vector<Entry> entries;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) entries.push_back({action->text(), action->shortcut()});
    return entries;
}

// The letter after '&' in a text.
QChar Mnemonic(const QString& text) {
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// A window of either program on the seams a program makes, with the User Guide looked for
// nowhere.
template <class Window>
class OnProgramSeams : public ::testing::Test, public WindowOnProgramSeams<Window> {
public:
    OnProgramSeams() { this->Form->UserGuidePlaces = {}; }
};

using Windows = ::testing::Types<TSetupMain::TForm1, TTMain::TForm1>;
TYPED_TEST_SUITE(OnProgramSeams, Windows);

TYPED_TEST(OnProgramSeams, TheSharedMenusHoldTheirEntriesWithMnemonicsAndKeys) {
    auto& form = *this->Form;
    const std::vector<std::pair<QMenu*, std::vector<Entry>>> menus{
        {form.TransceiverMenu(),
         {{"&Search Serial Ports", {}},
          {"&Demo Transceiver", {}},
          {QStringLiteral("&Port Report\u2026"), {}},
          {QStringLiteral("&Trace to File\u2026"), {}},
          {"St&op Trace", {}}}},
        {form.HelpMenu(),
         {{"&User Guide", QKeySequence(Qt::Key_F1)}, {"&Language", {}}, {"&About", {}}}},
    };
    QSet<QChar> barMnemonics;
    for (const QAction* action : form.MenuBar()->actions()) {
        const QChar letter = Mnemonic(action->text());
        EXPECT_FALSE(letter.isNull()) << action->text().toStdString();
        EXPECT_FALSE(barMnemonics.contains(letter)) << action->text().toStdString();
        barMnemonics.insert(letter);
    }
    for (const auto& [menu, expected] : menus) {
        SCOPED_TRACE(menu->title().toStdString());
        const std::vector<Entry> entries = EntriesOf(*menu);
        ASSERT_EQ(entries.size(), expected.size());
        QSet<QChar> letters;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].Text, expected[i].Text);
            EXPECT_EQ(entries[i].Keys, expected[i].Keys) << expected[i].Text.toStdString();
            const QChar letter = Mnemonic(entries[i].Text);
            EXPECT_FALSE(letters.contains(letter))
                << "mnemonic twice: " << entries[i].Text.toStdString();
            letters.insert(letter);
        }
    }
}

// Made under a translator, the shared menus show its texts: their titles and every entry; the
// About box, the User Guide's message and the port report's window too.
TYPED_TEST(OnProgramSeams, TheSharedMenusAndTheirBoxesSpeakTheUsersLanguage) {
    const MarkingTranslator translator(
        {QStringLiteral("pace::TransceiverWindow"), QStringLiteral("pace::UserGuideWindow"),
         QStringLiteral("pace::PortReportDialog"), QStringLiteral("pace::LanguageMenu")});
    WindowOnProgramSeams<TypeParam> shown;
    auto& form = *shown.Form;
    form.UserGuidePlaces = {};
    const auto marked = [](const QString& text) {
        return text.startsWith(u'\u00bb') && text.endsWith(u'\u00ab');
    };
    for (const QMenu* menu : {form.TransceiverMenu(), form.HelpMenu()}) {
        EXPECT_TRUE(marked(menu->title())) << menu->title().toStdString();
        for (const Entry& entry : EntriesOf(*menu))
            EXPECT_TRUE(marked(entry.Text)) << entry.Text.toStdString();
    }
    form.About->trigger();
    form.UserGuide->trigger();
    ASSERT_EQ(shown.Dialogs.Boxes.size(), 2u);
    for (const auto& box : shown.Dialogs.Boxes) {
        EXPECT_TRUE(marked(box.Caption)) << box.Caption.toStdString();
        EXPECT_TRUE(marked(box.Text)) << box.Text.toStdString();
    }
    PortReportDialog dialog([] { return std::vector<std::string>{}; });
    EXPECT_TRUE(marked(dialog.windowTitle()));
    EXPECT_TRUE(marked(dialog.Text())) << dialog.Text().toStdString();
    for (const QPushButton* button : {dialog.CopyButton, dialog.RefreshButton})
        EXPECT_TRUE(marked(button->text())) << button->text().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Looking(); }, 10000));
}

TYPED_TEST(OnProgramSeams, DemoTransceiverClosesTheLinkFindsTheDemoAndSwitchesBack) {
    auto& form = *this->Form;
    EXPECT_TRUE(form.SearchSerialPorts->isChecked());
    EXPECT_FALSE(form.DemoTransceiver->isChecked());
    this->Tick();
    EXPECT_FALSE(form.Link().Linked());

    form.DemoTransceiver->trigger();
    EXPECT_TRUE(form.DemoTransceiver->isChecked());
    EXPECT_FALSE(form.SearchSerialPorts->isChecked());
    ASSERT_TRUE(this->LinkUp());
    EXPECT_EQ(form.CName->text(), "Demo");

    // Back: the demo port is closed at once and the serial ports are searched again.
    form.SearchSerialPorts->trigger();
    EXPECT_FALSE(form.Link().Linked());
    EXPECT_FALSE(this->Seams.Demo->IsOpen());
    EXPECT_TRUE(form.SearchSerialPorts->isChecked());
    EXPECT_FALSE(form.DemoTransceiver->isChecked());
    this->Tick();
    this->Tick();
    EXPECT_EQ(form.CName->text(), "pace-no-such-port");
    EXPECT_FALSE(form.Link().Linked());
    EXPECT_TRUE(this->Dialogs.Boxes.empty());
}

// While the test window monitors the demo car, Demo Transceiver unchecked closes as Close does.
TEST(DemoSwitchInTheTestWindow, EndsTheMonitoringAsCloseDoes) {
    struct Fixture : OnProgramSeams<TTMain::TForm1> {
        void TestBody() override {}
    } f;
    f.Form->DemoTransceiver->trigger();
    ASSERT_TRUE(f.LinkUp());
    f.Form->Start->click();
    ASSERT_TRUE(f.Form->Monitoring());
    f.Form->DemoTransceiver->trigger();
    EXPECT_FALSE(f.Form->Monitoring());
    EXPECT_EQ(f.Form->Start->text(), "Start");
    EXPECT_FALSE(f.Form->Start->isEnabled());
    EXPECT_TRUE(f.Form->NoSignal->isVisibleTo(f.Form.get()));
}

TYPED_TEST(OnProgramSeams, TraceToFileWritesTheLinkUntilStopTraceEndsIt) {
    auto& form = *this->Form;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("link.txt"));
    EXPECT_FALSE(form.StopTrace->isEnabled());

    this->Dialogs.FileToSave = QString();  // cancelled: nothing starts
    form.TraceToFile->trigger();
    EXPECT_EQ(this->Dialogs.Choices.size(), 1u);
    EXPECT_FALSE(this->Services.Tracing());
    // At first a file named after the program is offered in a folder of the user's, never in
    // the program's working folder; then in the folder chosen last.
    const auto offered = [&] {
        return QFileInfo(this->Dialogs.Offered(RecordingDialogs::Chooser::Save).back());
    };
    EXPECT_EQ(offered().fileName(), QCoreApplication::applicationName() + "-trace.txt");
    EXPECT_EQ(offered().dir(), QDir(ChooserStart({}, QStandardPaths::DocumentsLocation)));

    this->Dialogs.FileToSave = path;
    form.TraceToFile->trigger();
    EXPECT_TRUE(this->Services.Tracing());
    EXPECT_FALSE(form.TraceToFile->isEnabled());
    EXPECT_TRUE(form.StopTrace->isEnabled());
    this->Trace.Step("Demo", "a step");
    form.StopTrace->trigger();
    EXPECT_FALSE(this->Services.Tracing());
    EXPECT_TRUE(form.TraceToFile->isEnabled());
    this->Trace.Step("Demo", "after the end");
    this->Dialogs.FileToSave = QString();
    form.TraceToFile->trigger();
    EXPECT_EQ(offered().dir(), QDir(dir.path()));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].endsWith(QLatin1String("Demo  a step")));
    EXPECT_TRUE(lines[1].endsWith(QLatin1String("trace ended")));

    // A file that cannot be made is said in the error box, and no trace starts.
    this->Dialogs.FileToSave = dir.filePath(QStringLiteral("no-such-folder/link.txt"));
    form.TraceToFile->trigger();
    EXPECT_FALSE(this->Services.Tracing());
    ASSERT_EQ(this->Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(this->Dialogs.Boxes[0].Kind, "error");
}

// The guide opens in a window of the program's own, with or without a browser on the system.
TYPED_TEST(OnProgramSeams, TheUserGuideOpensInAWindowOfItsOwnFromTheFirstPlaceThatHasIt) {
    auto& form = *this->Form;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("beside/user-guide.html"));
    const QString present = dir.filePath(QStringLiteral("user-guide.html"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<html><body><h1>Guide</h1><p><a href=\"#menus\">The menus</a></p>"
        "<h2 id=\"menus\">Menus</h2></body></html>");
    file.close();

    form.UserGuidePlaces = {missing};
    form.UserGuide->trigger();
    EXPECT_EQ(form.UserGuideShown(), nullptr);
    ASSERT_EQ(this->Dialogs.Boxes.size(), 1u);
    EXPECT_TRUE(this->Dialogs.Boxes[0].Text.contains(QDir::toNativeSeparators(missing)))
        << this->Dialogs.Boxes[0].Text.toStdString();

    form.show();
    form.UserGuidePlaces = {missing, present};
    form.UserGuide->trigger();
    EXPECT_EQ(this->Dialogs.Boxes.size(), 1u);
    auto* guide = qobject_cast<UserGuideWindow*>(form.UserGuideShown());
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(guide->isWindow());
    EXPECT_EQ(guide->windowTitle(), "User Guide");
    EXPECT_EQ(guide->Text->source(), QUrl::fromLocalFile(present));
    EXPECT_TRUE(guide->Text->toPlainText().contains(QStringLiteral("Guide")));
    // Asked for again, the same window comes to the front.
    form.UserGuide->trigger();
    EXPECT_EQ(form.UserGuideShown(), guide);
    guide->Close->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form.UserGuideShown(), nullptr);
}

// The guide that comes with the program reads as a page in the program's own window.
TYPED_TEST(OnProgramSeams, TheUserGuideShippedWithTheSourceShowsInTheWindow) {
    auto& form = *this->Form;
    form.UserGuidePlaces = {QStringLiteral(PACE_SOURCE_USER_GUIDE)};
    form.UserGuide->trigger();
    auto* guide = qobject_cast<UserGuideWindow*>(form.UserGuideShown());
    ASSERT_NE(guide, nullptr);
    const QString text = guide->Text->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Linking with the transceiver")));
    EXPECT_FALSE(text.contains(QStringLiteral("<h2"))) << "shown as source, not as a page";
}

TYPED_TEST(OnProgramSeams, AboutNamesTheProgramItsVersionLicenceAndQt) {
    this->Form->About->trigger();
    ASSERT_EQ(this->Dialogs.Boxes.size(), 1u);
    const QString& text = this->Dialogs.Boxes[0].Text;
    EXPECT_EQ(this->Dialogs.Boxes[0].Caption, "About");
    for (const QString& part :
         {this->Form->windowTitle(), QString::fromUtf8(PackageVersion),
          QStringLiteral("GPL-3.0-or-later"), QString::fromLatin1(qVersion())})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
}

// The report runs on a thread of its own while the dialog keeps answering, and shows when done.
TEST(PortReport, IsMadeOffTheUserInterfaceThreadAndShownWhenDone) {
    std::atomic<bool> release{false};
    std::atomic<int> made{0};
    Qt::HANDLE reportThread = nullptr;
    PortReportDialog dialog([&] {
        reportThread = QThread::currentThreadId();
        while (!release) QThread::yieldCurrentThread();
        ++made;
        return std::vector<std::string>{"ttyUSB0  first", "ttyS0  second"};
    });
    EXPECT_TRUE(dialog.Looking());
    EXPECT_EQ(dialog.Text(), QString::fromUtf8(PortReportDialog::LookingText));
    EXPECT_FALSE(dialog.RefreshButton->isEnabled());
    QCoreApplication::processEvents();  // the user-interface thread is free meanwhile
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Looking(); }, 10000));
    EXPECT_NE(reportThread, QThread::currentThreadId());
    EXPECT_EQ(dialog.Text(), "ttyUSB0  first\nttyS0  second\n");
    EXPECT_TRUE(dialog.Lines->isReadOnly());

    dialog.CopyButton->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), dialog.Text());

    dialog.RefreshButton->click();
    EXPECT_TRUE(dialog.Looking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Looking(); }, 10000));
    EXPECT_EQ(made, 2);
}

// A dialog closed while its report is being made waits for the report's thread.
TEST(PortReport, ADialogGoneWhileLookingEndsItsThreadFirst) {
    std::atomic<bool> finished{false};
    {
        PortReportDialog dialog([&] {
            QThread::msleep(50);
            finished = true;
            return std::vector<std::string>{"late"};
        });
        EXPECT_TRUE(dialog.Looking());
    }
    EXPECT_TRUE(finished);
    QCoreApplication::processEvents();  // the late result finds no dialog
}

}  // namespace
}  // namespace pace::testing
