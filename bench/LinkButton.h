// SPDX-License-Identifier: GPL-3.0-or-later
// When a window links up: the moment the button that needs the link becomes enabled.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPushButton>
#include <optional>

#include "BenchSupport.h"
#include "TSetupMain.h"
#include "TTMain.h"

namespace pace::bench {

// Notes when a button becomes enabled.
class EnabledWatch : public QObject {
public:
    explicit EnabledWatch(QPushButton* button) : Button_(button) {
        button->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Button_ && event->type() == QEvent::EnabledChange && Button_->isEnabled() &&
            !EnabledAt)
            EnabledAt = Clock::now();
        return false;
    }
    std::optional<Clock::time_point> EnabledAt;

private:
    QPushButton* Button_;
};

// The button each window enables at its link-up.
inline QPushButton* LinkButton(TTMain::TForm1& form) { return form.Start; }
inline QPushButton* LinkButton(TSetupMain::TForm1& form) { return form.SetId; }

}  // namespace pace::bench
