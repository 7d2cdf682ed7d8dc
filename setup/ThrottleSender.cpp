// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThrottleSender.h"

#include <QDateTime>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Commands.h"

namespace TSetupMain {

namespace {

// The item as the record keeps it: without the date and the line it may have come with.
[[nodiscard]] SendItem Recorded(SendItem item) {
    if (auto* name = std::get_if<pace::SentName>(&item)) {
        name->When = QDateTime();
        name->Line = 0;
    }
    if (auto* curve = std::get_if<pace::SentCurveNumbered>(&item)) {
        curve->Curve.When = QDateTime();
        curve->Curve.Line = 0;
    }
    return item;
}

// The items of `setup` in the order Send All sends them.
[[nodiscard]] std::vector<SendItem> SendAllItems(const pace::ThrottleSetup& setup) {
    std::vector<SendItem> items{pace::SentIdentity{}};
    if (setup.Name) items.emplace_back(*setup.Name);
    for (int n = 0; n < pace::SetupCurves; ++n)
        if (const auto& curve = setup.Curves[static_cast<std::size_t>(n)])
            items.emplace_back(pace::SentCurveNumbered{n, *curve});
    return items;
}

// An item of `setup` as the question before its send names it.
[[nodiscard]] QString Named(const SendItem& item, const pace::ThrottleSetup& setup) {
    if (const auto* name = std::get_if<pace::SentName>(&item))
        return QStringLiteral("the driver name \u201C%1\u201D").arg(name->Text);
    if (const auto* curve = std::get_if<pace::SentCurveNumbered>(&item))
        return QStringLiteral("curve %1").arg(curve->Number);
    return QStringLiteral("the car ID %1 and PIN %2")
        .arg(setup.Throttle.CarId)
        .arg(setup.Throttle.Pin);
}

}  // namespace

pace::ByteString PayloadOf(pace::ThrottleKey throttle, const SendItem& item) {
    if (const auto* name = std::get_if<pace::SentName>(&item))
        return pace::ToPayload(name->Bytes.toStdString());
    if (const auto* curve = std::get_if<pace::SentCurveNumbered>(&item)) {
        pace::TcCurve points{};
        for (std::size_t c = 0; c < points.size(); ++c)
            points[c] = pace::PointByte(curve->Curve.Points[c]);
        return pace::TcPayload(
            static_cast<std::uint8_t>(std::clamp(curve->Number, 0, pace::SetupCurves - 1)), points);
    }
    return pace::TiPayload(std::clamp(throttle.Pin, 0, pace::HighestPin),
                           static_cast<std::uint8_t>(std::clamp(throttle.CarId, 0, 255)));
}

ThrottleSender::ThrottleSender(pace::SerialPort& port, const pace::Discovery& link,
                               pace::Dialogs& boxes, std::function<pace::SendRecord&()> record)
    : Port_(port), Link_(link), Boxes_(boxes), Record_(std::move(record)) {}

void ThrottleSender::SendFrame(std::uint8_t size, const pace::ByteString& payload) {
    // Only ever to the transceiver: after a loss discovery may have opened any other port.
    if (!Link_.Linked()) throw std::runtime_error(NoTransceiverText);
    if (!Port_.Write(pace::BuildDataFrame(size, payload))) {
        if (!Link_.Linked()) throw std::runtime_error(NoTransceiverText);
        throw std::runtime_error(WriteTimeoutText);
    }
}

ThrottleSender::Outcome ThrottleSender::Send(pace::ThrottleKey throttle, const SendItem& item) {
    Outcome outcome{PayloadOf(throttle, item)};
    const pace::Send send{QDateTime::currentDateTimeUtc(), throttle, Recorded(item)};
    // A prompt that the program's end closed sends nothing.
    if (!Boxes_.Prompt(QString::fromLatin1(ConfigurePromptText),
                       QString::fromLatin1(ConfigurePromptCaption)))
        return outcome;
    try {
        SendFrame(pace::DataFrameSize, outcome.Payload);
    } catch (const std::exception& e) {
        Boxes_.StandardError(QString::fromUtf8(e.what()));
        outcome.Failed = true;
        return outcome;
    }
    if (const auto failure = Record_().Append(send)) Boxes_.StandardError(*failure);
    return outcome;
}

void ThrottleSender::SendAll(const pace::ThrottleSetup& setup,
                             const std::function<void(int sent, int all)>& progress) {
    const QString caption = QString::fromLatin1(SendAllCaption);
    if (const auto problem = pace::SetupProblem(setup)) {
        Boxes_.Message(*problem, caption);
        return;
    }
    if (!Link_.Linked()) {
        Boxes_.StandardError(QString::fromLatin1(NoTransceiverText));
        return;
    }
    const auto items = SendAllItems(setup);
    const int all = static_cast<int>(items.size());
    for (int i = 0; i < all; ++i) {
        const SendItem& item = items[static_cast<std::size_t>(i)];
        const QString question = QStringLiteral("%1 of %2: %3, to car %4 with PIN %5.")
                                     .arg(i + 1)
                                     .arg(all)
                                     .arg(Named(item, setup))
                                     .arg(setup.Throttle.CarId)
                                     .arg(setup.Throttle.Pin);
        if (!Boxes_.Ask(question, caption, QStringLiteral("Send"), QStringLiteral("Stop"))) return;
        if (Send(setup.Throttle, item).Failed) return;
        if (progress) progress(i + 1, all);
    }
}

}  // namespace TSetupMain
