// SPDX-License-Identifier: GPL-3.0-or-later
// Points of the curve dragged on the chart with the mouse: the cell follows as a whole number
// from 0 to 100, only the point pressed moves and only up or down, Escape puts it back, and a
// press that does not drag changes nothing.
#include <gtest/gtest.h>

#include <QCursor>

#include "WindowFixture.h"

namespace pace::testing {
namespace {

class ChartDrag : public SetupWindowTest {
protected:
    void SetUp() override {
        SetupWindowTest::SetUp();
        ShowActive();
        Activate();
        StartCells = Cells();
        StartChart = ChartPoints();
    }
    QWidget* Viewport() const { return Form->Chart1->viewport(); }
    QPoint At(double x, double y) const { return ChartPosition(*Form, {x, y}); }
    void Press(QPoint at) { QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, at); }
    void MoveTo(QPoint at) { QTest::mouseMove(Viewport(), at); }
    void Release(QPoint at) { QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, at); }
    // The start curve with one cell, or one chart point, changed.
    std::vector<QString> CellsWith(int column, const QString& text) const {
        auto cells = StartCells;
        cells[static_cast<std::size_t>(column)] = text;
        return cells;
    }
    std::vector<QPointF> ChartWith(int column, double y) const {
        auto chart = StartChart;
        chart[static_cast<std::size_t>(column)].setY(y);
        return chart;
    }

    std::vector<QString> StartCells;
    std::vector<QPointF> StartChart;
};

TEST_F(ChartDrag, AMoveUpFromTheMarkerOfPoint5ChangesOnlyCell5AndItsPoint) {
    Press(At(50, 50));
    MoveTo(At(50, 60));
    EXPECT_EQ(Cells(), CellsWith(5, "60")) << "the cell follows while the mouse moves";
    EXPECT_EQ(ChartPoints(), ChartWith(5, 60));
    // Sideways as well: the throttle position stays.
    MoveTo(At(58, 73));
    Release(At(58, 73));
    EXPECT_EQ(Cells(), CellsWith(5, "73"));
    EXPECT_EQ(ChartPoints(), ChartWith(5, 73));
    EXPECT_TRUE(Dialogs.Boxes.empty());
    // The drag has ended: moving the mouse changes nothing more.
    MoveTo(At(50, 20));
    EXPECT_EQ(Cells(), CellsWith(5, "73"));
}

TEST_F(ChartDrag, ThePointClampsToTheAxis) {
    const struct {
        double To;  // the chart's value at the mouse, beyond the axes for the first two
        const char* Cell;
    } cases[] = {{140, "100"}, {-25, "0"}, {99.8, "100"}, {0.3, "0"}, {45, "45"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cell);
        Form->SetCurveClick();
        Press(At(30, 30));
        MoveTo(At(30, c.To));
        Release(At(30, c.To));
        EXPECT_EQ(Cells(), CellsWith(3, c.Cell));
        EXPECT_EQ(ChartPoints(), ChartWith(3, QString(c.Cell).toDouble()));
    }
}

TEST_F(ChartDrag, APressOffEveryMarkerChangesNothing) {
    for (const QPoint at : {At(55, 50), At(50, 58), At(45, 20), QPoint(2, 2)}) {
        Press(at);
        MoveTo(at + QPoint(0, -60));
        Release(at + QPoint(0, -60));
        EXPECT_EQ(Cells(), StartCells);
        EXPECT_EQ(ChartPoints(), StartChart);
    }
}

TEST_F(ChartDrag, AClickOnAMarkerThatDoesNotDragChangesNothing) {
    Form->Curve->SetCellText(5, "50.4");
    Form->CurveExit();
    Press(At(50, 50.4));
    MoveTo(At(50, 50.4) + QPoint(1, 0));
    Release(At(50, 50.4) + QPoint(1, 0));
    EXPECT_EQ(Form->Curve->CellText(5), "50.4");
    EXPECT_EQ(ChartPoints().at(5), QPointF(50, 50.4));
}

TEST_F(ChartDrag, EscapePutsThePointBack) {
    Form->Curve->SetCellText(7, "70.25");
    Form->CurveExit();
    ClickCell(*Form, 7);  // the keyboard focus is in the cell's editor
    Press(At(70, 70.25));
    MoveTo(At(70, 90));
    ASSERT_EQ(Form->Curve->CellText(7), "90");
    ASSERT_EQ(Form->Curve->Editor()->text(), "90");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(Form->Curve->CellText(7), "70.25");
    EXPECT_EQ(Form->Curve->Editor()->text(), "70.25");
    EXPECT_EQ(ChartPoints().at(7), QPointF(70, 70.25));
    // The button is still down, but the drag is over.
    MoveTo(At(70, 10));
    Release(At(70, 10));
    EXPECT_EQ(Form->Curve->CellText(7), "70.25");
    EXPECT_EQ(ChartPoints().at(7), QPointF(70, 70.25));
    // Escape goes to the cell again once no point is held (its editor selects the text).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClicks(Form->Curve->Editor(), "5");
    EXPECT_EQ(Form->Curve->CellText(7), "5");
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(ChartDrag, TheCursorShowsThatAPointCanBeMoved) {
    MoveTo(At(60, 60));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::SizeVerCursor);
    MoveTo(At(65, 60));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::ArrowCursor);
    MoveTo(At(100, 100));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::SizeVerCursor);
}

TEST_F(ChartDrag, OnlyPointsDrawnOnTheChartCanBeTaken) {
    // A point just beyond the axes has no marker where it would be.
    Form->Curve->SetCellText(4, "101");
    Form->CurveExit();
    Press(At(40, 101));
    MoveTo(At(40, 80));
    Release(At(40, 80));
    EXPECT_EQ(Form->Curve->CellText(4), "101");
}

}  // namespace
}  // namespace pace::testing
