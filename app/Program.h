// SPDX-License-Identifier: GPL-3.0-or-later
// A program's wiring: the real serial port, the system's port list, the tick timer and the
// message boxes, and the window made from them. Used by each program's main and by the
// benchmarks, so that they run the same program.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <memory>
#include <utility>

#include "Dialogs.h"
#include "Identity.h"
#include "PortList.h"
#include "QtSerialPort.h"
#include "QtTickTimer.h"

namespace pace {

template <class Window>
class Program {
public:
    // Gives the application the program's name (the display name stays unset, so that nothing
    // is appended to captions); the application title is the caption of the standard error box.
    explicit Program(const ProgramIdentity& identity,
                     std::unique_ptr<PortList> portList = MakeSystemPortList())
        : Dialogs_(QString::fromUtf8(identity.Title)),
          PortList_(std::move(portList)),
          Window_(Port_, *PortList_, Timer_, std::chrono::steady_clock::now, Dialogs_) {
        // Before the window is shown: the window system takes the window's class from it.
        QCoreApplication::setApplicationName(QString::fromUtf8(identity.ApplicationName));
        Dialogs_.SetOwner(&Window_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] Window& Form() { return Window_; }

    // Shows the window. It takes the keyboard focus at start-up, also where no window manager
    // hands it over.
    void Show() {
        Window_.show();
        Window_.activateWindow();
    }

private:
    QtDialogs Dialogs_;
    QtSerialPort Port_;
    std::unique_ptr<PortList> PortList_;
    QtTickTimer Timer_;
    Window Window_;
};

}  // namespace pace
