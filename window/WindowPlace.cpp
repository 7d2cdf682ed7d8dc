// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace pace {

namespace {

// The frame's allowance around a window's client area before the system gives it its frame:
// the title bar above, a thin border on the other sides.
[[nodiscard]] QMargins FrameAllowance(const QWidget& window) {
    // Before the native window exists there is no frame to read, so the real margins are taken
    // only afterwards, and only if they differ from the client area.
    if (window.isVisible() || window.testAttribute(Qt::WA_WState_Created)) {
        const QRect frame = window.frameGeometry();
        const QRect client = window.geometry();
        if (frame != client)
            return {client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom()};
    }
    const int border = 4;
    // For a 20-pixel title bar this gives left 4, top 24, right 4, bottom 4.
    return {border, CascadeStep(window) + border, border, border};
}

}  // namespace

QRect KeptInside(const QRect& frame, const QRect& available) {
    QRect kept = frame;
    // Right and bottom move before left and top, so the last moves win: a 1200-wide frame at x 100
    // in an area from 0 to 999 goes to left -200, then back to left 0.
    if (kept.right() > available.right()) kept.moveRight(available.right());
    if (kept.bottom() > available.bottom()) kept.moveBottom(available.bottom());
    if (kept.left() < available.left()) kept.moveLeft(available.left());
    if (kept.top() < available.top()) kept.moveTop(available.top());
    return kept;
}

QRect PlacedOver(const QRect& over, QSize size, const QRect& available) {
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(over.center());
    return KeptInside(frame, available);
}

QRect Cascaded(const QRect& first, int steps, int step, const QRect& available) {
    QRect frame = first;
    for (int i = 0; i < steps; ++i) {
        frame.translate(step, step);
        // After a wrap the remaining steps go on from the top left corner; KeptInside then catches
        // a first frame too large for the area.
        if (frame.right() > available.right() || frame.bottom() > available.bottom())
            frame.moveTopLeft(available.topLeft());
    }
    return KeptInside(frame, available);
}

int CascadeStep(const QWidget& window) {
    // The floor of 16 keeps a visible step for styles that report a small or zero title bar.
    return std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 16);
}

void PlaceOver(QWidget& window, const QWidget* parent) {
    const QWidget* over = parent != nullptr ? parent->window() : nullptr;
    QScreen* screen = over != nullptr ? over->screen() : window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QMargins allowance = FrameAllowance(window);
    // A resizable window no larger than the area, frame included.
    const QSize room = available.size().shrunkBy(allowance);
    // A fixed size (minimum equal to maximum) is never changed, and the minimum may still leave
    // the window larger than the room.
    if (window.minimumSize() != window.maximumSize() &&
        (window.width() > room.width() || window.height() > room.height()))
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    // A 760 by 640 client with margins 4, 24, 4, 4 needs a 768 by 668 frame.
    const QSize frameSize = window.size().grownBy(allowance);
    const QRect target =
        PlacedOver(over != nullptr ? over->frameGeometry() : available, frameSize, available);
    // A window's position is its frame's.
    window.move(target.topLeft());
}

}  // namespace pace
