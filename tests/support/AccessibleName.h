// SPDX-License-Identifier: GPL-3.0-or-later
// The name a screen reader gives a control, read through the toolkit's accessibility interface.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QWidget>
#include <vector>

namespace pace::testing {

// That of the label it is labelled by, where there is one (on Unix the toolkit names a combo box
// by its text and leaves its name to that relation), else its own.
inline QString AccessibleNameOf(QAccessibleInterface* a) {
    const auto labels = a->relations(QAccessible::Label);
    if (!labels.isEmpty()) return labels.first().first->text(QAccessible::Name);
    return a->text(QAccessible::Name);
}

// A control as a screen reader should speak it: its name, its role and, where given, its value.
struct SpokenControl {
    QWidget* Control;
    const char* Name;
    QAccessible::Role Role;
    const char* Value;
};

inline void ExpectSpokenAs(const std::vector<SpokenControl>& controls) {
    for (const auto& c : controls) {
        SCOPED_TRACE(c.Name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.Control);
        EXPECT_NE(a, nullptr);
        if (!a) continue;
        EXPECT_EQ(AccessibleNameOf(a).toStdString(), c.Name);
        EXPECT_EQ(a->role(), c.Role);
        if (c.Value) {
            EXPECT_EQ(a->text(QAccessible::Value).toStdString(), c.Value);
        }
    }
}

}  // namespace pace::testing
