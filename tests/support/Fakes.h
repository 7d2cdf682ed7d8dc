// SPDX-License-Identifier: GPL-3.0-or-later
// In-memory doubles of the link's and the windows' seams.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Dialogs.h"
#include "LinkFakes.h"

namespace pace::testing {

// Answers every box at once and records it.
class RecordingDialogs : public Dialogs {
public:
    struct Box {
        QString Kind;  // "message" or "error"
        QString Text;
        QString Caption;
    };
    void Message(const QString& text, const QString& caption) override {
        Boxes.push_back({"message", text, caption});
        if (OnMessage) OnMessage(text);
    }
    void StandardError(const QString& message) override {
        Boxes.push_back({"error", StandardErrorText(message), QString()});
        if (OnError) OnError(message);
    }
    // Runs while a message box is "open", before it is answered.
    std::function<void(const QString&)> OnMessage;
    // Runs while an error box is "open", before it is answered.
    std::function<void(const QString&)> OnError;
    std::vector<Box> Boxes;
};

// Makes `Window` on its seams; the test window takes the timer of its display refresh too.
template <class Window>
[[nodiscard]] std::unique_ptr<Window> MakeWindowOn(SerialPort& port, PortList& ports,
                                                   TickTimer& timer, TickTimer& refresh,
                                                   SteadyClock clock, Dialogs& dialogs) {
    if constexpr (std::is_constructible_v<Window, SerialPort&, PortList&, TickTimer&, TickTimer&,
                                          SteadyClock, Dialogs&>)
        return std::make_unique<Window>(port, ports, timer, refresh, std::move(clock), dialogs);
    else
        return std::make_unique<Window>(port, ports, timer, std::move(clock), dialogs);
}

// The doubles of every seam a window takes, and the window made on them. The serial port is the
// one seam that a test may make real: `SerialPortType` is a double in memory by default, or a
// port on the system's serial stack (pseudo-terminals at the other end) with the probe tick and
// the clock still stepped by hand. The seams are declared first: the window, which uses them
// until it is gone, goes first.
template <class Window, class SerialPortType = FakeSerialPort>
struct WindowOnSeams {
    // Makes the window (again), which starts looking for the transceiver at once.
    Window& Make() {
        Form.reset();
        Form = MakeWindowOn<Window>(Port, Ports, Timer, Refresh, Clock.AsFunction(), Dialogs);
        return *Form;
    }
    // One period of the probe and monitor tick.
    void Tick() {
        Clock.Advance(std::chrono::milliseconds(200));
        Timer.Tick();
    }
    [[nodiscard]] decltype(auto) Link() const { return Form->Link(); }
    // The texts of the boxes shown so far.
    [[nodiscard]] std::vector<QString> BoxTexts() const {
        std::vector<QString> texts;
        for (const auto& box : Dialogs.Boxes) texts.push_back(box.Text);
        return texts;
    }
    // The boxes shown so far, each as its kind and its text: "message: ..." or "error: ...".
    [[nodiscard]] std::vector<QString> BoxKindsAndTexts() const {
        std::vector<QString> texts;
        for (const auto& box : Dialogs.Boxes) texts.push_back(box.Kind + ": " + box.Text);
        return texts;
    }

    SerialPortType Port;
    FakePortList Ports;
    FakeTickTimer Timer;
    // The test window's display refresh, stepped by hand.
    FakeTickTimer Refresh;
    FakeClock Clock;
    RecordingDialogs Dialogs;
    std::unique_ptr<Window> Form;
};

}  // namespace pace::testing
