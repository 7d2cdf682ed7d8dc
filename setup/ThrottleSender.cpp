// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThrottleSender.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "Commands.h"
#include "Phrase.h"
#include "PhraseText.h"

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

[[nodiscard]] QString Tr(const char* text) {
    return QCoreApplication::translate("TSetupMain::ThrottleSender", text);
}

// An error of the sender, in the user's language where a window shows it.
[[noreturn]] void Fail(const char* text) {
    throw pace::PhraseError(pace::Phrase(pace::PhraseSource{"TSetupMain::ThrottleSender", text}));
}

// The question before the send of `item`, the `number`th of `all`.
[[nodiscard]] QString Question(const SendItem& item, const pace::ThrottleSetup& setup, int number,
                               int all) {
    const QString counted = QString::number(number);
    const QString of = QString::number(all);
    const QString car = QString::number(setup.Throttle.CarId);
    const QString pin = QString::number(setup.Throttle.Pin);
    if (const auto* name = std::get_if<pace::SentName>(&item))
        //: Before one send of Send All: "3 of 12: ..."; %4 and %5 name the throttle
        return QCoreApplication::translate("TSetupMain::ThrottleSender",
                                           "%1 of %2: the driver name “%3”, to car %4 with PIN %5.")
            .arg(counted, of, name->Text, car, pin);
    if (const auto* curve = std::get_if<pace::SentCurveNumbered>(&item))
        return QCoreApplication::translate("TSetupMain::ThrottleSender",
                                           "%1 of %2: curve %3, to car %4 with PIN %5.")
            .arg(counted, of, QString::number(curve->Number), car, pin);
    //: The car ID and PIN sent are also the ones the throttle is named by
    return QCoreApplication::translate("TSetupMain::ThrottleSender",
                                       "%1 of %2: the car ID %3 and PIN %4, to car %3 with PIN %4.")
        .arg(counted, of, car, pin);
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
    if (!Link_.Linked()) Fail(NoTransceiverText);
    if (!Port_.Write(pace::BuildDataFrame(size, payload))) {
        if (!Link_.Linked()) Fail(NoTransceiverText);
        Fail(WriteTimeoutText);
    }
}

ThrottleSender::Outcome ThrottleSender::Send(pace::ThrottleKey throttle, const SendItem& item) {
    Outcome outcome{PayloadOf(throttle, item)};
    const pace::Send send{QDateTime::currentDateTimeUtc(), throttle, Recorded(item)};
    // A prompt that the program's end closed sends nothing.
    if (!Boxes_.Prompt(Tr(ConfigurePromptText), Tr(ConfigurePromptCaption))) return outcome;
    try {
        SendFrame(pace::DataFrameSize, outcome.Payload);
    } catch (const std::exception& e) {
        Boxes_.StandardError(pace::TranslatedWhat(e));
        outcome.Failed = true;
        return outcome;
    }
    if (const auto failure = Record_().Append(send)) Boxes_.StandardError(*failure);
    return outcome;
}

void ThrottleSender::SendAll(const pace::ThrottleSetup& setup,
                             const std::function<void(int sent, int all)>& progress) {
    const QString caption = Tr(SendAllCaption);
    if (const auto problem = pace::SetupProblem(setup)) {
        Boxes_.Message(*problem, caption);
        return;
    }
    if (!Link_.Linked()) {
        Boxes_.StandardError(Tr(NoTransceiverText));
        return;
    }
    const auto items = SendAllItems(setup);
    const int all = static_cast<int>(items.size());
    for (int i = 0; i < all; ++i) {
        const SendItem& item = items[static_cast<std::size_t>(i)];
        if (!Boxes_.Ask(Question(item, setup, i + 1, all), caption,
                        QCoreApplication::translate("TSetupMain::ThrottleSender", "Send"),
                        QCoreApplication::translate("TSetupMain::ThrottleSender", "Stop")))
            return;
        if (Send(setup.Throttle, item).Failed) return;
        if (progress) progress(i + 1, all);
    }
}

}  // namespace TSetupMain
