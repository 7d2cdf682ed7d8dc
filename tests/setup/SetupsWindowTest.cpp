// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window's setups on the in-memory port: every send that went out in the record of
// sends, Send All, Put in the Window, setup files saved and opened, Forget.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <utility>

#include "../setupfiles/Setups.h"
#include "CurveCells.h"
#include "FileName.h"
#include "FileRoom.h"
#include "LocaleNumber.h"
#include "SendRecord.h"
#include "SentToThrottles.h"
#include "Settings.h"
#include "SetupFile.h"
#include "TableTranslator.h"
#include "TestFiles.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

using Click = void (TSetupMain::TForm1::*)();

// Every test starts from a window that has been activated and linked up, with the link-up's boxes
// dropped, so any box, frame or recorded send a test counts comes only from its own steps.
class SetupsWindowTest : public SetupWindowTest {
protected:
    void SetUp() override {
        // The base set-up makes the window, and both steps after it work on that window.
        SetupWindowTest::SetUp();
        Activate();  // the grid's first curve
        LinkUp();
        Dialogs.Boxes.clear();
    }
    // The frames written since `since` frames had been.
    [[nodiscard]] std::vector<ByteString> FramesFrom(std::size_t since) const {
        // Takes the frames written so far and drops the first `since` of them. For example, with
        // five frames and since = 3 it returns the last two. `since` must not exceed the current
        // count, so callers pass a count taken from Frames() earlier in the same test.
        const auto all = Frames();
        return {all.begin() + static_cast<std::ptrdiff_t>(since), all.end()};
    }
    // The sends in the record, in order.
    [[nodiscard]] std::vector<Send> Recorded() const {
        // A record file that cannot be opened reads as no sends at all, as before the first send,
        // so tests that expect nothing recorded pass without the file.
        QFile file(RecordPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        std::vector<Send> sends;
        // Splitting on newlines leaves an empty piece after the last line, which is skipped. A
        // line that does not parse fails the test but is left out of the list, so the counts the
        // test checks stay comparable.
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty()) continue;
            const auto send = ParseSendLine(line);
            EXPECT_TRUE(send) << line.toStdString();
            if (send) sends.push_back(*send);
        }
        return sends;
    }
    void Show(ThrottleKey throttle, const QString& name) {
        // Entry index is the car ID minus one, so car 7 picks the seventh entry, whose text is "7"
        // as the Put in the Window test shows.
        Form->CarId->setCurrentIndex(throttle.CarId - 1);
        Form->PIN->SetValue(throttle.Pin);
        Form->OwnerName->setText(name);
    }
    // The frames the window's own buttons write for every item of `setup`, each put in the
    // window first.
    std::vector<ByteString> SingleSendFrames(const ThrottleSetup& setup) {
        const std::size_t before = Frames().size();
        Form->PutInWindow(setup, std::nullopt);
        Form->SetIdClick();
        if (setup.Name) Form->SendDriverClick();
        for (int n = 0; n < SetupCurves; ++n) {
            // A curve the setup lacks is skipped. A setup holding curves 0 and 9 therefore gives
            // two curve sends, as Send All's questions "3 of 4" and "4 of 4" show.
            if (!setup.Curves[static_cast<std::size_t>(n)]) continue;
            Form->PutInWindow(setup, n);
            Form->SendCurveClick();
        }
        return FramesFrom(before);
    }
    [[nodiscard]] static ThrottleSetup Named(ThrottleSetup setup) {
        setup.Origin = QStringLiteral("the test");
        return setup;
    }
};

TEST_F(SetupsWindowTest, EverySendThatWentOutIsRecordedForTheThrottleShown) {
    Show({7, 1234}, QStringLiteral("Zoë"));
    Form->CurveSelect->setCurrentIndex(3);
    Form->Shape->SetValue(2);
    Form->SetCurveClick();
    // The typed cell uses the system's decimal separator, so it reads as 33.5 in any locale and
    // replaces the fifth point of the shape-2 curve.
    Form->Curve->SetCellText(4, QStringLiteral("33") + SystemDecimalSeparator() + "5");
    // The window is widened by a millisecond on each side, so sends stamped in the same
    // millisecond as these readings still fall inside it.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    Form->SetIdClick();
    Form->SendDriverClick();
    Form->SendCurveClick();
    const QDateTime after = QDateTime::currentDateTimeUtc().addMSecs(1);

    const auto sends = Recorded();
    ASSERT_EQ(sends.size(), 3u);
    for (const Send& send : sends) {
        EXPECT_EQ(send.Throttle, (ThrottleKey{7, 1234}));
        EXPECT_TRUE(send.When >= before && send.When <= after)
            << send.When.toString(Qt::ISODateWithMs).toStdString();
    }
    EXPECT_TRUE(std::holds_alternative<SentIdentity>(sends[0].What));
    const auto* name = std::get_if<SentName>(&sends[1].What);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text, QStringLiteral("Zoë"));
    // "Zoë" is three characters but four UTF-8 bytes. Here it is recorded as the three code-page
    // bytes that went out, with ë as 0xEB.
    EXPECT_EQ(name->Bytes, QByteArray("Zo\xEB"));
    const auto* curve = std::get_if<SentCurveNumbered>(&sends[2].What);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->Number, 3);
    // These are the points Set Curve gave for shape 2 over 0 to 100, except the fifth, which the
    // typed 33.5 replaced.
    EXPECT_EQ(curve->Curve.Points,
              (std::array<double, SetupCurvePoints>{0, 19, 36, 51, 33.5, 75, 84, 91, 96, 99, 100}));
    EXPECT_EQ(curve->Curve.Min, 0);
    EXPECT_EQ(curve->Curve.Max, 100);
    EXPECT_EQ(curve->Curve.Shape, 2);
    // What the record then knows of the throttle sends the same frames again.
    auto known = SendRecord(RecordPath()).Read().Throttles;
    ASSERT_EQ(known.size(), 1u);
    EXPECT_EQ(testing::Frames(known[0]), Frames());
}

TEST_F(SetupsWindowTest, TheThrottleOfANameOrCurveSendIsTheOneShownEvenWithoutAnIdSend) {
    Show({12, 42}, QStringLiteral("Ann"));
    Form->SendDriverClick();
    // The edit text matches no entry, so the curve send goes out for a throttle whose car is 0
    // while its PIN stays 42.
    Form->CarId->setEditText(QStringLiteral("not a car"));
    Form->SendCurveClick();
    const auto sends = Recorded();
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(sends[0].Throttle, (ThrottleKey{12, 42}));
    // The car ID box names no car: the send is kept, under car 0, which Send All refuses.
    EXPECT_EQ(sends[1].Throttle, (ThrottleKey{0, 42}));
}

// Runs the same checks for each single-send button, given as a member pointer to the window's
// click handler.
class FailedSend : public SetupsWindowTest, public ::testing::WithParamInterface<Click> {};

TEST_P(FailedSend, IsNotRecorded) {
    // Tries both ways a write can fail, a timeout and then a refused write, each time from an
    // empty box list.
    for (const bool timesOut : {true, false}) {
        Port.WriteTimesOut = timesOut;
        Port.FailWrite = !timesOut;
        Dialogs.Boxes.clear();
        ((*Form).*GetParam())();
        // Two boxes per failed send: the configure prompt that comes before each write, then the
        // error.
        ASSERT_EQ(Dialogs.Boxes.size(), 2u);
        EXPECT_EQ(Dialogs.Boxes[1].Kind, "error");
        EXPECT_TRUE(Recorded().empty());
    }
    // And the next one that goes out is.
    Port.WriteTimesOut = false;
    Port.FailWrite = false;
    ((*Form).*GetParam())();
    EXPECT_EQ(Recorded().size(), 1u);
}

// The three buttons that each write one frame.
INSTANTIATE_TEST_SUITE_P(Sends, FailedSend,
                         ::testing::Values(&TSetupMain::TForm1::SetIdClick,
                                           &TSetupMain::TForm1::SendDriverClick,
                                           &TSetupMain::TForm1::SendCurveClick));

TEST_F(SetupsWindowTest, ARecordThatCannotBeWrittenIsSaidOnceAndTheSendsStand) {
    // The record's folder would have to be made where a file is.
    QFile blocker(Folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Form->UseSendRecord(Folder.filePath(QStringLiteral("file/sends.jsonl")));
    Form->SetIdClick();
    Form->SendDriverClick();
    Form->SendCurveClick();
    // All three frames were written although none could be recorded.
    EXPECT_EQ(Frames().size(), 3u);
    // Four boxes in all: a prompt before each of the three sends and one error after the first.
    // The second and third sends show their prompts but no further record error.
    ASSERT_EQ(Dialogs.Boxes.size(), 4u);
    EXPECT_EQ(Dialogs.Boxes[0].Text, ConfigurePrompt);
    EXPECT_EQ(Dialogs.Boxes[1].Kind, "error");
    EXPECT_TRUE(Dialogs.Boxes[1].Text.startsWith("The send went out, but "))
        << Dialogs.Boxes[1].Text.toStdString();
    EXPECT_EQ(Dialogs.Boxes[2].Text, ConfigurePrompt);
    EXPECT_EQ(Dialogs.Boxes[3].Text, ConfigurePrompt);
}

TEST_F(SetupsWindowTest, SendAllWritesByteForByteWhatTheSingleSendsWrite) {
    // Send All's frames must equal the frames the setup itself gives, and the frames the single
    // buttons write for it.
    const ThrottleSetup setup = Named(FullSetup());
    Form->Sender().SendAll(setup);
    const auto sent = Frames();
    EXPECT_EQ(sent, testing::Frames(setup));
    // Each send after its question and its configure prompt.
    EXPECT_EQ(Dialogs.Questions,
              (std::vector<QString>{"1 of 4: the car ID 7 and PIN 1234, to car 7 with PIN 1234.",
                                    "2 of 4: the driver name \u201CZo\u00EB\u201D, to car 7 with "
                                    "PIN 1234.",
                                    "3 of 4: curve 0, to car 7 with PIN 1234.",
                                    "4 of 4: curve 9, to car 7 with PIN 1234."}));
    // One configure prompt per send, four in all for the identity, the name and curves 0 and 9.
    EXPECT_EQ(BoxTexts(), std::vector<QString>(4, ConfigurePrompt));
    EXPECT_EQ(SingleSendFrames(setup), sent);
    // Each send recorded, for the throttle sent to.
    const auto sends = Recorded();
    // Eight sends: four from Send All and four more from the single sends, all for the setup's
    // throttle.
    ASSERT_EQ(sends.size(), 8u);
    for (const Send& send : sends) EXPECT_EQ(send.Throttle, setup.Throttle);
}

TEST_F(SetupsWindowTest, SendAllStoppedAfterTheSecondSendSendsNothingMore) {
    // The first two questions are answered yes and the third no. So two frames go out, three
    // questions are asked, and progress is reported only after each send that went out: (1, 4),
    // then (2, 4).
    Dialogs.Answers = {true, true, false};
    std::vector<std::pair<int, int>> progress;
    Form->Sender().SendAll(Named(FullSetup()),
                           [&](int sent, int all) { progress.emplace_back(sent, all); });
    const auto all = testing::Frames(FullSetup());
    EXPECT_EQ(Frames(), (std::vector<ByteString>{all[0], all[1]}));
    EXPECT_EQ(Dialogs.Questions.size(), 3u);
    EXPECT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(Recorded().size(), 2u);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}}));
}

TEST_F(SetupsWindowTest, SendAllEndsAtAFailedWrite) {
    // Runs at each configure prompt. At the first prompt no frame has been written yet, so writes
    // succeed. At the second, one frame has been written, so the second write times out.
    Dialogs.OnMessage = [this](const QString&) { Port.WriteTimesOut = Frames().size() == 1; };
    Form->Sender().SendAll(Named(FullSetup()));
    // The second write was tried and not taken; nothing after it.
    EXPECT_EQ(Frames().size(), 2u);
    EXPECT_EQ(Dialogs.Questions.size(), 2u);
    ASSERT_FALSE(Dialogs.Boxes.empty());
    EXPECT_EQ(Dialogs.Boxes.back().Text, "The transceiver did not take the data in time.");
    EXPECT_EQ(Recorded().size(), 1u);
}

// One bad-setup case: a name for the test instance, a change that spoils one value, and the single
// box text Send All must show.
struct BadSetupCase {
    const char* Name;
    void (*Spoil)(ThrottleSetup&);
    const char* Problem;
};

// Prints the case by its name in test output instead of as raw bytes.
void PrintTo(const BadSetupCase& c, std::ostream* os) { *os << c.Name; }

class BadSetup : public SetupsWindowTest, public ::testing::WithParamInterface<BadSetupCase> {};

TEST_P(BadSetup, IsRefusedWholeBeforeAnythingIsAskedNamingTheValueAndWhereItCameFrom) {
    ThrottleSetup setup = Named(FullSetup());
    // Source lines are set before the spoiling change, so each message names the line of the value
    // it refuses: 3 for the identity, 4 for the name, 12 for curve 9.
    setup.IdentityLine = 3;
    setup.Name->Line = 4;
    setup.Curves[9]->Line = 12;
    GetParam().Spoil(setup);
    Form->Sender().SendAll(setup);
    EXPECT_TRUE(Frames().empty());
    EXPECT_TRUE(Dialogs.Questions.empty());
    // Exactly one box, with nothing written and nothing asked, so the setup is checked whole
    // before its first question.
    ASSERT_EQ(BoxTexts(), std::vector<QString>{QString::fromUtf8(GetParam().Problem)});
    EXPECT_EQ(Dialogs.Boxes[0].Caption, "Send All");
    // Nor is it put in the window.
    const QString pin = Form->PIN->text();
    // The same setup given to Put in the Window leaves the PIN box as it was.
    Form->PutInWindow(setup, 9);
    EXPECT_EQ(Form->PIN->text(), pin);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadSetup,
    ::testing::Values(
        BadSetupCase{"CarId", [](ThrottleSetup& s) { s.Throttle.CarId = 25; },
                     "In the test, line 3: car ID 25 is not between 1 and 24."},
        BadSetupCase{"Pin", [](ThrottleSetup& s) { s.Throttle.Pin = 10000; },
                     "In the test, line 3: PIN 10000 is not between 0 and 9999."},
        BadSetupCase{"NameBytes", [](ThrottleSetup& s) { s.Name->Bytes = "Zo"; },
                     "In the test, line 4: the driver name has 3 characters but 2 bytes."},
        BadSetupCase{"Point", [](ThrottleSetup& s) { s.Curves[9]->Points[10] = 100.5; },
                     "In the test, line 12: curve 9, the point at 100 %: 100.5 is not between 0 "
                     "and 100."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SetupsWindowTest, ARefusedSetupThePromptAndAFailedSendAreSaidInTheUsersLanguage) {
    // Translations keyed by context and source text. The refusal line is built from two of them:
    // the outer "In %1, line %2: %3." takes the origin, the line and the translated check text.
    const TableTranslator german({
        {{"pace::ThrottleSetup", "In %1, line %2: %3."}, "%1, Zeile %2: %3."},
        {{"pace::SetupChecks", "PIN %1 is not between %2 and %3"},
         "PIN %1 liegt nicht zwischen %2 und %3"},
        {{"TSetupMain::ThrottleSender", TSetupMain::ConfigurePromptText},
         "Wählen Sie im Menü des Handreglers „Configure“ und drücken Sie dann LC"},
        {{"TSetupMain::ThrottleSender", TSetupMain::WriteTimeoutText},
         "Der Transceiver hat die Daten nicht rechtzeitig angenommen"},
    });
    ThrottleSetup setup = Named(FullSetup());
    setup.IdentityLine = 3;
    setup.Throttle.Pin = 10000;
    Form->Sender().SendAll(setup);
    // The period after the check text comes from the outer pattern. The origin "the test" is
    // inserted as given, without translation.
    EXPECT_EQ(BoxTexts(), std::vector<QString>{
                              "the test, Zeile 3: PIN 10000 liegt nicht zwischen 0 und 9999."});

    Dialogs.Boxes.clear();
    Port.WriteTimesOut = true;
    // One identity send with writes timing out reports Failed. The translated prompt is shown as
    // is, and a period follows the translated timeout text in the error box.
    EXPECT_TRUE(Form->Sender().Send({7, 1234}, SentIdentity{}).Failed);
    EXPECT_EQ(BoxKindsAndTexts(),
              (std::vector<QString>{
                  "message: Wählen Sie im Menü des Handreglers „Configure“ und drücken Sie dann LC",
                  "error: Der Transceiver hat die Daten nicht rechtzeitig angenommen."}));
}

TEST_F(SetupsWindowTest, PutInTheWindowFillsTheBoxesAndTheGridAndSendsNothing) {
    const ThrottleSetup setup = Named(FullSetup());
    // Puts the setup and its curve 9 in the window. No frame is written and no box is shown; only
    // the boxes, the grid and the chart change.
    Form->PutInWindow(setup, 9);
    EXPECT_TRUE(Frames().empty());
    EXPECT_TRUE(Dialogs.Boxes.empty());
    EXPECT_EQ(Form->CarId->currentText(), "7");
    EXPECT_EQ(Form->PIN->Value(), 1234);
    EXPECT_EQ(Form->OwnerName->text(), QStringLiteral("Zoë"));
    EXPECT_EQ(Form->CurveSelect->currentIndex(), 9);
    EXPECT_EQ(Form->Min->Value(), 0.1);
    EXPECT_EQ(Form->Max->Value(), 97.3);
    EXPECT_EQ(Form->Shape->Value(), 0.7);
    const auto points = ChartPoints();
    ASSERT_EQ(points.size(), 11u);
    for (int c = 0; c < SetupCurvePoints; ++c) {
        const double v = setup.Curves[9]->Points[static_cast<std::size_t>(c)];
        // Each point exactly, so that a send of the grid gives the same byte.
        EXPECT_EQ(ReadCell(Form->Curve->CellText(c), SystemDecimalSeparator()), v) << c;
        EXPECT_EQ(points[static_cast<std::size_t>(c)].y(), v) << c;
    }
}

TEST_F(SetupsWindowTest, ASetupSavedFromTheWindowAndOpenedAgainSendsTheSameFrames) {
    Show({5, 42}, QStringLiteral("Zoë"));
    Form->CurveSelect->setCurrentIndex(2);
    Form->Min->SetValue(10);
    Form->Shape->SetValue(0.5);
    Form->SetCurveClick();
    Form->Curve->SetCellText(7, QStringLiteral("66") + SystemDecimalSeparator() + "6");
    Form->SetIdClick();
    Form->SendDriverClick();
    Form->SendCurveClick();
    const auto single = Frames();

    // The chooser returns this path. The name the window offers first is built from the shown
    // throttle instead, as the next checks show.
    Dialogs.FileToSave = Folder.filePath(QStringLiteral("car 5.pacesetup"));
    Form->SaveSetupAsClick();
    ASSERT_EQ(Dialogs.Offered(Chooser::Save).size(), 1u);
    EXPECT_TRUE(Dialogs.Offered(Chooser::Save)[0].endsWith("car 5 PIN 42.pacesetup"));
    ASSERT_TRUE(QFile::exists(Dialogs.FileToSave));

    // A new window that has never sent anything opens it and sends it all.
    ASSERT_TRUE(QFile::remove(RecordPath()));
    Port.Writes.clear();
    // A new window on the same seams, linked up again before it sends.
    Make();
    LinkUp();
    Form->OpenSetupFile(Dialogs.FileToSave);
    TSetupMain::SentToThrottles& window = Form->SentWindow();
    EXPECT_TRUE(window.isVisible());
    ASSERT_NE(window.Chosen(), nullptr);
    EXPECT_EQ(window.Chosen()->Throttle, (ThrottleKey{5, 42}));
    EXPECT_EQ(window.Throttles->topLevelItemCount(), 1);
    window.SendAllClick();
    EXPECT_EQ(Frames(), single);
    // Three sends: the identity, the name and the one curve that was set.
    EXPECT_EQ(window.Progress->text(), "3 of 3 sent");
    // The record has them now: the window lists the throttle from it too.
    EXPECT_EQ(window.Throttles->topLevelItemCount(), 2);
}

TEST_F(SetupsWindowTest, SaveSetupAsIsRefusedWhenNoCarIdIsChosen) {
    // "25" is not among the car entries, so Save Setup As refuses before any file chooser opens
    // and no file is written.
    Form->CarId->setEditText(QStringLiteral("25"));
    Dialogs.FileToSave = Folder.filePath(QStringLiteral("x.pacesetup"));
    Form->SaveSetupAsClick();
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QString::fromLatin1(TSetupMain::NoCarIdText)});
    EXPECT_TRUE(Dialogs.Offered(Chooser::Save).empty());
    EXPECT_FALSE(QFile::exists(Dialogs.FileToSave));
}

TEST_F(SetupsWindowTest, ANewerSetupFileIsRefusedWhenOpenedAndNothingOfItIsListed) {
    QByteArray contents = SetupFileContents(FullSetup());
    // The saved contents must contain this exact version text for the replace to turn them into a
    // newer file.
    contents.replace("\"version\": 1", "\"version\": 2");
    const QString path = Folder.filePath(QStringLiteral("newer.pacesetup"));
    ASSERT_TRUE(WriteTestFile(path, contents));
    Dialogs.FileToOpen = path;
    Form->OpenSetupClick();
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Kind, "error");
    EXPECT_TRUE(Dialogs.Boxes[0].Text.contains("newer version (2)"))
        << Dialogs.Boxes[0].Text.toStdString();
    // The refused file adds nothing to the list.
    EXPECT_EQ(Form->SentWindow().Throttles->topLevelItemCount(), 0);
}

TEST_F(SetupsWindowTest, ForgetAsksFirstAndLeavesTheOtherThrottles) {
    Show({3, 1}, QStringLiteral("A"));
    Form->SetIdClick();
    Show({4, 2}, QStringLiteral("B"));
    Form->SendDriverClick();
    Form->SentToThrottlesClick();
    TSetupMain::SentToThrottles& window = Form->SentWindow();
    ASSERT_EQ(window.Throttles->topLevelItemCount(), 2);
    // The rows stand by their last send, which two sends within a millisecond share.
    for (int row = 0; row < 2 && window.Chosen()->Throttle != ThrottleKey{3, 1}; ++row)
        window.Choose(row);
    ASSERT_EQ(window.Chosen()->Throttle, (ThrottleKey{3, 1}));

    // Answering no keeps both the row and both recorded sends.
    Dialogs.Answers = {false};
    window.ForgetClick();
    EXPECT_EQ(window.Throttles->topLevelItemCount(), 2);
    EXPECT_EQ(Recorded().size(), 2u);

    // With the prepared answers used up, this Forget goes ahead. Only car 3's send leaves the
    // record, and the other throttle becomes the chosen one.
    window.ForgetClick();
    ASSERT_EQ(window.Throttles->topLevelItemCount(), 1);
    EXPECT_EQ(window.Chosen()->Throttle, (ThrottleKey{4, 2}));
    const auto sends = Recorded();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Throttle, (ThrottleKey{4, 2}));
}

TEST_F(SetupsWindowTest, ForgettingAnOpenedFileAsksByTheFilesNameAndLeavesTheFile) {
    Show({5, 42}, QStringLiteral("A"));
    Dialogs.FileToSave = Folder.filePath(QStringLiteral("team.pacesetup"));
    Form->SaveSetupAsClick();
    Form->OpenSetupFile(Dialogs.FileToSave);
    TSetupMain::SentToThrottles& window = Form->SentWindow();
    ASSERT_EQ(window.Throttles->topLevelItemCount(), 1);
    window.Choose(0);

    Dialogs.Answers = {false};
    window.ForgetClick();
    ASSERT_EQ(Dialogs.Questions.size(), 1u);
    // The question names the file quoted as QuotedFileName gives it and says the file is kept.
    EXPECT_EQ(Dialogs.Questions[0],
              QStringLiteral("Take the setup file %1 out of this list? The file stays as it is.")
                  .arg(QString::fromStdString(QuotedFileName(Dialogs.FileToSave.toStdString()))));
    EXPECT_EQ(window.Throttles->topLevelItemCount(), 1);
    window.ForgetClick();
    EXPECT_EQ(window.Throttles->topLevelItemCount(), 0);
    // Forgetting the row leaves the saved file on disk.
    EXPECT_TRUE(QFile::exists(Dialogs.FileToSave));
}

TEST_F(SetupsWindowTest, TheWindowShowsWhatTheChosenThrottleHoldsAndPutsTheChosenCurve) {
    const ThrottleSetup setup = Named(FullSetup());
    Form->Sender().SendAll(setup);
    Form->SentToThrottlesClick();
    TSetupMain::SentToThrottles& window = Form->SentWindow();
    ASSERT_EQ(window.Throttles->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = window.Throttles->topLevelItem(0);
    // The columns are car ID, PIN, name and a fourth that is only checked to be filled.
    EXPECT_EQ(row->text(0), "7");
    EXPECT_EQ(row->text(1), "1234");
    EXPECT_EQ(row->text(2), QStringLiteral("Zoë"));
    EXPECT_FALSE(row->text(3).isEmpty());
    // Four items, one per send of the full setup. The fourth is curve 9.
    ASSERT_EQ(window.Items->topLevelItemCount(), 4);
    EXPECT_EQ(window.Items->topLevelItem(3)->text(0), "Curve 9");
    // The first curve is chosen until another is.
    EXPECT_EQ(window.ChosenCurve(), 0);
    window.Items->setCurrentItem(window.Items->topLevelItem(3));
    EXPECT_EQ(window.ChosenCurve(), 9);
    const std::size_t sent = Frames().size();
    window.PutInWindowClick();
    EXPECT_EQ(Frames().size(), sent);
    EXPECT_EQ(Form->CurveSelect->currentIndex(), 9);
    // 97.3 is curve 9's maximum, the same as Put in the Window gives for that curve.
    EXPECT_EQ(Form->Max->Value(), 97.3);
}

TEST_F(SetupsWindowTest, SendAllOfTheThrottleShownTakesItFromTheRecord) {
    // The window starts showing car 1 with PIN 7149, which the record has nothing for, so one box
    // says so.
    Form->SendAllShownClick();
    EXPECT_EQ(BoxTexts(), std::vector<QString>{"The record of sends has nothing sent to car 1 with "
                                               "PIN 7149."});
    Form->Sender().SendAll(Named(FullSetup()));
    const auto first = Frames();
    // Only the car ID and PIN pick the record's entry. The shown name is not sent; the earlier
    // frames go out again unchanged.
    Show({7, 1234}, QStringLiteral("someone else"));
    Form->SendAllShownClick();
    EXPECT_EQ(FramesFrom(first.size()), first);
}

// Each entry as its text, a bar and its shortcut. A separator has neither, so it gives "|".
[[nodiscard]] QStringList EntryTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text() + QLatin1Char('|') + action->shortcut().toString();
    return texts;
}

TEST_F(SetupsWindowTest, TheFileAndThrottleMenusStandBeforeTheSharedOnes) {
    QStringList titles;
    for (const QAction* action : Form->MenuBar()->actions()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "Th&rottle", "&Transceiver", "&Help"}));
    const auto* file = Form->MenuBar()->findChild<QMenu*>(QStringLiteral("FileMenu"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(EntryTexts(*file), (QStringList{"&Open Setup…|Ctrl+O", "&Save Setup As…|Ctrl+S",
                                              "&Recent Setups|", "|", "&Quit|Ctrl+Q"}));
    const auto* throttle = Form->MenuBar()->findChild<QMenu*>(QStringLiteral("ThrottleMenu"));
    ASSERT_NE(throttle, nullptr);
    EXPECT_EQ(EntryTexts(*throttle), (QStringList{"Sent to &Throttles…|", "Send &All…|"}));
}

// Open Setup and Save Setup As ask for setup files; a name saved without a suffix gets theirs.
TEST_F(SetupsWindowTest, TheChoosersAskForSetupFiles) {
    Show({7, 1234}, QStringLiteral("Zoë"));
    Form->OpenSetup->trigger();  // cancelled
    Form->SaveSetupAs->trigger();
    // Each chooser as kind, caption, filter and default suffix. Only Save asks with a suffix,
    // which a name typed without one receives.
    EXPECT_EQ(Dialogs.ChooserTexts(),
              (std::vector<QString>{"open|Open Setup|Throttle setups (*.pacesetup)|",
                                    "save|Save Setup As|Throttle setups (*.pacesetup)|pacesetup"}));
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(SetupsWindowTest, RecentSetupsListsTheFilesSavedAndOpenedLatestFirstAndOpensThem) {
    // Off until a setup file has been saved or opened.
    EXPECT_FALSE(Form->RecentSetupsMenu->isEnabled());
    Show({7, 1234}, QStringLiteral("Zoë"));
    for (const char* name : {"a.pacesetup", "b&c.pacesetup"}) {
        Dialogs.FileToSave = Folder.filePath(QString::fromLatin1(name));
        Form->SaveSetupAsClick();
    }
    // Opening a.pacesetup after both saves moves it ahead of b&c.pacesetup.
    Form->OpenSetupFile(Folder.filePath(QStringLiteral("a.pacesetup")));
    ASSERT_TRUE(Form->RecentSetupsMenu->isEnabled());
    const QList<QAction*> entries = Form->RecentSetupsMenu->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), "&1 a.pacesetup");
    // Entries carry an ampersand mnemonic number, and an ampersand in a file name is doubled so it
    // shows as itself.
    EXPECT_EQ(entries[1]->text(), "&2 b&&c.pacesetup");
    // The file chooser starts where the last file was; a cancel opens nothing.
    Dialogs.FileToOpen.clear();
    Form->OpenSetupClick();
    EXPECT_EQ(QDir(Dialogs.LastOf(Chooser::Open).Offered), QDir(Folder.path()));

    // Closed first, so that the visible check shows the recent entry opened it again.
    Form->SentWindow().close();
    entries[1]->trigger();
    EXPECT_TRUE(Form->SentWindow().isVisible());
    ASSERT_NE(Form->SentWindow().Chosen(), nullptr);
    // The origin ends with the file name in single quotes.
    EXPECT_TRUE(Form->SentWindow().Chosen()->Origin.endsWith("b&c.pacesetup'"));
    // Opening a file from the list moves it to the front.
    EXPECT_EQ(Form->RecentSetups().constFirst(), Folder.filePath(QStringLiteral("b&c.pacesetup")));
}

// A save says where it went in the window it was made from: the status line for Save Setup As,
// the line beside the buttons for Sent to Throttles; the whole path as its tooltip.
TEST_F(SetupsWindowTest, ASaveSaysWhereItWentInItsWindow) {
    Show({7, 1234}, QStringLiteral("Zoë"));
    Dialogs.FileToSave = Folder.filePath(QStringLiteral("team.pacesetup"));
    // Hidden until something is said there.
    EXPECT_TRUE(Form->StatusLine->isHidden());
    Form->SaveSetupAsClick();
    EXPECT_TRUE(Dialogs.Boxes.empty());
    EXPECT_EQ(Form->StatusLine->text(), QStringLiteral("Saved as 'team.pacesetup'"));
    EXPECT_FALSE(Form->StatusLine->isHidden());
    // The line shows only the file name; the tooltip holds the whole path in native separators.
    EXPECT_EQ(Form->StatusLine->toolTip(), QDir::toNativeSeparators(Dialogs.FileToSave));

    Form->SetIdClick();
    // Drops the configure prompt so a save that showed a box would be noticed.
    Dialogs.Boxes.clear();  // the configure prompt
    Form->SentToThrottlesClick();
    TSetupMain::SentToThrottles& window = Form->SentWindow();
    window.Choose(0);
    Dialogs.FileToSave = Folder.filePath(QStringLiteral("from the record.pacesetup"));
    window.SaveAsSetupFileClick();
    EXPECT_EQ(window.Progress->text(), QStringLiteral("Saved as 'from the record.pacesetup'"));
    // A save from Sent to Throttles leaves the setup window's status line as the first save left
    // it.
    EXPECT_EQ(Form->StatusLine->text(), QStringLiteral("Saved as 'team.pacesetup'"));
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

// A full disk (a file may not grow past 200 bytes): Save Setup As says why, over a file that was
// there as to a new name; the file there stays byte for byte, none is left under the new name,
// Recent Setups gets neither, and nothing says it was saved. Run in a child process, which the
// limit is for.
TEST_F(SetupsWindowTest, ASaveOnAFullDiskSaysWhyAndLeavesTheFilesAndRecentSetupsAsTheyWere) {
    Show({7, 1234}, QStringLiteral("Zoë"));
    const QString there = Folder.filePath(QStringLiteral("there.pacesetup"));
    const QString fresh = Folder.filePath(QStringLiteral("new.pacesetup"));
    // A setup with only its throttle set, written before any limit applies so it can be kept byte
    // for byte.
    ThrottleSetup small;
    small.Throttle = {3, 55};
    ASSERT_EQ(WriteSetupFile(there, small), std::nullopt);
    Form->UseRecentSetups({there});
    const std::string before = TestFileText(there);
    // Runs the saves with files limited to 200 bytes and returns everything they said as one text.
    const std::string said = SaidWithFileRoom(200, [&] {
        std::string told;
        for (const QString& path : {fresh, there}) {
            // The line is filled before each save, so the empty "[]" expected afterwards shows the
            // failed save cleared it instead of claiming a save.
            Form->StatusLine->setText(QStringLiteral("Saved as earlier"));
            Dialogs.FileToSave = path;
            Form->SaveSetupAsClick();
            for (const auto& box : Dialogs.Boxes) told += box.Text.toStdString() + "\n";
            Dialogs.Boxes.clear();
            told += "[" + Form->StatusLine->text().toStdString() + "]\n";
        }
        // Ends with the recent list, which must still be only the file that was there.
        told += Form->RecentSetups().join(QLatin1Char('|')).toStdString();
        return told;
    });
    const auto failed = [](const QString& path) {
        return "The setup file '" + QDir::toNativeSeparators(path).toStdString() +
               "' could not be written: File too large.\n[]\n";
    };
    // Each failed save gives one error naming the native path and "File too large", and then an
    // empty status line.
    EXPECT_EQ(said, failed(fresh) + failed(there) + there.toStdString());
    EXPECT_EQ(TestFileText(there), before);
    EXPECT_FALSE(QFile::exists(fresh));
}

// A recent setup file that is gone leaves Recent Setups, here and in the settings, when it is
// chosen; the box says why it failed and that it left the list.
TEST_F(SetupsWindowTest, ARecentSetupThatIsGoneLeavesTheListWithAMessage) {
    Settings settings(Folder.filePath(QStringLiteral("settings.ini")));
    Form->RememberChoicesIn(settings);
    Show({7, 1234}, QStringLiteral("Zoë"));
    const QString gone = Folder.filePath(QStringLiteral("gone.pacesetup"));
    const QString kept = Folder.filePath(QStringLiteral("kept.pacesetup"));
    for (const QString& path : {gone, kept}) {
        Dialogs.FileToSave = path;
        Form->SaveSetupAsClick();
    }
    ASSERT_TRUE(QFile::remove(gone));
    ASSERT_EQ(Form->RecentSetupsMenu->actions().size(), 2);
    // The second entry is gone.pacesetup, since kept.pacesetup was saved later and stands first.
    Form->RecentSetupsMenu->actions()[1]->trigger();
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Kind, "error");
    EXPECT_TRUE(Dialogs.Boxes[0].Text.startsWith(
        QStringLiteral("The file '%1' cannot be opened as a setup: ")
            .arg(QDir::toNativeSeparators(gone))))
        << Dialogs.Boxes[0].Text.toStdString();
    EXPECT_TRUE(Dialogs.Boxes[0].Text.endsWith(QStringLiteral(" It was taken off Recent Setups.")))
        << Dialogs.Boxes[0].Text.toStdString();
    EXPECT_EQ(Form->RecentSetups(), QStringList{kept});
    EXPECT_EQ(Form->RecentSetupsMenu->actions().size(), 1);
    // The settings lose the gone file too, not only the menu.
    EXPECT_EQ(RecentFilesMenu::Kept(settings), QStringList{kept});

    // A file that is there but refused stays in the list.
    ASSERT_TRUE(WriteTestFile(kept, ""));
    Dialogs.Boxes.clear();
    Form->RecentSetupsMenu->actions()[0]->trigger();
    ASSERT_EQ(BoxTexts(),
              std::vector<QString>{
                  QStringLiteral("The file '%1' cannot be opened as a setup: it is empty.")
                      .arg(QDir::toNativeSeparators(kept))});
    EXPECT_EQ(Form->RecentSetups(), QStringList{kept});
}

// The recent setup files and the folder used last are there again at the next start.
TEST_F(SetupsWindowTest, RecentSetupsAndTheirFolderAreKeptBetweenRuns) {
    const QString settingsFile = Folder.filePath(QStringLiteral("settings.ini"));
    {
        Settings settings(settingsFile);
        Form->RememberChoicesIn(settings);
        Show({7, 1234}, QStringLiteral("Zoë"));
        Dialogs.FileToSave = Folder.filePath(QStringLiteral("a.pacesetup"));
        Form->SaveSetupAsClick();
        // The next run's window; this one ends before its settings.
        Make();
    }
    Settings settings(settingsFile);
    // Before it is given the settings, the new window knows no recent files.
    EXPECT_TRUE(Form->RecentSetups().isEmpty());
    Form->RememberChoicesIn(settings);
    EXPECT_EQ(Form->RecentSetups(), QStringList{Folder.filePath(QStringLiteral("a.pacesetup"))});
    // The folder the choosers start in is the one the last save used.
    EXPECT_EQ(QDir(Form->SetupFolder()), QDir(Folder.path()));
    EXPECT_TRUE(Form->RecentSetupsMenu->isEnabled());
}

}  // namespace
}  // namespace pace::testing
