// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSerialPort.h"

#include <QDeadlineTimer>
#include <QScopedValueRollback>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "DeviceNode.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace pace {

namespace {

// True when the system refuses the name of the device node as too long: its path, or the lock
// file that QSerialPort makes for it first ("LCK.." and the node's own name), which Qt then
// reports as a permission error. Windows has no device nodes: the system's text tells.
bool NameTooLongForTheSystem(const std::string& deviceName) {
#ifdef _WIN32
    (void)deviceName;
    return false;
#else
    const std::string node = DeviceNodeFor(deviceName);
    if (::faccessat(AT_FDCWD, node.c_str(), F_OK, AT_EACCESS) != 0 && errno == ENAMETOOLONG)
        return true;
    const std::size_t slash = node.find_last_of('/');
    const std::size_t nameLength =
        slash == std::string::npos ? node.size() : node.size() - slash - 1;
    return std::string_view("LCK..").size() + nameLength > NAME_MAX;
#endif
}

// Why an open failed, from Qt's error and, where Qt cannot tell, the device node.
PortFault FaultOfOpen(QSerialPort::SerialPortError error, const std::string& deviceName) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return PortFault::Missing;
        case QSerialPort::PermissionError:
#ifdef _WIN32
            // A serial port is opened exclusively: access is denied while another program
            // holds it.
            (void)deviceName;
            return PortFault::Busy;
#else
            // Qt reports a lock file that another program holds and a terminal opened
            // exclusively (EBUSY) as a permission error too. Only the node's access rights
            // tell a refused user from a busy port.
            return DeviceNodeRefusesUser(DeviceNodeFor(deviceName)) ? PortFault::Permission
                                                                    : PortFault::Busy;
#endif
        default:
            return PortFault::Other;
    }
}

// The error of a failed open: Qt's text and fault, or the system's reason for a name that is
// too long for it.
PortError OpenError(QSerialPort::SerialPortError error, const std::string& text,
                    const std::string& deviceName) {
    if (NameTooLongForTheSystem(deviceName))
        return PortError(std::generic_category().message(ENAMETOOLONG), PortFault::Other);
    return PortError(text, FaultOfOpen(error, deviceName));
}

// After a failed call on a port that was open: true when the device vanished during the call.
// Its loss has closed the port and been reported then; the failure is dropped, and the call
// ends as on a closed port.
bool LostDuringTheCall(QSerialPort& port, bool lostDuringWrite) {
    if (port.isOpen() && !lostDuringWrite) return false;
    port.clearError();
    return true;
}

}  // namespace

// An open under way on a worker, and how it ended; shared by the worker and the thread that
// waits for it.
struct QtSerialPort::Opening {
    std::mutex Lock;
    std::condition_variable Done;
    // When the worker called the system; the time the open may take counts from then.
    std::optional<std::chrono::steady_clock::time_point> Began;
    bool Finished = false;              // the worker is done with it
    bool Late = false;                  // Open no longer waits: the worker posts word of the end
    bool GivenUp = false;               // nobody wants the port any more: the worker closes it
    std::unique_ptr<QSerialPort> Port;  // opened and moved to the waiting thread
    QSerialPort::SerialPortError Error = QSerialPort::NoError;
    std::string Text;
};

void QtSerialPort::OpenOnWorker(const std::shared_ptr<Opening>& opening, const QString& device,
                                QThread* owner) {
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(device);
    port->setBaudRate(500000);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::TwoStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    // QSerialPort opens the device exclusively: TIOCEXCL and a lock file elsewhere than
    // Windows, a share mode of none on Windows. The line settings are applied while opening.
    {
        const std::lock_guard lock(opening->Lock);
        opening->Began = std::chrono::steady_clock::now();
    }
    opening->Done.notify_all();
    const bool opened = port->open(QIODevice::ReadWrite);
    if (opened) {
        // Hold DTR and RTS inactive. Devices without modem lines (a pseudo-terminal) refuse
        // both calls; that does not make the port unusable.
        port->setDataTerminalReady(false);
        port->setRequestToSend(false);
        port->clearError();
    }
    std::unique_lock lock(opening->Lock);
    if (opening->GivenUp) {
        lock.unlock();
        if (opened) port->close();
        return;
    }
    if (opened) {
        // Its notifiers follow it and are enabled again on the owner's thread.
        port->moveToThread(owner);
        opening->Port = std::move(port);
    } else {
        opening->Error = port->error();
        opening->Text = port->errorString().toStdString();
    }
    opening->Finished = true;
    opening->Done.notify_all();
    // Posted while the lock is held: the owner cannot give the open up, nor end, before the
    // word is on its way; the word dies with Context_ if the owner ends before it arrives.
    if (opening->Late)
        QMetaObject::invokeMethod(
            &Context_, [this, opening] { OpenEnded(opening); }, Qt::QueuedConnection);
}

QtSerialPort::QtSerialPort(std::chrono::milliseconds openWait) : OpenWait_(openWait) {}

QtSerialPort::~QtSerialPort() {
    // Nothing may reach this object's handlers while its members go away.
    if (Port_) QObject::disconnect(Port_.get(), nullptr, nullptr, nullptr);
    Close();
    // Every worker ends before the object: an open the system still holds is waited for here,
    // and closed by its worker.
    for (auto& worker : Workers_) worker.Thread->wait();
    Workers_.clear();
    // Word of a late open may still be on its way; it dies with Context_.
}

void QtSerialPort::BeforeOpen(const std::string& deviceName, const QDeadlineTimer& deadline) {
    if (IsOpen()) throw PortError(PACE_PHRASE("pace::QtSerialPort", "The port is already open."));
    GiveUpLateOpen();
    if (!WaitForDevice(deviceName, deadline))
        throw PortOpenPending(
            {PACE_PHRASE("pace::QtSerialPort", "The system is still opening or closing %1."),
             {deviceName}},
            false);
    // A port that its loss closed: nothing of the system's is left to wait for.
    Port_.reset();
}

std::unique_ptr<QThread> QtSerialPort::StartWorker(const std::shared_ptr<Opening>& opening,
                                                   const std::string& deviceName) {
    std::unique_ptr<QThread> thread(QThread::create(
        [this, opening, device = QString::fromStdString(deviceName),
         owner = QThread::currentThread()] { OpenOnWorker(opening, device, owner); }));
    thread->start();
    return thread;
}

void QtSerialPort::StartOpen(const std::string& deviceName) {
    BeforeOpen(deviceName, QDeadlineTimer(0));
    auto opening = std::make_shared<Opening>();
    // Nobody waits for it: the worker posts word of the end from the start.
    opening->Late = true;
    Late_ = LateOpen{opening, deviceName, StartWorker(opening, deviceName)};
}

void QtSerialPort::Open(const std::string& deviceName) {
    // One deadline for the whole open: waiting for an earlier close of the device, which is
    // usually done at once, and the open itself.
    const QDeadlineTimer deadline(OpenWait_);
    BeforeOpen(deviceName, deadline);
    // What waiting for the device took is taken from the open's own wait.
    const std::chrono::milliseconds openWait(deadline.remainingTime());

    auto opening = std::make_shared<Opening>();
    std::unique_ptr<QThread> thread = StartWorker(opening, deviceName);
    {
        std::unique_lock lock(opening->Lock);
        // On a busy machine a new thread may wait to run, which is no fault of the device:
        // the open's own time counts from the moment the worker calls the system.
        opening->Done.wait_for(lock, StartWait,
                               [&] { return opening->Began.has_value() || opening->Finished; });
        const auto until =
            opening->Began ? *opening->Began + openWait : std::chrono::steady_clock::now();
        if (!opening->Done.wait_until(lock, until, [&] { return opening->Finished; })) {
            opening->Late = true;
            lock.unlock();
            Late_ = LateOpen{opening, deviceName, std::move(thread)};
            throw PortOpenPending(
                {PACE_PHRASE("pace::QtSerialPort", "The system has not finished opening %1."),
                 {deviceName}});
        }
    }
    // The worker is done with the device and ends by itself; it holds nothing any more.
    Workers_.push_back({{}, std::move(thread)});
    if (!opening->Port) throw OpenError(opening->Error, opening->Text, deviceName);
    Device_ = deviceName;
    Adopt(std::move(opening->Port));
}

void QtSerialPort::OpenEnded(const std::shared_ptr<Opening>& opening) {
    // An open given up meanwhile: its port went to a worker to be closed then.
    if (!Late_ || Late_->State != opening) return;
    LateOpen late = std::move(*Late_);
    Late_.reset();
    // The worker is done with the device and ends by itself.
    Workers_.push_back({{}, std::move(late.Thread)});
    std::unique_ptr<QSerialPort> port;
    {
        const std::lock_guard lock(opening->Lock);
        port = std::move(opening->Port);
    }
    if (!port) {
        RaiseOpened(OpenError(opening->Error, opening->Text, late.Device));
        return;
    }
    Device_ = late.Device;
    Adopt(std::move(port));
    RaiseOpened(std::nullopt);
}

void QtSerialPort::GiveUpLateOpen() {
    if (!Late_) return;
    LateOpen late = std::move(*Late_);
    Late_.reset();
    std::unique_ptr<QSerialPort> port;
    bool finished = false;
    {
        const std::lock_guard lock(late.State->Lock);
        finished = late.State->Finished;
        if (finished)
            port = std::move(late.State->Port);
        else
            late.State->GivenUp = true;
    }
    // Unfinished, the worker holds the device until the system is done and closes it then.
    Workers_.push_back({finished ? std::string() : late.Device, std::move(late.Thread)});
    // Opened, with word of it still on its way: closed like any port, without a byte written.
    if (port) CloseOnWorker(std::move(port), late.Device);
}

void QtSerialPort::Adopt(std::unique_ptr<QSerialPort> port) {
    Port_ = std::move(port);
    QSerialPort* p = Port_.get();
    QObject::connect(p, &QSerialPort::readyRead, p, [this, p] {
        const QScopedValueRollback inSignal(InPortSignal_, InPortSignal_ + 1);
        if (p->isOpen()) RaiseRxChar();
    });
    QObject::connect(p, &QSerialPort::errorOccurred, p, [this](QSerialPort::SerialPortError error) {
        const QScopedValueRollback inSignal(InPortSignal_, InPortSignal_ + 1);
        ErrorOccurred(error);
    });
}

void QtSerialPort::Close() {
    GiveUpLateOpen();
    if (!IsOpen()) return;
    auto port = std::move(Port_);
    QObject::disconnect(port.get(), nullptr, nullptr, nullptr);
    if (InPortSignal_ > 0) {
        // Called from the port's own signal: the port cannot leave its thread under it.
        // Throw away what has not gone out yet, so that closing never waits for a stalled
        // device; closing also drops the bytes that arrived and were not read.
        // Kept, closed, until the next open or the end, as one that its loss closed.
        {
            const QScopedValueRollback closing(Closing_, true);
            port->clear(QSerialPort::AllDirections);
            port->close();
        }
        Port_ = std::move(port);
        return;
    }
    CloseOnWorker(std::move(port), Device_);
}

void QtSerialPort::CloseOnWorker(std::unique_ptr<QSerialPort> port, const std::string& device) {
    // The device may take long to let go: the closing runs on a worker, which owns the port
    // from now on. What had not gone out is thrown away there, and what arrived is dropped.
    QSerialPort* p = port.release();
    std::unique_ptr<QThread> thread(QThread::create([p] {
        p->clear(QSerialPort::AllDirections);
        p->close();
        delete p;
    }));
    p->moveToThread(thread.get());
    thread->start();
    Workers_.push_back({device, std::move(thread)});
}

bool QtSerialPort::IsOpen() const { return Port_ && Port_->isOpen(); }

void QtSerialPort::EndFinishedWorkers() {
    std::erase_if(Workers_, [](Worker& worker) {
        if (!worker.Thread->isFinished()) return false;
        worker.Thread->wait();
        return true;
    });
}

bool QtSerialPort::WaitForDevice(const std::string& device, const QDeadlineTimer& deadline) {
    const bool free = std::all_of(Workers_.begin(), Workers_.end(), [&](Worker& worker) {
        return worker.Device != device || worker.Thread->wait(deadline);
    });
    EndFinishedWorkers();
    return free;
}

void QtSerialPort::DiscardQueues() {
    if (!IsOpen()) return;
    if (Port_->clear(QSerialPort::AllDirections)) return;
    if (LostDuringTheCall(*Port_, false)) return;
    const auto text = Port_->errorString().toStdString();
    Port_->clearError();
    throw PortError(text);
}

bool QtSerialPort::Write(const ByteString& bytes) {
    if (!IsOpen()) return false;
    if (bytes.empty()) return true;

    const QScopedValueRollback writing(Writing_, true);
    LostDuringWrite_ = false;

    const QDeadlineTimer deadline(WriteTimeoutMs);
    if (Port_->write(bytes.data(), static_cast<qint64>(bytes.size())) < 0) {
        if (LostDuringTheCall(*Port_, LostDuringWrite_)) return false;
        const auto text = Port_->errorString().toStdString();
        Port_->clearError();
        throw PortError(text);
    }
    while (Port_->isOpen() && Port_->bytesToWrite() > 0) {
        const auto remaining = deadline.remainingTime();
        if (remaining <= 0) return false;
        if (Port_->waitForBytesWritten(static_cast<int>(remaining))) continue;
        if (LostDuringTheCall(*Port_, LostDuringWrite_)) return false;
        const auto error = Port_->error();
        if (error == QSerialPort::TimeoutError || error == QSerialPort::NoError) {
            Port_->clearError();
            return false;
        }
        const auto text = Port_->errorString().toStdString();
        Port_->clearError();
        throw PortError(text);
    }
    return Port_->isOpen() && !LostDuringWrite_;
}

bool QtSerialPort::Send(const ByteString& bytes) {
    if (!IsOpen()) return false;
    if (bytes.empty()) return true;
    // QSerialPort queues the bytes and would write them when the event loop next turns, which
    // a long step of the caller can put off until the port is closed again: they are handed
    // to the system here and now, as far as the device takes them without waiting. The rest
    // follows from the event loop.
    if (Port_->write(bytes.data(), static_cast<qint64>(bytes.size())) < 0) {
        const auto text = Port_->errorString().toStdString();
        Port_->clearError();
        throw PortError(text);
    }
    HandToTheSystem();
    // A device that vanished meanwhile has been closed and reported lost.
    return Port_->isOpen();
}

void QtSerialPort::HandToTheSystem() {
#ifndef _WIN32
    // Only when the device takes bytes now: a write that it refuses (EAGAIN) would leave the
    // bytes queued with nothing to write them later.
    pollfd ready{static_cast<int>(Port_->handle()), POLLOUT, 0};
    if (::poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0) return;
#endif
    // Writes what the device takes without blocking. A loss found on the way closes the port
    // and is reported (ErrorOccurred); any other failure leaves the bytes to the event loop.
    if (!Port_->flush() && Port_->isOpen()) Port_->clearError();
}

std::size_t QtSerialPort::BytesToWrite() const {
    if (!IsOpen()) return 0;
    return static_cast<std::size_t>(Port_->bytesToWrite());
}

std::size_t QtSerialPort::BytesWaiting() const {
    if (!IsOpen()) return 0;
    return static_cast<std::size_t>(Port_->bytesAvailable());
}

ByteString QtSerialPort::Read(std::size_t max) {
    if (!IsOpen()) return {};
    // What QSerialPort holds already: reading it never waits for the device.
    ByteString bytes(std::min(max, BytesWaiting()), '\0');
    if (bytes.empty()) return bytes;
    const qint64 got = Port_->read(bytes.data(), static_cast<qint64>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(got, 0)));
    return bytes;
}

ByteString QtSerialPort::Peek() const {
    if (!IsOpen()) return {};
    ByteString bytes(BytesWaiting(), '\0');
    if (bytes.empty()) return bytes;
    const qint64 got = Port_->peek(bytes.data(), static_cast<qint64>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(got, 0)));
    return bytes;
}

void QtSerialPort::ErrorOccurred(QSerialPort::SerialPortError error) {
    // A device that vanished (hang-up, a pulled USB adapter) reports a resource or a read
    // error, over and over until the port is closed. Close it at the first one and report the
    // loss once; later errors find the port closed.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) return;
    if (Closing_ || !IsOpen()) return;
    Port_->close();
    if (Writing_) LostDuringWrite_ = true;
    RaiseLost();
}

}  // namespace pace
