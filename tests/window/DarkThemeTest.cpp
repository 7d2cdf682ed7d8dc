// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows under the default palette and under a dark desktop palette: every text is
// measured against its background on the rendered window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "Contrast.h"
#include "Frames.h"
#include "WindowsOnSeams.h"

namespace pace::testing {
namespace {

constexpr double ReadableText = 4.5;
const QColor SkyBlue(166, 202, 240);
const QColor Yellow(255, 255, 0);

struct Area {
    std::string Name;
    QRect Rect;
};

// A button's text measured while disabled, and that of an enabled button to set it beside.
struct DisabledBesideEnabled {
    std::string Name;
    TextMeasure Disabled;
    TextMeasure Enabled;
};

// The picture of the window as it is, without showing it: no focus frame or text cursor that a
// blink could change between pictures.
template <class Form>
QImage PictureOf(Form& form) {
    // A palette changed on the application reaches the windows through posted events.
    QCoreApplication::sendPostedEvents();
    return form.grab().toImage();
}

template <class Form>
struct Colours;

// The test window with COM3, whose name CName shows, probed, and shown.
template <>
struct Colours<TTMain::TForm1> {
    using Window = OnSeams<TTMain::TForm1>;
    static void Prepare(Window& w) {
        w.Timer.Tick();
        w.Form->show();
    }
    static QImage Picture(Window& w) { return PictureOf(*w.Form); }
    // Monitoring car 7, one telemetry frame shown.
    static void ShowTelemetry(Window& w, int laneChange) {
        if (!w.Form->Monitoring()) w.LinkUpAndStart(7);
        w.Timer.Tick();
        w.Port.Receive(OnWire(TelemetryContent(1234, 230, 40, laneChange, 12)));
        w.Form->RefreshDisplay();
    }
    static std::vector<const QWidget*> OnSkyBlue(const Window& w) {
        const auto& f = *w.Form;
        return {f.Label1, f.Label2, f.Label3, f.NoSignal, f.Label6, f.Label7, f.LC};
    }
    static std::vector<Area> Readable(Window& w) {
        ShowTelemetry(w, 1);
        const auto& f = *w.Form;
        EXPECT_FALSE(f.Version->text().isEmpty());
        EXPECT_FALSE(f.CName->text().isEmpty());
        std::vector<Area> areas;
        for (const QWidget* control :
             std::initializer_list<const QWidget*>{f.ID, f.Version, f.PIN, f.CName, f.Start})
            areas.push_back({control->objectName().toStdString(), TextArea(control)});
        return areas;
    }
    // Start while the search goes on, beside itself once linked.
    static void DisabledButtons(Window& w, std::vector<DisabledBesideEnabled>& buttons) {
        ASSERT_FALSE(w.Form->Start->isEnabled());
        const TextMeasure disabled = MeasureText(Picture(w), TextArea(w.Form->Start));
        w.LinkUp();
        ASSERT_TRUE(w.Form->Start->isEnabled());
        buttons.push_back({"Start", disabled, MeasureText(Picture(w), TextArea(w.Form->Start))});
    }
    // While telemetry is shown: every control enabled, the bars drawn.
    static QImage EverythingShown(Window& w) {
        ShowTelemetry(w, 1);
        return Picture(w);
    }
};

template <>
struct Colours<TSetupMain::TForm1> {
    using Window = OnSeams<TSetupMain::TForm1>;
    static void Prepare(Window&) {}
    // Shown and active, the curve computed, the first port's name in CName.
    static QImage Picture(Window& w) {
        w.ShowActive();
        w.Tick();
        EXPECT_FALSE(w.Form->CName->text().isEmpty());
        EXPECT_FALSE(w.Form->Curve->CellText(10).isEmpty());
        return PictureOf(*w.Form);
    }
    static std::vector<const QWidget*> OnSkyBlue(const Window& w) {
        const auto& f = *w.Form;
        return {f.Label3, f.Label9, f.Label1, f.Label2, f.Label7, f.Label5, f.Label6};
    }
    static std::vector<Area> Readable(Window& w) {
        w.LinkUp();
        std::vector<Area> areas;
        const auto& f = *w.Form;
        for (QWidget* box : std::initializer_list<QWidget*>{f.CName, f.CarId, f.OwnerName, f.PIN,
                                                            f.CurveSelect, f.Min, f.Max, f.Shape})
            areas.push_back({box->accessibleName().toStdString(), TextArea(box)});
        for (QPushButton* button : {f.SendDriver, f.SetId, f.SetCurve, f.SendCurve})
            areas.push_back({button->text().toStdString(), TextArea(button)});
        return areas;
    }
    // The send buttons before the link-up, beside Set Curve, enabled from the start.
    static void DisabledButtons(Window& w, std::vector<DisabledBesideEnabled>& buttons) {
        const QImage picture = Picture(w);
        const TextMeasure enabled = MeasureText(picture, TextArea(w.Form->SetCurve));
        for (QPushButton* button : {w.Form->SendDriver, w.Form->SetId, w.Form->SendCurve}) {
            ASSERT_FALSE(button->isEnabled());
            buttons.push_back(
                {button->text().toStdString(), MeasureText(picture, TextArea(button)), enabled});
        }
    }
    // Linked up and activated: every button enabled, the curve computed and charted.
    static QImage EverythingShown(Window& w) {
        w.LinkUp();
        w.Activate();
        EXPECT_TRUE(w.Form->SendCurve->isEnabled());
        return PictureOf(*w.Form);
    }
};

// Dark text on the colour behind it, readable.
void ExpectDesignText(const QImage& picture, const Area& area, const QColor& background) {
    const TextMeasure m = MeasureText(picture, area.Rect);
    EXPECT_EQ(m.Background, background) << area.Name << ": " << m;
    EXPECT_LT(RelativeLuminance(m.Text), RelativeLuminance(m.Background)) << area.Name << ": " << m;
    EXPECT_GE(m.Ratio, ReadableText) << area.Name << ": " << m;
}
void ExpectDesignText(const QImage& picture, const QWidget* control, const QColor& background) {
    ExpectDesignText(picture, {control->objectName().toStdString(), TextArea(control)}, background);
}

struct DefaultPalette {
    static constexpr const char* Name = "DefaultPalette";
    static constexpr bool Dark = false;
    // A light desktop's own disabled look is kept, faint as it may be.
    static constexpr bool DisabledTextReadable = false;
};
struct DarkPalette {
    static constexpr const char* Name = "DarkPalette";
    static constexpr bool Dark = true;
    // Under a dark desktop the window's light controls bring a disabled text that still reads.
    static constexpr bool DisabledTextReadable = true;
};

template <class F, class P>
struct OnPalette {
    using Form = F;
    using Palette = P;
};

// Names each case after the program and the palette.
struct CaseName {
    template <class Case>
    static std::string GetName(int) {
        return std::string(ProgramOf<typename Case::Form>()) + "_" + Case::Palette::Name;
    }
};

// The window made after the palette was put on the application, as a desktop's palette is.
template <class Case>
class WindowColours : public ::testing::Test {
protected:
    using Form = typename Case::Form;
    using Design = Colours<Form>;
    void SetUp() override {
        if (Case::Palette::Dark) Palette_.emplace(DarkDesktopPalette());
        Window.emplace();
        Design::Prepare(*Window);
    }
    void TearDown() override {
        Window.reset();
        Palette_.reset();
    }

    std::optional<OnSeams<Form>> Window;

private:
    std::optional<ApplicationPalette> Palette_;
};

using BothWindowsOnBothPalettes = ::testing::Types<
    OnPalette<TTMain::TForm1, DefaultPalette>, OnPalette<TTMain::TForm1, DarkPalette>,
    OnPalette<TSetupMain::TForm1, DefaultPalette>, OnPalette<TSetupMain::TForm1, DarkPalette>>;
TYPED_TEST_SUITE(WindowColours, BothWindowsOnBothPalettes, CaseName);

TYPED_TEST(WindowColours, LabelsAreDarkTextOnTheirSkyBlue) {
    using Design = typename TestFixture::Design;
    const QImage picture = Design::Picture(*this->Window);
    for (const QWidget* control : Design::OnSkyBlue(*this->Window))
        ExpectDesignText(picture, control, SkyBlue);
}

TYPED_TEST(WindowColours, EditBoxesAndEnabledButtonsAreReadable) {
    using Design = typename TestFixture::Design;
    const std::vector<Area> areas = Design::Readable(*this->Window);
    const QImage picture = Design::Picture(*this->Window);
    for (const Area& area : areas) {
        const TextMeasure m = MeasureText(picture, area.Rect);
        EXPECT_GE(m.Ratio, ReadableText) << area.Name << ": " << m;
    }
}

TYPED_TEST(WindowColours, DisabledButtonsLookDisabled) {
    std::vector<DisabledBesideEnabled> buttons;
    TestFixture::Design::DisabledButtons(*this->Window, buttons);
    ASSERT_FALSE(buttons.empty());
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.Name);
        // Fainter than the enabled button's text, by a difference the eye sees at once.
        EXPECT_LT(b.Disabled.Ratio, b.Enabled.Ratio) << b.Disabled << " beside " << b.Enabled;
        EXPECT_GE(ContrastRatio(b.Disabled.Text, b.Enabled.Text), 2.0)
            << b.Disabled << " beside " << b.Enabled;
        if (TypeParam::Palette::DisabledTextReadable) {
            EXPECT_GE(b.Disabled.Ratio, ReadableText) << b.Disabled;
        }
    }
}

template <class Case>
using TestWindowColours = WindowColours<Case>;
using TestWindowOnBothPalettes = ::testing::Types<OnPalette<TTMain::TForm1, DefaultPalette>,
                                                  OnPalette<TTMain::TForm1, DarkPalette>>;
TYPED_TEST_SUITE(TestWindowColours, TestWindowOnBothPalettes, CaseName);

TYPED_TEST(TestWindowColours, TheLaneChangePanelIsDarkTextOnYellowWhilePressed) {
    using Design = typename TestFixture::Design;
    auto& w = *this->Window;
    Design::ShowTelemetry(w, 1);
    {
        SCOPED_TRACE("lane change pressed");
        ExpectDesignText(Design::Picture(w), w.Form->LC, Yellow);
    }
    Design::ShowTelemetry(w, 0);
    {
        SCOPED_TRACE("lane change released");
        ExpectDesignText(Design::Picture(w), w.Form->LC, SkyBlue);
    }
}

template <class Form>
using WindowOnAnyPalette = ::testing::Test;
TYPED_TEST_SUITE(WindowOnAnyPalette, BothWindows, WindowName);

// The controls keep the design's light look whatever the desktop's palette, and the bars and
// the chart are drawn as always: with every control enabled the window under a dark palette is
// the window under the default one, pixel for pixel. Also when the desktop changes its palette
// while the window is open, either way. The window is not shown.
TYPED_TEST(WindowOnAnyPalette, LooksAsUnderTheDefaultPaletteWithEveryControlEnabled) {
    using Design = Colours<TypeParam>;
    OnSeams<TypeParam> lightWindow;
    const QImage light = Design::EverythingShown(lightWindow);
    {
        ApplicationPalette dark(DarkDesktopPalette());
        OnSeams<TypeParam> window;
        EXPECT_EQ(DifferingPixels(Design::EverythingShown(window), light), 0)
            << "made under the dark palette";
    }
    {
        ApplicationPalette dark(DarkDesktopPalette());
        EXPECT_EQ(DifferingPixels(PictureOf(*lightWindow.Form), light), 0)
            << "turned dark while open";
    }
    EXPECT_EQ(DifferingPixels(PictureOf(*lightWindow.Form), light), 0) << "turned light again";
}

}  // namespace
}  // namespace pace::testing
