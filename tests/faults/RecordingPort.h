// SPDX-License-Identifier: GPL-3.0-or-later
// A serial port that passes every call to another one and notes what happened: each open
// and how it ended, each write and send and how long it took, the closes and the losses reported,
// and the bytes read while a write was waiting.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ForwardingPort.h"
#include "SerialPort.h"

namespace pace::testing {

class RecordingPort : public ForwardingPort {
public:
    struct OpenAttempt {
        std::string Device;
        bool Opened = false;
        std::string Error;  // the PortError's text when it failed
    };
    struct WriteCall {
        std::string Device;
        ByteString Bytes;
        bool Result = false;
        bool Threw = false;
        bool Sent = false;  // by Send, which never waits for the device; otherwise by Write
        std::chrono::steady_clock::duration Took{};
    };

    explicit RecordingPort(SerialPort& inner) : ForwardingPort(inner), Inner_(inner) {}

    void Open(const std::string& deviceName) override {
        OpenUnderWay = false;
        try {
            Inner_.Open(deviceName);
        } catch (const PortOpenPending& e) {
            Opens.push_back({deviceName, false, e.what()});
            Pending_ = deviceName;
            OpenUnderWay = e.ReportsLater();
            throw;
        } catch (const PortError& e) {
            Opens.push_back({deviceName, false, e.what()});
            throw;
        }
        Opens.push_back({deviceName, true, {}});
        Device = deviceName;
    }
    void StartOpen(const std::string& deviceName) override {
        OpenUnderWay = false;
        try {
            Inner_.StartOpen(deviceName);
        } catch (const PortError& e) {
            Opens.push_back({deviceName, false, e.what()});
            throw;
        }
        if (Inner_.IsOpen()) {
            Opens.push_back({deviceName, true, {}});
            Device = deviceName;
            return;
        }
        // Its end comes through OnOpened.
        Opens.push_back({deviceName, false, "under way"});
        Pending_ = deviceName;
        OpenUnderWay = true;
    }
    void Close() override {
        OpenUnderWay = false;
        if (Inner_.IsOpen()) ++Closes;
        Inner_.Close();
    }
    bool Write(const ByteString& bytes) override { return Pass(bytes, false); }
    bool Send(const ByteString& bytes) override { return Pass(bytes, true); }
    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override {
        ByteString bytes = Inner_.Read(max);
        const auto count = static_cast<long long>(bytes.size());
        BytesRead += count;
        if (Writing) BytesReadInWrites += count;
        return bytes;
    }

    // The device opened last; meaningful while IsOpen().
    [[nodiscard]] bool IsOpenOn(const std::string& device) const {
        return Inner_.IsOpen() && Device == device;
    }
    // Everything written while `device` was open, in order.
    [[nodiscard]] ByteString WrittenTo(const std::string& device) const {
        ByteString all;
        for (const auto& w : Writes)
            if (w.Device == device) all += w.Bytes;
        return all;
    }

    std::vector<OpenAttempt> Opens;
    std::vector<WriteCall> Writes;
    int Closes = 0;  // closes of an open port asked for by the program
    int Losses = 0;  // losses the port reported
    long long BytesRead = 0;
    long long BytesReadInWrites = 0;  // read while a write of the port was waiting
    // Runs after each receive event has been handed to the listener.
    std::function<void()> AfterRxChar;
    // True while a write or send runs; may be looked at from any thread.
    std::atomic<bool> Writing{false};
    std::string Device;
    // An open was left to the background and has neither ended nor been given up.
    bool OpenUnderWay = false;

private:
    void InnerRxChar() override {
        RaiseRxChar();
        if (AfterRxChar) AfterRxChar();
    }
    void InnerLost() override {
        ++Losses;
        RaiseLost();
    }
    void InnerOpened(const std::optional<PortError>& failure) override {
        OpenUnderWay = false;
        // How the attempt that was left to the background ended.
        if (!Opens.empty() && Opens.back().Device == Pending_)
            Opens.back() = {Pending_, !failure, failure ? failure->what() : ""};
        if (!failure) Device = Pending_;
        RaiseOpened(failure);
    }

    // One write or send, passed on as it was asked for and noted.
    bool Pass(const ByteString& bytes, bool send) {
        WriteCall call{Inner_.IsOpen() ? Device : std::string(), bytes};
        call.Sent = send;
        const auto start = std::chrono::steady_clock::now();
        struct WritingScope {
            std::atomic<bool>& Flag;
            ~WritingScope() { Flag = false; }
        } scope{Writing};
        Writing = true;
        try {
            call.Result = send ? Inner_.Send(bytes) : Inner_.Write(bytes);
        } catch (...) {
            call.Threw = true;
            call.Took = std::chrono::steady_clock::now() - start;
            Writes.push_back(call);
            throw;
        }
        call.Took = std::chrono::steady_clock::now() - start;
        Writes.push_back(call);
        return call.Result;
    }

    SerialPort& Inner_;
    // The device whose open was left to the background last.
    std::string Pending_;
};

}  // namespace pace::testing
