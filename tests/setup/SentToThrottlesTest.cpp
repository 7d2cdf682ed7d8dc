// SPDX-License-Identifier: GPL-3.0-or-later
// How the setup window and the Sent to Throttles window show what was and what will be sent:
// the list's columns, a driver name as the throttle holds it and the hint before a send that
// changes it, the window's status at each opening, Put in the Window, where the window opens and
// the folder the setup files start in.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeWidget>
#include <map>

#include "../setupfiles/Setups.h"
#include "SentToThrottles.h"
#include "Settings.h"
#include "SetupLayout.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

const QString Cyrillic = QStringLiteral("\u0416\u0434\u0430\u043D Zo\u00EB");  // Ждан Zoë
const QString CyrillicHeld = QStringLiteral("???? Zo\u00EB");

class SentToThrottlesTest : public SetupWindowTest {
protected:
    void SetUp() override {
        SetupWindowTest::SetUp();
        Activate();
        LinkUp();
        Dialogs.Boxes.clear();
    }
    void Show(ThrottleKey throttle, const QString& name) {
        Form->CarId->setCurrentIndex(throttle.CarId - 1);
        Form->PIN->SetValue(throttle.Pin);
        Form->OwnerName->setText(name);
    }
    [[nodiscard]] TSetupMain::SentToThrottles& Opened() {
        Form->SentToThrottlesClick();
        return Form->SentWindow();
    }
    // The texts of the Items row `row`, under their column's heading.
    [[nodiscard]] std::map<QString, QString> ItemRow(int row) {
        const TSetupMain::SentToThrottles& window = Form->SentWindow();
        std::map<QString, QString> texts;
        const QTreeWidgetItem* header = window.Items->headerItem();
        for (int c = 0; c < window.Items->columnCount(); ++c)
            texts[header->text(c)] = window.Items->topLevelItem(row)->text(c);
        return texts;
    }
};

TEST_F(SentToThrottlesTest, EachValueStandsUnderItsHeading) {
    Show({7, 1234}, QStringLiteral("Ann"));
    Form->SendDriverClick();
    TSetupMain::SentToThrottles& window = Opened();
    ASSERT_EQ(window.Items->topLevelItemCount(), 2);
    const auto name = ItemRow(1);
    EXPECT_EQ(name.at("Item"), "Name");
    EXPECT_EQ(name.at("Value"), "Ann");
    // A date, as the window shows dates.
    EXPECT_EQ(QDateTime::fromString(name.at("Sent"), QStringLiteral("yyyy-MM-dd HH:mm")).isValid(),
              true)
        << name.at("Sent").toStdString();
    EXPECT_EQ(ItemRow(0).at("Value"), "car 7, PIN 1234");
}

// A name the code page cannot hold whole goes out with '?' for each such character: the window
// says so before the send, and afterwards shows what the throttle holds.
TEST_F(SentToThrottlesTest, ANameTheThrottleCannotHoldIsSaidBeforeAndShownAsHeldAfter) {
    Show({7, 1234}, QStringLiteral("Zo\u00EB"));
    EXPECT_FALSE(Form->StatusLine->isVisibleTo(Form.get()));
    EXPECT_TRUE(Form->OwnerName->toolTip().isEmpty());
    const int height = Form->sizeHint().height();

    Form->OwnerName->setText(Cyrillic);
    EXPECT_TRUE(Form->StatusLine->isVisibleTo(Form.get()));
    EXPECT_TRUE(Form->StatusLine->text().contains(CyrillicHeld))
        << Form->StatusLine->text().toStdString();
    EXPECT_TRUE(Form->StatusLine->text().contains(QStringLiteral("\u201C?\u201D")));
    EXPECT_EQ(Form->OwnerName->toolTip(), Form->StatusLine->text());
    EXPECT_EQ(Form->OwnerName->accessibleDescription(), Form->StatusLine->text());
    // The window grows below its designed area; the area keeps its size and place.
    EXPECT_GT(Form->sizeHint().height(), height);
    Form->layout()->activate();
    EXPECT_EQ(Form->DesignedArea()->size(), TSetupMain::Layout::ClientArea);
    EXPECT_GE(Form->StatusLine->y(),
              Form->DesignedArea()->y() + TSetupMain::Layout::ClientArea.height());

    Form->SendDriverClick();
    TSetupMain::SentToThrottles& window = Opened();
    ASSERT_EQ(window.Throttles->topLevelItemCount(), 1);
    EXPECT_EQ(window.Throttles->topLevelItem(0)->text(2), CyrillicHeld);
    EXPECT_TRUE(window.Throttles->topLevelItem(0)->toolTip(2).contains(Cyrillic));
    EXPECT_EQ(ItemRow(1).at("Value"), CyrillicHeld);

    // A name it holds whole: no hint, and the status line goes.
    Form->OwnerName->setText(QStringLiteral("Zo\u00EB"));
    EXPECT_FALSE(Form->StatusLine->isVisibleTo(Form.get()));
    EXPECT_TRUE(Form->OwnerName->toolTip().isEmpty());
}

TEST_F(SentToThrottlesTest, EachOpeningStartsWithAFreshStatus) {
    const ThrottleSetup setup = FullSetup();
    Form->Sender().SendAll(setup);
    TSetupMain::SentToThrottles& window = Opened();
    window.SendAllClick();
    EXPECT_EQ(window.Progress->text(), "4 of 4 sent");
    window.close();
    Form->SentToThrottlesClick();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Progress->text(), QString());
}

TEST_F(SentToThrottlesTest, PutInTheWindowStepsAsideAndTheWindowSaysWhatWasPut) {
    Form->show();
    Form->Sender().SendAll(FullSetup());
    TSetupMain::SentToThrottles& window = Opened();
    ASSERT_TRUE(window.isVisible());
    window.Items->setCurrentItem(window.Items->topLevelItem(3));
    window.PutInWindowClick();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Form->CurveSelect->currentIndex(), 9);
    EXPECT_TRUE(Form->StatusLine->isVisibleTo(Form.get()));
    EXPECT_EQ(
        Form->StatusLine->text(),
        QStringLiteral("Put in the window: car 7 with PIN 1234, the name \u201CZo\u00EB\u201D "
                       "and curve 9."));

    // A refused setup puts nothing there and leaves the window open.
    Form->Sender().SendAll(FullSetup());
    Form->SentToThrottlesClick();
    const std::size_t boxes = Dialogs.Boxes.size();
    ThrottleSetup bad = FullSetup();
    bad.Throttle.Pin = 12345;
    EXPECT_FALSE(Form->PutInWindow(bad, 0));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Dialogs.Boxes.size(), boxes + 1);
}

// The window opens over the setup window, not at the screen's corner, and inside the screen.
TEST_F(SentToThrottlesTest, OpensOverTheSetupWindowInsideTheScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    Form->move(available.topLeft() + QPoint(200, 100));
    Form->show();
    TSetupMain::SentToThrottles& window = Opened();
    EXPECT_TRUE(window.frameGeometry().intersects(Form->frameGeometry()));
    EXPECT_NE(window.pos(), available.topLeft());
    EXPECT_TRUE(available.contains(window.frameGeometry()));
}

// Until a setup file has been used, the file choosers start in the user's documents folder,
// also with settings that remember no folder.
TEST_F(SentToThrottlesTest, SetupFilesStartInTheDocumentsFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    Settings settings(Folder.filePath(QStringLiteral("settings.ini")));
    Form->RememberChoicesIn(settings);
    Show({7, 1234}, QStringLiteral("Ann"));
    Dialogs.FileToSave.clear();  // cancelled
    Form->SaveSetupAsClick();
    ASSERT_EQ(Dialogs.Offered(Chooser::Save).size(), 1u);
    EXPECT_EQ(QFileInfo(Dialogs.Offered(Chooser::Save)[0]).absolutePath(),
              QDir::cleanPath(documents));
    Form->OpenSetupClick();
    ASSERT_EQ(Dialogs.Offered(Chooser::Open).size(), 1u);
    EXPECT_EQ(Dialogs.Offered(Chooser::Open)[0], documents);
}

}  // namespace
}  // namespace pace::testing
