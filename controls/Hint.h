// SPDX-License-Identifier: GPL-3.0-or-later
// A control's hint: what its tooltip shows and a screen reader says of it.
#pragma once

#include <QString>
#include <QWidget>

namespace pace {

// Shows `text` as the control's tooltip and gives the same text to screen readers as its
// accessible description, so that both tell the same.
inline void SetHint(QWidget& control, const QString& text) {
    control.setToolTip(text);
    control.setAccessibleDescription(text);
}

}  // namespace pace
