// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window as it starts: defaults, the labels and the grid, the window frame, tab order
// and start focus, the once-only first activation, the curve parameter boxes and the car ID box.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "SetupLayout.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

using StartTest = SetupWindowTest;

TEST_F(StartTest, AFreshWindowHoldsTheDefaultsOfItsDesign) {
    TSetupMain::TForm1& f = *Form;
    EXPECT_EQ(f.windowTitle(), "Valdrena Throttle Setup V4.1");
    // The designed area keeps its size; the window grows by the menu bar's height.
    EXPECT_EQ(f.DesignedArea()->size(), TSetupMain::Layout::ClientArea);
    EXPECT_EQ(f.DesignedArea()->pos(), QPoint(0, f.MenuBar()->height()));
    EXPECT_GT(f.MenuBar()->height(), 0);
    EXPECT_EQ(f.size(), TSetupMain::Layout::ClientArea + QSize(0, f.MenuBar()->height()));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());

    ASSERT_EQ(f.CarId->count(), 24);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(f.CarId->itemText(i), QString::number(i + 1));
    EXPECT_EQ(f.CarId->currentIndex(), 0);
    EXPECT_EQ(f.CarId->currentText(), "1");
    EXPECT_TRUE(f.CarId->isEditable());
    EXPECT_EQ(f.CarId->completer(), nullptr);

    EXPECT_EQ(f.PIN->text(), "7149");
    EXPECT_EQ(f.OwnerName->text(), "Valdrena");
    EXPECT_GE(f.OwnerName->maxLength(), 1 << 30);
    ASSERT_EQ(f.CurveSelect->count(), 10);
    EXPECT_FALSE(f.CurveSelect->isEditable());
    EXPECT_EQ(f.CurveSelect->currentText(), "0");
    EXPECT_GE(f.CurveSelect->maxVisibleItems(), 10);
    EXPECT_EQ(f.Min->text(), "0.0");
    EXPECT_EQ(f.Max->text(), "100.0");
    EXPECT_EQ(f.Shape->text(), "1.0");
    EXPECT_EQ(f.CName->text(), "");
    EXPECT_TRUE(f.CName->isReadOnly());

    EXPECT_FALSE(f.SendDriver->isEnabled());
    EXPECT_FALSE(f.SetId->isEnabled());
    EXPECT_FALSE(f.SendCurve->isEnabled());
    EXPECT_TRUE(f.SetCurve->isEnabled());
    EXPECT_EQ(f.SetId->text(), "Send ID && PIN");

    // Before the first activation the grid and the chart are empty; no cell is current.
    EXPECT_EQ(Cells(), std::vector<QString>(11, QString()));
    EXPECT_TRUE(ChartPoints().empty());
    EXPECT_FALSE(f.Curve->currentIndex().isValid());
    EXPECT_TRUE(f.Curve->selectedItems().isEmpty());

    // FormCreate ran: the port list is read and the probe timer runs.
    EXPECT_EQ(Ports.Reads, 1);
    EXPECT_TRUE(Timer.IsOn());
    EXPECT_EQ(f.Link().PortIndex(), -1);
    EXPECT_TRUE(f.IdCommand.empty());
    EXPECT_TRUE(f.CurveCommand.empty());
}

TEST_F(StartTest, TheWindowIsAFixedSizeTopLevelWindowWithOnlyACloseBox) {
    const Qt::WindowFlags flags = Form->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask,
              Qt::Window);  // not a tool window: it keeps its task bar entry
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Form->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(Form->Curve->palette().color(QPalette::Base), QColor(166, 202, 240));
    EXPECT_TRUE(Form->autoFillBackground());
}

TEST_F(StartTest, EveryControlUsesTheWindowFontAtEightPoints) {
    const QFont font = Form->font();
    EXPECT_EQ(font.families(), (QStringList{"MS Sans Serif", "Liberation Sans"}));
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_FALSE(font.bold());
    const QFontInfo used(font);
    EXPECT_TRUE(used.family() == "MS Sans Serif" || used.family() == "Liberation Sans")
        << used.family().toStdString();
    for (QWidget* child : Form->DesignedArea()->findChildren<QWidget*>()) {
        EXPECT_EQ(child->font().families(), font.families()) << child->objectName().toStdString();
        EXPECT_EQ(child->font().pointSize(), 8);
    }
}

// Where the controls stand, and that their texts fit, is checked in LayoutTest.
TEST_F(StartTest, LabelsReadTheirCaptionsAndTheGridHoldsOneRowOfElevenCells) {
    TSetupMain::TForm1& f = *Form;
    EXPECT_EQ(f.Label3->text(), "ID");
    EXPECT_EQ(f.Label9->text(), "Driver:");
    EXPECT_EQ(f.Label1->text(), "PIN");
    EXPECT_EQ(f.Label2->text(), "Throttle Curve %");
    EXPECT_EQ(f.Label7->text(), "Min:");
    EXPECT_EQ(f.Label5->text(), "Max:");
    EXPECT_EQ(f.Label6->text(), "Shape:");

    // The grid: one row of eleven cells of the design's width and their grid line, no headers,
    // no scroll bars, the row filling the grid and the cells fitting it.
    EXPECT_EQ(f.Curve->rowCount(), 1);
    ASSERT_EQ(f.Curve->columnCount(), 11);
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(f.Curve->columnWidth(c), TSetupMain::Layout::CurveCellWidth + 1);
    EXPECT_FALSE(f.Curve->horizontalHeader()->isVisible());
    EXPECT_FALSE(f.Curve->verticalHeader()->isVisible());
    EXPECT_EQ(f.Curve->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.Curve->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.Curve->rowHeight(0), f.Curve->height() - 2 * f.Curve->frameWidth());
    int cells = 0;
    for (int c = 0; c < 11; ++c) cells += f.Curve->columnWidth(c);
    EXPECT_LE(cells, f.Curve->width() - 2 * f.Curve->frameWidth());
}

// The texts the chart shows, each told by where it stands against the plot: "x 20" for a
// label under the plot at 20 on the horizontal axis, "y 20" for one left of it at 20 on the
// vertical axis, "under" and "left" for a text centred under or left of the plot, "elsewhere"
// for any other. Sorted.
std::vector<std::string> TextsOnChart(const TSetupMain::TForm1& form) {
    QCoreApplication::sendPostedEvents();
    const QRect plot(ChartPosition(form, {0, 100}), ChartPosition(form, {100, 0}));
    std::vector<std::string> texts;
    for (const QGraphicsItem* item : form.Chart1->scene()->items()) {
        QString text;
        if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        else if (const auto* plain = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            text = plain->text();
        if (!item->isVisible() || text.isEmpty()) continue;
        const QPoint middle = form.Chart1->mapFromScene(item->sceneBoundingRect().center());
        bool isNumber = false;
        const int value = text.toInt(&isNumber);
        const QPoint onX = ChartPosition(form, {double(value), 0});
        const QPoint onY = ChartPosition(form, {0, double(value)});
        std::string where = "elsewhere";
        if (isNumber && middle.y() > plot.bottom() + 2 && std::abs(middle.x() - onX.x()) <= 3)
            where = "x";
        else if (isNumber && middle.x() < plot.left() - 2 && std::abs(middle.y() - onY.y()) <= 3)
            where = "y";
        else if (middle.y() > plot.bottom() + 2 && std::abs(middle.x() - plot.center().x()) <= 3)
            where = "under";
        else if (middle.x() < plot.left() - 2 && std::abs(middle.y() - plot.center().y()) <= 3)
            where = "left";
        texts.push_back(where + " " + text.toStdString());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

const QColor CurveColour(255, 0, 128);

// The places of the chart's picture in the curve's colour.
std::vector<QPoint> InCurveColour(const QImage& picture) {
    std::vector<QPoint> places;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == CurveColour) places.emplace_back(x, y);
    return places;
}

// Whether the curve covers at least half of the pixel at `place` or of one next to it: the
// line is thin and smoothed, and a value's place is rounded to a pixel.
bool CurveAt(const QImage& picture, QPoint place) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = picture.pixelColor(place + QPoint(dx, dy));
            if (c.red() == 255 && c.green() <= 128 && c.blue() >= c.green()) return true;
        }
    }
    return false;
}

// What the user sees: a white chart with one line in the curve's colour through the points of
// the curve, each point marked, on axes from 0 to 100 labelled every 20 and titled, and
// nothing else: no legend, no title, no labels at the points. Neither points far outside nor
// a drag over the chart move the axes.
TEST_F(StartTest, TheChartShowsTheCurveOnFixedAxesAndNothingElse) {
    ShowActive();  // the first activation draws the straight curve
    std::vector<std::string> axes{"left Motor Drive", "under Throttle Position"};
    for (const std::string axis : {"x ", "y "})
        for (int value = 0; value <= 100; value += 20) axes.push_back(axis + std::to_string(value));
    std::sort(axes.begin(), axes.end());
    EXPECT_EQ(TextsOnChart(*Form), axes);

    const auto at = [&](double x, double y) { return ChartPosition(*Form, {x, y}); };
    const QRect plot(at(0, 100), at(100, 0));
    QImage picture = Form->Chart1->grab().toImage();
    ASSERT_TRUE(picture.rect().contains(plot)) << "the axes are not on the chart";
    const QColor white(Qt::white);
    for (int c = 0; c <= 10; ++c) {
        EXPECT_EQ(picture.pixelColor(at(10 * c, 10 * c)), CurveColour) << "point " << c;
        if (c < 10) {
            EXPECT_TRUE(CurveAt(picture, at(10 * c + 5, 10 * c + 5))) << "after " << c;
        }
    }
    for (QPoint background : {at(90, 10), at(10, 90), QPoint(picture.width() - 2, 1)})
        EXPECT_EQ(picture.pixelColor(background), white) << background.x() << "," << background.y();
    // Nothing in the curve's colour beyond the markers at the ends, and nothing dark in the plot.
    const int marker = static_cast<int>(Form->CurvePoints->markerSize());
    const QRect reach = plot.adjusted(-marker, -marker, marker, marker);
    const auto curveColour = InCurveColour(picture);
    EXPECT_EQ(std::count_if(curveColour.begin(), curveColour.end(),
                            [&](QPoint place) { return !reach.contains(place); }),
              0);
    int dark = 0;
    for (int y = plot.top() + 2; y < plot.bottom() - 1; ++y) {
        for (int x = plot.left() + 2; x < plot.right() - 1; ++x) {
            const QColor c = picture.pixelColor(x, y);
            dark += std::max({c.red(), c.green(), c.blue()}) < 128 ? 1 : 0;
        }
    }
    EXPECT_EQ(dark, 0);

    // A level curve: the line runs at its height, and only the points carry a marker.
    Form->Min->setText("50");
    Form->Max->setText("50");
    Form->SetCurveClick();
    picture = Form->Chart1->grab().toImage();
    const QPoint above(0, -2 * marker / 3);
    for (int c = 0; c <= 10; ++c) {
        EXPECT_EQ(picture.pixelColor(at(10 * c, 50)), CurveColour) << "point " << c;
        EXPECT_EQ(picture.pixelColor(at(10 * c, 50) + above), CurveColour) << "point " << c;
        if (c < 10) {
            EXPECT_TRUE(CurveAt(picture, at(10 * c + 5, 50))) << "after " << c;
            EXPECT_EQ(picture.pixelColor(at(10 * c + 5, 50) + above), white) << "after " << c;
        }
    }

    // Points far outside.
    Form->Min->setText("0");
    Form->Max->setText("1233");
    Form->SetCurveClick();
    Form->CurvePoints->append(50, -900);
    EXPECT_EQ(TextsOnChart(*Form), axes);

    // A drag with the mouse over an empty part of the plot.
    QWidget* viewport = Form->Chart1->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at(60, 20));
    QTest::mouseMove(viewport, at(75, 30));
    QTest::mouseMove(viewport, at(90, 40));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at(90, 40));
    EXPECT_EQ(TextsOnChart(*Form), axes);
}

TEST_F(StartTest, OnlyTheFirstActivationComputesTheCurve) {
    Activate();
    const std::vector<QString> straight{"0",  "10", "20", "30", "40", "50",
                                        "60", "70", "80", "90", "100"};
    EXPECT_EQ(Cells(), straight);
    ASSERT_EQ(ChartPoints().size(), 11u);
    for (int c = 0; c < 11; ++c) EXPECT_EQ(ChartPoints()[c], QPointF(10 * c, 10 * c));

    // A hand edit and new parameters survive every later activation.
    Form->Curve->SetCellText(4, "33");
    Form->Shape->setText("2.0");
    Activate();
    Activate();
    EXPECT_EQ(Form->Curve->CellText(4), "33");
    EXPECT_EQ(Form->Curve->CellText(1), "10");
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

// The first paint shows the curve also where the window is painted before it is activated, or
// never activated at all (an X screen without a window manager): the showing counts as the
// first activation, and the activation after it computes nothing again.
TEST_F(StartTest, TheShowingBeforeAnyActivationComputesTheCurveOnce) {
    QShowEvent show;
    QCoreApplication::sendEvent(Form.get(), &show);
    const std::vector<QString> straight{"0",  "10", "20", "30", "40", "50",
                                        "60", "70", "80", "90", "100"};
    EXPECT_EQ(Cells(), straight);
    ASSERT_EQ(ChartPoints().size(), 11u);

    Form->Curve->SetCellText(4, "33");
    Activate();
    QCoreApplication::sendEvent(Form.get(), &show);
    EXPECT_EQ(Form->Curve->CellText(4), "33");
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(StartTest, FocusStartsInCarIdAndTabSkipsTheDisabledSendButtons) {
    ShowActive();
    EXPECT_EQ(QApplication::focusWidget(), Form->CarId);

    TSetupMain::TForm1& f = *Form;
    auto visit = [&](int presses) {
        std::vector<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        return visited;
    };
    const std::vector<QWidget*> beforeLink{f.CarId, f.Shape,     f.Max,         f.SetCurve, f.Min,
                                           f.PIN,   f.OwnerName, f.CurveSelect, f.CarId};
    EXPECT_EQ(visit(8), beforeLink);

    LinkUp();
    const std::vector<QWidget*> linked{f.CarId,     f.SetId,      f.SendCurve,   f.Shape,
                                       f.Max,       f.SetCurve,   f.Min,         f.PIN,
                                       f.OwnerName, f.SendDriver, f.CurveSelect, f.CarId};
    EXPECT_EQ(visit(11), linked);
}

TEST_F(StartTest, EveryClickInACurveParameterBoxSelectsItsWholeText) {
    ShowActive();
    for (TNumEdit* box : {Form->Min, Form->Max, Form->Shape}) {
        for (int click = 0; click < 3; ++click) {
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                              QPoint(3 + 6 * click, box->height() / 2));
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->selectedText(), box->text()) << "click " << click;
        }
    }
    // Tab into a box selects it too.
    Form->Max->setFocus(Qt::MouseFocusReason);
    Form->Max->deselect();
    QTest::keyClick(Form->Max, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form->SetCurve);
    QTest::keyClick(Form->SetCurve, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form->Min);
    EXPECT_EQ(Form->Min->selectedText(), "0.0");
}

TEST_F(StartTest, TypedCarIdTextNeverBecomesAnEntry) {
    ShowActive();
    QLineEdit* edit = Form->CarId->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Return);
    edit->selectAll();
    QTest::keyClicks(edit, "25");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Form->CarId->count(), 24);
    EXPECT_EQ(Form->CarId->findText("abc"), -1);
    EXPECT_EQ(Form->CarId->currentText(), "25");
}

}  // namespace
}  // namespace pace::testing
