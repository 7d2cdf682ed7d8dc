// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortReport.h"

#include <QEventLoop>
#include <QList>
#include <QSerialPortInfo>
#include <QTimer>
#include <chrono>
#include <optional>

#include "PhraseText.h"
#include "PortAdvice.h"
#include "QtSerialPort.h"
#include "RunningSystem.h"

namespace pace {

namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

std::vector<std::string> TranslatedLines(const std::vector<Phrase>& phrases) {
    std::vector<std::string> lines;
    lines.reserve(phrases.size());
    for (const Phrase& phrase : phrases) lines.push_back(Translated(phrase).toStdString());
    return lines;
}

// Opens ports to see whether they can be, and closes them again. Unlike the search, which must
// not stall the window, the report waits for the system: a slow machine may take long to start
// the thread that opens, a slow driver long to open, and the user waits for the listing anyway.
// An open that the port leaves to the background is waited for in an event loop.
class OpenTrier {
public:
    OpenTrier()
        : Listening_(Port_.Listen({{}, {}, [this](const std::optional<PortError>& failure) {
                                       Ended_ = true;
                                       Failure_ = failure;
                                       Loop_.quit();
                                   }})) {}

    [[nodiscard]] OpenTrial Try(const std::string& name) {
        const auto start = steady_clock::now();
        const auto took = [start] {
            return duration_cast<milliseconds>(steady_clock::now() - start);
        };
        try {
            Port_.Open(DeviceNameFor(name));
        } catch (const PortOpenPending& e) {
            if (!e.ReportsLater() || !WaitForLateOpen(start + PortReportOpenWait)) {
                Port_.Close();
                return {PortRefusal{PortFault::Other,
                                    Phrase(PACE_PHRASE("pace::PortReport",
                                                       "the system has not finished opening it "
                                                       "in time"))},
                        took()};
            }
            if (Failure_) return {PortRefusal{Failure_->Fault(), Failure_->What()}, took()};
        } catch (const PortError& e) {
            return {PortRefusal{e.Fault(), e.What()}, took()};
        }
        const milliseconds opened = took();
        Port_.Close();
        return {std::nullopt, opened};
    }

private:
    // Runs the event loop until the open left to the background ends, at most until
    // `deadline`; true when it ended.
    [[nodiscard]] bool WaitForLateOpen(steady_clock::time_point deadline) {
        Ended_ = false;
        Failure_.reset();
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (left.count() > 0) {
            QTimer limit;
            limit.setSingleShot(true);
            QObject::connect(&limit, &QTimer::timeout, &Loop_, &QEventLoop::quit);
            limit.start(left);
            Loop_.exec();
        }
        return Ended_;
    }

    QtSerialPort Port_{PortReportOpenWait};
    QEventLoop Loop_;
    bool Ended_ = false;
    std::optional<PortError> Failure_;
    // The port's events; the first member to go.
    PortListening Listening_;
};

}  // namespace

std::vector<std::string> PortReportLines(PortList& list) {
    const auto known = QSerialPortInfo::availablePorts();
    // What the system's port information knows of the port; its name alone when nothing.
    const auto describe = [&known](const std::string& name) {
        PortListing port;
        port.PortName = name;
        const QString wanted = QString::fromStdString(name);
        for (const auto& info : known) {
            if (info.portName() != wanted && info.systemLocation() != wanted) continue;
            port.Description = info.description().toStdString();
            port.Manufacturer = info.manufacturer().toStdString();
            if (info.hasVendorIdentifier()) port.VendorId = info.vendorIdentifier();
            if (info.hasProductIdentifier()) port.ProductId = info.productIdentifier();
            break;
        }
        return port;
    };
    OpenTrier trier;
    const std::vector<Phrase> phrases = PortListingLines(
        list, describe, [&trier](const std::string& name) { return trier.Try(name); },
        PortPermission);
    return TranslatedLines(phrases);
}

std::vector<std::string> TranslatedSystemNotes(const std::vector<PortEntry>& listed) {
    return TranslatedLines(SystemNotePhrases(listed));
}

}  // namespace pace
