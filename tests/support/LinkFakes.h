// SPDX-License-Identifier: GPL-3.0-or-later
// In-memory doubles of the link's seams: serial port, port list, tick timer, clock. No Qt.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Discovery.h"
#include "FrameCodec.h"
#include "PortList.h"
#include "SerialPort.h"
#include "TickTimer.h"

namespace pace::testing {

// A serial port in memory: tests feed received bytes, read what was written, make opens
// fail or stay pending and lose the port.
class FakeSerialPort : public SerialPort {
public:
    struct Write {
        std::string Device;
        ByteString Bytes;
    };

    void Open(const std::string& deviceName) override {
        Log.push_back("open " + deviceName);
        if (IsOpen_) throw PortError("port already open");
        GiveUpLateOpen();
        if (PendingDevices.count(deviceName)) {
            LateDevice = deviceName;
            throw PortOpenPending("still opening " + deviceName);
        }
        if (FailingDevices.count(deviceName)) throw PortError("cannot open " + deviceName);
        if (const auto it = RefusingDevices.find(deviceName); it != RefusingDevices.end())
            throw PortError("cannot open " + deviceName, it->second);
        if (ThrowingDevices.count(deviceName)) throw std::logic_error("broken " + deviceName);
        IsOpen_ = true;
        Device = deviceName;
        Waiting.clear();
    }
    void Close() override {
        GiveUpLateOpen();
        if (!IsOpen_) return;
        Log.push_back("close " + Device);
        IsOpen_ = false;
        Waiting.clear();
    }
    [[nodiscard]] bool IsOpen() const override { return IsOpen_; }
    void DiscardQueues() override {
        if (!IsOpen_) return;
        Log.push_back("discard " + Device);
        if (FailDiscard) throw PortError("discard failed");
        Waiting.clear();
    }
    bool Write(const ByteString& bytes) override {
        if (!IsOpen_) return false;
        if (FailWrite) throw PortError("write failed");
        Writes.push_back({Device, bytes});
        return !WriteTimesOut;
    }
    // In memory nothing waits: a send is recorded as a write (through Write, so that a port
    // that overrides Write sees the hello too).
    bool Send(const ByteString& bytes) override { return Write(bytes); }
    [[nodiscard]] std::size_t BytesToWrite() const override { return IsOpen_ ? Unwritten : 0; }
    [[nodiscard]] std::size_t BytesWaiting() const override { return Waiting.size(); }
    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override {
        const auto end = Waiting.begin() + static_cast<long>(std::min(max, Waiting.size()));
        ByteString bytes(Waiting.begin(), end);
        Waiting.erase(Waiting.begin(), end);
        return bytes;
    }
    [[nodiscard]] ByteString Peek() const override { return {Waiting.begin(), Waiting.end()}; }

    // Bytes arriving from the device: queued and announced as one receive event.
    void Receive(const ByteString& bytes) {
        if (!IsOpen_) return;
        Waiting.insert(Waiting.end(), bytes.begin(), bytes.end());
        if (!Waiting.empty()) RaiseRxChar();
    }
    // A receive event for whatever is waiting now, also while the port is closed (one that
    // was on its way when the port closed).
    void RaiseReceiveEvent() { RaiseRxChar(); }
    // The device vanishes: the port closes itself and reports the loss once.
    void Lose() {
        if (!IsOpen_) return;
        Log.push_back("lost " + Device);
        IsOpen_ = false;
        Waiting.clear();
        RaiseLost();
    }
    // The system finishes the open left to the background last, unless it was given up: the
    // port is open then, or `failure` tells why not; the listener hears of it. False when no
    // open was left to the background.
    bool FinishLateOpen(const std::optional<PortError>& failure = std::nullopt) {
        if (LateDevice.empty()) return false;
        const std::string device = std::exchange(LateDevice, {});
        PendingDevices.erase(device);
        Log.push_back((failure ? "open failed late " : "opened late ") + device);
        if (!failure) {
            IsOpen_ = true;
            Device = device;
            Waiting.clear();
        }
        RaiseOpened(failure);
        return true;
    }
    // Everything written to `device`, concatenated.
    [[nodiscard]] ByteString WrittenTo(const std::string& device) const {
        ByteString all;
        for (const auto& w : Writes)
            if (w.Device == device) all += w.Bytes;
        return all;
    }

    bool IsOpen_ = false;
    std::string Device;
    std::deque<char> Waiting;
    std::vector<struct Write> Writes;  // "struct": the member function Write hides the type
    std::vector<std::string> Log;

private:
    void GiveUpLateOpen() {
        if (LateDevice.empty()) return;
        Log.push_back("give up " + LateDevice);
        LateDevice.clear();
    }

public:
    std::set<std::string> FailingDevices;
    // Devices whose open fails for a known reason.
    std::map<std::string, PortFault> RefusingDevices;
    // Devices the system has not finished opening: each open of one throws PortOpenPending,
    // opens nothing and writes nothing, until the test takes it out or finishes the open
    // (FinishLateOpen).
    std::set<std::string> PendingDevices;
    // The device whose open was left to the background and not given up since.
    std::string LateDevice;
    // Devices whose open throws an error that is not the port's own.
    std::set<std::string> ThrowingDevices;
    // How many bytes the device has not taken yet.
    std::size_t Unwritten = 0;
    bool FailDiscard = false;
    bool FailWrite = false;
    bool WriteTimesOut = false;
};

class FakePortList : public PortList {
public:
    [[nodiscard]] std::vector<PortEntry> Read() override {
        ++Reads;
        LastRead_ = Entries;
        return Entries;
    }
    // A watched list tells when its entries differ from those it gave at its last reading.
    [[nodiscard]] bool MayHaveChanged() override {
        ++Looks;
        return Watched && Entries != LastRead_;
    }
    void SetPorts(const std::vector<std::string>& names) {
        Entries.clear();
        for (const auto& n : names) Entries.push_back({"\\Device\\" + n, n});
    }
    // Lists each device under its own path, as the system lists a pseudo-terminal.
    void SetDevices(const std::vector<std::string>& devices) {
        Entries.clear();
        for (const auto& d : devices) Entries.push_back({d, d});
    }
    [[nodiscard]] std::vector<std::string> Notes(const std::vector<PortEntry>&) override {
        return NoteLines;
    }
    std::vector<PortEntry> Entries;
    // What the list tells about the system at each scan.
    std::vector<std::string> NoteLines;
    int Reads = 0;
    // Whether the list tells its changes between readings, as the system's lists do; unwatched,
    // it tells none, and the search sees a change only at its next scan.
    bool Watched = false;
    int Looks = 0;

private:
    std::vector<PortEntry> LastRead_;
};

// A timer that never fires by itself: tests call the tick handler.
class FakeTickTimer : public TickTimer {
public:
    void SwitchOn() override {
        if (!On) ++Starts;
        On = true;
    }
    void Restart() override {
        On = true;
        ++Starts;
        ++Restarts;
    }
    void SwitchOff() override { On = false; }
    [[nodiscard]] bool IsOn() const override { return On; }
    // Runs the installed tick handler once, as the real timer would.
    void Tick() {
        if (On && OnTick) OnTick();
    }
    bool On = false;
    int Starts = 0;
    int Restarts = 0;
};

// A steady clock that moves only when told.
class FakeClock {
public:
    [[nodiscard]] SteadyClock AsFunction() {
        return [this] { return Now; };
    }
    void Advance(std::chrono::milliseconds d) { Now += d; }
    std::chrono::steady_clock::time_point Now{std::chrono::hours(1)};
};

}  // namespace pace::testing
