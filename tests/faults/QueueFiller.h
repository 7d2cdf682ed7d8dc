// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a pseudo-terminal's queue towards the device that stopped reading, so that the next
// write of a window waits.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QTest>
#include <chrono>
#include <cstddef>
#include <string>

#include "FrameCodec.h"
#include "SimTransceiver.h"

namespace pace::testing {

// Fills the terminal's queue towards the device through a descriptor of its own, opened
// before the window holds the port exclusively.
class QueueFiller {
public:
    explicit QueueFiller(const std::string& device)
        : Fd_(::open(device.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}
    ~QueueFiller() {
        if (Fd_ >= 0) ::close(Fd_);
    }
    QueueFiller(const QueueFiller&) = delete;
    QueueFiller& operator=(const QueueFiller&) = delete;

    [[nodiscard]] bool IsOpen() const { return Fd_ >= 0; }
    // Writes until the terminal takes not one byte more; returns how much it took.
    std::size_t Fill() {
        const ByteString chunk(1024, 'x');
        std::size_t taken = 0;
        for (const std::size_t size : {chunk.size(), std::size_t{1}}) {
            for (;;) {
                const auto n = ::write(Fd_, chunk.data(), size);
                if (n <= 0) break;
                taken += static_cast<std::size_t>(n);
            }
        }
        return taken;
    }
    // Fills again while the terminal moves bytes along its own queues, until it stays full.
    std::size_t FillUntilFull() {
        std::size_t taken = Fill();
        int fullRounds = 0;
        (void)QTest::qWaitFor(
            [&] {
                const auto more = Fill();
                taken += more;
                fullRounds = more == 0 ? fullRounds + 1 : 0;
                return fullRounds >= 10;
            },
            5000);
        return taken;
    }

private:
    int Fd_;
};

}  // namespace pace::testing
