// SPDX-License-Identifier: GPL-3.0-or-later
// The look both windows share: the sky-blue background, the design font, and the colours that
// keep every text readable on the design's fixed backgrounds whatever the desktop's palette.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace pace {

inline constexpr QColor SkyBlue(166, 202, 240);
// Text on the design's backgrounds (sky blue, the lane-change yellow): black, and a grey that
// still reads on sky blue when the text is disabled.
inline constexpr QColor DesignText(0, 0, 0);
inline constexpr QColor DesignDisabledText(80, 80, 80);

// The roles a designed window sets on top of the desktop's palette `system`. The window is sky
// blue with black text. Its controls keep the desktop's colours when those are light, so that
// a light desktop's accent, focus and selection colours stay. When the desktop's palette draws
// light text on dark surfaces anywhere (window, edit boxes, buttons), the controls take a
// complete light palette instead: light edit boxes and buttons are what sit well beside the
// design's sky blue, white chart and silver bars, where dark ones made a patchwork. Only the
// roles set here are in the palette's resolve mask; the others come from the desktop.
[[nodiscard]] QPalette DesignPalette(const QPalette& system);

// The roles a control drawn on a design colour sets: that colour behind its text and in its
// edit field, and the design's text colours.
[[nodiscard]] QPalette DesignBackgroundPalette(const QColor& background);

// The roles a menu sets on top of the desktop's palette for menus, `menu`: in the inactive group,
// the active group's colours. A menu is drawn in the inactive group whenever the system does not
// count it as active, and the Windows desktop's menu palette has a disabled-looking grey for the
// text of enabled items there; with this an enabled item looks enabled in every group, and only
// a disabled one grey. Only the inactive group's roles are in the resolve mask.
[[nodiscard]] QPalette MenuPalette(const QPalette& menu);

// Sky-blue background, the colours of DesignPalette for the application's palette, kept up to
// date when the desktop changes its palette, and the design font, 8 points regular: MS Sans
// Serif, or where it is missing Liberation Sans, whose metrics leave no caption of the designs
// clipped. Message boxes, tool tips and menus are windows of their own and keep the desktop's
// palette; menus (the window's and every other) take MenuPalette on top of it, as long as the
// window lives.
void SetDesignLook(QWidget* window);

// Gives a control of a designed window one of the design's colours as its background, with
// the design's text colours on it.
void SetDesignBackground(QWidget* control, const QColor& background);

}  // namespace pace
