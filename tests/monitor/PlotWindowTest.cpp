// SPDX-License-Identifier: GPL-3.0-or-later
// The window that draws a recording, on real renders: where its lines are, its picture on
// disk, zooming, panning and the value under the pointer; and pacemon --plot as a user runs it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QXYSeries>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#ifndef _WIN32
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#endif

#include "PlotWindow.h"
#include "PrintQString.h"
#include "ProgramRun.h"
#include "TestFiles.h"

namespace pace::testing {
namespace {

// 20 s at 25 frames a second: throttle 0 for the first 10 s, then 255; brake 60 throughout;
// the battery at 9.00 V (byte 30); a silence from 4 s to 6 s.
std::string StepRecording() {
    std::ostringstream text;
    // Each line of the recording ends in CRLF; the start event at 0.000 makes the recording begin
    // at 0 s, so the time range starts at exactly 0.
    text << RecordHeader << "\r\n0.000,C,5,,,,,,,start\r\n";
    // There are 500 frame times, from 0.040 s to 20.000 s in steps of 40 ms, before the frames in
    // the silence are dropped.
    for (int ms = 40; ms <= 20000; ms += 40) {
        // This drops only the frames strictly between 4.000 and 6.000. The frames at 4.000 s and
        // 6.000 s are both kept, so the silence is bounded by real frames on each side.
        if (ms > 4000 && ms < 6000) continue;
        // The no-signal event carries the time 4.000 but is written just before the 6.000 frame,
        // so it lies inside the gap the frames leave.
        if (ms == 6000) text << "4.000,C,5,,,,,,,no signal\r\n";
        // The time is written as whole seconds, a point, then three zero-padded milliseconds: for
        // ms 6040, 1000 + 40 gives "1040", and dropping its first character gives "6.040". The
        // frame at 10.000 s is the first with throttle 255. The fields after the PIN are throttle,
        // brake 60, lane change 0 (the value the bad-file test swaps for 7), version 12 and
        // battery 9.00.
        text << ms / 1000 << "." << std::to_string(1000 + ms % 1000).substr(1) << ",C,5,1234,"
             << (ms < 10000 ? 0 : 255) << ",60,0,12,9.00,\r\n";
    }
    // The stop event at 20.040 s sets the end of the range, which is why the full view runs from 0
    // to 20.04.
    text << "20.040,C,5,,,,,,,stop\r\n";
    return text.str();
}

// The parsed plot of the step recording; each test builds its own window from a fresh parse.
RecordingPlot StepPlot() {
    std::istringstream in(StepRecording());
    return PlotRecording(in);
}

// Where a value of a line of the time chart is drawn, in the window's coordinates.
QPoint WindowPointOf(PlotWindow& window, double seconds, double value) {
    // Every value is mapped against series 3, which is the throttle series, and its axes. A point
    // for another line therefore lands where that value would sit on the throttle's scale.
    QChart* chart = window.Time->chart();
    const QPointF inChart = chart->mapToPosition({seconds, value}, chart->series().at(3));
    // The chart point is taken to scene coordinates, then to the view's viewport, then to the
    // window. This matches a grab of the whole window, which is what the tests compare against.
    const QPoint inView = window.Time->mapFromScene(chart->mapToScene(inChart));
    return window.Time->mapTo(&window, inView);
}

// Whether a pixel of `colour` is within 3 pixels above or below `at`.
bool ColourNear(const QImage& image, QPoint at, const QColor& colour) {
    // Seven pixels in one column are checked, from 3 above to 3 below. A line's thickness or a
    // small rounding of the mapped position still finds it.
    for (int dy = -3; dy <= 3; ++dy) {
        const QColor c = image.pixelColor(at.x(), at.y() + dy);
        // A pixel matches when each channel is within 39 of the wanted colour. A blended line edge
        // counts, but green and red never match each other.
        if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
            std::abs(c.blue() - colour.blue()) < 40)
            return true;
    }
    return false;
}

// Whether the battery's line (on its own axis) crosses the plot's height at `seconds`.
bool BatteryLineAt(const QImage& image, PlotWindow& window, double seconds) {
    // The battery is drawn on its own axis, so its height cannot be computed from the throttle's
    // scale. Instead the whole column between the pixels for 0 and 255 is searched.
    const QPoint bottom = WindowPointOf(window, seconds, 0);
    const QPoint top = WindowPointOf(window, seconds, 255);
    // The y values grow downward, so the pixel for 255 is the top and the loop walks down to the
    // pixel for 0.
    for (int y = top.y(); y <= bottom.y(); ++y)
        if (ColourNear(image, {bottom.x(), y}, QColor(0, 90, 200))) return true;
    return false;
}

// A long recording's plot in a shown window of the picture's size, and its picture.
struct ShownPlot {
    // The window is given the exported picture's size so that a grab of it matches what an export
    // draws.
    explicit ShownPlot(RecordingPlot plot) : Window(std::move(plot), QStringLiteral("long.csv")) {
        Window.resize(PictureSize);
        Window.show();
        // Whether the window was shown is stored rather than asserted here; each test checks
        // Exposed before it trusts Image, since the grab is taken either way.
        Exposed = QTest::qWaitForWindowExposed(&Window);
        Image = Window.grab().toImage();
    }
    PlotWindow Window;
    bool Exposed = false;
    QImage Image;
};

// The step recording is exported to PNG and the loaded file is checked at the pixels where each
// line should or should not be.
TEST(PlotPicture, ThePngShowsTheLinesWhereTheRecordingPutsThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("step.png"));
    PlotWindow window(StepPlot(), QStringLiteral("step.csv"));
    ExportPicture(window, path);
    QImage image;
    ASSERT_TRUE(image.load(path));
    EXPECT_EQ(image.size(), PictureSize);
    EXPECT_GE(image.width(), 1200);
    EXPECT_GE(image.height(), 700);
    // Setting PACEMON_PLOT_PNG keeps a copy of the rendered picture at that path so it can be
    // looked at by eye.
    if (const QString keep = qEnvironmentVariable("PACEMON_PLOT_PNG"); !keep.isEmpty())
        image.save(keep);

    // Throttle is drawn in this green and brake in this red; the ColourNear tolerance keeps the
    // two apart.
    const QColor green(0, 128, 0), red(255, 0, 0);
    const struct {
        const char* What;
        double Seconds;
        double Value;
        QColor Colour;
        bool There;
    } points[] = {
        {"throttle at 0 before the step", 2, 0, green, true},
        {"no throttle at 255 before the step", 2, 255, green, false},
        {"throttle at 255 after the step", 15, 255, green, true},
        {"no throttle at 0 after the step", 15, 0, green, false},
        {"brake at 60", 8, 60, red, true},
        {"brake at 60 after the step", 18, 60, red, true},
        {"no brake at 120", 8, 120, red, false},
        {"no brake line across the silence", 4.5, 60, red, false},
        {"no throttle line across the silence", 5.5, 0, green, false},
    };
    // Each expectation carries its description, so a failure names which line was missing or drawn
    // where it should not be.
    for (const auto& p : points)
        EXPECT_EQ(ColourNear(image, WindowPointOf(window, p.Seconds, p.Value), p.Colour), p.There)
            << p.What;
    // The silence is shaded grey, with no line across its middle.
    // (Clear of the grid lines at 5 s, 153 and 204.)
    const QColor shade = image.pixelColor(WindowPointOf(window, 4.5, 175));
    // Below 245 and with red equal to green, the pixel is a grey darker than the white background,
    // not a line.
    EXPECT_LT(shade.red(), 245);
    EXPECT_EQ(shade.red(), shade.green());
    // Two points in the silence share one shade, and a point at 12 s outside it does not, so the
    // shading covers exactly the gap.
    EXPECT_EQ(shade, image.pixelColor(WindowPointOf(window, 5.5, 185)));
    EXPECT_NE(shade, image.pixelColor(WindowPointOf(window, 12, 180)));
    // The battery's line, on its own axis, runs through the plot.
    EXPECT_TRUE(BatteryLineAt(image, window, 15));
}

// The SVG export is read as text and checked for the root element, the picture's width, the file
// name as title, the legend text and the paths of the lines.
TEST(PlotPicture, TheSvgIsAVectorPictureOfTheSameView) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("step.svg"));
    PlotWindow window(StepPlot(), QStringLiteral("step.csv"));
    ExportPicture(window, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("width=\"1600"));
    EXPECT_TRUE(svg.contains("<title>step.csv</title>"));
    EXPECT_TRUE(svg.contains("Throttle"));
    EXPECT_TRUE(svg.contains("<path")) << "lines are drawn as paths";
}

// Each refusal must throw with its specific reason plus the common "cannot write the picture"
// prefix, and must leave no file behind.
TEST(PlotPicture, APictureThatCannotBeWrittenIsRefusedWithTheReason) {
    QTemporaryDir dir;
    PlotWindow window(StepPlot(), QStringLiteral("step.csv"));
    const struct {
        QString Path;
        const char* Reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("no/such/folder/p.png")), "No such file or directory"},
        {dir.filePath(QStringLiteral("p.jpg")), "must end in .png or .svg"},
        {dir.path(), "must end in .png or .svg"},
    };
    for (const auto& c : cases) {
        try {
            ExportPicture(window, c.Path);
            // This line is reached only when no exception was thrown, which is itself the failure.
            ADD_FAILURE() << c.Path.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("cannot write the picture"), std::string::npos);
        }
        // The directory case is exempt because the path is the temporary directory itself, which
        // exists before and after.
        EXPECT_TRUE(!QFile::exists(c.Path) || c.Path == dir.path());
    }
}

#ifndef _WIN32
// While it lives, a file this process (and a program it starts) writes cannot grow beyond
// `bytes`: a write past that fails as on a full disk, with the system's reason (EFBIG).
class FileSizeLimit {
public:
    // Only the soft limit changes; the hard limit is copied from the saved values, so an
    // unprivileged process can still lower and later restore it.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Before_);
        // SIGXFSZ is ignored because its default action ends the process. Ignored, a write past
        // the limit fails with EFBIG instead, and an ignored signal stays ignored in a program
        // started with exec.
        Handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit and the signal handler are put back as they were, so later tests and the rest of
    // the process write without a size cap.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Before_);
        std::signal(SIGXFSZ, Handler_);
    }
    // Copying is deleted so the saved limit and handler are restored only once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit Before_{};
    void (*Handler_)(int) = nullptr;
};

// The names in `dir`, sorted.
QStringList Entries(const QTemporaryDir& dir) {
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot still
    // shows up in the comparison.
    return QDir(dir.path())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// This runs for both picture formats. A 16 KiB limit makes the write fail part way; afterwards the
// old file must be unchanged and must be the only entry in its folder.
TEST(PlotPicture, AWriteThatFailsKeepsThePictureBeforeAndLeavesNoPartFile) {
    // This is the system's text for EFBIG, which the error must quote.
    const std::string reason = std::strerror(EFBIG);
    PlotWindow window(StepPlot(), QStringLiteral("step.csv"));
    for (const char* name : {"p.png", "p.svg"}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        const QByteArray before("the picture that was there");
        ASSERT_TRUE(WriteTestFile(path, before));
        try {
            // The limit lives only inside the try block, so it is lifted before the old file is
            // read back and compared.
            const FileSizeLimit limit(16 * 1024);
            ExportPicture(window, path);
            ADD_FAILURE() << name << " was written whole";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("cannot write the picture"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(old.readAll(), before) << name;
        EXPECT_EQ(Entries(dir), QStringList{QString::fromLatin1(name)}) << name;
    }
}
#endif

// The full view is 0 to 20.04 s. Plus halves the width around the middle, giving 10.02 s centred
// on 10.02, that is 5.01 to 15.03.
TEST(PlotWindowUse, ZoomsMovesAndResetsFromTheKeyboardAndTheWheel) {
    PlotWindow window(StepPlot(), QStringLiteral("step.csv"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "step.csv");
    EXPECT_DOUBLE_EQ(window.RangeFrom(), 0);
    EXPECT_DOUBLE_EQ(window.RangeTo(), 20.04);

    QTest::keyClick(window.Time, Qt::Key_Plus);
    EXPECT_NEAR(window.RangeFrom(), 5.01, 1e-9);
    EXPECT_NEAR(window.RangeTo(), 15.03, 1e-9);
    QTest::keyClick(window.Time, Qt::Key_Right);
    // Right moves the range by a fifth of its width: 5.01 + 0.2 × 10.02 = 7.014.
    EXPECT_NEAR(window.RangeFrom(), 7.014, 1e-9);
    // Moved as far as the end, and no further.
    for (int i = 0; i < 10; ++i) QTest::keyClick(window.Time, Qt::Key_Right);
    EXPECT_NEAR(window.RangeTo(), 20.04, 1e-9);
    // The range stops at the end of the recording but keeps its width, so its start is 20.04 −
    // 10.02 = 10.02.
    EXPECT_NEAR(window.RangeFrom(), 10.02, 1e-9);
    QTest::keyClick(window.Time, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(window.RangeFrom(), 0);
    EXPECT_DOUBLE_EQ(window.RangeTo(), 20.04);

    // The wheel zooms in around the pointer: the time under it stays under it.
    const QPoint at = window.Time->mapFrom(&window, WindowPointOf(window, 15, 100));
    // One wheel notch is an angle delta of 120 upward. The event goes to the viewport, which
    // receives the view's mouse and wheel events.
    QWheelEvent wheel(at, window.Time->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.Time->viewport(), &wheel);
    // One notch zooms to 80 % of the width, 16.032 s. The 15 s point stays at the same fraction,
    // 15 / 20.04, of the range within 1 %.
    EXPECT_NEAR(window.RangeTo() - window.RangeFrom(), 20.04 * 0.8, 1e-6);
    EXPECT_NEAR((15 - window.RangeFrom()) / (window.RangeTo() - window.RangeFrom()), 15 / 20.04,
                0.01);
    // The 0 key also returns the view to the full range.
    QTest::keyClick(window.Time, Qt::Key_0);
    EXPECT_DOUBLE_EQ(window.RangeTo(), 20.04);
}

// A left-button drag from 9 s to 11 s zooms to that span; a tolerance of 0.1 s allows for the
// pixels the points round to.
TEST(PlotWindowUse, ADraggedSpanIsZoomedToAndTheLinesFollow) {
    PlotWindow window(StepPlot(), QStringLiteral("step.csv"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint from = window.Time->mapFrom(&window, WindowPointOf(window, 9, 100));
    const QPoint to = window.Time->mapFrom(&window, WindowPointOf(window, 11, 100));
    QTest::mousePress(window.Time->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window.Time->viewport(), to);
    QTest::mouseRelease(window.Time->viewport(), Qt::LeftButton, {}, to);
    EXPECT_NEAR(window.RangeFrom(), 9, 0.1);
    EXPECT_NEAR(window.RangeTo(), 11, 0.1);
    // Zoomed in this far every frame is drawn: the step is at 10 s exactly.
    const QImage image = window.grab().toImage();
    // At about 50 pixels a second, 9.9 s shows throttle 0 and 10.1 s shows 255, so the step is not
    // smeared across frames.
    EXPECT_TRUE(ColourNear(image, WindowPointOf(window, 9.9, 0), QColor(0, 128, 0)));
    EXPECT_TRUE(ColourNear(image, WindowPointOf(window, 10.1, 255), QColor(0, 128, 0)));

    // A drag with Shift held moves the range by the time dragged across, left for later.
    const double before = window.RangeFrom();
    // The points are mapped after the zoom, so they fall within the new 9 to 11 s range.
    const QPoint start = window.Time->mapFrom(&window, WindowPointOf(window, 10.5, 100));
    const QPoint end = window.Time->mapFrom(&window, WindowPointOf(window, 10, 100));
    QTest::mousePress(window.Time->viewport(), Qt::LeftButton, Qt::ShiftModifier, start);
    QTest::mouseMove(window.Time->viewport(), end);
    QTest::mouseRelease(window.Time->viewport(), Qt::LeftButton, Qt::ShiftModifier, end);
    // The pointer moved 0.5 s to the left, so the range start moves 0.5 s later.
    EXPECT_NEAR(window.RangeFrom(), before + 0.5, 0.02);
}

// The spike at frame 123457 is at 4938.28 s in an 8000 s recording, which is far narrower than one
// frame per pixel.
TEST(PlotWindowUse, ALongRecordingIsDrawnWithAFewPointsAColumnAndKeepsItsSpike) {
    // 200,000 frames (over 2 hours) at throttle 0 but for one frame at 255.
    RecordingPlot plot;
    const int spike = 123457;
    for (int i = 0; i < 200000; ++i) {
        RecordRow row;
        row.Time = std::chrono::milliseconds(40LL * i);
        // The frame is value-initialised, so every field but the one set below is zero.
        row.Frame = decltype(row.Frame)::value_type{};
        if (i == spike) row.Frame->Throttle = 255;
        plot.Add(row);
    }
    // Finish is called on the completed plot before the window is built from it.
    plot.Finish();
    ShownPlot shown(std::move(plot));
    ASSERT_TRUE(shown.Exposed);
    PlotWindow& window = shown.Window;
    const auto* throttle = qobject_cast<QXYSeries*>(window.Time->chart()->series().at(3));
    const double width = window.Time->chart()->plotArea().width();
    // The drawn throttle series holds at most four points for each pixel column of the plot area,
    // plus two.
    EXPECT_LE(throttle->count(), 4 * width + 2);
    const QImage& image = shown.Image;
    EXPECT_TRUE(ColourNear(image, WindowPointOf(window, 0.04 * spike, 255), QColor(0, 128, 0)));
    // 600 s before the spike, where the throttle stayed 0, nothing is drawn at 255, so the spike
    // is not widened across columns.
    EXPECT_FALSE(
        ColourNear(image, WindowPointOf(window, 0.04 * spike - 600, 255), QColor(0, 128, 0)));
}

TEST(PlotWindowUse, AFortyHourRecordingAtFullZoomOutShowsTheBatteryTheBrakeAndASilence) {
    // 40 hours at five frames a second: throttle 0, brake 0, 9.00 V, but for a brake press of
    // one frame at 10 h and a 20 s silence at 30 h; a column is then over two minutes wide.
    RecordingPlot plot;
    // The loop makes 720001 frames, since 40 hours every 200 ms gives 144,000,000 / 200 = 720,000
    // steps plus the frame at 0.
    const std::int64_t hourMs = 3600 * 1000;
    const std::int64_t brakeAt = 10 * hourMs, silentFrom = 30 * hourMs;
    for (std::int64_t ms = 0; ms <= 40 * hourMs; ms += 200) {
        RecordRow row;
        row.Time = std::chrono::milliseconds(ms);
        // Frames strictly inside the 20 s gap are skipped. One no-signal event is added at 1.6 s
        // into the gap, so the silence is marked by an event and not only by missing frames.
        if (ms > silentFrom && ms < silentFrom + 20000) {
            if (ms == silentFrom + 1600) {
                row.Event = RecordEvent::NoSignal;
                plot.Add(row);
            }
            continue;
        }
        row.Frame = decltype(row.Frame)::value_type{};
        row.Frame->BatteryByte = 30;  // 9.00 V
        if (ms == brakeAt) row.Frame->Brake = 200;
        plot.Add(row);
    }
    plot.Finish();
    ShownPlot shown(std::move(plot));
    ASSERT_TRUE(shown.Exposed);
    PlotWindow& window = shown.Window;
    const QImage& image = shown.Image;
    const double hour = 3600;
    // A single frame of brake 200 must still reach 200 in its column at full zoom out.
    EXPECT_TRUE(ColourNear(image, WindowPointOf(window, 10 * hour, 200), QColor(255, 0, 0)))
        << "the brake press";
    // The silence is shaded where a column has no line: above the throttle and the brake at 0.
    const QColor shade = image.pixelColor(WindowPointOf(window, 30 * hour + 10, 175));
    // Both samples sit 10 s into an hour at 175, above the throttle and brake lines at 0, so only
    // shading can tell them apart.
    const QColor clear = image.pixelColor(WindowPointOf(window, 25 * hour + 10, 175));
    EXPECT_NE(shade, clear) << "the silence's shading";
    EXPECT_EQ(shade.red(), shade.green());
    // The battery's line runs through the whole recording.
    for (const double at : {1 * hour, 20 * hour, 39 * hour})
        EXPECT_TRUE(BatteryLineAt(image, window, at)) << "the battery at " << at / hour << " h";
}

// Moving the mouse over the time chart fills the Pointer label with the frame at that time; at 5
// s, inside the silence, it reports no signal.
TEST(PlotWindowUse, ThePointerLineShowsTheFrameAtThePointersTime) {
    PlotWindow window(StepPlot(), QStringLiteral("step.csv"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        double Seconds;
        const char* Text;
    } cases[] = {
        {15.01, "throttle 255 (100 %), brake 60 (24 %), lane change released, battery 9.00 V"},
        {2.01, "throttle 0 (0 %), brake 60 (24 %)"},
        {5, "no signal"},
    };
    for (const auto& c : cases) {
        const QPoint at = window.Time->mapFrom(&window, WindowPointOf(window, c.Seconds, 100));
        QTest::mouseMove(window.Time->viewport(), at);
        EXPECT_TRUE(window.Pointer->text().contains(QString::fromUtf8(c.Text)))
            << window.Pointer->text().toStdString();
        EXPECT_TRUE(window.Pointer->text().startsWith(QStringLiteral("At ")));
    }
}

// The window and the time chart both carry the summary as their accessible description, both
// charts take keyboard focus, and Tab moves between them.
TEST(PlotWindowUse, IsKeyboardReachableAndNamedForAssistiveTechnology) {
    PlotWindow window(StepPlot(), QStringLiteral("step.csv"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    const QString summary = window.Summary->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("car 5 · PIN 1234 · version 12")))
        << summary.toStdString();
    EXPECT_EQ(window.accessibleDescription(), summary);
    EXPECT_EQ(window.Time->accessibleDescription(), summary);
    EXPECT_FALSE(window.Time->accessibleName().isEmpty());
    EXPECT_FALSE(window.Bands->accessibleName().isEmpty());
    EXPECT_TRUE(window.Bands->accessibleDescription().startsWith(QStringLiteral("0 %: ")));
    EXPECT_EQ(window.Time->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(window.Bands->focusPolicy(), Qt::StrongFocus);
    // Tab goes from one chart to the other.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Time->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Bands);
}

#ifdef PACE_PACEMON
// pacemon run in a plain terminal: no display and no platform chosen.
Finished Pacemon(const QStringList& arguments) {
    // pacemon is started with an environment that has no display and no chosen platform, and runs
    // until it exits.
    return RunToEnd(QStringLiteral(PACE_PACEMON), arguments, NoDisplayAtAll());
}

// The export must work with no display. Each refusal must end with status 2 and print its reason.
TEST(PlotCommand, ExportsWithoutADisplayAndRefusesWhatItCannotRead) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.csv"));
    const QString bad = dir.filePath(QStringLiteral("bad.csv"));
    ASSERT_TRUE(WriteTestFile(good, StepRecording()));
    ASSERT_TRUE(WriteTestFile(
        bad, QByteArray::fromStdString(StepRecording()).replace(",60,0,12,", ",60,7,12,")));
    const QString picture = dir.filePath(QStringLiteral("good.png"));
    const Finished exported =
        Pacemon({QStringLiteral("--plot"), good, QStringLiteral("--export"), picture});
    EXPECT_EQ(exported.ExitCode, 0) << exported.Errors;
    EXPECT_EQ(QImage(picture).size(), PictureSize);

    const struct {
        QStringList Arguments;
        const char* Error;
    } refusals[] = {
        {{QStringLiteral("--plot"), bad, QStringLiteral("--export"), picture},
         "is not a recording: line 3: lane_change 7 is not from 0 to 1"},
        {{QStringLiteral("--plot"), dir.filePath(QStringLiteral("none.csv"))},
         "cannot read the recording"},
        {{QStringLiteral("--plot"), good, QStringLiteral("--export"),
          dir.filePath(QStringLiteral("no/folder.png"))},
         "cannot write the picture"},
        {{QStringLiteral("--export"), picture}, "--export needs --plot FILE"},
        {{QStringLiteral("--plot"), good, QStringLiteral("--demo")}, "cannot be given with"},
    };
    for (const auto& r : refusals) {
        const Finished run = Pacemon(r.Arguments);
        EXPECT_EQ(run.ExitCode, 2) << r.Error;
        EXPECT_NE(run.Errors.find(r.Error), std::string::npos) << run.Errors;
    }
}

#ifndef _WIN32
// pacemon inherits the 16 KiB file size limit and the ignored SIGXFSZ. Its SVG write fails with
// EFBIG, and only the recording may remain in the folder.
TEST(PlotCommand, AnExportThatCannotBeWrittenWholeEndsWithStatus2AndTheSystemsReason) {
    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("good.csv"));
    ASSERT_TRUE(WriteTestFile(recording, StepRecording()));
    const QString picture = dir.filePath(QStringLiteral("good.svg"));
    // The limit is scoped to the lambda, so it covers just the child's run and is lifted before
    // the folder is listed.
    const Finished run = [&] {
        const FileSizeLimit limit(16 * 1024);
        return Pacemon({QStringLiteral("--plot"), recording, QStringLiteral("--export"), picture});
    }();
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Errors.find("cannot write the picture"), std::string::npos) << run.Errors;
    EXPECT_NE(run.Errors.find(std::strerror(EFBIG)), std::string::npos) << run.Errors;
    EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("good.csv")});
}
#endif
#endif

}  // namespace
}  // namespace pace::testing
