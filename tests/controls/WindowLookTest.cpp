// SPDX-License-Identifier: GPL-3.0-or-later
// The design's palette on top of desktop palettes of every kind, the contrast measure the
// window tests use, and the windows of their own that keep the desktop's palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QToolTip>
#include <QWidget>
#include <memory>
#include <string>

#include "Contrast.h"
#include "WindowLook.h"

namespace pace {
namespace {

using testing::ApplicationPalette;
using testing::ContrastRatio;
using testing::DarkDesktopPalette;
using testing::MeasureText;
using testing::RelativeLuminance;
using testing::TextMeasure;

// 4.5:1 is the WCAG minimum contrast for normal text, and every text check below compares a
// ContrastRatio against it.
constexpr double ReadableText = 4.5;
// Enough for a focus frame or a selection to stand out (non-text contrast).
constexpr double Visible = 3.0;
// A second design colour, so the background palette is checked on more than SkyBlue.
const QColor Yellow(255, 255, 0);

// The measure the window tests rely on, on known colours and a small picture.
TEST(ContrastMeasure, GivesTheRatiosOfTheGuidelines) {
    // Each ratio holds in either order. It runs from 1 for equal colours to 21 for black and
    // white. The grey (119,119,119) on white gives 4.48, just short of ReadableText. The allowed
    // error is 0.01.
    const struct {
        QColor A, B;
        double Ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(119, 119, 119), Qt::white, 4.48},
        {SkyBlue, Qt::black, 12.33},
        {QColor(252, 252, 252), SkyBlue, 1.66},
        {Yellow, Yellow, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.01)
            << c.A.name().toStdString() << " on " << c.B.name().toStdString();
}

TEST(ContrastMeasure, FindsTheStrongestPixelAgainstTheMostFrequentColour) {
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(SkyBlue);
    // A picture of one colour has that colour as its background and nothing to contrast with it,
    // so the ratio is 1.
    const TextMeasure empty = MeasureText(picture, picture.rect());
    EXPECT_EQ(empty.Background, SkyBlue);
    EXPECT_EQ(empty.Ratio, 1.0);

    // A stroke with smoothed edges, and black outside the measured area.
    for (int y = 2; y < 8; ++y) {
        // Column 4 is a smoothed edge and column 5 the core of the stroke. The black column 19
        // lies outside the rectangle measured below.
        picture.setPixelColor(4, y, QColor(90, 110, 130));
        picture.setPixelColor(5, y, QColor(20, 20, 20));
        picture.setPixelColor(19, y, Qt::black);
    }
    // The rectangle spans x 0 to 18 and so leaves out the black. The text found is the pixel of
    // strongest contrast against the most frequent colour, so the core (20,20,20) wins over the
    // edge.
    const TextMeasure stroke = MeasureText(picture, QRect(0, 0, 19, 10));
    EXPECT_EQ(stroke.Background, SkyBlue);
    EXPECT_EQ(stroke.Text, QColor(20, 20, 20));
    EXPECT_NEAR(stroke.Ratio, ContrastRatio(QColor(20, 20, 20), SkyBlue), 1e-9);
}

// Desktop palettes the windows may meet.
QPalette LightWithOwnAccent() {
    // The QPalette constructor taking one colour derives the other roles from it, and the roles
    // set afterwards override the derived ones.
    QPalette p(QColor(246, 245, 244));  // light faces, dark text
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor(30, 30, 30));
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}
QPalette HighContrastDark() {
    QPalette p(Qt::black);  // black faces, white text
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Highlight, QColor(26, 235, 255));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}
// Light faces with dark edit boxes: a desktop that is dark only in Base and Text, and still
// counted among those whose control colours are not kept.
QPalette DarkEditBoxesOnly() {
    QPalette p = LightWithOwnAccent();
    p.setColor(QPalette::Base, QColor(40, 40, 40));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    return p;
}

struct DesktopCase {
    const char* Name;
    QPalette (*Make)();
    // True for the light desktops, whose control roles the design palette must copy unchanged.
    // False for the others, where the test checks only for light, readable controls.
    bool ControlsKeepTheDesktopColours;
};

void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.Name; }

// QtDefault reads the application palette when a case calls Make, not when this table is built.
const DesktopCase kDesktops[] = {
    {"QtDefault", [] { return QApplication::palette(); }, true},
    {"LightWithOwnAccent", LightWithOwnAccent, true},
    {"Dark", DarkDesktopPalette, false},
    {"HighContrastDark", HighContrastDark, false},
    {"DarkEditBoxesOnly", DarkEditBoxesOnly, false},
};

class DesignPaletteOnDesktop : public ::testing::TestWithParam<DesktopCase> {};

INSTANTIATE_TEST_SUITE_P(Desktops, DesignPaletteOnDesktop, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(DesignPaletteOnDesktop, TheWindowIsSkyBlueWithBlackTextAndDisabledTextReads) {
    // Active and inactive windows look alike. The disabled text must read on SkyBlue yet stay at
    // least 2:1 from the enabled black, so it still looks disabled.
    const QPalette p = DesignPalette(GetParam().Make());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(p.color(group, QPalette::Window), SkyBlue);
        EXPECT_EQ(p.color(group, QPalette::WindowText), QColor(Qt::black));
    }
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Window), SkyBlue);
    const QColor disabled = p.color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_GE(ContrastRatio(disabled, SkyBlue), ReadableText);
    EXPECT_GE(ContrastRatio(disabled, Qt::black), 2.0) << "too close to the enabled text";
}

// Light controls everywhere, readable, with focus and selection that stand out.
TEST_P(DesignPaletteOnDesktop, ControlsAreLightAndReadable) {
    const QPalette system = GetParam().Make();
    const QPalette p = DesignPalette(system);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        SCOPED_TRACE(group == QPalette::Active ? "active" : "inactive");
        const auto colour = [&](QPalette::ColorRole role) { return p.color(group, role); };
        // A relative luminance above 0.5 keeps Base and Button light whatever the desktop gives.
        EXPECT_GT(RelativeLuminance(colour(QPalette::Base)), 0.5);
        EXPECT_GT(RelativeLuminance(colour(QPalette::Button)), 0.5);
        EXPECT_GE(ContrastRatio(colour(QPalette::Text), colour(QPalette::Base)), ReadableText);
        EXPECT_GE(ContrastRatio(colour(QPalette::ButtonText), colour(QPalette::Button)),
                  ReadableText);
        // The selection must stand out from Base, and its text from the selection, by the non-text
        // ratio Visible.
        EXPECT_GE(ContrastRatio(colour(QPalette::Highlight), colour(QPalette::Base)), Visible);
        EXPECT_GE(ContrastRatio(colour(QPalette::HighlightedText), colour(QPalette::Highlight)),
                  Visible);
    }
    // Light desktops keep their own Base, Text, Button, ButtonText and Highlight in the active
    // group. The other desktops get replacements, whose disabled texts are checked as well.
    if (GetParam().ControlsKeepTheDesktopColours) {
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Button,
                                               QPalette::ButtonText, QPalette::Highlight}) {
            EXPECT_EQ(p.color(QPalette::Active, role), system.color(QPalette::Active, role))
                << "role " << role;
        }
    } else {
        // The light palette's disabled texts read too.
        const auto disabled = [&](QPalette::ColorRole role) {
            return p.color(QPalette::Disabled, role);
        };
        EXPECT_GE(ContrastRatio(disabled(QPalette::Text), disabled(QPalette::Base)), ReadableText);
        EXPECT_GE(ContrastRatio(disabled(QPalette::ButtonText), disabled(QPalette::Button)),
                  ReadableText);
    }
}

TEST(DesignBackgroundPalette, EveryTextReadsOnEveryDesignColour) {
    for (const QColor& background : {SkyBlue, Yellow}) {
        SCOPED_TRACE(background.name().toStdString());
        // Window and Base both take the background in all three groups, so the design colour fills
        // edit boxes too. Each text must read on it and be darker than it.
        const QPalette p = DesignBackgroundPalette(background);
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
                EXPECT_EQ(p.color(group, role), background);
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
                EXPECT_GE(ContrastRatio(p.color(group, role), background), ReadableText);
                EXPECT_LT(RelativeLuminance(p.color(group, role)), RelativeLuminance(background));
            }
        }
        // Active text is exactly black, and disabled text stays at least 2:1 from it so it looks
        // disabled.
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        EXPECT_GE(ContrastRatio(p.color(QPalette::Disabled, QPalette::Text), Qt::black), 2.0);
    }
}

// A designed window with an edit box, made under a dark desktop palette.
class DesignedWindowOnDarkDesktop : public ::testing::Test {
protected:
    // The window gets the design look before the box is made as its child. The box's tool tip
    // gives the tool tip test a text to show.
    void SetUp() override {
        Window = std::make_unique<QWidget>();
        Window->resize(200, 100);
        SetDesignLook(Window.get());
        Box = new QLineEdit(QStringLiteral("ttyS0"), Window.get());
        Box->setGeometry(10, 10, 100, 21);
        Box->setToolTip(QStringLiteral("ttyS1: permission denied"));
    }
    // Destroying the window also deletes Box, its child, before the fixture's members are
    // destroyed.
    void TearDown() override { Window.reset(); }

    // A window of its own keeps the desktop's dark colours, with readable text on them.
    static void ExpectDesktopColours(QWidget& popup) {
        // grab renders the popup into a pixmap. A background luminance below 0.1 shows it kept the
        // dark desktop colours instead of the design's SkyBlue.
        const TextMeasure m = MeasureText(popup.grab().toImage(), popup.rect());
        EXPECT_LT(RelativeLuminance(m.Background), 0.1) << m;
        EXPECT_GE(m.Ratio, ReadableText) << m;
    }

    // As a member, Dark is constructed before SetUp runs and destroyed after TearDown, so it spans
    // the whole test.
    ApplicationPalette Dark{DarkDesktopPalette()};
    std::unique_ptr<QWidget> Window;
    QLineEdit* Box = nullptr;
};

TEST_F(DesignedWindowOnDarkDesktop, TheEditBoxContextMenuKeepsTheDesktopColours) {
    // The caller owns the standard context menu. The assertion makes sure its parent is the box
    // inside the designed window, so the check covers a popup whose parent has the design look.
    const std::unique_ptr<QMenu> menu(Box->createStandardContextMenu());
    ASSERT_EQ(menu->parentWidget(), Box);
    // adjustSize gives the menu, which is never shown, its size before it is grabbed.
    menu->adjustSize();
    ExpectDesktopColours(*menu);
}

TEST_F(DesignedWindowOnDarkDesktop, TheToolTipKeepsTheDesktopColours) {
    // The window is shown so the box has a place on screen for mapToGlobal.
    Window->show();
    QToolTip::showText(Box->mapToGlobal(QPoint(5, 5)), Box->toolTip(), Box);
    QWidget* tip = nullptr;
    // The tip is picked out of the top-level widgets by its class name QTipLabel and by being
    // visible. When more than one matches, the last is kept.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_NE(tip, nullptr);
    ExpectDesktopColours(*tip);
    // Hiding the tip afterwards keeps it from lingering among the top-level widgets of later
    // tests.
    QToolTip::hideText();
}

// A desktop palette as the Windows desktop gives menus: enabled text black in the active group,
// but in the inactive group the system's dark shade, a grey; disabled text another grey.
QPalette WindowsMenus() {
    // Both active and inactive groups share faces, text and highlight. Only ButtonText differs,
    // black when active and grey (160,160,160) when inactive, which would make an enabled item
    // drawn in the inactive group look disabled.
    QPalette p(QColor(240, 240, 240));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Button, QColor(240, 240, 240));
        p.setColor(group, QPalette::Window, QColor(240, 240, 240));
        p.setColor(group, QPalette::Text, Qt::black);
        p.setColor(group, QPalette::WindowText, Qt::black);
        p.setColor(group, QPalette::Highlight, QColor(0, 120, 215));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    p.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(160, 160, 160));
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(240, 240, 240));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(109, 109, 109));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(109, 109, 109));
    return p;
}

// The subclass only makes the protected QMenu::initStyleOption callable from MeasureItem.
class MenuItems : public QMenu {
public:
    using QMenu::initStyleOption;
};

// The text of `action`'s item as `style` draws it in the colour group `group`.
TextMeasure MeasureItem(const MenuItems& menu, QAction* action, QStyle& style,
                        QPalette::ColorGroup group) {
    QStyleOptionMenuItem option;
    menu.initStyleOption(&option, action);
    option.rect = QRect(0, 0, 240, 24);
    // A disabled action keeps the colour group that initStyleOption chose. Only an enabled one is
    // forced into group.
    if (action->isEnabled()) option.palette.setCurrentColorGroup(group);
    QImage picture(option.rect.size(), QImage::Format_RGB32);
    // Magenta fills whatever the style leaves unpainted, so it can be told apart from the style's
    // own colours.
    picture.fill(Qt::magenta);
    {
        // The painter lives in its own scope, so drawing has ended before the picture is measured.
        QPainter painter(&picture);
        style.drawControl(QStyle::CE_MenuItem, &option, &painter, &menu);
    }
    return MeasureText(picture, option.rect);
}

// An enabled menu item looks enabled whatever colour group the menu is drawn in, under the
// Windows style and under Fusion: readable, and well apart from a disabled item.
TEST(MenusOfADesignedWindow, DrawEnabledItemsAsEnabledInEveryColourGroup) {
    const ApplicationPalette desktop{WindowsMenus()};
    QWidget window;
    SetDesignLook(&window);
    // The menu becomes a Qt::Popup child of the designed window, which deletes it at the end of
    // the test.
    auto* menu = new MenuItems();
    menu->setParent(&window, Qt::Popup);
    QAction* enabled = menu->addAction(QStringLiteral("Sent to Throttles\u2026"));
    QAction* disabled = menu->addAction(QStringLiteral("Stop Trace"));
    disabled->setEnabled(false);
    menu->ensurePolished();
    for (const char* name : {"Windows", "Fusion"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QLatin1String(name)));
        // QStyleFactory::create returns null for a style it does not have, which fails the check
        // for that style.
        ASSERT_NE(style, nullptr) << name;
        // The disabled item is measured once per style, in the disabled group. It is the reference
        // that the enabled item must differ from by 2:1 in each group.
        const TextMeasure off = MeasureItem(*menu, disabled, *style, QPalette::Disabled);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            SCOPED_TRACE(std::string(name) + (group == QPalette::Active ? " active" : " inactive"));
            const TextMeasure on = MeasureItem(*menu, enabled, *style, group);
            EXPECT_GE(on.Ratio, ReadableText) << on;
            EXPECT_GE(ContrastRatio(on.Text, off.Text), 2.0) << on << " and " << off;
        }
    }
    // The desktop's other colours stay: the menu's face is the desktop's.
    EXPECT_EQ(menu->palette().color(QPalette::Active, QPalette::Button), QColor(240, 240, 240));
    EXPECT_EQ(menu->palette().color(QPalette::Disabled, QPalette::Text), QColor(109, 109, 109));
}

}  // namespace
}  // namespace pace
