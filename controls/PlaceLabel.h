// SPDX-License-Identifier: GPL-3.0-or-later
// A caption placed by the design: its place is where it starts, not a limit.
#pragma once

#include <QLabel>
#include <QRect>

namespace pace {

// Puts `label` at `place`, growing to the right and down when its text needs more room than
// the design gives (the design's sizes fit its own font, not every substitute).
inline void PlaceLabel(QLabel& label, const QRect& place) {
    label.setGeometry(QRect(place.topLeft(), place.size().expandedTo(label.sizeHint())));
}

}  // namespace pace
