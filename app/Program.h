// SPDX-License-Identifier: GPL-3.0-or-later
// A program's wiring: the serial port and the port list (the real ones, or the demo port),
// the tick timers, the boxes and file choosers, and the window made from them. The port and the
// port list pass through the link's trace, which costs nothing while it is off. Used by each
// program's main and by the benchmarks, so that they run the same program.
#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "CommandLine.h"
#include "DemoPort.h"
#include "Dialogs.h"
#include "FirstPaintStart.h"
#include "Identity.h"
#include "LanguageMenu.h"
#include "LinkTrace.h"
#include "PortList.h"
#include "ProgramSeams.h"
#include "QtSerialPort.h"
#include "QtTickTimer.h"
#include "Settings.h"
#include "TracingPort.h"
#include "WindowSeams.h"

namespace pace {

template <class Window>
class Program {
public:
    // Gives the application the program's name (the display name stays unset, so that nothing
    // is appended to captions); the application title is the caption of the standard error box.
    // `traceFile`, when given, gets the link's trace.
    explicit Program(const ProgramIdentity& identity,
                     std::unique_ptr<PortList> portList = SearchedSystemPorts(),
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
          Services_(seams.Switch, Trace_, SearchedSystemPorts),
          Settings_(identity) {
        // A trace that can no longer be written is said once, as a recording's failure is;
        // the program goes on. Heard from before the window is made, whose search writes the
        // first lines; said once the program runs its events: not inside the handler that
        // wrote, where a box would run events in the middle of it. Before it is said, the trace
        // ends as Stop Trace ends it: its file is closed (and gone, when the failure left it
        // empty), and the menu offers Trace to File… again.
        Trace_.OnFailed = [this](const std::string& why) {
            QMetaObject::invokeMethod(
                &Events_,
                [this, text = QString::fromStdString(why)] {
                    if (!Trace_.ToFile()) Window_->StopTraceClick();
                    Dialogs_.StandardError(text);
                },
                Qt::QueuedConnection);
        };
        MakeWindow();
        // The system's port list is read once the window is on the screen, and the search
        // begins then, a tick early; a window never painted reads it at its first tick.
        new AfterFirstPaint(*Window_, [this] {
            if (FirstRead_.HeldBack() && Timer_.OnTick) Timer_.OnTick();
        });
        // Before the window is shown: the window system takes the window's class from it.
        QCoreApplication::setApplicationName(QString::fromUtf8(identity.ApplicationName));
        // What the demo throttle takes goes to the trace too.
        if (seams.Demo != nullptr)
            seams.Demo->AddReport([this](const std::string& line) {
                if (Trace_.On()) Trace_.Step(DemoPortName, line);
            });
        Dialogs_.SetOwner(&*Window_);
        Window_->RememberPlaceIn(Settings_, QStringLiteral("main"));
        Window_->RememberChoicesIn(Settings_);
        Window_->Languages().RememberIn(Settings_);
        // An event loop that ends while the window is open (a signal, the end of the session)
        // closes it as its close button does: the port is closed, a recording and the trace
        // get their last lines. A prompt open then sends nothing, also one that the system
        // closes as the session ends.
        if (auto* application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, &*Window_, [this] {
                Dialogs_.ProgramEnds();
                if (Window_->isVisible()) Window_->close();
            });
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] Window& Form() { return *Window_; }
    // The link's trace, for what the program has to say besides the link.
    [[nodiscard]] LinkTrace& Trace() { return Trace_; }

    // Shows the window. It takes the keyboard focus at start-up, also where no window manager
    // hands it over.
    void Show() {
        Window_->show();
        Window_->activateWindow();
    }

private:
    // The window on the program's seams.
    void MakeWindow() {
        Window_.emplace(WindowSeams{.Port = TracedPort_,
                                    .Ports = FirstRead_,
                                    .Timer = Timer_,
                                    .Clock = std::chrono::steady_clock::now,
                                    .Refresh = Refresh_,
                                    .Dialogs = Dialogs_,
                                    .Services = &Services_});
    }

    QtDialogs Dialogs_;
    // What the program says later, in the order of its events; dropped with the program.
    QObject Events_;
    LinkTrace Trace_;
    std::unique_ptr<SerialPort> Port_;
    TracingPort TracedPort_;
    TracingPortList PortList_;
    // What the window searches: the list above, read first after the window's first paint.
    ListAfterFirstRead FirstRead_{PortList_};
    QtTickTimer Timer_;
    ProgramServices Services_;
    Settings Settings_;
    // Ticks once per screen refresh while a telemetry frame waits to be shown.
    QtTickTimer Refresh_{WindowSeams::RefreshInterval};
    // Made once the trace's failure is heard.
    std::optional<Window> Window_;
};

}  // namespace pace
