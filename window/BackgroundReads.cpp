// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackgroundReads.h"

#include <QThread>
#include <algorithm>

namespace pace {

BackgroundReads::BackgroundReads() = default;

BackgroundReads::~BackgroundReads() {
    // A read still running ends with its reading; its outcome is dropped with the receiver.
    for (const auto& thread : Threads_) thread->wait();
}

void BackgroundReads::Run(std::function<void()> work, std::function<void()> done) {
    auto* const thread = QThread::create(std::move(work));
    Threads_.emplace_back(thread);
    QObject::connect(
        thread, &QThread::finished, &Receiver_, [this, thread, done = std::move(done)]() mutable {
            thread->wait();  // it has finished its work, and ends
            const auto finish = std::move(done);
            const auto found = std::find_if(
                Threads_.begin(), Threads_.end(),
                [thread](const std::unique_ptr<QThread>& t) { return t.get() == thread; });
            if (found != Threads_.end()) Threads_.erase(found);
            finish();
        });
    thread->start();
}

}  // namespace pace
