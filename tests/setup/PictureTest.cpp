// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window at its start state, so that its layout can be checked by eye. With
// PACE_SETUP_PICTURE set, the picture is written to that path:
//   PACE_SETUP_PICTURE=/tmp/pacecfg.png QT_QPA_PLATFORM=offscreen
//       build/tests/setup_tests --gtest_filter='PictureTest.*'
#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QPixmap>

#include "SetupLayout.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

using PictureTest = SetupWindowTest;

TEST_F(PictureTest, TheStartStateRendersAtTheDesignSize) {
    ShowActive();
    const QImage picture = Form->grab().toImage();
    // The designed area below the menu bar.
    const QPoint area = Form->DesignedArea()->pos();
    ASSERT_EQ(area, QPoint(0, Form->MenuBar()->height()));
    ASSERT_EQ(picture.size(),
              (TSetupMain::Layout::ClientArea + QSize(0, area.y())) * picture.devicePixelRatio());
    // The background is sky blue and the chart white, with the curve's colour drawn on it.
    EXPECT_EQ(picture.pixelColor(picture.width() - 4, area.y() + 5), QColor(166, 202, 240));
    const QRect chart1 = Form->Chart1->geometry().translated(area);
    EXPECT_EQ(picture.pixelColor(chart1.topLeft() + QPoint(200, 2)), QColor(Qt::white));
    bool curveDrawn = false;
    for (int y = chart1.top(); y <= chart1.bottom() && !curveDrawn; ++y)
        for (int x = chart1.left(); x <= chart1.right() && !curveDrawn; ++x)
            curveDrawn = picture.pixelColor(x, y) == QColor(255, 0, 128);
    EXPECT_TRUE(curveDrawn);

    // The markers of the points at the ends of the axes are drawn whole, also outside the plot.
    QChart* chart = Form->Chart1->chart();
    const auto onPicture = [&](QPointF value) {
        const QPointF inScene = chart->mapToScene(chart->mapToPosition(value, Form->CurvePoints));
        return Form->Chart1->mapTo(Form.get(), Form->Chart1->mapFromScene(inScene));
    };
    const int reach = static_cast<int>(Form->CurvePoints->markerSize()) - 2;
    const QPoint origin = onPicture({0, 0});
    const QPoint top = onPicture({100, 100});
    EXPECT_EQ(picture.pixelColor(origin + QPoint(-reach, 0)), QColor(255, 0, 128));
    EXPECT_EQ(picture.pixelColor(origin + QPoint(0, reach)), QColor(255, 0, 128));
    EXPECT_EQ(picture.pixelColor(top + QPoint(reach, 0)), QColor(255, 0, 128));
    EXPECT_EQ(picture.pixelColor(top + QPoint(0, -reach)), QColor(255, 0, 128));

    const QByteArray path = qgetenv("PACE_SETUP_PICTURE");
    if (!path.isEmpty()) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(path), "PNG"));
    }
}

}  // namespace
}  // namespace pace::testing
