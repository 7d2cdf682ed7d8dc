// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port on QSerialPort, with the transceiver's line settings.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QSerialPort>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SerialPort.h"

class QThread;

namespace pace {

// Threads. This object, and the QSerialPort it uses while a port is open, live on the thread
// that made the object (the user-interface thread); only that thread calls it. What the
// system may take long over runs on worker threads that this object owns, one for each
// open or close under way:
// - An open makes its QSerialPort on a worker and opens it there. When Open finds that done
//   within OpenWait, the worker moves the port to this object's thread and ends; from then on
//   the port is used here alone. When it is not, Open leaves it to the background, and
//   StartOpen always does: when the system is done, the worker moves the port here in the
//   same way and posts word of it to this thread, where the port is taken over and OnOpened
//   raised. Given up meanwhile (Close, Open, StartOpen), the worker closes the port as soon
//   as the system has opened it, and deletes it.
// - A close moves the port to a worker, which closes and deletes it.
// While a worker holds a device, the device is not opened again. The destructor waits for
// every worker to end, so that no thread and no open device outlive the object.
class QtSerialPort : public SerialPort {
public:
    // `openWait`: how long Open waits for the system (OpenWait unless a caller that must not
    // pass a port over, such as a test of something else, gives more).
    explicit QtSerialPort(std::chrono::milliseconds openWait = OpenWait);
    ~QtSerialPort() override;
    QtSerialPort(const QtSerialPort&) = delete;
    QtSerialPort& operator=(const QtSerialPort&) = delete;

    void Open(const std::string& deviceName) override;
    // Never waits: not for the worker thread to run, nor for an earlier close of the device.
    void StartOpen(const std::string& deviceName) override;
    void Close() override;
    [[nodiscard]] bool IsOpen() const override;
    void DiscardQueues() override;
    bool Write(const ByteString& bytes) override;
    bool Send(const ByteString& bytes) override;
    [[nodiscard]] std::size_t BytesToWrite() const override;
    [[nodiscard]] std::size_t BytesWaiting() const override;
    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override;
    [[nodiscard]] ByteString Peek() const override;

    // How long a write may wait for its bytes to go out.
    static constexpr int WriteTimeoutMs = 1000;
    // How long Open waits for the system before it leaves the device to finish opening in
    // the background, counted from the moment the system is called. Far below the probe's
    // period. The probe does not wait at all (StartOpen).
    static constexpr std::chrono::milliseconds OpenWait{80};
    // How long an open waits at most for its worker thread to start running.
    static constexpr std::chrono::milliseconds StartWait{500};

private:
    // An open under way on a worker, shared by the worker and this object.
    struct Opening;
    // A worker thread and the device it holds.
    struct Worker {
        std::string Device;
        std::unique_ptr<QThread> Thread;
    };
    // An open left to the background.
    struct LateOpen {
        std::shared_ptr<Opening> State;
        std::string Device;
        std::unique_ptr<QThread> Thread;
    };

    void ErrorOccurred(QSerialPort::SerialPortError error);
    // Writes what Port_ has queued, as far as the device takes it without waiting.
    void HandToTheSystem();
    // Takes over a port opened by a worker and moved to this thread.
    void Adopt(std::unique_ptr<QSerialPort> port);
    // Checks that an open may begin now: no port open, none opening in the background (given
    // up), the device not held by a worker (waited for until `deadline`).
    void BeforeOpen(const std::string& deviceName, const QDeadlineTimer& deadline);
    // Starts the worker of `opening`, which opens `deviceName`.
    [[nodiscard]] std::unique_ptr<QThread> StartWorker(const std::shared_ptr<Opening>& opening,
                                                       const std::string& deviceName);
    // On a worker: opens `device` and hands the port over (see Threads above).
    void OpenOnWorker(const std::shared_ptr<Opening>& opening, const QString& device,
                      QThread* owner);
    // On this thread, when the worker of an open left to the background is done with it.
    void OpenEnded(const std::shared_ptr<Opening>& opening);
    // Gives up the open left to the background, if there is one.
    void GiveUpLateOpen();
    // Closes and deletes `port`, which lives on this thread, on a worker.
    void CloseOnWorker(std::unique_ptr<QSerialPort> port, const std::string& device);
    // Ends the workers that are done.
    void EndFinishedWorkers();
    // Waits until no worker holds `device`, at most until `deadline`; true when none does.
    [[nodiscard]] bool WaitForDevice(const std::string& device, const QDeadlineTimer& deadline);

    std::chrono::milliseconds OpenWait_;
    // The open port, or one its loss closed; none after Close().
    std::unique_ptr<QSerialPort> Port_;
    std::string Device_;
    std::vector<Worker> Workers_;
    std::optional<LateOpen> Late_;
    // Lives on this object's thread: the workers post the end of a late open to it.
    QObject Context_;
    // Set while a write waits, so that a loss found meanwhile ends the write quietly.
    bool Writing_ = false;
    bool LostDuringWrite_ = false;
    // Set while Close() runs: an error of the closing itself is no loss.
    bool Closing_ = false;
    // How deep the port's own signals are running: a port in its signal's emission is closed
    // here and now, since it cannot be moved away from under it.
    int InPortSignal_ = 0;
};

}  // namespace pace
