// SPDX-License-Identifier: GPL-3.0-or-later
// A vertical bar from 0 to 255 that paints itself: a grey frame, silver inside, and a filled
// part in its own colour rising from the bottom, one pixel in from the frame. It looks the
// same in every widget style, and a new value repaints only the rows that changed, at the
// next paint of the window rather than at once. Screen readers see a progress bar with its
// value, minimum and maximum.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace TTMain {

class LevelBar : public QWidget {
    Q_OBJECT
public:
    explicit LevelBar(const QColor& fill, QWidget* parent = nullptr);

    [[nodiscard]] int value() const { return Value_; }
    [[nodiscard]] static constexpr int minimum() { return 0; }
    [[nodiscard]] static constexpr int maximum() { return 255; }
    [[nodiscard]] static constexpr Qt::Orientation orientation() { return Qt::Vertical; }

    // Clamped to 0..255.
    void setValue(int value);

    // The filled part for `value` in a bar of `size`; empty when nothing of it shows.
    [[nodiscard]] static QRect FilledRect(QSize size, int value);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor Fill_;
    int Value_ = 0;
};

}  // namespace TTMain
