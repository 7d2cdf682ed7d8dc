// SPDX-License-Identifier: GPL-3.0-or-later
// A program's wiring: the serial port and the port list (the real ones, or the demo port),
// the tick timer and the message boxes, and the window made from them. The port and the port
// list pass through the link's trace, which costs nothing while it is off. Used by each
// program's main and by the benchmarks, so that they run the same program.
#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "DemoPort.h"
#include "Dialogs.h"
#include "Identity.h"
#include "LinkTrace.h"
#include "PortList.h"
#include "ProgramSeams.h"
#include "QtSerialPort.h"
#include "QtTickTimer.h"
#include "RunningSystem.h"
#include "Settings.h"
#include "SystemPortList.h"
#include "TracingPort.h"

namespace pace {

template <class Window>
class Program {
public:
    // Gives the application the program's name (the display name stays unset, so that nothing
    // is appended to captions); the application title is the caption of the standard error box.
    // `traceFile`, when given, gets the link's trace.
    explicit Program(const ProgramIdentity& identity,
                     std::unique_ptr<PortList> portList = MakeSystemPortList(SystemNotes),
                     std::unique_ptr<QIODevice> traceFile = nullptr)
        : Program(identity, ProgramSeams{std::make_unique<QtSerialPort>(), std::move(portList)},
                  std::move(traceFile)) {}
    // The window searches `seams.Ports` through `seams.Port`.
    Program(const ProgramIdentity& identity, ProgramSeams seams,
            std::unique_ptr<QIODevice> traceFile = nullptr)
        : Dialogs_(QString::fromUtf8(identity.Title)),
          Trace_(std::move(traceFile)),
          Port_(std::move(seams.Port)),
          TracedPort_(*Port_, Trace_),
          PortList_(std::move(seams.Ports), Trace_),
          Services_(seams.Switch, Trace_, [] { return MakeSystemPortList(SystemNotes); }),
          Settings_(identity),
          Window_(TracedPort_, PortList_, Timer_, std::chrono::steady_clock::now, Dialogs_) {
        // Before the window is shown: the window system takes the window's class from it.
        QCoreApplication::setApplicationName(QString::fromUtf8(identity.ApplicationName));
        // What the demo throttle takes goes to the trace too.
        if (seams.Demo != nullptr)
            seams.Demo->AddReport([this](const std::string& line) {
                if (Trace_.On()) Trace_.Step(DemoPortName, line);
            });
        Dialogs_.SetOwner(&Window_);
        Files_.SetOwner(&Window_);
        Window_.UseServices(Services_, Files_);
        Window_.RememberPlaceIn(Settings_, QStringLiteral("main"));
        // A trace that can no longer be written is said once, as a recording's failure is;
        // the program goes on. Not inside the handler that wrote: its box would run events in
        // the middle of it.
        Trace_.OnFailed = [this](const std::string& why) {
            QMetaObject::invokeMethod(
                &Window_,
                [this, text = QString::fromStdString(why)] { Dialogs_.StandardError(text); },
                Qt::QueuedConnection);
        };
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] Window& Form() { return Window_; }
    // The link's trace, for what the program has to say besides the link.
    [[nodiscard]] LinkTrace& Trace() { return Trace_; }

    // Shows the window. It takes the keyboard focus at start-up, also where no window manager
    // hands it over.
    void Show() {
        Window_.show();
        Window_.activateWindow();
    }

private:
    QtDialogs Dialogs_;
    LinkTrace Trace_;
    std::unique_ptr<SerialPort> Port_;
    TracingPort TracedPort_;
    TracingPortList PortList_;
    QtTickTimer Timer_;
    ProgramServices Services_;
    QtFileChooser Files_;
    Settings Settings_;
    Window Window_;
};

}  // namespace pace
