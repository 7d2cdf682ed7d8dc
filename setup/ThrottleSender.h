// SPDX-License-Identifier: GPL-3.0-or-later
// The setup program's sends. What a throttle can be given (its car ID and PIN, its driver name,
// a curve) is built into its payload once, written to the transceiver as one data frame after
// the configure prompt, and kept in the record of sends; Send All sends a throttle's whole setup
// item by item. No widgets: the windows read their boxes, check what they read and hand the
// values over.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <variant>

#include "Dialogs.h"
#include "Discovery.h"
#include "FrameCodec.h"
#include "SendRecord.h"
#include "SerialPort.h"
#include "ThrottleSetup.h"

namespace TSetupMain {

// English source texts of the sender's translations (context "TSetupMain::ThrottleSender").
//: The throttle's own menu words ("Configure") and its button "LC" stay as the throttle shows
//: them
inline constexpr char ConfigurePromptText[] = QT_TRANSLATE_NOOP(
    "TSetupMain::ThrottleSender", "Select Configure from Throttle Menu, Then Press LC");
inline constexpr char ConfigurePromptCaption[] =
    QT_TRANSLATE_NOOP("TSetupMain::ThrottleSender", "Setup Throttle");
inline constexpr char NoTransceiverText[] =
    QT_TRANSLATE_NOOP("TSetupMain::ThrottleSender", "No transceiver connected");
inline constexpr char WriteTimeoutText[] = QT_TRANSLATE_NOOP(
    "TSetupMain::ThrottleSender", "The transceiver did not take the data in time");
inline constexpr char SendAllCaption[] =
    QT_TRANSLATE_NOOP("TSetupMain::ThrottleSender", "Send All");

// What one send gives a throttle: its car ID and PIN (those of the throttle it goes to), its
// driver name, or a curve under its number.
using SendItem = std::variant<pace::SentIdentity, pace::SentName, pace::SentCurveNumbered>;

// The payload that carries `item` to `throttle`: TI with the throttle's PIN and car ID, TO with
// the name's bytes, TC with the curve's number and the bytes of its points. A value the command
// cannot carry goes out as the nearest one it can (the PIN 0 to 9999, the car ID 0 to 255, the
// curve number 0 to 9, a point 0 to 100): what is sent was checked before.
[[nodiscard]] pace::ByteString PayloadOf(pace::ThrottleKey throttle, const SendItem& item);

class ThrottleSender {
public:
    // Writes to `port` while `link` has the transceiver; the configure prompt, Send All's
    // questions and the errors go to `boxes`. Each send goes into `record()`, as it is when a
    // send asks for it.
    ThrottleSender(pace::SerialPort& port, const pace::Discovery& link, pace::Dialogs& boxes,
                   std::function<pace::SendRecord&()> record);

    // What became of one send.
    struct Outcome {
        pace::ByteString Payload;  // as built, also when the frame could not be written
        bool Failed = false;       // the frame was not written, which the error box said
    };
    // `item` to `throttle`: its payload built (PayloadOf), then the configure prompt, then the
    // data frame written, then the send recorded. A prompt that the program's end closed sends
    // nothing. A frame that cannot be written (no transceiver, not taken in time, refused by
    // the port) is said in the standard error box and is not recorded; a record that cannot be
    // written is said once, and the send stands.
    [[nodiscard]] Outcome Send(pace::ThrottleKey throttle, const SendItem& item);

    // Every item of `setup` to its throttle, one send after another: the car ID and PIN, the
    // name, each curve. Its values are checked first (a fault refuses it whole, naming where it
    // came from); before each send the user is asked, "3 of 12", and may stop there. A frame
    // that cannot be written ends it. `progress` hears how many of how many have gone out.
    void SendAll(const pace::ThrottleSetup& setup,
                 const std::function<void(int sent, int all)>& progress = {});

    // What the sends use, for the windows that show and change the record: the record of
    // sends, and the boxes and questions.
    [[nodiscard]] pace::SendRecord& Record() { return Record_(); }
    [[nodiscard]] pace::Dialogs& Boxes() { return Boxes_; }

private:
    // Frames `payload` and writes it to the linked transceiver; throws when it cannot.
    void SendFrame(std::uint8_t size, const pace::ByteString& payload);

    pace::SerialPort& Port_;
    const pace::Discovery& Link_;
    pace::Dialogs& Boxes_;
    std::function<pace::SendRecord&()> Record_;
};

}  // namespace TSetupMain
