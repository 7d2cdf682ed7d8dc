// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowLook.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QObject>
#include <QWidget>

namespace pace {

namespace {

constexpr QPalette::ColorGroup Enabled[] = {QPalette::Active, QPalette::Inactive};

// The light palette the controls take on a dark desktop: Qt's own light colours, except that
// disabled texts are a grey that still reads on the light faces.
struct LightRole {
    QPalette::ColorRole Role;
    QColor Colour;
    QColor Disabled;
};
constexpr QColor DisabledOnLightFace(102, 102, 102);
constexpr LightRole LightControls[] = {
    {QPalette::Button, QColor(239, 239, 239), QColor(239, 239, 239)},
    {QPalette::Light, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202)},
    {QPalette::Dark, QColor(159, 159, 159), QColor(190, 190, 190)},
    {QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184)},
    {QPalette::Text, QColor(0, 0, 0), DisabledOnLightFace},
    {QPalette::BrightText, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::ButtonText, QColor(0, 0, 0), DisabledOnLightFace},
    {QPalette::Base, QColor(255, 255, 255), QColor(239, 239, 239)},
    {QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177)},
    {QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145)},
    {QPalette::HighlightedText, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255)},
    {QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 0, 255)},
    {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247)},
    {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
    {QPalette::ToolTipText, QColor(0, 0, 0), QColor(0, 0, 0)},
    {QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128)},
};

// Light text on a dark background.
bool LightOnDark(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole back) {
    return palette.color(QPalette::Active, text).lightnessF() >
           palette.color(QPalette::Active, back).lightnessF();
}

// Light text on dark surfaces anywhere: in the window, in edit boxes or on buttons.
bool IsDarkPalette(const QPalette& palette) {
    return LightOnDark(palette, QPalette::WindowText, QPalette::Window) ||
           LightOnDark(palette, QPalette::Text, QPalette::Base) ||
           LightOnDark(palette, QPalette::ButtonText, QPalette::Button);
}

// Sets a role in every group: one colour while enabled, another while disabled.
void SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& colour,
             const QColor& disabled) {
    for (const QPalette::ColorGroup group : Enabled) palette.setColor(group, role, colour);
    palette.setColor(QPalette::Disabled, role, disabled);
}

// Gives the window the design's palette again when the desktop's palette changes.
class PaletteKeeper : public QObject {
public:
    explicit PaletteKeeper(QWidget* window) : QObject(window), Window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Window_ && event->type() == QEvent::ApplicationPaletteChange)
            Window_->setPalette(DesignPalette(QGuiApplication::palette()));
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* Window_;
};

// Gives each menu MenuPalette on top of its desktop palette when it is first polished, and again
// when the desktop changes its palette. Watches the application's events: menus are windows of
// their own, made by any control at any time (context menus).
class MenuPaletteKeeper : public QObject {
public:
    explicit MenuPaletteKeeper(QObject* owner) : QObject(owner) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Polish || type == QEvent::ApplicationPaletteChange) &&
            watched->isWidgetType()) {
            if (auto* menu = qobject_cast<QMenu*>(watched))
                menu->setPalette(MenuPalette(QApplication::palette(menu)));
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QPalette DesignPalette(const QPalette& system) {
    // A copy of the desktop's palette with no role marked as set.
    QPalette palette = system;
    palette.setResolveMask(0);
    if (IsDarkPalette(system)) {
        for (const LightRole& r : LightControls) SetRole(palette, r.Role, r.Colour, r.Disabled);
    }
    SetRole(palette, QPalette::Window, SkyBlue, SkyBlue);
    SetRole(palette, QPalette::WindowText, DesignText, DesignDisabledText);
    return palette;
}

QPalette MenuPalette(const QPalette& menu) {
    QPalette palette;  // no role set yet
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
          QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText})
        palette.setBrush(QPalette::Inactive, role, menu.brush(QPalette::Active, role));
    return palette;
}

QPalette DesignBackgroundPalette(const QColor& background) {
    QPalette palette;  // no role set yet
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        SetRole(palette, role, background, background);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        SetRole(palette, role, DesignText, DesignDisabledText);
    return palette;
}

void SetDesignLook(QWidget* window) {
    window->setPalette(DesignPalette(QGuiApplication::palette()));
    window->setAutoFillBackground(true);
    new PaletteKeeper(window);
    new MenuPaletteKeeper(window);

    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    window->setFont(font);
}

void SetDesignBackground(QWidget* control, const QColor& background) {
    control->setPalette(DesignBackgroundPalette(background));
}

}  // namespace pace
