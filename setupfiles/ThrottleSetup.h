// SPDX-License-Identifier: GPL-3.0-or-later
// What this PC knows a throttle holds: its car ID and PIN, its driver name and its curves 0
// to 9, each as it was sent (or as a setup file gives it), each with its date. Also one send
// as the record of sends keeps it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <compare>
#include <optional>
#include <string>
#include <variant>

#include "Phrase.h"

namespace pace {

inline constexpr int SetupCurvePoints = 11;  // the points at 0 %, 10 % ... 100 %
inline constexpr int SetupCurves = 10;       // curves 0 to 9

// A throttle as the user names it: the car ID and PIN shown in the window. Sends carry no
// address, so this is the only name a throttle has.
struct ThrottleKey {
    int CarId = 0;
    int Pin = 0;

    friend auto operator<=>(const ThrottleKey&, const ThrottleKey&) = default;
};

// The driver name as sent: the text typed and its bytes in the 8-bit code page, which are
// what the TO command carries.
struct SentName {
    QString Text;
    QByteArray Bytes;
    QDateTime When;  // invalid when not known (a setup file saved from the window)
    int Line = 0;    // the line of the record of sends it came from; 0 for a setup file

    friend bool operator==(const SentName&, const SentName&) = default;
};

// A curve as sent: the eleven points as the cells held them (the TC command carries each as
// a byte scaled from it), and the Min, Max and Shape shown then.
struct SentCurve {
    std::array<double, SetupCurvePoints> Points{};
    double Min = 0.0;
    double Max = 100.0;
    double Shape = 1.0;
    QDateTime When;
    int Line = 0;

    friend bool operator==(const SentCurve&, const SentCurve&) = default;
};

// A throttle's known setup.
struct ThrottleSetup {
    ThrottleKey Throttle;
    QDateTime IdentityWhen;  // when the car ID and PIN were sent; invalid when they never were
    int IdentityLine = 0;
    std::optional<SentName> Name;
    std::array<std::optional<SentCurve>, SetupCurves> Curves;
    // Where it came from, as messages name it: the setup file or the record of sends.
    QString Origin;

    // The latest date of its items; invalid when none has one.
    [[nodiscard]] QDateTime LastSend() const;

    friend bool operator==(const ThrottleSetup&, const ThrottleSetup&) = default;
};

// One send as the record keeps it: when, to which throttle, and what.
struct SentIdentity {
    friend bool operator==(const SentIdentity&, const SentIdentity&) = default;
};
struct SentCurveNumbered {
    int Number = 0;
    SentCurve Curve;

    friend bool operator==(const SentCurveNumbered&, const SentCurveNumbered&) = default;
};
struct Send {
    QDateTime When;
    ThrottleKey Throttle;  // for a car ID and PIN send, also what was sent
    std::variant<SentIdentity, SentName, SentCurveNumbered> What;

    friend bool operator==(const Send&, const Send&) = default;
};

// Adds `send` to `setup` (whose Throttle is the send's): each item is replaced by a later one.
void Apply(ThrottleSetup& setup, const Send& send, int line);

// The first value of `setup` that the window's own checks refuse (car ID 1 to 24, PIN 0 to
// 9999, the name's bytes against its text, curve points 0 to 100), in words naming it, with
// the line of the record of sends it came from (0 when none); nothing when all pass.
struct SetupFault {
    Phrase Problem;
    int Line = 0;
};
[[nodiscard]] std::optional<SetupFault> FirstFault(const ThrottleSetup& setup);

// The same fault with where it came from, for a refused send, in the user's language: "In
// <Origin>, line 12: car ID 25 is not between 1 and 24."; nothing when all values pass.
[[nodiscard]] std::optional<QString> SetupProblem(const ThrottleSetup& setup);

}  // namespace pace
