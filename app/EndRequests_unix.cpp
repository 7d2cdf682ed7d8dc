// SPDX-License-Identifier: GPL-3.0-or-later
// The end requests of a Unix system, its signals: the handler writes a byte to a socket pair,
// whose other end the event loop watches.
#include "EndRequests.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

namespace pace {

namespace {

constexpr std::array<int, 3> EndSignals{SIGTERM, SIGINT, SIGHUP};

// The end of the socket pair the handler writes to, -1 while no EndRequests is made. A signal
// handler is handed nothing but the signal: this is the one thing it can reach, set and cleared
// by the one EndRequests.
std::atomic<int> RequestWriteEnd{-1};

extern "C" void OnEndSignal(int) {
    // Only async-signal-safe calls here; errno is the interrupted code's.
    const int saved = errno;
    const int end = RequestWriteEnd.load();
    if (end >= 0) {
        const char byte = 1;
        // A full socket means a request is waiting already.
        [[maybe_unused]] const auto written = ::write(end, &byte, 1);
    }
    errno = saved;
}

}  // namespace

struct EndRequests::Impl {
    std::array<int, 2> Ends{-1, -1};
    std::unique_ptr<QSocketNotifier> Notifier;
    std::array<struct sigaction, EndSignals.size()> Before{};
    std::array<bool, EndSignals.size()> Installed{};

    ~Impl() {
        for (std::size_t i = 0; i < EndSignals.size(); ++i)
            if (Installed[i]) ::sigaction(EndSignals[i], &Before[i], nullptr);
        int ours = Ends[0];
        RequestWriteEnd.compare_exchange_strong(ours, -1);
        Notifier.reset();
        for (const int end : Ends)
            if (end >= 0) ::close(end);
    }
};

EndRequests::EndRequests() : Impl_(std::make_unique<Impl>()) {
    if (RequestWriteEnd.load() >= 0)
        throw std::logic_error("the end requests are heard by another object already");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Impl_->Ends.data()) !=
        0)
        throw std::runtime_error(std::string("cannot hear the signals to end: ") +
                                 std::strerror(errno));
    const int readEnd = Impl_->Ends[1];
    Impl_->Notifier = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
    // Every loop that runs ends, a box's too; the window closes as the main one ends (Program).
    // The request is read only once the main loop has ended: until then it ends each loop that
    // runs, also the main loop that starts after a box shown before it has closed.
    QObject::connect(Impl_->Notifier.get(), &QSocketNotifier::activated, Impl_->Notifier.get(),
                     [] { QCoreApplication::exit(0); });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     Impl_->Notifier.get(), [readEnd] {
                         char bytes[16];
                         while (::read(readEnd, bytes, sizeof bytes) > 0) {
                         }
                     });
    RequestWriteEnd.store(Impl_->Ends[0]);
    for (std::size_t i = 0; i < EndSignals.size(); ++i) {
        struct sigaction before {};
        if (::sigaction(EndSignals[i], nullptr, &before) != 0) continue;
        if (before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        // Calls the signal interrupted go on; a second signal finds the system's own action.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        if (::sigaction(EndSignals[i], &action, &Impl_->Before[i]) == 0) Impl_->Installed[i] = true;
    }
}

EndRequests::~EndRequests() = default;

}  // namespace pace
