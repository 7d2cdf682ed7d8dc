// SPDX-License-Identifier: GPL-3.0-or-later
// What the Transceiver menu asks of the program that made the window: which transceiver the
// search looks for, the port report, and the link's trace to a file.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace pace {

class TransceiverServices {
public:
    virtual ~TransceiverServices() = default;

    // Whether the search looks for the demo transceiver rather than on the serial ports.
    [[nodiscard]] virtual bool DemoInUse() const = 0;
    // Points the port and the port list at the demo transceiver, or back at the serial ports.
    // The window has closed the port before, and searches anew after.
    virtual void UseDemo(bool demo) = 0;

    // The lines of the port report, as --list-ports prints them. Runs off the user-interface
    // thread and may take seconds: it touches nothing the window uses.
    [[nodiscard]] virtual std::vector<std::string> PortReport() const = 0;

    // Sends the link's trace to `fileName` from now on (created; an existing file is
    // replaced). Throws std::runtime_error naming the file and the system's reason.
    virtual void StartTrace(const QString& fileName) = 0;
    // Ends the trace to the file, with its last line.
    virtual void StopTrace() = 0;
    // Whether a trace goes to a file now.
    [[nodiscard]] virtual bool Tracing() const = 0;
};

}  // namespace pace
