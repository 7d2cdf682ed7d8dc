// SPDX-License-Identifier: GPL-3.0-or-later
// A window of either program on the seams a program makes (SeamsFor): the serial ports (here
// only one that does not exist) and the demo transceiver, switched by the Transceiver menu;
// the ticks, the clock and the dialogs are the test's, and the Transceiver menu's services the
// program's.
#pragma once

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Fakes.h"
#include "LinkTrace.h"
#include "ProgramSeams.h"

namespace pace::testing {

template <class Window>
struct WindowOnProgramSeams {
    WindowOnProgramSeams()
        : Seams(SeamsFor(Options(), nullptr, Clock.AsFunction())),
          Services(
              Seams.Switch, Trace,
              [] { return std::make_unique<NamedPortList>(std::vector<std::string>{}, nullptr); }),
          Form(std::make_unique<Window>(SeamsOf(*Seams.Port, *Seams.Ports, Timer, Refresh,
                                                Clock.AsFunction(), Dialogs, &Services))) {}
    WindowOnProgramSeams(const WindowOnProgramSeams&) = delete;
    WindowOnProgramSeams& operator=(const WindowOnProgramSeams&) = delete;
    // The window goes before the seams it uses.
    ~WindowOnProgramSeams() { Form.reset(); }

    static CommandLineOptions Options() {
        CommandLineOptions options;
        options.Ports = {"pace-no-such-port"};
        return options;
    }
    // One probe tick, 200 ms later.
    void Tick() {
        Clock.Advance(std::chrono::milliseconds(200));
        Timer.Tick();
        QCoreApplication::processEvents();
    }
    bool LinkUp() {
        for (int i = 0; i < 8 && !Form->Link().Linked(); ++i) Tick();
        return Form->Link().Linked();
    }

    FakeClock Clock;
    ProgramSeams Seams;
    LinkTrace Trace;
    ProgramServices Services;
    FakeTickTimer Timer;
    FakeTickTimer Refresh;
    RecordingDialogs Dialogs;
    std::unique_ptr<Window> Form;
};

}  // namespace pace::testing
