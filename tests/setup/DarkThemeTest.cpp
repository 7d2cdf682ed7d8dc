// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window under the default palette and under a dark desktop palette: every text is
// measured against its background on the rendered window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <optional>
#include <string>
#include <vector>

#include "Contrast.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

constexpr double ReadableText = 4.5;
const QColor SkyBlue(166, 202, 240);

struct PaletteCase {
    const char* Name;
    bool Dark;
    // A light desktop's own disabled look is kept, faint as it may be; under a dark one the
    // window's light controls bring a disabled text that still reads.
    bool DisabledTextReadable;
};

void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.Name; }

struct Area {
    std::string Name;
    QRect Rect;
};

// The window made after the palette was put on the application, as a desktop's palette is.
class SetupWindowColours : public SetupWindowTest,
                           public ::testing::WithParamInterface<PaletteCase> {
protected:
    void SetUp() override {
        if (GetParam().Dark) Palette_.emplace(DarkDesktopPalette());
        SetupWindowTest::SetUp();
    }
    void TearDown() override {
        Form.reset();
        Palette_.reset();
    }

    // Shown and active, the curve computed, the first port's name in CName.
    QImage Picture() {
        ShowActive();
        Tick();
        EXPECT_FALSE(Form->CName->text().isEmpty());
        EXPECT_FALSE(Form->Curve->CellText(10).isEmpty());
        return Form->grab().toImage();
    }

    [[nodiscard]] std::vector<Area> LabelsAndCells() const {
        std::vector<Area> areas;
        for (QLabel* label : {Form->Label3, Form->Label9, Form->Label1, Form->Label2, Form->Label7,
                              Form->Label5, Form->Label6})
            areas.push_back({label->text().toStdString(), TextArea(label)});
        for (int c = 0; c < Form->Curve->columnCount(); ++c) {
            const QRect cell = Form->Curve->visualRect(Form->Curve->model()->index(0, c));
            areas.push_back(
                {"cell " + std::to_string(c),
                 {Form->Curve->viewport()->mapTo(Form.get(), cell.topLeft()), cell.size()}});
        }
        return areas;
    }
    [[nodiscard]] std::vector<Area> Boxes() const {
        std::vector<Area> areas;
        for (QWidget* box :
             std::initializer_list<QWidget*>{Form->CName, Form->CarId, Form->OwnerName, Form->PIN,
                                             Form->CurveSelect, Form->Min, Form->Max, Form->Shape})
            areas.push_back({box->accessibleName().toStdString(), TextArea(box)});
        return areas;
    }

private:
    std::optional<ApplicationPalette> Palette_;
};

const PaletteCase kPalettes[] = {{"DefaultPalette", false, false}, {"DarkPalette", true, true}};

INSTANTIATE_TEST_SUITE_P(Palettes, SetupWindowColours, ::testing::ValuesIn(kPalettes),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(SetupWindowColours, LabelsAndCellsAreDarkTextOnTheirSkyBlue) {
    const QImage picture = Picture();
    for (const Area& area : LabelsAndCells()) {
        const TextMeasure m = MeasureText(picture, area.Rect);
        EXPECT_EQ(m.Background, SkyBlue) << area.Name << ": " << m;
        EXPECT_LT(RelativeLuminance(m.Text), RelativeLuminance(m.Background))
            << area.Name << ": " << m;
        EXPECT_GE(m.Ratio, ReadableText) << area.Name << ": " << m;
    }
}

TEST_P(SetupWindowColours, EditBoxesAndEnabledButtonsAreReadable) {
    LinkUp();
    const QImage picture = Picture();
    std::vector<Area> areas = Boxes();
    for (QPushButton* button : {Form->SendDriver, Form->SetId, Form->SetCurve, Form->SendCurve})
        areas.push_back({button->text().toStdString(), TextArea(button)});
    for (const Area& area : areas) {
        const TextMeasure m = MeasureText(picture, area.Rect);
        EXPECT_GE(m.Ratio, ReadableText) << area.Name << ": " << m;
    }
}

TEST_P(SetupWindowColours, DisabledButtonsLookDisabled) {
    const QImage picture = Picture();
    const TextMeasure enabled = MeasureText(picture, TextArea(Form->SetCurve));
    for (QPushButton* button : {Form->SendDriver, Form->SetId, Form->SendCurve}) {
        ASSERT_FALSE(button->isEnabled());
        const TextMeasure m = MeasureText(picture, TextArea(button));
        // Fainter than the enabled button's text, by a difference the eye sees at once.
        EXPECT_LT(m.Ratio, enabled.Ratio) << button->text().toStdString() << ": " << m;
        EXPECT_GE(ContrastRatio(m.Text, enabled.Text), 2.0)
            << button->text().toStdString() << ": " << m << " beside " << enabled;
        if (GetParam().DisabledTextReadable) {
            EXPECT_GE(m.Ratio, ReadableText) << button->text().toStdString() << ": " << m;
        }
    }
}

// A window of its own on its own seams, linked up, every button enabled, the curve computed.
// It is not shown: no focus frame or text cursor that a blink could change between pictures.
class LinkedWindow : public WindowOnSeams<TSetupMain::TForm1> {
public:
    LinkedWindow() {
        Ports.SetPorts({"ttyUSB0"});
        Make();
        Timer.Tick();
        Port.Receive(ByteString("IWRX\r"));
        Timer.Tick();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(Form.get(), &activate);
    }
    [[nodiscard]] bool Linked() const { return Form->SendCurve->isEnabled(); }
    [[nodiscard]] QImage Picture() const {
        // A palette changed on the application reaches the windows through posted events.
        QCoreApplication::sendPostedEvents();
        return Form->grab().toImage();
    }
};

// The controls keep the design's light look whatever the desktop's palette, and the chart is
// drawn as always: with every button enabled the window under a dark palette is the window
// under the default one, pixel for pixel. Also when the desktop changes its palette while the
// window is open, either way.
TEST(SetupWindowOnAnyPalette, LooksAsUnderTheDefaultPaletteWhenEverythingIsEnabled) {
    const QImage light = [] {
        LinkedWindow window;
        EXPECT_TRUE(window.Linked());
        return window.Picture();
    }();
    {
        ApplicationPalette dark(DarkDesktopPalette());
        LinkedWindow window;
        EXPECT_EQ(DifferingPixels(window.Picture(), light), 0) << "made under the dark palette";
    }
    {
        LinkedWindow window;
        {
            ApplicationPalette dark(DarkDesktopPalette());
            EXPECT_EQ(DifferingPixels(window.Picture(), light), 0) << "turned dark while open";
        }
        EXPECT_EQ(DifferingPixels(window.Picture(), light), 0) << "turned light again";
    }
}

}  // namespace
}  // namespace pace::testing
