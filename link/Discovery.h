// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the transceiver among the serial ports, linking up with it, and noticing when it
// is gone. Shared by both windows; the window's own steps are hooks.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Commands.h"
#include "FrameCodec.h"
#include "PortList.h"
#include "SerialPort.h"
#include "SteadyClock.h"
#include "TickTimer.h"

namespace pace {

// Why one port could not be opened: the fault and the system's text.
struct PortRefusal {
    PortFault Fault = PortFault::Other;
    // The error's message: the system's text, or a phrase of this program's own.
    Phrase Text{std::string()};
    friend bool operator==(const PortRefusal& a, const PortRefusal& b) {
        return a.Fault == b.Fault && a.Text.English() == b.Text.English();
    }
};

// A port the search passed over, and why: its open was refused, or the search leaves it alone
// (a Bluetooth link, the system console, a port another program has open) and never opens it.
struct PassedOverPort {
    std::string PortName;
    PortRefusal Refusal;                       // for a refused port
    std::optional<PortLeftAlone> LeftAlone{};  // for a port left alone
    friend bool operator==(const PassedOverPort&, const PassedOverPort&) = default;
};

// How the scan switches the timer on.
enum class ScanTimerStart {
    KeepPeriod,     // setup window: on; if it already runs, its period goes on unchanged
    RestartPeriod,  // test window: the next tick a whole period after the scan
};

// How the receive handler treats the bytes after a hello reply.
enum class ReceiveRule {
    DecodeWholeEvent,  // setup window: decode every waiting byte
    ReturnAfterHello,  // test window: return at once, the rest stays queued
};

struct DiscoverySettings {
    std::uint8_t LinkUpLastByte = SetupLinkUpLastByte;
    ScanTimerStart TimerStart = ScanTimerStart::KeepPeriod;
    ReceiveRule Rule = ReceiveRule::DecodeWholeEvent;
};

struct DiscoveryHooks {
    // The window's whole creation handler (FormCreate), run again as the re-scan.
    std::function<void()> Rescan{};
    // Shows the name of the port being tried (CName).
    std::function<void(const std::string&)> ShowPortName{};
    // Link-up: enable the controls that need the link.
    std::function<void()> LinkUp{};
    // The linked transceiver vanished. Its port is closed already; the window goes back to
    // searching. No message is shown for the loss.
    std::function<void()> Lost{};
    // A complete reply frame that is not the hello reply, decoded from the bytes received:
    // the window's receive handler (ComPortRxChar). Frames come in the order received, and
    // discovery goes on with the next byte when it returns.
    std::function<void(const ByteString&)> Frame{};
    // The bytes of one receive event have been decoded (as far as the receive rule goes),
    // after the last of its frames went to Frame.
    std::function<void()> ReceiveEnded{};
    // The ports the search passed over, or the system's notes, changed (PassedOver(),
    // Notes()).
    std::function<void(const std::vector<PassedOverPort>&)> ShowPassedOver{};
};

class Discovery {
public:
    // No device is opened again sooner than this after it was closed.
    static constexpr std::chrono::milliseconds ReopenGap{300};

    Discovery(SerialPort& port, PortList& portList, TickTimer& timer, SteadyClock clock,
              DiscoverySettings settings, DiscoveryHooks hooks);
    ~Discovery();
    Discovery(const Discovery&) = delete;
    Discovery& operator=(const Discovery&) = delete;

    // The scan, the core of FormCreate: read the port list, PortIndex := -1,
    // LinkFound := false, switch the timer on, clear the decoder's escape state. The ports the
    // list marks as left alone stay out of the list the probe walks: the search never opens
    // them.
    void Scan();
    // One probe tick: link up if LinkFound, else probe the next port, or re-scan after the
    // last one. A probe that wrote its hello byte restarts the timer, so the port has a whole
    // period to answer. A device closed less than ReopenGap ago is not opened: the same entry
    // is tried again on a later tick. The open never holds up the tick (StartOpen): a port
    // whose open the system has not finished at once is probed when the open ends before the
    // next tick, in what is left of this one; otherwise it is passed over for the round, like
    // one that does not answer, and its open is given up.
    // Before it probes, the tick takes a cheap look at the list (PortList::MayHaveChanged): a
    // port that appeared since the list was read is probed at once, ahead of the round's
    // remaining ports, and a port that disappeared leaves the round.
    // The port's own errors (PortError) pass the port over and are recorded in PassedOver().
    // Any other error of a port's probe is recorded too, and is thrown the first time that
    // port raises it, so that the window shows it once rather than at every round.
    // Throws PortError when the link-up command cannot be written.
    void Timer1Find();
    // The test window's closing: close the port, then switch the timer off. No longer Linked.
    void Close();
    // Forgets the frame being received and the escape state, as before a fresh start.
    void ResetDecoder();

    [[nodiscard]] bool LinkFound() const { return LinkFound_; }
    // True from the link-up until the port is lost or a new scan starts.
    [[nodiscard]] bool Linked() const;
    [[nodiscard]] int PortIndex() const { return PortIndex_; }
    [[nodiscard]] const std::vector<std::string>& PortValueNames() const { return PortValueNames_; }
    // The port names, in the list's order: the list the probe walks.
    [[nodiscard]] const std::vector<std::string>& PortNames() const { return PortNames_; }
    // The listed ports whose last probe failed, and the listed ports left alone, in the list's
    // order, with why. A port leaves it when it opens at a later try, or when a scan no longer
    // lists it.
    [[nodiscard]] std::vector<PassedOverPort> PassedOver() const;
    // What the system told about its ports at the last scan (PortList::Notes).
    [[nodiscard]] const std::vector<std::string>& Notes() const { return Notes_; }

    [[nodiscard]] const ReplyDecoder& Decoder() const { return Decoder_; }

private:
    void ClosePort();
    // Takes in how the list changed since it was read: the ports it no longer lists leave the
    // round (and the record of passed-over ports), and the ports new to it are put next in the
    // round, in the list's order. A port listed before keeps its place and what is known of it
    // until the next scan.
    void TakeListChanges();
    // Probes the port just opened on `device`: empties its queues and sends the hello byte.
    void SayHello(const std::string& device);
    // The open that the probe left to the background ended.
    void OpenedLate(const std::optional<PortError>& failure);
    // The receive handler, at each receive event: decodes the bytes waiting now by the
    // receive rule, fetched in one call and taken from the port frame by frame. The hello
    // reply sets LinkFound; every other complete frame goes to the Frame hook. Bytes of a port
    // that is not open never reach the decoder; bytes not decoded stay queued in the port.
    void BytesArrived();
    void PortLost();
    void RecordClosed();
    [[nodiscard]] bool TooSoonToReopen(const std::string& device) const;
    // Notes how the probe of `name` ended: opened (no refusal), or passed over and why.
    void RecordProbe(const std::string& name, std::optional<PortRefusal> refusal);
    void ShowPassedOver();

    SerialPort& Port_;
    PortList& PortList_;
    TickTimer& Timer_;
    SteadyClock Clock_;
    DiscoverySettings Settings_;
    DiscoveryHooks Hooks_;

    int PortIndex_ = -1;
    bool LinkFound_ = false;
    bool Linked_ = false;
    std::vector<std::string> PortValueNames_;
    std::vector<std::string> PortNames_;
    // Every port name of the last scan, those left alone too, in the list's order.
    std::vector<std::string> ListedNames_;
    // The ports of the last scan that the search leaves alone, and why.
    std::map<std::string, PortLeftAlone> LeftAlone_;
    std::vector<std::string> Notes_;
    ReplyDecoder Decoder_;
    // Why each listed port was passed over at its last probe, by port name.
    std::map<std::string, PortRefusal> Refused_;
    // The ports whose probe threw an error that is not the port's own; each is thrown once.
    std::set<std::string> Faulted_;
    // When each device was last closed: none is reopened sooner than 300 ms after.
    std::map<std::string, std::chrono::steady_clock::time_point> ClosedAt_;
    // The device name of the port opened last.
    std::string OpenDevice_;
    // The port whose open the probe left to the background, until it ends or is given up.
    struct LateOpen {
        std::string Name;
        std::string Device;
    };
    std::optional<LateOpen> LateOpen_;
    // The port's events, which discovery alone receives; the first member to go.
    PortListening Listening_;
};

}  // namespace pace
