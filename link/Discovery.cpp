// SPDX-License-Identifier: GPL-3.0-or-later
#include "Discovery.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace pace {

namespace {

// Why a probe failed: the port's own fault, or Other for an error that is not the port's.
PortRefusal RefusalOf(const std::exception& e) {
    const auto* portError = dynamic_cast<const PortError*>(&e);
    return {portError != nullptr ? portError->Fault() : PortFault::Other, PhraseOf(e)};
}

}  // namespace

Discovery::Discovery(SerialPort& port, PortList& portList, TickTimer& timer, SteadyClock clock,
                     DiscoverySettings settings, DiscoveryHooks hooks)
    : Port_(port),
      PortList_(portList),
      Timer_(timer),
      Clock_(std::move(clock)),
      Settings_(settings),
      Hooks_(std::move(hooks)),
      Listening_(Port_.Listen(
          {[this] { BytesArrived(); }, [this] { PortLost(); },
           [this](const std::optional<PortError>& failure) { OpenedLate(failure); }})) {}

Discovery::~Discovery() = default;

void Discovery::Scan() {
    std::vector<PortEntry> entries = PortList_.Read();
    std::vector<std::string> notes = PortList_.Notes(entries);
    const std::map<std::string, PortLeftAlone> leftAloneBefore = std::move(LeftAlone_);
    PortValueNames_.clear();
    PortNames_.clear();
    ListedNames_.clear();
    LeftAlone_.clear();
    for (auto& entry : entries) {
        ListedNames_.push_back(entry.PortName);
        // Opening a Bluetooth link calls the remote device, and a probe would write to it, to
        // the console's screen or to another program's device.
        if (entry.LeftAlone) {
            LeftAlone_.emplace(std::move(entry.PortName), std::move(*entry.LeftAlone));
            continue;
        }
        PortValueNames_.push_back(std::move(entry.ValueName));
        PortNames_.push_back(std::move(entry.PortName));
    }
    // What was found out about a port that is no longer listed no longer matters.
    const auto unlisted = std::erase_if(Refused_, [this](const auto& entry) {
        return std::find(PortNames_.begin(), PortNames_.end(), entry.first) == PortNames_.end();
    });
    PortIndex_ = -1;
    LinkFound_ = false;
    Linked_ = false;
    if (Settings_.TimerStart == ScanTimerStart::RestartPeriod)
        Timer_.Restart();
    else
        Timer_.SwitchOn();
    Decoder_.ClearEscape();
    const bool changed = unlisted > 0 || LeftAlone_ != leftAloneBefore || notes != Notes_;
    Notes_ = std::move(notes);
    if (changed) ShowPassedOver();
}

void Discovery::Timer1Find() {
    if (LinkFound_) {
        // Outside any guard: a write error reaches the window, and since LinkFound stays set
        // the next tick tries again.
        Port_.Write(LinkUpCommand(Settings_.LinkUpLastByte));
        // The port may have vanished during the write; its loss has sent the window back to
        // searching then.
        if (!LinkFound_) return;
        Timer_.SwitchOff();
        Linked_ = true;
        if (Hooks_.LinkUp) Hooks_.LinkUp();
        return;
    }

    if (PortList_.MayHaveChanged()) TakeListChanges();
    ++PortIndex_;
    if (PortIndex_ >= static_cast<int>(PortNames_.size())) {
        // Every port was tried: read the list again. The port tried last stays open meanwhile
        // and can still answer.
        if (Hooks_.Rescan)
            Hooks_.Rescan();
        else
            Scan();
        return;
    }

    const std::string name = PortNames_[static_cast<std::size_t>(PortIndex_)];
    if (Hooks_.ShowPortName) Hooks_.ShowPortName(name);
    Decoder_.ClearFrame();
    try {
        ClosePort();
        const std::string device = DeviceNameFor(name);
        if (TooSoonToReopen(device)) {
            // The device was closed only just now: give it its rest and try the same entry
            // on a later tick.
            --PortIndex_;
            return;
        }
        // The thread never waits for the system to open a device.
        Port_.StartOpen(device);
        if (!Port_.IsOpen()) {
            // An open that ends before the next tick is probed then, in what is left of this
            // one (OpenedLate); otherwise the next tick gives it up, and the port is passed
            // over for this round like one that does not answer.
            LateOpen_ = LateOpen{name, device};
            return;
        }
        SayHello(device);
        // However long this tick took, the port gets a whole period to answer.
        Timer_.Restart();
    } catch (const PortOpenPending& e) {
        // The system is still busy with an earlier open or close of the device: passed over
        // for this round, like a port that does not answer.
        if (e.ReportsLater()) LateOpen_ = LateOpen{name, DeviceNameFor(name)};
        return;
    } catch (const PortError& e) {
        // A port that cannot be opened or written is passed over; why is kept for the user.
        RecordProbe(name, RefusalOf(e));
        return;
    } catch (const std::exception& e) {
        // Not an error of the port: the window hears of it, but only once for each port,
        // not again at every round of the search.
        RecordProbe(name, RefusalOf(e));
        if (Faulted_.insert(name).second) throw;
        return;
    }
    RecordProbe(name, std::nullopt);
}

void Discovery::TakeListChanges() {
    std::vector<PortEntry> entries = PortList_.Read();
    std::vector<std::string> notes = PortList_.Notes(entries);
    const auto listed = [&entries](const std::string& name) {
        return std::any_of(entries.begin(), entries.end(),
                           [&name](const PortEntry& e) { return e.PortName == name; });
    };
    bool changed = notes != Notes_;
    // Gone: out of the round, the ports after it keeping their order. A port before the one
    // to probe next moves the index back with it, so that the next probe is still the next
    // port.
    for (std::size_t i = PortNames_.size(); i-- > 0;) {
        if (listed(PortNames_[i])) continue;
        PortNames_.erase(PortNames_.begin() + static_cast<std::ptrdiff_t>(i));
        PortValueNames_.erase(PortValueNames_.begin() + static_cast<std::ptrdiff_t>(i));
        if (static_cast<int>(i) <= PortIndex_) --PortIndex_;
    }
    changed |= std::erase_if(LeftAlone_, [&](const auto& e) { return !listed(e.first); }) > 0;
    changed |= std::erase_if(Refused_, [&](const auto& e) { return !listed(e.first); }) > 0;
    // New: probed next, in the list's order; one the search leaves alone stays left alone.
    const auto place = std::min<std::ptrdiff_t>(PortIndex_ + 1, std::ssize(PortNames_));
    auto next = PortNames_.begin() + place;
    auto nextValue = PortValueNames_.begin() + place;
    std::vector<std::string> names;
    for (auto& entry : entries) {
        names.push_back(entry.PortName);
        if (std::find(ListedNames_.begin(), ListedNames_.end(), entry.PortName) !=
            ListedNames_.end())
            continue;
        ListedNames_.push_back(entry.PortName);
        if (entry.LeftAlone) {
            LeftAlone_.emplace(std::move(entry.PortName), std::move(*entry.LeftAlone));
            changed = true;
            continue;
        }
        next = PortNames_.insert(next, std::move(entry.PortName)) + 1;
        nextValue = PortValueNames_.insert(nextValue, std::move(entry.ValueName)) + 1;
    }
    ListedNames_ = std::move(names);
    Notes_ = std::move(notes);
    if (changed) ShowPassedOver();
}

void Discovery::SayHello(const std::string& device) {
    OpenDevice_ = device;
    Port_.DiscardQueues();
    // Without waiting for the device: one that never takes a byte must not hold up the
    // window. An answer can come only after the byte went out, in a later event.
    Port_.Send(ByteString(1, static_cast<char>(HelloByte)));
}

void Discovery::OpenedLate(const std::optional<PortError>& failure) {
    // From the event loop: nothing may be thrown from here.
    if (!LateOpen_) return;
    const LateOpen late = std::move(*LateOpen_);
    LateOpen_.reset();
    if (failure) {
        RecordProbe(late.Name, RefusalOf(*failure));
        return;
    }
    try {
        SayHello(late.Device);
    } catch (const std::exception& e) {
        ClosePort();
        RecordProbe(late.Name, RefusalOf(e));
        return;
    }
    // The period goes on: the port has what is left of its tick to answer.
    RecordProbe(late.Name, std::nullopt);
}

void Discovery::Close() {
    ClosePort();
    Timer_.SwitchOff();
    Linked_ = false;
}

void Discovery::ResetDecoder() {
    Decoder_.ClearEscape();
    Decoder_.ClearFrame();
}

bool Discovery::Linked() const { return Linked_; }

std::vector<PassedOverPort> Discovery::PassedOver() const {
    std::vector<PassedOverPort> ports;
    for (const auto& name : ListedNames_) {
        // A name listed twice is one port.
        if (std::any_of(ports.begin(), ports.end(),
                        [&](const PassedOverPort& p) { return p.PortName == name; }))
            continue;
        if (const auto alone = LeftAlone_.find(name); alone != LeftAlone_.end()) {
            PassedOverPort port{name, PortRefusal{}, {}};
            port.LeftAlone = alone->second;
            ports.push_back(std::move(port));
            continue;
        }
        const auto it = Refused_.find(name);
        if (it == Refused_.end()) continue;
        ports.push_back({name, it->second});
    }
    return ports;
}

void Discovery::RecordProbe(const std::string& name, std::optional<PortRefusal> refusal) {
    const auto it = Refused_.find(name);
    if (!refusal) {
        if (it == Refused_.end()) return;
        Refused_.erase(it);
    } else if (it == Refused_.end()) {
        Refused_.emplace(name, std::move(*refusal));
    } else if (it->second == *refusal) {
        return;
    } else {
        it->second = std::move(*refusal);
    }
    ShowPassedOver();
}

void Discovery::ShowPassedOver() {
    if (Hooks_.ShowPassedOver) Hooks_.ShowPassedOver(PassedOver());
}

void Discovery::ClosePort() {
    // An open left to the background is given up with the port.
    const bool late = LateOpen_.has_value();
    LateOpen_.reset();
    if (!Port_.IsOpen()) {
        if (late) Port_.Close();
        return;
    }
    Port_.Close();
    RecordClosed();
}

void Discovery::BytesArrived() {
    if (!Port_.IsOpen()) return;
    // The bytes waiting now, in one call; each leaves the port's queue once the frame it ends
    // is complete (or at the end, the start of a frame still open), so that whatever is not
    // decoded stays queued.
    const ByteString waiting = Port_.Peek();
    std::size_t decoded = 0;
    std::size_t taken = 0;
    while (decoded < waiting.size()) {
        auto frame = Decoder_.TakeByte(static_cast<std::uint8_t>(waiting[decoded++]));
        if (!frame) continue;
        (void)Port_.Read(decoded - taken);
        taken = decoded;
        if (*frame == HelloReply) {
            LinkFound_ = true;
            if (Settings_.Rule == ReceiveRule::ReturnAfterHello) {
                // The rest of this event stays queued for the next one.
                Decoder_.ClearFrame();
                break;
            }
        } else if (Hooks_.Frame) {
            Hooks_.Frame(*frame);
            // The hook may have closed the port, emptied its queue, or read from it in a
            // receive event of its own: the rest is then no longer what the port holds next.
            if (!Port_.IsOpen() || Port_.BytesWaiting() < waiting.size() - taken) break;
        }
    }
    if (taken < decoded) (void)Port_.Read(decoded - taken);
    if (Hooks_.ReceiveEnded) Hooks_.ReceiveEnded();
}

void Discovery::PortLost() {
    // The port is closed already.
    RecordClosed();
    Decoder_.ClearFrame();
    const bool wasLinked = Linked_ || LinkFound_;
    if (!wasLinked) return;  // while probing, the next tick simply goes on
    Linked_ = false;
    LinkFound_ = false;
    if (Hooks_.Lost)
        Hooks_.Lost();
    else
        Scan();
}

void Discovery::RecordClosed() {
    const auto now = Clock_();
    std::erase_if(ClosedAt_, [&](const auto& entry) { return now - entry.second >= ReopenGap; });
    ClosedAt_[OpenDevice_] = now;
}

bool Discovery::TooSoonToReopen(const std::string& device) const {
    const auto it = ClosedAt_.find(device);
    return it != ClosedAt_.end() && Clock_() - it->second < ReopenGap;
}

}  // namespace pace
