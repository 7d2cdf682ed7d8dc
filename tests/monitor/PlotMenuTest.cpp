// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's menus, its picture from the menu, a second recording compared with the
// first, the keyboard's pointer, the focus that shows, and the time axis of a long session.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QXYSeries>
#include <chrono>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Dialogs.h"
#include "Fakes.h"
#include "MarkingTranslator.h"
#include "PlotWindow.h"
#include "PrintQString.h"
#include "TestFiles.h"
#include "TimeText.h"

namespace pace::testing {
namespace {

using Chooser = RecordingDialogs::Chooser;

// A recording of `seconds` at 25 frames a second with the throttle at `before` until
// `stepAt` seconds and at `after` from then on, brake 60, 9.00 V; with a silence from 4 s to
// 6 s when `silence`.
std::string Recording(int seconds, int before, int after, int stepAt, bool silence) {
    std::ostringstream text;
    text << RecordHeader << "\r\n0.000,C,5,,,,,,,start\r\n";
    for (int ms = 40; ms <= seconds * 1000; ms += 40) {
        if (silence && ms > 4000 && ms < 6000) continue;
        if (silence && ms == 6000) text << "4.000,C,5,,,,,,,no signal\r\n";
        text << ms / 1000 << "." << std::to_string(1000 + ms % 1000).substr(1) << ",C,5,1234,"
             << (ms < stepAt * 1000 ? before : after) << ",60,0,12,9.00,\r\n";
    }
    return text.str();
}

RecordingPlot PlotOf(const std::string& recording) {
    std::istringstream in(recording);
    return PlotRecording(in);
}

RecordingPlot StepPlot() { return PlotOf(Recording(20, 0, 255, 10, true)); }

struct PlotFixture : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    PlotWindow& Window(RecordingPlot plot = StepPlot()) {
        Form = std::make_unique<PlotWindow>(std::move(plot), QStringLiteral("step.csv"), Boxes);
        return *Form;
    }
    PlotWindow& Shown() {
        PlotWindow& window = Window();
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    QString Write(const QString& name, const std::string& text) {
        const QString path = Dir.filePath(name);
        EXPECT_TRUE(WriteTestFile(path, text));
        return path;
    }
    // Compare With, answered with `path`, until the recording has been read.
    void CompareWith(const QString& path) {
        Boxes.FileToOpen = path;
        QSignalSpy read(Form.get(), &PlotWindow::CompareRead);
        Form->CompareAction->trigger();
        ASSERT_TRUE(read.wait(20000));
    }

    QTemporaryDir Dir;
    RecordingDialogs Boxes;
    std::unique_ptr<PlotWindow> Form;
};

TEST(PlotTimeText, ReadsAsAClock) {
    const struct {
        double Seconds;
        int Decimals;
        const char* Text;
    } cases[] = {
        {0, 0, "0:00:00"},        {545, 0, "0:09:05"},
        {3723.5, 1, "1:02:03.5"}, {43200.25, 2, "12:00:00.25"},
        {59.96, 1, "0:01:00.0"},  // rounded once, never 0:00:60.0
        {3599.6, 0, "1:00:00"},   {90061, 0, "25:01:01"},
        {-0.2, 0, "0:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClockText(c.Seconds, c.Decimals), c.Text) << c.Seconds;
}

TEST(PlotTimeText, StepsOfAClockAxisAreWholeClockUnits) {
    const struct {
        double Span;
        double Step;
    } cases[] = {
        {8, 1},
        {100, 10},
        {700, 120},
        {1200, 120},
        {3000, 300},
        {7200, 900},
        {40 * 3600, 21600},
        {0.5, 0.05},
        {30 * 86400, 3 * 86400},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ClockTickStep(c.Span), c.Step) << c.Span;
}

TEST_F(PlotFixture, TheMenusHaveMnemonicsShortcutsAndNames) {
    PlotWindow& window = Window();
    QStringList menus;
    for (QAction* menu : window.MenuBar->actions()) {
        menus << menu->text();
        EXPECT_FALSE(menu->menu()->accessibleName().isEmpty()) << menu->text().toStdString();
    }
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("&View")}));
    const struct {
        QAction* Action;
        const char* Text;
        QList<QKeySequence> Keys;
    } actions[] = {
        {window.ExportAction, "&Export Picture…", {QKeySequence(QStringLiteral("Ctrl+E"))}},
        {window.CompareAction, "Com&pare With…", {}},
        {window.CloseAction,
         "&Close",
         {QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(Qt::Key_Escape)}},
        {window.ResetZoomAction, "&Reset Zoom", {QKeySequence(Qt::Key_Home)}},
    };
    for (const auto& a : actions) {
        EXPECT_EQ(a.Action->text(), QString::fromUtf8(a.Text));
        EXPECT_EQ(a.Action->shortcuts(), a.Keys) << a.Text;
    }
    // Each entry of a menu its own letter, so that Alt, the menu's letter and the entry's
    // letter open it.
    for (QAction* menu : window.MenuBar->actions()) {
        std::set<QChar> letters;
        for (const QAction* action : menu->menu()->actions()) {
            if (action->isSeparator()) continue;
            const QString text = action->text();
            const qsizetype at = text.indexOf(u'&');
            ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString();
            EXPECT_TRUE(letters.insert(text.at(at + 1).toLower()).second)
                << "a letter twice: " << text.toStdString();
        }
    }
}

TEST_F(PlotFixture, CtrlWAndEscapeCloseTheWindowAndHomeResetsTheZoom) {
    PlotWindow& window = Shown();
    QTest::keyClick(window.Time, Qt::Key_Plus);
    ASSERT_LT(window.RangeTo() - window.RangeFrom(), 20);
    QTest::keyClick(window.Bands, Qt::Key_Home);  // wherever the focus is
    EXPECT_DOUBLE_EQ(window.RangeFrom(), 0);
    EXPECT_DOUBLE_EQ(window.RangeTo(), 20);

    for (const QKeyCombination key : {QKeyCombination(Qt::ControlModifier, Qt::Key_W),
                                      QKeyCombination(Qt::NoModifier, Qt::Key_Escape)}) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.Time, key.key(), key.keyboardModifiers());
        EXPECT_FALSE(window.isVisible()) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(PlotFixture, ExportPictureWritesWhatIsShownAndLeavesTheWindowAsItWas) {
    PlotWindow& window = Shown();
    window.resize(1100, 750);
    const QSize size = window.size();
    window.ShowRange(8, 12);
    Boxes.FileToSave = Dir.filePath(QStringLiteral("zoomed.png"));
    window.ExportAction->trigger();
    EXPECT_EQ(QFileInfo(Boxes.LastOf(Chooser::Save).Offered).fileName(), "step.png");
    QImage picture;
    ASSERT_TRUE(picture.load(Boxes.FileToSave));
    EXPECT_EQ(picture.size(), PictureSize);
    EXPECT_TRUE(Boxes.Boxes.empty());
    EXPECT_EQ(window.size(), size);
    EXPECT_TRUE(window.MenuBar->isVisible());
    EXPECT_TRUE(window.Pointer->isVisible());
    EXPECT_DOUBLE_EQ(window.RangeFrom(), 8);

    // Cancelled: nothing is written; refused: the reason in the error box.
    Boxes.FileToSave.clear();
    window.ExportAction->trigger();
    EXPECT_TRUE(Boxes.Boxes.empty());
    Boxes.FileToSave = Dir.filePath(QStringLiteral("no/folder/p.png"));
    window.ExportAction->trigger();
    ASSERT_EQ(Boxes.Boxes.size(), 1U);
    EXPECT_TRUE(Boxes.Boxes[0].Text.startsWith(QStringLiteral("Cannot write the picture")))
        << Boxes.Boxes[0].Text.toStdString();
}

// Export Picture and Compare With ask in the recording's folder, then in the one used last;
// without either, a picture in the user's pictures (or, while that folder does not exist, the
// documents or the home folder).
TEST_F(PlotFixture, ExportPictureAndCompareWithStartInTheRecordingsFolderThenTheOneUsedLast) {
    PlotWindow& window = Window();
    window.ExportAction->trigger();
    EXPECT_EQ(Boxes.LastOf(Chooser::Save).Over, &window);
    EXPECT_EQ(QFileInfo(Boxes.LastOf(Chooser::Save).Offered).absolutePath(),
              QDir(ChooserStart({}, QStandardPaths::PicturesLocation)).absolutePath());

    window.UseFolder(Dir.path());
    window.ExportAction->trigger();
    EXPECT_EQ(Boxes.LastOf(Chooser::Save).Offered,
              QDir(Dir.path()).filePath(QStringLiteral("step.png")));
    window.CompareAction->trigger();
    EXPECT_EQ(Boxes.LastOf(Chooser::Open).Over, &window);
    EXPECT_EQ(QDir(Boxes.LastOf(Chooser::Open).Offered), QDir(Dir.path()));

    // A picture written into another folder: both ask there from now on.
    ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("pictures")));
    const QString pictures = Dir.filePath(QStringLiteral("pictures"));
    Boxes.FileToSave = QDir(pictures).filePath(QStringLiteral("lap.png"));
    window.ExportAction->trigger();
    ASSERT_TRUE(QFile::exists(Boxes.FileToSave));
    Boxes.FileToSave.clear();
    window.ExportAction->trigger();
    EXPECT_EQ(QFileInfo(Boxes.LastOf(Chooser::Save).Offered).dir(), QDir(pictures));
    window.CompareAction->trigger();
    EXPECT_EQ(QDir(Boxes.LastOf(Chooser::Open).Offered), QDir(pictures));
    // A folder that has gone since: the user's documents for a recording.
    ASSERT_TRUE(QDir(pictures).removeRecursively());
    window.CompareAction->trigger();
    EXPECT_EQ(QDir(Boxes.LastOf(Chooser::Open).Offered),
              QDir(ChooserStart({}, QStandardPaths::DocumentsLocation)));
    EXPECT_TRUE(Boxes.Boxes.empty());
}

// The boxes of a plot window opened by the test window are the test window's, owned by the
// plot window: they appear over it.
TEST_F(PlotFixture, APlotWindowsErrorBoxIsOwnedByThePlotWindow) {
    // The real boxes, with the picture's name answered at once.
    class AnsweringThePicture : public QtDialogs {
    public:
        explicit AnsweringThePicture(QString picture)
            : QtDialogs(QStringLiteral("Throttle Monitor")), Picture_(std::move(picture)) {}
        QString SaveFileName(const QString&, const QString&, const QString&,
                             const QString&) override {
            return Picture_;
        }
        std::unique_ptr<Dialogs> OwnedBy(QWidget* owner) const override {
            auto owned = std::make_unique<AnsweringThePicture>(Picture_);
            owned->SetOwner(owner);
            return owned;
        }

    private:
        QString Picture_;
    };
    QWidget main;
    AnsweringThePicture boxes(Dir.filePath(QStringLiteral("no/folder/p.png")));
    boxes.SetOwner(&main);
    PlotWindow window(StepPlot(), QStringLiteral("step.csv"), boxes, &main);
    window.setWindowFlag(Qt::Window);
    window.show();
    QWidget* parent = nullptr;
    QString text;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll.stop();
        parent = box->parentWidget();
        text = box->text();
        box->close();
    });
    poll.start();
    window.ExportAction->trigger();
    poll.stop();
    EXPECT_EQ(parent, &window);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot write the picture '")))
        << text.toStdString();
}

// In the user's language: the summary and the pointer's line as phrases with the recording's
// numbers in their places, the menus, the chart's words, and an error's box.
TEST_F(PlotFixture, SpeaksTheInstalledTranslation) {
    const MarkingTranslator translation(
        {QStringLiteral("pace::PlotWindow"), QStringLiteral("pace::RecordingPlotText"),
         QStringLiteral("pace::TimeChart"), QStringLiteral("pace::PictureExport")});
    PlotWindow& window = Shown();
    EXPECT_EQ(window.Summary->text(),
              "20.0 s · \u00bb451 frames\u00ab · \u00bbcar 5\u00ab · \u00bbPIN 1234\u00ab · "
              "\u00bbversion 12\u00ab · \u00bb0 lane-change "
              "presses\u00ab · \u00bb2.0 s without signal\u00ab · \u00bbbattery 9.00 V first, 9.00 "
              "V last\u00ab");
    window.PointAt(15.01);
    EXPECT_EQ(window.Pointer->text(),
              "\u00bbAt 15.010 s: \u00bb\u00bbthrottle 255 (100 %), brake 60 (24 %), lane change "
              "\u00bbreleased\u00ab\u00ab, "
              "battery 9.00 V\u00ab\u00ab");
    window.PointAt(75.5);
    EXPECT_EQ(window.Pointer->text(),
              "\u00bbAt 75.500 s (1 min 15.5 s): \u00bbno frame\u00ab\u00ab");
    window.PointAt(std::nullopt);
    EXPECT_TRUE(window.Pointer->text().startsWith(u'\u00bb'));

    for (const QAction* menu : window.MenuBar->actions()) {
        EXPECT_TRUE(menu->text().startsWith(u'\u00bb')) << menu->text().toStdString();
        for (const QAction* item : menu->menu()->actions())
            EXPECT_TRUE(item->isSeparator() || item->text().startsWith(u'\u00bb'))
                << item->text().toStdString();
    }
    for (const QAbstractAxis* axis : window.Time->chart()->axes())
        EXPECT_TRUE(axis->titleText().startsWith(u'\u00bb')) << axis->titleText().toStdString();
    for (const QAbstractSeries* series : window.Time->chart()->series())
        EXPECT_TRUE(series->name().isEmpty() || series->name().startsWith(u'\u00bb'))
            << series->name().toStdString();
    EXPECT_TRUE(window.Bands->chart()->title().startsWith(u'\u00bb'));

    Boxes.FileToSave = Dir.filePath(QStringLiteral("p.jpg"));
    window.ExportAction->trigger();
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_TRUE(Boxes.Boxes[0].Text.startsWith(QStringLiteral("\u00bbcannot write the picture '")))
        << Boxes.Boxes[0].Text.toStdString();
}

// The window fits in the available area of its screen, however small; on a large one it
// opens at 1200 by 800.
TEST_F(PlotFixture, OpensInsideTheAvailableAreaOfItsScreen) {
    PlotWindow& window = Shown();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_LE(window.frameGeometry().width(), available.width());
    EXPECT_LE(window.frameGeometry().height(), available.height());
    EXPECT_LE(window.minimumSizeHint().width(), 1024 - 48);
    EXPECT_LE(window.minimumSizeHint().height(), 768 - 40 - 72);
    const struct {
        QSize Available;
        QSize Window;
    } cases[] = {
        {{1920, 1040}, {1200, 800}},
        // A laptop's 1024 by 768 with a panel, and with its frame.
        {{1024, 728}, {976, 656}},
        {{1280, 900}, {1200, 800}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlotWindowSize(c.Available), c.Window) << c.Available.width();
}

// An SVG picture names fonts a viewer has: the family each text was drawn with, and a generic
// family after it; never an alias such as the dialog font Windows maps to a real one.
TEST_F(PlotFixture, AnSvgPictureNamesTheFamiliesItWasDrawnWithAndAGenericOne) {
    PlotWindow& window = Window();
    window.setFont(QFont(QStringLiteral("MS Shell Dlg 2")));
    const QString path = Dir.filePath(QStringLiteral("fonts.svg"));
    try {
        ExportPicture(window, path);
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << e.what();  // a build that writes PNG only
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    const QStringList installed = QFontDatabase::families();
    std::set<QString> named;
    for (auto found =
             QRegularExpression(QStringLiteral("font-family=\"([^\"]*)\"")).globalMatch(svg);
         found.hasNext();)
        named.insert(found.next().captured(1));
    ASSERT_FALSE(named.empty());
    for (const QString& families : named) {
        SCOPED_TRACE(families.toStdString());
        const QStringList list = families.split(QLatin1Char(','));
        ASSERT_EQ(list.size(), 2);
        QString first = list[0].trimmed();
        if (first.startsWith(QLatin1Char('\'')) && first.endsWith(QLatin1Char('\'')))
            first = first.mid(1, first.size() - 2);
        EXPECT_TRUE(installed.contains(first));
        EXPECT_TRUE(list[1].trimmed() == QLatin1String("sans-serif") ||
                    list[1].trimmed() == QLatin1String("monospace"));
    }
}

TEST_F(PlotFixture, APictureCarriesATitleLineAndNotTheHelpLine) {
    PlotWindow& window = Window();
    const QString path = Dir.filePath(QStringLiteral("p.svg"));
    try {
        ExportPicture(window, path);
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << e.what();  // a build that writes PNG only
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains(">step.csv</text>")) << "the title line, without a date to give";
    EXPECT_FALSE(svg.contains("Home: the whole recording")) << "the help line";
    EXPECT_FALSE(svg.contains(">File</text>")) << "the menu bar";
}

TEST_F(PlotFixture, APicturesTitleLineNamesTheSessionsDate) {
    std::string recording = Recording(20, 0, 255, 10, false);
    for (std::size_t at = recording.find(",C,"); at != std::string::npos;
         at = recording.find(",C,", at))
        recording.replace(at, 3, ",2026-06-01T14:02:03.000+02:00,");
    PlotWindow& window = Window(PlotOf(recording));
    window.ShowAsPicture(true);
    EXPECT_EQ(window.Title->text(), QString::fromUtf8("step.csv · 2026-06-01"));
    EXPECT_TRUE(window.Title->isVisibleTo(&window));
}

TEST_F(PlotFixture, APictureOfTheWindowInUseShowsNeitherTheFocusNorThePointer) {
    PlotWindow& window = Shown();
    window.Time->setFocus();
    const QColor highlight = window.palette().color(QPalette::Highlight);
    const auto picture = [&](const QString& name) {
        const QString path = Dir.filePath(name);
        ExportPicture(window, path);
        return QImage(path);
    };
    window.PointAt(12);
    const QImage pointing = picture(QStringLiteral("pointing.png"));
    ASSERT_FALSE(pointing.isNull());
    int framed = 0;
    for (int y = 0; y < pointing.height(); ++y)
        for (int x = 0; x < pointing.width(); ++x) framed += pointing.pixelColor(x, y) == highlight;
    EXPECT_LT(framed, 100) << "pixels of the focus frame";
    window.PointAt(std::nullopt);
    EXPECT_EQ(pointing, picture(QStringLiteral("nowhere.png"))) << "the pointer's line is drawn";
}

TEST_F(PlotFixture, CompareWithShowsTheSecondRecordingBesideTheFirst) {
    PlotWindow& window = Shown();
    // 30 s, throttle at 128 (band 50 %) throughout, from 100 s on its own clock.
    std::string other = Recording(30, 128, 128, 0, false);
    const QString path = Write(QStringLiteral("other.csv"), other);
    CompareWith(path);
    ASSERT_TRUE(Boxes.Boxes.empty()) << Boxes.Boxes[0].Text.toStdString();
    EXPECT_EQ(window.ComparedName(), "other.csv");
    EXPECT_TRUE(window.CompareSummary->isVisible());
    EXPECT_TRUE(window.CompareSummary->text().startsWith(QStringLiteral("other.csv: 30.0 s")))
        << window.CompareSummary->text().toStdString();
    // The time axis reaches to the end of the longer one.
    EXPECT_NEAR(window.RangeTo(), 30, 0.05);

    // Two bars a band: the first recording's, then the second's.
    const auto* bands = qobject_cast<QBarSeries*>(window.Bands->chart()->series().constFirst());
    ASSERT_EQ(bands->count(), 2);
    EXPECT_EQ(bands->barSets().at(0)->label(), "step.csv");
    EXPECT_EQ(bands->barSets().at(1)->label(), "other.csv");
    EXPECT_DOUBLE_EQ(bands->barSets().at(1)->at(5), 100);
    EXPECT_DOUBLE_EQ(bands->barSets().at(1)->at(0), 0);
    EXPECT_TRUE(window.Bands->accessibleDescription().contains(QStringLiteral("in other.csv")));

    // Its throttle line, from its own first frame at the first recording's start.
    const QXYSeries* line = nullptr;
    for (QAbstractSeries* series : window.Time->chart()->series())
        if (series->name() == QStringLiteral("Throttle of other.csv"))
            line = qobject_cast<QXYSeries*>(series);
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->count(), 0);
    EXPECT_DOUBLE_EQ(line->at(0).x(), 0.04);
    EXPECT_DOUBLE_EQ(line->at(0).y(), 128);
    EXPECT_NEAR(line->at(line->count() - 1).x(), 30, 0.05);

    // A later comparison takes its place, and the time axis fits the two again.
    CompareWith(Write(QStringLiteral("short.csv"), Recording(5, 0, 0, 0, false)));
    EXPECT_EQ(window.ComparedName(), "short.csv");
    EXPECT_DOUBLE_EQ(window.RangeTo(), 20);
    EXPECT_EQ(bands->count(), 2);
    EXPECT_DOUBLE_EQ(bands->barSets().at(1)->at(0), 100);
    EXPECT_EQ(bands->barSets().at(1)->label(), "short.csv");
}

// Each band's two bars carry their shares in labels that do not run into each other, also on a
// laptop's screen.
TEST_F(PlotFixture, TheBarLabelsOfTwoRecordingsDoNotOverlap) {
    PlotWindow& window = Shown();
    window.resize(PlotWindowSize({1024, 728}));
    // 35 % at 0 and 65 % at full throttle beside the first's 50 % and 50 %, and shares of
    // three digits and a decimal.
    CompareWith(Write(QStringLiteral("other.csv"), Recording(20, 0, 255, 7, false)));
    ASSERT_TRUE(Boxes.Boxes.empty()) << Boxes.Boxes[0].Text.toStdString();
    window.Redraw();
    QCoreApplication::processEvents();
    QChart* chart = window.Bands->chart();
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    std::vector<std::pair<QString, QRectF>> labels;
    for (QGraphicsItem* item : window.Bands->scene()->items()) {
        auto* label = dynamic_cast<QGraphicsTextItem*>(item);
        if (label == nullptr || !label->isVisible() || label->toPlainText().isEmpty()) continue;
        const qreal margin = label->document()->documentMargin();
        const QRectF ink =
            label->mapRectToScene(label->boundingRect().adjusted(margin, margin, -margin, -margin));
        if (plot.contains(ink.center())) labels.emplace_back(label->toPlainText(), ink);
    }
    ASSERT_GE(labels.size(), 4u);
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].second.intersects(labels[j].second))
                << labels[i].first.toStdString() << " and " << labels[j].first.toStdString();
}

TEST_F(PlotFixture, ARecordingToCompareFromLaterOnStartsAtTheFirstsStart) {
    PlotWindow& window = Shown();
    // Its first frame 100 s after its start row.
    std::string other = Recording(3, 200, 200, 0, false);
    std::string later = std::string(RecordHeader) + "\r\n";
    std::istringstream rows(other);
    std::string row;
    std::getline(rows, row);
    while (std::getline(rows, row)) {
        const auto comma = row.find(',');
        const double t = std::stod(row.substr(0, comma)) + 100;
        std::ostringstream time;
        time.setf(std::ios::fixed);
        time.precision(3);
        time << t;
        later += time.str() + row.substr(comma) + "\n";
    }
    CompareWith(Write(QStringLiteral("later.csv"), later));
    ASSERT_TRUE(Boxes.Boxes.empty()) << Boxes.Boxes[0].Text.toStdString();
    window.ShowRange(0, 2);
    const QXYSeries* line = nullptr;
    for (QAbstractSeries* series : window.Time->chart()->series())
        if (series->name() == QStringLiteral("Throttle of later.csv"))
            line = qobject_cast<QXYSeries*>(series);
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->count(), 0);
    EXPECT_NEAR(line->at(0).x(), 0.04, 1e-9);
}

TEST_F(PlotFixture, ARecordingThatCannotBeReadIsRefusedAndTheComparisonBeforeStays) {
    PlotWindow& window = Shown();
    CompareWith(Write(QStringLiteral("other.csv"), Recording(30, 128, 128, 0, false)));
    CompareWith(Write(QStringLiteral("bad.csv"), "not,a,recording\r\n"));
    ASSERT_EQ(Boxes.Boxes.size(), 1U);
    EXPECT_TRUE(Boxes.Boxes[0].Text.contains(QStringLiteral("is not a recording")))
        << Boxes.Boxes[0].Text.toStdString();
    EXPECT_EQ(window.ComparedName(), "other.csv");
    EXPECT_TRUE(window.CompareSummary->text().startsWith(QStringLiteral("other.csv: ")));
    EXPECT_TRUE(window.CompareAction->isEnabled());
}

TEST_F(PlotFixture, CtrlArrowsMoveThePointerFromFrameToFrame) {
    PlotWindow& window = Shown();
    const auto step = [&](Qt::Key key) {
        QTest::keyClick(window.Time, key, Qt::ControlModifier);
        return window.PointerSeconds().value_or(-1);
    };
    // From nowhere: the first frame of the range.
    EXPECT_DOUBLE_EQ(step(Qt::Key_Right), 0.04);
    EXPECT_TRUE(window.Pointer->text().startsWith(QStringLiteral("At 0.040 s: throttle 0 (0 %)")))
        << window.Pointer->text().toStdString();
    EXPECT_DOUBLE_EQ(step(Qt::Key_Right), 0.08);
    EXPECT_DOUBLE_EQ(step(Qt::Key_Left), 0.04);
    EXPECT_DOUBLE_EQ(step(Qt::Key_Left), 0.04);  // no frame before the first

    // Across the silence: the next frame, not the next moment.
    window.PointAt(4);
    EXPECT_DOUBLE_EQ(step(Qt::Key_Right), 6);
    EXPECT_DOUBLE_EQ(step(Qt::Key_Left), 4);
    // Between two frames (as the mouse leaves it): back to the frame shown there.
    window.PointAt(7.01);
    EXPECT_DOUBLE_EQ(step(Qt::Key_Left), 7);

    // A frame outside the range brings the range along.
    window.ShowRange(9, 10);
    window.PointAt(9.96);
    EXPECT_DOUBLE_EQ(step(Qt::Key_Right), 10);
    EXPECT_DOUBLE_EQ(step(Qt::Key_Right), 10.04);
    EXPECT_LE(window.RangeFrom(), 10.04);
    EXPECT_GE(window.RangeTo(), 10.04);
    EXPECT_TRUE(window.Pointer->text().contains(QStringLiteral("throttle 255 (100 %)")));
    // The arrows without Ctrl still move the range.
    const double from = window.RangeFrom();
    QTest::keyClick(window.Time, Qt::Key_Right);
    EXPECT_GT(window.RangeFrom(), from);
}

// Whether the colour `colour` runs along the inside of the top edge of `view`.
bool FramedIn(QWidget* view, const QColor& colour) {
    const QImage image = view->grab().toImage();
    int count = 0;
    for (int x = 10; x < image.width() - 10; x += 10)
        for (int y = 0; y < 5; ++y)
            if (image.pixelColor(x, y) == colour) {
                ++count;
                break;
            }
    return count > (image.width() - 20) / 10 * 9 / 10;
}

TEST_F(PlotFixture, TheChartWithTheFocusShowsIt) {
    PlotWindow& window = Shown();
    const QColor highlight = window.palette().color(QPalette::Highlight);
    window.Time->setFocus();
    EXPECT_TRUE(FramedIn(window.Time, highlight));
    EXPECT_FALSE(FramedIn(window.Bands, highlight));
    window.Bands->setFocus();
    EXPECT_FALSE(FramedIn(window.Time, highlight));
    EXPECT_TRUE(FramedIn(window.Bands, highlight));
}

// The labels of the time axis.
QStringList TimeLabels(PlotWindow& window) {
    return qobject_cast<QCategoryAxis*>(window.Time->chart()->axes(Qt::Horizontal).constFirst())
        ->categoriesLabels();
}

TEST_F(PlotFixture, ALongSessionsTimeAxisReadsAsAClock) {
    // 20 minutes, a frame a second.
    RecordingPlot plot;
    for (int i = 0; i <= 1200; ++i) {
        RecordRow row;
        row.Time = std::chrono::seconds(i);
        row.Frame = decltype(row.Frame)::value_type{};
        plot.Add(row);
    }
    plot.Finish();
    PlotWindow& window = Window(std::move(plot));
    EXPECT_EQ(TimeLabels(window).join(' '),
              "0:00:00 0:02:00 0:04:00 0:06:00 0:08:00 0:10:00 0:12:00 0:14:00 0:16:00 0:18:00 "
              "0:20:00");
    window.ShowRange(600, 601);
    EXPECT_EQ(TimeLabels(window).constFirst(), "0:10:00.0");
    EXPECT_EQ(TimeLabels(window).at(1), "0:10:00.1");

    // A short one stays in seconds.
    PlotWindow& shorter = Window();
    EXPECT_EQ(TimeLabels(shorter).join(' '), "0 2 4 6 8 10 12 14 16 18 20");
}

}  // namespace
}  // namespace pace::testing
