// SPDX-License-Identifier: GPL-3.0-or-later
// A program's wiring: the serial port and the port list (the real ones, or the demo port),
// the tick timer and the message boxes, and the window made from them. Used by each program's main
// and by the benchmarks, so that they run the same program.
#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <utility>

#include "Dialogs.h"
#include "PortList.h"
#include "ProgramSeams.h"
#include "QtSerialPort.h"
#include "QtTickTimer.h"

namespace pace {

template <class Window>
class Program {
public:
    // `errorBoxTitle` is the caption of the standard error box.
    explicit Program(const QString& errorBoxTitle,
                     std::unique_ptr<PortList> portList = MakeSystemPortList())
        : Program(errorBoxTitle,
                  ProgramSeams{std::make_unique<QtSerialPort>(), std::move(portList)}) {}
    // The window searches `seams.Ports` through `seams.Port`.
    Program(const QString& errorBoxTitle, ProgramSeams seams)
        : Dialogs_(errorBoxTitle),
          Port_(std::move(seams.Port)),
          PortList_(std::move(seams.Ports)),
          Window_(*Port_, *PortList_, Timer_, std::chrono::steady_clock::now, Dialogs_) {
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
    std::unique_ptr<SerialPort> Port_;
    std::unique_ptr<PortList> PortList_;
    QtTickTimer Timer_;
    Window Window_;
};

}  // namespace pace
