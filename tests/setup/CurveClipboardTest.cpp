// SPDX-License-Identifier: GPL-3.0-or-later
// A curve copied out of the grid as one line of text and pasted back, through the real
// clipboard: the keys of the grid and its cells, the menus of the grid and the chart.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "AccessibleName.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

const std::vector<QString> StartCells{"0",  "10", "20", "30", "40", "50",
                                      "60", "70", "80", "90", "100"};
const std::vector<double> StartChart{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

class CurveClipboard : public SetupWindowTest {
protected:
    void SetUp() override {
        SetupWindowTest::SetUp();
        ShowActive();
        Activate();
        ASSERT_EQ(Cells(), StartCells);
    }
    void TearDown() override {
        // A menu left open would take the next test's mouse and keys.
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        SetupWindowTest::TearDown();
    }
    static QClipboard* Clipboard() { return QGuiApplication::clipboard(); }
    // Keys go where the keyboard focus is, past the shortcuts as on a desktop.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    [[nodiscard]] std::vector<double> ChartValues() const {
        std::vector<double> ys;
        for (const QPointF& p : ChartPoints()) ys.push_back(p.y());
        return ys;
    }
    // A right click on `widget` at `at`, through the window as the platform delivers it.
    void RightClick(QWidget* widget, QPoint at) {
        QTest::mouseClick(Form->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(Form.get(), at));
    }
    [[nodiscard]] static QMenu* OpenMenu() {
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // The names a screen reader gives the menu's entries, in order (separators give "").
    [[nodiscard]] static std::vector<QString> EntryNames(QMenu* menu) {
        std::vector<QString> names;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; a && i < a->childCount(); ++i)
            names.push_back(a->child(i)->text(QAccessible::Name));
        return names;
    }
};

struct PasteCase {
    const char* Name;
    QString Text;
    int Cell;  // -1: Ctrl+Shift+V in the grid (from the first cell); else Ctrl+V in this cell
    std::vector<QString> Cells;
    std::vector<double> Chart;
    std::vector<QString> Boxes;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.Name; }

class PasteTable : public CurveClipboard, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTable, WritesTheValuesAsTypedAndRedrawsTheChart) {
    const PasteCase& c = GetParam();
    ClickCell(*Form, c.Cell < 0 ? 0 : c.Cell);
    ASSERT_TRUE(Dialogs.Boxes.empty());
    Clipboard()->setText(c.Text);
    if (c.Cell < 0)
        Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    else
        Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cells(), c.Cells);
    EXPECT_EQ(ChartValues(), c.Chart);
    EXPECT_EQ(BoxTexts(), c.Boxes);
    // The editor of the current cell shows what its cell holds.
    ASSERT_NE(Form->Curve->Editor(), nullptr);
    EXPECT_EQ(Form->Curve->Editor()->text(), Form->Curve->CellText(Form->Curve->currentColumn()));
}

const QString LeftOut1 = "1 value was left out: the curve has no more points.";
const QString LeftOut3 = "3 values were left out: the curve has no more points.";
const QString Oversized =
    "Nothing was pasted: the clipboard holds more than 65536 characters, "
    "far more than the points of a curve.";
const QString LongWord(2048, QLatin1Char('w'));
// The longest text that is pasted: one value among spaces.
const QString LongestPaste = QStringLiteral("5") + QString(65535, QLatin1Char(' '));

INSTANTIATE_TEST_SUITE_P(
    Texts, PasteTable,
    ::testing::Values(
        PasteCase{"ElevenTabSeparatedValues",
                  "5\t15\t25\t35\t45\t55\t65\t75\t85\t95\t99\n",
                  -1,
                  {"5", "15", "25", "35", "45", "55", "65", "75", "85", "95", "99"},
                  {5, 15, 25, 35, 45, 55, 65, 75, 85, 95, 99},
                  {}},
        PasteCase{"OneLineOfASpreadsheet",
                  "0\t19\t36\t51\t64\t75\t84\t91\t96\t99\t100\r\n",
                  -1,
                  {"0", "19", "36", "51", "64", "75", "84", "91", "96", "99", "100"},
                  {0, 19, 36, 51, 64, 75, 84, 91, 96, 99, 100},
                  {}},
        PasteCase{"SpacesSemicolonsAndLines",
                  "1 2   3;4; 5\t6\r\n7;8  9\n10 12.5",
                  -1,
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12.5"},
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12.5},
                  {}},
        PasteCase{"TooManyValues",
                  "1 2 3 4 5 6 7 8 9 10 11 12 13 14",
                  -1,
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                  {LeftOut3}},
        PasteCase{"TooFewFromTheCurrentCell",
                  "44\t55\n",
                  4,
                  {"0", "10", "20", "30", "44", "55", "60", "70", "80", "90", "100"},
                  {0, 10, 20, 30, 44, 55, 60, 70, 80, 90, 100},
                  {}},
        PasteCase{"FromTheCurrentCellPastTheLast",
                  "91;92;93",
                  9,
                  {"0", "10", "20", "30", "40", "50", "60", "70", "80", "91", "92"},
                  {0, 10, 20, 30, 40, 50, 60, 70, 80, 91, 92},
                  {LeftOut1}},
        // The chart stops before the bad cell, as when a typed one is found.
        PasteCase{"ANonNumber",
                  "10\tabc\t30\n",
                  -1,
                  {"10", "abc", "30", "30", "40", "50", "60", "70", "80", "90", "100"},
                  {10},
                  {"'abc' is not a valid floating point value."}},
        PasteCase{"ANonNumberAndTooManyValues",
                  "1 2 3 4 5 6 7 8 9 x 11 12",
                  -1,
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "x", "11"},
                  {1, 2, 3, 4, 5, 6, 7, 8, 9},
                  {"'x' is not a valid floating point value.", LeftOut1}},
        // Out of range is found when the curve is sent, not before.
        PasteCase{"OutOfRange",
                  "150\t-5\n",
                  -1,
                  {"150", "-5", "20", "30", "40", "50", "60", "70", "80", "90", "100"},
                  {150, -5, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                  {}},
        PasteCase{"BeyondADouble",
                  "1e999 5",
                  -1,
                  {"1e999", "5", "20", "30", "40", "50", "60", "70", "80", "90", "100"},
                  {},
                  {"Floating point overflow."}},
        // A long text is quoted by its start; the cell keeps it whole.
        PasteCase{"ALongWord",
                  "10\t" + LongWord + "\t30",
                  -1,
                  {"10", LongWord, "30", "30", "40", "50", "60", "70", "80", "90", "100"},
                  {10},
                  {"'" + QString(32, QLatin1Char('w')) +
                   QStringLiteral("\u2026' is not a valid floating point value.")}},
        // An oversized text is refused whole, whatever it holds, and no cell changes.
        PasteCase{"TheLongestTextTaken",
                  LongestPaste,
                  -1,
                  {"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"},
                  {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                  {}},
        PasteCase{
            "OneCharacterTooMany", LongestPaste + " ", -1, StartCells, StartChart, {Oversized}},
        PasteCase{"FourMegabytesOfValues",
                  QStringLiteral("7 ").repeated(2 << 20),
                  -1,
                  StartCells,
                  StartChart,
                  {Oversized}},
        PasteCase{"FourMegabytesIntoACell",
                  QString(4 << 20, QLatin1Char('w')),
                  3,
                  StartCells,
                  StartChart,
                  {Oversized}},
        PasteCase{"EmptyText", "", -1, StartCells, StartChart, {}},
        PasteCase{"NoValueAtAll", " \t\r\n;; ", 5, StartCells, StartChart, {}},
        // One value alone is pasted into the cell's text, as the editor pastes; the chart
        // follows when the user leaves the cell.
        PasteCase{"OneValueIntoTheCell",
                  "7",
                  3,
                  {"0", "10", "20", "7", "40", "50", "60", "70", "80", "90", "100"},
                  StartChart,
                  {}},
        // A spreadsheet's single cell comes with its line break: a value for the cell.
        PasteCase{"OneValueOfASpreadsheet",
                  "42\r\n",
                  3,
                  {"0", "10", "20", "42", "40", "50", "60", "70", "80", "90", "100"},
                  {0, 10, 20, 42, 40, 50, 60, 70, 80, 90, 100},
                  {}}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.Name); });

TEST_F(CurveClipboard, CopyGivesTheCellsTextsAsTheyStandAsOneLine) {
    Form->Max->setText("1233");
    Form->SetCurveClick();
    ClickCell(*Form, 2);
    Clipboard()->clear();
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard()->text(), "0\t123\t247\t370\t493\t616\t740\t863\t986\t1.11E3\t1.23E3\n");

    // Texts that are no numbers are copied as they stand too.
    Form->Curve->SetCellText(4, "abc");
    Form->Curve->SetCellText(5, "");
    Form->CopyCurveClick();
    EXPECT_EQ(Clipboard()->text(), "0\t123\t247\t370\tabc\t\t740\t863\t986\t1.11E3\t1.23E3\n");
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(CurveClipboard, CopyThenPasteIntoAChangedGridRestoresIt) {
    Form->Shape->setText("2");
    Form->SetCurveClick();
    const auto cells = Cells();
    const auto chart = ChartPoints();
    ClickCell(*Form, 6);
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    Form->Shape->setText("0.5");
    Form->SetCurveClick();
    ClickCell(*Form, 3);
    QTest::keyClicks(Form->Curve->Editor(), "77");
    ASSERT_NE(Cells(), cells);
    Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Cells(), cells);
    EXPECT_EQ(ChartPoints(), chart);
    EXPECT_EQ(Form->Curve->currentColumn(), 3);
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(CurveClipboard, PlainCopyAndPasteStayInsideTheCell) {
    ClickCell(*Form, 4);  // its text "40" is selected
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard()->text(), "40");
    ClickCell(*Form, 7);
    Key(Qt::Key_End);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Form->Curve->CellText(7), "7040");
    EXPECT_EQ(ChartPoints().at(7), QPointF(70, 70));  // not before the user leaves the cell
    EXPECT_EQ(Form->Curve->CellText(4), "40");
}

TEST_F(CurveClipboard, TheKeysOfTheCurveWorkOnlyInTheGrid) {
    Clipboard()->setText("1 2 3");
    Form->Shape->setFocus();
    Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Cells(), StartCells);
    Clipboard()->clear();
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard()->text(), "");
}

TEST_F(CurveClipboard, TheGridAndTheChartHaveTheCurvesMenu) {
    const QRect cell = Form->Curve->visualRect(Form->Curve->model()->index(0, 8));
    const struct {
        const char* Where;
        QWidget* Widget;
        QPoint At;
    } places[] = {
        {"grid", Form->Curve->viewport(), cell.center()},
        {"chart", Form->Chart1->viewport(), ChartPosition(*Form, {45, 20})},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.Where);
        RightClick(place.Widget, place.At);
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions(), (QList<QAction*>{Form->CopyCurve, Form->PasteCurve}));
        EXPECT_EQ(EntryNames(menu), (std::vector<QString>{"Copy Curve", "Paste Curve"}));
        menu->close();
    }
    // The chart's entries act on the whole curve.
    RightClick(Form->Chart1->viewport(), ChartPosition(*Form, {45, 20}));
    ASSERT_NE(OpenMenu(), nullptr);
    Clipboard()->setText("3 4");
    OpenMenu()->actions().at(1)->trigger();
    EXPECT_EQ(Cells().at(0), "3");
    EXPECT_EQ(ChartPoints().at(1), QPointF(10, 4));
}

// The context-menu key in a cell opens the editor's own menu with the curve's entries after it.
TEST_F(CurveClipboard, TheMenuKeyInACellAddsTheCurvesEntriesToTheEditorsMenu) {
    ClickCell(*Form, 2);
    QLineEdit* editor = Form->Curve->Editor();
    ASSERT_NE(editor, nullptr);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, editor->rect().center(),
                          editor->mapToGlobal(editor->rect().center()));
    QApplication::sendEvent(editor, &key);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const auto actions = menu->actions();
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions.at(actions.size() - 2), Form->CopyCurve);
    EXPECT_EQ(actions.last(), Form->PasteCurve);
    EXPECT_GT(EntryNames(menu).size(), 3u) << "the editor's own entries come first";
    EXPECT_EQ(EntryNames(menu).back(), "Paste Curve");
}

TEST_F(CurveClipboard, AScreenReaderLearnsTheKeysOfTheGrid) {
    EXPECT_EQ(Form->CopyCurve->shortcut(), QKeySequence("Ctrl+Shift+C"));
    EXPECT_EQ(Form->PasteCurve->shortcut(), QKeySequence("Ctrl+Shift+V"));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Form->Curve);
    ASSERT_NE(grid, nullptr);
    const QString description = grid->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("Ctrl+Shift+C")) << description.toStdString();
    EXPECT_TRUE(description.contains("Ctrl+Shift+V")) << description.toStdString();
}

}  // namespace
}  // namespace pace::testing
