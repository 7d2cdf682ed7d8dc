// SPDX-License-Identifier: GPL-3.0-or-later
// What a program leaves until its window is on the screen: the system's port list (a walk of
// the device tree) and what the diagnosis reads about the ports are not needed to paint the
// window, and the search reads them at once after its first paint.
#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PortList.h"

namespace pace {

// Passes every read on to `list` but the first, made as the window is created: that one finds
// no port and asks the system nothing (no notes either). The search reads the list anew when
// it finds no port to try, at its next tick, or earlier when the program asks (HeldBack).
class ListAfterFirstRead : public PortList {
public:
    explicit ListAfterFirstRead(PortList& list) : List_(list) {}

    [[nodiscard]] std::vector<PortEntry> Read() override {
        if (State_ == ReadState::Fresh) {
            State_ = ReadState::HeldBack;
            return {};
        }
        State_ = ReadState::Passed;
        return List_.Read();
    }
    // Nothing to look at before the list was read.
    [[nodiscard]] bool MayHaveChanged() override {
        return State_ == ReadState::Passed && List_.MayHaveChanged();
    }
    [[nodiscard]] std::vector<std::string> Notes(const std::vector<PortEntry>& listed) override {
        if (State_ == ReadState::HeldBack) return {};
        return List_.Notes(listed);
    }
    // Whether the one read so far was held back: the search has not seen the system's list.
    [[nodiscard]] bool HeldBack() const { return State_ == ReadState::HeldBack; }

private:
    enum class ReadState { Fresh, HeldBack, Passed };
    PortList& List_;
    ReadState State_ = ReadState::Fresh;
};

// Runs `then` once, after the first paint of `window` and the flush that ends it, from the
// event loop; never when the window is gone first. Owned by the window.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then)
        : QObject(&window), Then_(std::move(then)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Painted_) {
            Painted_ = true;
            watched->removeEventFilter(this);
            // Queued: the paint pass (the children, the flush to the screen) ends first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const auto then = std::move(Then_);
                    deleteLater();
                    then();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> Then_;
    bool Painted_ = false;
};

}  // namespace pace
