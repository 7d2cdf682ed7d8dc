// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast of text as it is rendered: measured on the pixels of a picture, with the relative
// luminance and contrast ratio of the web accessibility guidelines. And a dark desktop palette
// that tests put on the application to see the windows as a dark-themed desktop shows them.
#pragma once

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

namespace pace::testing {

// 0 for black, 1 for white.
inline double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// From 1 (the same luminance) to 21 (black on white), whichever colour is the lighter.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text in an area of a picture: the background is the area's most frequent colour, the text
// the pixel that stands out most from it (the core of a stroke, not its smoothed edge).
// Without any text the ratio is 1.
struct TextMeasure {
    QColor Background;
    QColor Text;
    double Ratio = 1;
};

inline std::ostream& operator<<(std::ostream& os, const TextMeasure& m) {
    return os << m.Text.name().toStdString() << " on " << m.Background.name().toStdString() << ", "
              << m.Ratio << ":1";
}

inline TextMeasure MeasureText(const QImage& picture, const QRect& area) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area & image.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    TextMeasure m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            m.Background = QColor(it.key());
        }
    }
    m.Text = m.Background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ContrastRatio(QColor(it.key()), m.Background);
        if (ratio > m.Ratio) {
            m.Ratio = ratio;
            m.Text = QColor(it.key());
        }
    }
    return m;
}

// Where a control draws its text, in the coordinates of its window: inside its frame, and for a
// combo box left of its arrow.
inline QRect TextArea(const QWidget* control) {
    QRect local = control->rect().adjusted(3, 3, -3, -3);  // edit boxes and buttons
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        local = label->contentsRect();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        local =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .adjusted(1, 1, -1, -1);
    }
    return {control->mapTo(control->window(), local.topLeft()), local.size()};
}

// How many pixels of two pictures differ; -1 when their sizes do.
inline int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            n += x.pixel(column, row) != y.pixel(column, row);
    return n;
}

// A dark desktop palette: light text on dark surfaces, a blue accent.
inline QPalette DarkDesktopPalette() {
    QPalette p;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(42, 46, 50)},
        {QPalette::WindowText, QColor(252, 252, 252)},
        {QPalette::Base, QColor(27, 30, 32)},
        {QPalette::AlternateBase, QColor(35, 38, 41)},
        {QPalette::Text, QColor(252, 252, 252)},
        {QPalette::Button, QColor(49, 54, 59)},
        {QPalette::ButtonText, QColor(252, 252, 252)},
        {QPalette::BrightText, QColor(255, 255, 255)},
        {QPalette::Light, QColor(64, 70, 76)},
        {QPalette::Midlight, QColor(54, 59, 64)},
        {QPalette::Mid, QColor(31, 34, 38)},
        {QPalette::Dark, QColor(20, 22, 24)},
        {QPalette::Shadow, QColor(11, 12, 13)},
        {QPalette::Highlight, QColor(61, 174, 233)},
        {QPalette::HighlightedText, QColor(252, 252, 252)},
        {QPalette::Link, QColor(29, 153, 243)},
        {QPalette::LinkVisited, QColor(155, 89, 182)},
        {QPalette::ToolTipBase, QColor(49, 54, 59)},
        {QPalette::ToolTipText, QColor(252, 252, 252)},
        {QPalette::PlaceholderText, QColor(161, 169, 177)},
    };
    for (const auto& [role, colour] : roles) p.setColor(role, colour);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(110, 113, 117));
    return p;
}

// Puts a palette on the application for as long as it lives, then the one before.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) : Before_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ApplicationPalette() { QApplication::setPalette(Before_); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette Before_;
};

}  // namespace pace::testing
