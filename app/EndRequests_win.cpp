// SPDX-License-Identifier: GPL-3.0-or-later
// The end requests of Windows, the events of the program's console: the handler, which runs
// on a thread of the system's, sets an event that the event loop watches. The end of the
// session for a program without a console (WM_ENDSESSION) reaches Qt itself, which says so
// with aboutToQuit.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include "EndRequests.h"

#include <windows.h>

#include <QCoreApplication>
#include <QWinEventNotifier>
#include <atomic>
#include <stdexcept>

namespace pace {

namespace {

// The events the handler sets and waits for, none while no EndRequests is made. A console
// handler is handed nothing but the event's kind: these are the one thing it can reach, set
// and cleared by the one EndRequests.
std::atomic<HANDLE> RequestEvent{nullptr};
std::atomic<HANDLE> EndedEvent{nullptr};

// How long the handler holds the system back after a closed console, a logoff or a shutdown,
// which end the program as soon as it returns: a little less than the five seconds the
// system grants.
constexpr DWORD EndingWaitMs = 4500;

BOOL WINAPI OnConsoleEvent(DWORD kind) {
    switch (kind) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            break;
        default:
            return FALSE;
    }
    const HANDLE request = RequestEvent.load();
    if (request == nullptr) return FALSE;
    SetEvent(request);
    if (kind == CTRL_CLOSE_EVENT || kind == CTRL_LOGOFF_EVENT || kind == CTRL_SHUTDOWN_EVENT) {
        const HANDLE ended = EndedEvent.load();
        if (ended != nullptr) WaitForSingleObject(ended, EndingWaitMs);
    }
    return TRUE;
}

}  // namespace

struct EndRequests::Impl {
    HANDLE Request = nullptr;
    HANDLE Ended = nullptr;
    std::unique_ptr<QWinEventNotifier> Notifier;
    bool Installed = false;

    ~Impl() {
        Notifier.reset();
        // The program has ended its work: a handler that waits may let the system end it.
        if (Ended != nullptr) SetEvent(Ended);
        if (Installed) SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
        HANDLE ours = Request;
        RequestEvent.compare_exchange_strong(ours, nullptr);
        // A handler that still runs may hold the handles: they go with the process.
    }
};

EndRequests::EndRequests() : Impl_(std::make_unique<Impl>()) {
    if (RequestEvent.load() != nullptr)
        throw std::logic_error("the end requests are heard by another object already");
    Impl_->Request = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    Impl_->Ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (Impl_->Request == nullptr || Impl_->Ended == nullptr)
        throw std::runtime_error("cannot hear the console's requests to end");
    Impl_->Notifier = std::make_unique<QWinEventNotifier>(Impl_->Request);
    QObject::connect(Impl_->Notifier.get(), &QWinEventNotifier::activated, Impl_->Notifier.get(),
                     [] { QCoreApplication::exit(0); });
    RequestEvent.store(Impl_->Request);
    EndedEvent.store(Impl_->Ended);
    Impl_->Installed = SetConsoleCtrlHandler(OnConsoleEvent, TRUE) != FALSE;
}

EndRequests::~EndRequests() = default;

}  // namespace pace
