// SPDX-License-Identifier: GPL-3.0-or-later
// The test window under the default palette and under a dark desktop palette: every text is
// measured against its background on the rendered window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Contrast.h"
#include "Fakes.h"
#include "Frames.h"
#include "MonitorOnSeams.h"
#include "TTMain.h"

namespace pace::testing {
namespace {

constexpr double ReadableText = 4.5;
const QColor SkyBlue(166, 202, 240);
const QColor Yellow(255, 255, 0);

// The window on the in-memory seams, driven to the states whose texts are measured.
class MonitorWindow : public MonitorOnSeams<> {
public:
    MonitorWindow() {
        Ports.SetPorts({"COM3"});
        Make();
        Timer.Tick();  // probes COM3, whose name CName shows
    }
    // Monitoring car 7, one telemetry frame shown.
    void ShowTelemetry(int laneChange) {
        if (Form->Start->text() == QLatin1String("Start")) {
            Form->ID->setCurrentIndex(6);
            Form->Start->click();
        }
        Timer.Tick();
        Port.Receive(OnWire(TelemetryContent(1234, 230, 40, laneChange, 12)));
        Form->RefreshDisplay();
    }
    [[nodiscard]] QImage Picture() const {
        // A palette changed on the application reaches the windows through posted events.
        QCoreApplication::sendPostedEvents();
        return Form->grab().toImage();
    }
};

struct PaletteCase {
    const char* Name;
    bool Dark;
    // A light desktop's own disabled look is kept, faint as it may be; under a dark one the
    // window's light controls bring a disabled text that still reads.
    bool DisabledTextReadable;
};

void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.Name; }

// The window made after the palette was put on the application, as a desktop's palette is,
// and shown.
class MonitorWindowColours : public ::testing::TestWithParam<PaletteCase> {
protected:
    void SetUp() override {
        if (GetParam().Dark) Palette_.emplace(DarkDesktopPalette());
        Window.emplace();
        Window->Form->show();
    }
    void TearDown() override {
        Window.reset();
        Palette_.reset();
    }

    std::optional<MonitorWindow> Window;

private:
    std::optional<ApplicationPalette> Palette_;
};

const PaletteCase kPalettes[] = {{"DefaultPalette", false, false}, {"DarkPalette", true, true}};

INSTANTIATE_TEST_SUITE_P(Palettes, MonitorWindowColours, ::testing::ValuesIn(kPalettes),
                         [](const auto& info) { return std::string(info.param.Name); });

// Dark text on the colour behind it, readable.
void ExpectDesignText(const QImage& picture, const QWidget* control, const QColor& background) {
    const TextMeasure m = MeasureText(picture, TextArea(control));
    const std::string name = control->objectName().toStdString();
    EXPECT_EQ(m.Background, background) << name << ": " << m;
    EXPECT_LT(RelativeLuminance(m.Text), RelativeLuminance(m.Background)) << name << ": " << m;
    EXPECT_GE(m.Ratio, ReadableText) << name << ": " << m;
}

TEST_P(MonitorWindowColours, LabelsAndTheLaneChangePanelAreDarkTextOnTheirColours) {
    const auto& form = *Window->Form;
    {
        SCOPED_TRACE("searching, no signal");
        const QImage picture = Window->Picture();
        for (const QLabel* label :
             {form.Label1, form.Label2, form.Label3, form.NoSignal, form.Label6, form.Label7})
            ExpectDesignText(picture, label, SkyBlue);
        ExpectDesignText(picture, form.LC, SkyBlue);
    }
    Window->LinkUp();
    Window->ShowTelemetry(1);
    {
        SCOPED_TRACE("lane change pressed");
        ExpectDesignText(Window->Picture(), form.LC, Yellow);
    }
    Window->ShowTelemetry(0);
    {
        SCOPED_TRACE("lane change released");
        ExpectDesignText(Window->Picture(), form.LC, SkyBlue);
    }
}

TEST_P(MonitorWindowColours, EditBoxesAndTheButtonAreReadable) {
    Window->LinkUp();
    Window->ShowTelemetry(1);
    const auto& form = *Window->Form;
    ASSERT_FALSE(form.Version->text().isEmpty());
    ASSERT_FALSE(form.CName->text().isEmpty());
    const QImage picture = Window->Picture();
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             form.ID, form.Version, form.PIN, form.CName, form.Start}) {
        const TextMeasure m = MeasureText(picture, TextArea(control));
        EXPECT_GE(m.Ratio, ReadableText) << control->objectName().toStdString() << ": " << m;
    }
}

TEST_P(MonitorWindowColours, TheDisabledStartButtonLooksDisabled) {
    ASSERT_FALSE(Window->Form->Start->isEnabled());
    const TextMeasure disabled = MeasureText(Window->Picture(), TextArea(Window->Form->Start));
    Window->LinkUp();
    ASSERT_TRUE(Window->Form->Start->isEnabled());
    const TextMeasure enabled = MeasureText(Window->Picture(), TextArea(Window->Form->Start));
    // Fainter than the enabled button's text, by a difference the eye sees at once.
    EXPECT_LT(disabled.Ratio, enabled.Ratio) << disabled << " beside " << enabled;
    EXPECT_GE(ContrastRatio(disabled.Text, enabled.Text), 2.0) << disabled << " beside " << enabled;
    if (GetParam().DisabledTextReadable) {
        EXPECT_GE(disabled.Ratio, ReadableText) << disabled;
    }
}

// The controls keep the design's light look whatever the desktop's palette, and the bars are
// drawn as always: while telemetry is shown the window under a dark palette is the window under
// the default one, pixel for pixel. Also when the desktop changes its palette while the window
// is open, either way. The window is not shown: no text cursor that a blink could change
// between pictures.
TEST(MonitorWindowOnAnyPalette, LooksAsUnderTheDefaultPaletteWhileShowingTelemetry) {
    const auto telemetry = [](MonitorWindow& window) {
        window.LinkUp();
        window.ShowTelemetry(1);
        return window.Picture();
    };
    MonitorWindow lightWindow;
    const QImage light = telemetry(lightWindow);
    {
        ApplicationPalette dark(DarkDesktopPalette());
        MonitorWindow window;
        EXPECT_EQ(DifferingPixels(telemetry(window), light), 0) << "made under the dark palette";
    }
    {
        ApplicationPalette dark(DarkDesktopPalette());
        EXPECT_EQ(DifferingPixels(lightWindow.Picture(), light), 0) << "turned dark while open";
    }
    EXPECT_EQ(DifferingPixels(lightWindow.Picture(), light), 0) << "turned light again";
}

}  // namespace
}  // namespace pace::testing
