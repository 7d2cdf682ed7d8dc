// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a window's controls that a table of places cannot make by itself: whether a text
// fits its control or two controls overlap depends on the font, the style and the sizes the
// controls take (labels grow to fit their text). Each check returns one line for each fault it
// finds, so that a test expects an empty list and a failure names the controls. And the reader
// of layout.sh, the copy of the places that the Windows smoke test sources.
#pragma once

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace pace::testing {

// A control's name in a failure: its object name, else its accessible name, else its text,
// else its class.
inline std::string ControlName(const QWidget* control) {
    QString name = control->objectName();
    if (name.isEmpty()) name = control->accessibleName();
    if (name.isEmpty()) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) name = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            name = button->text();
    }
    if (name.isEmpty()) name = QString::fromLatin1(control->metaObject()->className());
    return name.toStdString();
}

inline std::string Describe(const QRect& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " +
           std::to_string(r.width()) + " x " + std::to_string(r.height()) + ")";
}

// The window's own controls: its direct children that are not hidden.
inline std::vector<QWidget*> ControlsOf(const QWidget& window) {
    std::vector<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden()) controls.push_back(child);
    return controls;
}

// Each control that reaches beyond the window's client area.
inline std::vector<std::string> OutsideTheClientArea(const QWidget& window) {
    std::vector<std::string> faults;
    for (const QWidget* control : ControlsOf(window))
        if (!window.rect().contains(control->geometry()))
            faults.push_back(ControlName(control) + " at " + Describe(control->geometry()));
    return faults;
}

// Each two controls that overlap. Only the window's own controls are compared with each other:
// what a control holds (a group box's content, a combo box's edit field) is its child and lies
// on it by design.
inline std::vector<std::string> OverlappingControls(const QWidget& window) {
    std::vector<std::string> faults;
    const std::vector<QWidget*> controls = ControlsOf(window);
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                faults.push_back(
                    ControlName(controls[i]) + " " + Describe(controls[i]->geometry()) + " and " +
                    ControlName(controls[j]) + " " + Describe(controls[j]->geometry()));
    return faults;
}

// The width a line edit shows of its text: inside its frame and its text margins.
inline int TextRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    return box.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
        .marginsRemoved(box.textMargins())
        .width();
}

// Whether a line edit shows every pixel of its text. It lays the text out two pixels in from
// either side of its room, with its cursor, one pixel wide, after the text as setting the text
// leaves it; where text and cursor are wider than that, it scrolls the text left by the
// difference. Nothing is cut off as long as the ink stays inside the room.
inline bool ShowsWholeText(const QLineEdit& box) {
    const QString& text = box.text();
    if (text.isEmpty()) return true;
    const QFontMetrics metrics(box.font());
    const int room = TextRoom(box);
    constexpr int sideMargin = 2;
    constexpr int cursorWidth = 1;
    const int scrolled =
        std::max(0, metrics.horizontalAdvance(text) + cursorWidth - (room - 2 * sideMargin));
    const QRect ink = metrics.tightBoundingRect(text).translated(sideMargin - scrolled, 0);
    return ink.left() >= 0 && ink.right() < room;
}

// Each text that does not fit inside its control in the control's font: a label's text inside
// its frame, a button's caption in the room its style leaves for it, the text of an edit box
// (also that of a combo box) in its edit field as the box shows it.
inline std::vector<std::string> ClippedTexts(const QWidget& window) {
    std::vector<std::string> faults;
    const auto check = [&](const QWidget* control, const QString& text, int room, int height,
                           int roomHeight) {
        const QFontMetrics metrics(control->font());
        const int width = metrics.horizontalAdvance(text);
        if (width > room || height > roomHeight)
            faults.push_back(ControlName(control) + ": \"" + text.toStdString() + "\" needs " +
                             std::to_string(width) + " x " + std::to_string(height) + ", has " +
                             std::to_string(room) + " x " + std::to_string(roomHeight));
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window)) continue;
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        check(label, label->text(), room.width(), QFontMetrics(label->font()).height(),
              room.height());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window)) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        // A doubled ampersand shows as one.
        check(button, QString(button->text()).replace(QLatin1String("&&"), QLatin1String("&")),
              room.width(), metrics.ascent() + metrics.descent(), button->height());
    }
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(&window) || ShowsWholeText(*box)) continue;
        faults.push_back(ControlName(box) + ": \"" + box->text().toStdString() + "\" needs " +
                         std::to_string(QFontMetrics(box->font()).horizontalAdvance(box->text())) +
                         " pixels, has " + std::to_string(TextRoom(*box)));
    }
    return faults;
}

// The places that layout.sh, generated for the Windows smoke test, gives for `window`
// ("pacecfg" or "pacemon"): each name with its numbers, left, top, width and height (width and
// height for the client area). An unreadable line is a place of its own named by that line.
inline std::map<std::string, std::vector<int>> ReadLayoutFile(const QString& path,
                                                              const QString& window) {
    std::map<std::string, std::vector<int>> places;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return places;
    const QRegularExpression entry(QStringLiteral("^(\\w+?)_(\\w+)=\\(([-0-9 ]*)\\)$"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) {
            places["unreadable: " + line.toStdString()] = {};
            continue;
        }
        if (match.captured(1) != window) continue;
        std::vector<int>& numbers = places[match.captured(2).toStdString()];
        for (const QString& number : match.captured(3).split(u' ', Qt::SkipEmptyParts))
            numbers.push_back(number.toInt());
    }
    return places;
}

inline std::vector<int> Numbers(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline std::vector<int> Numbers(const QSize& s) { return {s.width(), s.height()}; }

}  // namespace pace::testing
