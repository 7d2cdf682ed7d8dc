// SPDX-License-Identifier: GPL-3.0-or-later
// The name a screen reader gives a control, read through the toolkit's accessibility interface.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>

namespace pace::testing {

// That of the label it is labelled by, where there is one (on Unix the toolkit names a combo box
// by its text and leaves its name to that relation), else its own.
inline QString AccessibleNameOf(QAccessibleInterface* a) {
    const auto labels = a->relations(QAccessible::Label);
    if (!labels.isEmpty()) return labels.first().first->text(QAccessible::Name);
    return a->text(QAccessible::Name);
}

}  // namespace pace::testing
