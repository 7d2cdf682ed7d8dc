// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port as the link sees it. The real one wraps QSerialPort (QtSerialPort.h);
// tests use an in-memory port or the real one on a pseudo-terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "FrameCodec.h"
#include "Phrase.h"

namespace pace {

// Why a port could not be opened or used.
enum class PortFault {
    Permission,  // the user may not open the device
    Busy,        // another program holds it
    Missing,     // there is no such device
    Other,       // anything else: the error's text tells
};

// The fault as every message words it (the port report, the windows' hint, the trace):
// "permission denied", "in use by another program", "no such device"; empty for Other, where
// the error's own text says what failed. The trace keeps these words; a message for the user
// takes PortFaultPhrase, the same words in the user's language.
[[nodiscard]] std::string PortFaultText(PortFault fault);

// PortFaultText as a phrase for the user; none for Other.
[[nodiscard]] std::optional<Phrase> PortFaultPhrase(PortFault fault);

// An error of the serial port, with the system's text as message (verbatim), or a text of
// this program's own as a phrase.
class PortError : public PhraseError {
public:
    explicit PortError(Phrase text, PortFault fault = PortFault::Other)
        : PhraseError(std::move(text)), Fault_(fault) {}
    [[nodiscard]] PortFault Fault() const noexcept { return Fault_; }

private:
    PortFault Fault_;
};

// The system has not finished opening the device in the short time Open waits for it, or an
// earlier open or close of the device is still under way. No port is open and nothing was
// written to the device. The system's work goes on in the background:
// - An open that this call left to the background and that ends before the port is closed or
//   opened again is reported through OnOpened (see PortEvents): from then on the port is open,
//   as after an Open that returned.
// - Close() or another Open() gives it up: a device that opens then is closed again without a
//   byte written.
// Until the device is free, every open of it ends so at once, without a second attempt, and
// with nothing reported later.
class PortOpenPending : public PortError {
public:
    explicit PortOpenPending(Phrase text, bool reportsLater = true)
        : PortError(std::move(text), PortFault::Other), ReportsLater_(reportsLater) {}
    // True when OnOpened follows unless the open is given up first.
    [[nodiscard]] bool ReportsLater() const noexcept { return ReportsLater_; }

private:
    bool ReportsLater_;
};

// What a port reports to the one that listens to it, on the user-interface thread. A listener
// names the events it wants; the others go unheard.
struct PortEvents {
    // Bytes have arrived (BytesWaiting() >= 1).
    std::function<void()> OnRxChar{};
    // The open port vanished (device unplugged, hang-up). Raised once; the port is closed
    // already when this runs.
    std::function<void()> OnLost{};
    // An open that Open left to the background (PortOpenPending), or one that StartOpen began
    // and did not finish at once, has ended: the port is open now when `failure` is empty;
    // otherwise nothing is open and `failure` says why, as Open would have thrown it. Raised
    // once for such an open, from the event loop, unless Close() or another open gave it up
    // before.
    std::function<void(const std::optional<PortError>& failure)> OnOpened{};
};

class SerialPort;

// The right to a port's events, held by their one listener; its end stops them.
class PortListening {
public:
    PortListening() = default;
    ~PortListening() { End(); }
    PortListening(PortListening&& other) noexcept : Port_(other.Port_) { other.Port_ = nullptr; }
    PortListening& operator=(PortListening&& other) noexcept {
        if (this != &other) {
            End();
            Port_ = other.Port_;
            other.Port_ = nullptr;
        }
        return *this;
    }
    PortListening(const PortListening&) = delete;
    PortListening& operator=(const PortListening&) = delete;

private:
    friend class SerialPort;
    explicit PortListening(SerialPort& port) : Port_(&port) {}
    void End();
    SerialPort* Port_ = nullptr;
};

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the device exclusively with the line settings (500000 bit/s, 8N2, no flow control).
    // Throws PortError on any failure, with the fault when it is known, and then leaves no
    // port open. Waits only briefly for the system: an open that takes longer, or one of a
    // device the system is still busy opening or closing, throws PortOpenPending. Gives up an
    // open that an earlier call left to the background.
    virtual void Open(const std::string& deviceName) = 0;
    // Starts opening the device as Open does, for a caller that must never wait for the system
    // (the probe, on the user-interface thread), and returns without waiting for it. Either
    // the port is open when this returns (a port that never waits for a system, such as one in
    // memory), or the open goes on in the background and its end is reported through OnOpened,
    // from the event loop, unless Close() or another open gives it up first. Throws PortError
    // when the open is refused at once, and then reports nothing later: PortOpenPending, with
    // ReportsLater() false, while the system is still busy with an earlier open or close of
    // the device. Gives up an open that an earlier call left to the background.
    // By default the open goes through Open, and what Open leaves to the background is left
    // there.
    virtual void StartOpen(const std::string& deviceName) {
        try {
            Open(deviceName);
        } catch (const PortOpenPending& e) {
            if (!e.ReportsLater()) throw;
        }
    }
    // Closes the port if one is open, and gives up an open left to the background; never
    // throws and never blocks: the system's part of the closing may go on in the background,
    // and the device counts as busy until it is done.
    // Bytes that arrived and were not read are dropped and are never handed out afterwards.
    virtual void Close() = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    // Empties both queues of the open port (nothing while none is open). Throws PortError.
    virtual void DiscardQueues() = 0;
    // Writes all bytes, waiting at most 1000 ms for them to go out. Returns true when every
    // byte was written in time, false on the time-out; what had not gone out by then stays
    // queued and follows when the device reads again, so that no frame reaches it cut in two
    // and no earlier frame is thrown away. Does nothing and returns false while no port is
    // open. Throws PortError when the write fails on a port that is still there. A port that
    // vanishes before or during the write is closed and reported through OnLost from inside
    // the write, which then returns false and throws nothing, as on a closed port; what had
    // not gone out is dropped and never reaches a device opened later.
    // While the write waits, bytes that arrive are announced through OnRxChar from inside the
    // write, as at any other time: the receive handler runs nested in the caller's step,
    // before Write returns, and may read them then. Each byte is handed out once, in order.
    virtual bool Write(const ByteString& bytes) = 0;
    // Hands the bytes to the system at once, as far as the device takes them without waiting,
    // and queues the rest to go out as soon as the device takes it, without waiting for that:
    // the probe's hello byte, so that a device that never takes a byte cannot hold up the
    // user-interface thread, while a device that takes it has it before Send returns, however
    // long the caller's step goes on. Returns false while no port is open, or when the device
    // vanished meanwhile (reported through OnLost from inside the call, as by Write); true
    // otherwise. BytesToWrite() tells then what is still queued. Throws PortError when the
    // port refuses the bytes at once. A port that cannot queue bytes may wait as Write does;
    // every port says which it does, and a port that passes calls on to another one passes
    // this one on too.
    virtual bool Send(const ByteString& bytes) = 0;
    // The bytes that Send queued and the system has not been handed yet; none while no port
    // is open. A port that hands every byte over at once has none.
    [[nodiscard]] virtual std::size_t BytesToWrite() const { return 0; }
    // Read hands out everything waiting when no maximum is given.
    static constexpr std::size_t AllWaiting = static_cast<std::size_t>(-1);
    // The number of received bytes waiting to be read.
    [[nodiscard]] virtual std::size_t BytesWaiting() const = 0;
    // Takes the waiting bytes, at most `max` of them, in the order they came, in one call:
    // everything waiting unless a maximum is given. Empty when none is waiting or no port is
    // open. Each byte is handed out once; what is left waits for the next call.
    [[nodiscard]] virtual ByteString Read(std::size_t max = AllWaiting) = 0;
    // The bytes waiting, in the order they came, left waiting: the next Read hands them out.
    // Empty when none is waiting or no port is open.
    [[nodiscard]] virtual ByteString Peek() const = 0;

    // Hands the port's events to their one listener until the returned PortListening ends.
    // Throws std::logic_error while another one listens: nobody takes them over unnoticed.
    [[nodiscard]] PortListening Listen(PortEvents events) {
        if (Listened_) throw std::logic_error("the serial port has a listener already");
        Events_ = std::move(events);
        Listened_ = true;
        return PortListening(*this);
    }

protected:
    // For the ports themselves: report an event to the listener, if there is one.
    void RaiseRxChar() {
        if (Events_.OnRxChar) Events_.OnRxChar();
    }
    void RaiseLost() {
        if (Events_.OnLost) Events_.OnLost();
    }
    void RaiseOpened(const std::optional<PortError>& failure) {
        if (Events_.OnOpened) Events_.OnOpened(failure);
    }

private:
    friend class PortListening;
    PortEvents Events_;
    bool Listened_ = false;
};

inline void PortListening::End() {
    if (Port_ == nullptr) return;
    Port_->Events_ = {};
    Port_->Listened_ = false;
    Port_ = nullptr;
}

}  // namespace pace
