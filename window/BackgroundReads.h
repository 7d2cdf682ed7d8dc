// SPDX-License-Identifier: GPL-3.0-or-later
// Reading off the user-interface thread: a read that can take seconds (a long recording, the
// serial ports looked at one by one) runs on a thread of its own, and what it gave, or why it
// failed, comes back to the thread that asked for it.
#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "PhraseText.h"

class QThread;

namespace pace {

// What a read gave: its value, or why it failed (the message of the error it threw, in the
// user's language).
template <class T>
struct ReadOutcome {
    std::optional<T> Value;
    std::string Why;
};

// The owner of the threads of its reads. Each read runs on a thread of its own; its outcome
// is handed to its `done` on the thread that made this object, from that thread's event loop,
// after the read's thread has ended. The destructor waits for the reads still running, and no
// `done` runs after it.
class BackgroundReads {
public:
    BackgroundReads();
    ~BackgroundReads();
    BackgroundReads(const BackgroundReads&) = delete;
    BackgroundReads& operator=(const BackgroundReads&) = delete;

    // Runs `read` (returning a value, or throwing a std::exception) off this thread, then
    // `done` with its ReadOutcome here. `read` must not touch what this thread uses; `done`
    // must not throw.
    template <class Read, class Done>
    void Start(Read read, Done done) {
        using Value = std::invoke_result_t<Read&>;
        auto outcome = std::make_shared<ReadOutcome<Value>>();
        Run(
            [read = std::move(read), outcome]() mutable {
                try {
                    outcome->Value.emplace(read());
                } catch (const std::exception& e) {
                    outcome->Why = TranslatedWhat(e).toStdString();
                }
            },
            [done = std::move(done), outcome]() mutable { done(std::move(*outcome)); });
    }

    // Whether a read is running, or its outcome is not yet handed over.
    [[nodiscard]] bool Running() const { return !Threads_.empty(); }

private:
    void Run(std::function<void()> work, std::function<void()> done);

    // `done` runs in this object's thread; what is queued for it goes with it.
    QObject Receiver_;
    std::vector<std::unique_ptr<QThread>> Threads_;
};

}  // namespace pace
