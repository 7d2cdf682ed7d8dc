// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it is drawn while it shows telemetry. Set PACEMON_PNG to a file name to keep
// the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "Fakes.h"
#include "Frames.h"
#include "MonitorLayout.h"
#include "MonitorOnSeams.h"
#include "Shown.h"
#include "TTMain.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// Formats one pixel as "red,green,blue" in decimal, so that a mismatch in EXPECT_EQ prints the
// colour actually found.
std::string ColourAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
           std::to_string(c.blue());
}

TEST(WindowPicture, ShowsTheTelemetryInItsColours) {
    MonitorOnSeams<> w;
    w.Ports.SetPorts({"COM3"});
    auto& form = w.Make();
    form.show();

    w.LinkUpAndStart(7);
    w.Port.Receive(OnWire(TelemetryContent(1234, 230, 40, 1, 12)));
    // The received frame is drawn only after RefreshDisplay, so the check of Shown and the grab
    // below both see it.
    form.RefreshDisplay();
    ASSERT_EQ(Shown(form),
              "throttle 230, brake 40, LC yellow, PIN 1234, version ' 12', no signal hidden");

    const QImage image = form.grab().toImage();
    // The designed area below the menu bar.
    const QPoint area = form.DesignedArea()->pos();
    // The designed area must sit directly under the menu bar, because every control rectangle
    // below is moved down by that offset into the grabbed image's coordinates.
    ASSERT_EQ(area, QPoint(0, form.MenuBar()->height()));
    // The picture is the fixed client area plus the menu bar's height; the fixed sample points
    // below only hold for this size.
    ASSERT_EQ(image.size(), TTMain::Layout::ClientArea + QSize(0, area.y()));
    // Points in the controls, from their corners: the middle column of each bar.
    const QRect lc = form.LC->geometry().translated(area);
    const QRect throttle = form.Throttle->geometry().translated(area);
    const QRect brake = form.Brake->geometry().translated(area);
    // Half the width picks the middle column: a bar at x 40 and 22 wide gives column 51, away from
    // both side borders.
    const int throttleColumn = throttle.x() + throttle.width() / 2;
    const int brakeColumn = brake.x() + brake.width() / 2;
    const struct {
        const char* Where;
        QPoint At;
        const char* Colour;
    } points[] = {
        {"window background", {image.width() - 6, image.height() - 14}, "166,202,240"},
        {"lane-change panel inside its bevel", lc.topLeft() + QPoint(3, 3), "255,255,0"},
        {"throttle bar, filled part", {throttleColumn, throttle.bottom() - 11}, "0,128,0"},
        {"throttle bar, empty part above 230 of 255",
         {throttleColumn, throttle.top() + 5},
         "192,192,192"},
        {"brake bar, filled part", {brakeColumn, brake.bottom() - 5}, "255,0,0"},
        {"brake bar, empty part above 40 of 255", {brakeColumn, brake.top() + 82}, "192,192,192"},
    };
    // Each point is checked on its own, so one wrong colour does not hide the others; the
    // description names which point failed.
    for (const auto& p : points)
        EXPECT_EQ(ColourAt(image, p.At.x(), p.At.y()), p.Colour) << p.Where;

    // The picture is written only when PACEMON_PNG is set to a non-empty name, and a failed save
    // fails the test.
    if (const QString path = qEnvironmentVariable("PACEMON_PNG"); !path.isEmpty()) {
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    }
}

// The bars as a progress bar with a style sheet drew them: the reference for their look.
void MakeStyleSheetBar(QProgressBar& bar, const QColor& fill) {
    bar.setOrientation(Qt::Vertical);
    bar.setRange(0, 255);
    bar.setTextVisible(false);
    bar.setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid rgb(128, 128, 128); "
                                     "background-color: rgb(192, 192, 192); }"
                                     "QProgressBar::chunk { background-color: %1; margin: 1px; }")
                          .arg(fill.name()));
}

QImage Picture(QWidget& widget) {
    // Converting to RGB32 puts both grabs into one format, so the == below compares their pixels.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(BarPicture, EveryValueLooksAsTheStyleSheetBarInEveryStyle) {
    for (const QString& styleName : QStyleFactory::keys()) {
        // The style is owned here and declared outside the inner loops, so it outlives every
        // widget that uses it.
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        // One odd and one even height, since a fill's height in pixels rounds differently on each.
        for (const int height : {213, 214}) {
            for (const QColor& fill : {QColor(0, 128, 0), QColor(255, 0, 0)}) {
                SCOPED_TRACE(styleName.toStdString() + ", " + std::to_string(height) + " high, " +
                             fill.name().toStdString());
                QWidget window;
                QProgressBar reference(&window);
                reference.setStyle(style.get());
                reference.setGeometry(0, 0, 22, height);
                MakeStyleSheetBar(reference, fill);
                TTMain::LevelBar bar(fill, &window);
                bar.setStyle(style.get());
                bar.setGeometry(30, 0, 22, height);
                // Counts every value whose picture differs, while only the first three are
                // reported one by one to keep the output short.
                int differ = 0;
                for (int value = 0; value <= 255; ++value) {
                    reference.setValue(value);
                    bar.setValue(value);
                    // ++differ runs only when the pictures differ, because && stops early; ten
                    // differing values give three failures here and 10 against 0 below.
                    if (Picture(bar) != Picture(reference) && ++differ <= 3)
                        ADD_FAILURE() << "value " << value;
                }
                EXPECT_EQ(differ, 0);
            }
        }
    }
}

TEST(BarPicture, OnScreenAfterAnyChangesItIsTheBarDrawnWhole) {
    QWidget window;
    window.resize(60, 260);
    TTMain::LevelBar bar(QColor(0, 128, 0), &window);
    bar.setGeometry(10, 20, 22, 214);
    window.show();
    // Until the window is exposed, grabbing from the screen would read pixels that were never
    // drawn.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto onScreen = [&] {
        // Processing events first lets the repaint queued by setValue reach the screen before it
        // is grabbed.
        QApplication::processEvents();
        return window.screen()
            ->grabWindow(window.winId(), bar.x(), bar.y(), bar.width(), bar.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // Up, down, to the ends, by one, and back over the smallest parts.
    for (const int value : {128, 200, 60, 255, 0, 1, 2, 3, 4, 3, 1, 0, 2, 130, 2, 254, 253, 130}) {
        SCOPED_TRACE(value);
        bar.setValue(value);
        // A repaint that updates too small a region leaves old pixels on screen, which then differ
        // from a fresh full grab of the bar.
        EXPECT_TRUE(onScreen() == Picture(bar)) << "the screen differs from the bar drawn whole";
    }
}

}  // namespace
}  // namespace pace::testing
