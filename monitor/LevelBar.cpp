// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace TTMain {

namespace {

const QColor FrameGrey(128, 128, 128);
const QColor Silver(192, 192, 192);

// What a screen reader sees of a bar: a progress bar with its value.
class LevelBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LevelBarAccessible(LevelBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(Bar()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Bar()->value(); }
    void setCurrentValue(const QVariant&) override {}  // shown, not set by the user
    QVariant maximumValue() const override { return LevelBar::maximum(); }
    QVariant minimumValue() const override { return LevelBar::minimum(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    [[nodiscard]] LevelBar* Bar() const { return static_cast<LevelBar*>(widget()); }
};

// The rows in one of two filled parts and not in the other. Both lie in the same columns.
QRect ChangedRows(const QRect& a, const QRect& b) {
    if (a == b) return {};
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const int top = std::min(a.top(), b.top());
    const int bottom = a.bottom() == b.bottom() ? std::max(a.top(), b.top()) - 1
                                                : std::max(a.bottom(), b.bottom());
    return {QPoint(a.left(), top), QPoint(a.right(), bottom)};
}

QAccessibleInterface* LevelBarAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(LevelBar::staticMetaObject.className())) return nullptr;
    auto* bar = qobject_cast<LevelBar*>(object);
    return bar ? new LevelBarAccessible(bar) : nullptr;
}

}  // namespace

LevelBar::LevelBar(const QColor& fill, QWidget* parent) : QWidget(parent), Fill_(fill) {
    // Every pixel is painted here: nothing behind the bar needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Installing the same factory again changes nothing.
    QAccessible::installFactory(&LevelBarAccessibleFactory);
}

QRect LevelBar::FilledRect(QSize size, int value) {
    // The inside of the frame; the filled part is as high as the value's share of it, rounded
    // down, and keeps one pixel from the frame on every side.
    const QRect inside(1, 1, size.width() - 2, size.height() - 2);
    const int length = inside.height() * std::clamp(value, minimum(), maximum()) / maximum();
    if (length <= 0 || inside.width() <= 2) return {};
    // A part one pixel high still shows as the bottom row, as it did when the bars were drawn
    // by a style sheet, whose margin turned that part inside out.
    if (length == 1) return {inside.left() + 1, inside.bottom(), inside.width() - 2, 1};
    if (length == 2) return {};
    return {inside.left() + 1, inside.bottom() - length + 2, inside.width() - 2, length - 2};
}

void LevelBar::setValue(int value) {
    value = std::clamp(value, minimum(), maximum());
    if (value == Value_) return;
    const QRect before = FilledRect(size(), Value_);
    Value_ = value;
    // Only the rows between the old and the new top of the filled part change.
    if (const QRect changed = ChangedRows(before, FilledRect(size(), Value_)); !changed.isEmpty())
        update(changed);
    emit valueChanged(Value_);
    if (QAccessible::isActive() && isVisible()) {
        QAccessibleValueChangeEvent event(this, Value_);
        QAccessible::updateAccessibility(&event);
    }
}

QSize LevelBar::sizeHint() const { return {22, 214}; }

void LevelBar::paintEvent(QPaintEvent* event) {
    // The painter keeps to the region being repainted; only what meets it is filled.
    const QRect dirty = event->rect();
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const QRect filled = FilledRect(size(), Value_);
    QPainter painter(this);
    if (!inside.contains(dirty)) painter.fillRect(rect() & dirty, FrameGrey);
    painter.fillRect(inside & dirty, Silver);
    if (filled.intersects(dirty)) painter.fillRect(filled & dirty, Fill_);
}

}  // namespace TTMain
