// SPDX-License-Identifier: GPL-3.0-or-later
// What the Transceiver menu asks of the program that made the window: which transceiver the
// search looks for, the port report, and the link's trace to a file.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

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

// Where the windows ask for a file name: behind a seam, so that tests answer it.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The name of a file to write, chosen by the user; empty when the user cancelled.
    [[nodiscard]] virtual QString SaveFileName(const QString& caption, const QString& folder,
                                               const QString& filter) = 0;
    // A folder chosen by the user in a picker titled `caption`, that starts in `current` and
    // names it; empty when the user cancelled.
    [[nodiscard]] virtual QString FolderName(const QString& caption, const QString& current) = 0;
};

// The title of a folder picker that asks for `caption`, with the folder chosen now.
[[nodiscard]] QString FolderPickerTitle(const QString& caption, const QString& current);
// The folder a picker for `current` opens in: `current` itself, or while it does not exist yet
// the nearest folder above it that does.
[[nodiscard]] QString FolderPickerStart(const QString& current);

// The system's file dialog, owned by `owner`.
class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* owner = nullptr) : Owner_(owner) {}
    void SetOwner(QWidget* owner) { Owner_ = owner; }
    [[nodiscard]] QString SaveFileName(const QString& caption, const QString& folder,
                                       const QString& filter) override;
    [[nodiscard]] QString FolderName(const QString& caption, const QString& current) override;

private:
    QWidget* Owner_;
};

}  // namespace pace
