// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens: over the window it belongs to and inside the screen's available area
// (the area the desktop's panels and task bar leave free), and a program's second main window
// one step down and to the right of the first, as desktops cascade new windows.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace pace {

// `frame` moved as little as needed to lie inside `available`; a frame larger than the area
// keeps its top left corner in it.
[[nodiscard]] QRect KeptInside(const QRect& frame, const QRect& available);

// A frame of `size` centred over `over`, kept inside `available`.
[[nodiscard]] QRect PlacedOver(const QRect& over, QSize size, const QRect& available);

// The frame `steps` cascade steps of `step` pixels down and to the right of `first`; a step that
// would leave `available` starts again at the area's top left corner.
[[nodiscard]] QRect Cascaded(const QRect& first, int steps, int step, const QRect& available);

// Places the window `window` before it is shown: over `parent`'s window, or in the middle of the
// screen when there is none, and inside the available area of the screen it opens on. A
// resizable window larger than that area is made as small as the area (not below its minimum).
void PlaceOver(QWidget& window, const QWidget* parent);

// One cascade step: a title bar's height, so that the title of the window behind still shows.
[[nodiscard]] int CascadeStep(const QWidget& window);

}  // namespace pace
