// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThrottleSetup.h"

#include <QCoreApplication>
#include <string>

#include "PhraseText.h"
#include "SetupChecks.h"

namespace pace {

namespace {

// The later of two dates, where an invalid date counts as absent and yields the other one; when
// both are invalid the result is b, itself invalid, and on a tie a is kept.
[[nodiscard]] QDateTime Later(const QDateTime& a, const QDateTime& b) {
    if (!a.isValid()) return b;
    if (!b.isValid()) return a;
    return b > a ? b : a;
}

}  // namespace

// Folds the name's date and each present curve's date into the identity date, so the result stays
// invalid only when no item has a date.
QDateTime ThrottleSetup::LastSend() const {
    QDateTime last = IdentityWhen;
    if (Name) last = Later(last, Name->When);
    for (const auto& curve : Curves)
        if (curve) last = Later(last, curve->When);
    return last;
}

// Items are replaced whatever their stored date, so the last send applied wins; Read applies sends
// in the order the record holds them.
void Apply(ThrottleSetup& setup, const Send& send, int line) {
    if (std::holds_alternative<SentIdentity>(send.What)) {
        setup.IdentityWhen = send.When;
        setup.IdentityLine = line;
    } else if (const auto* name = std::get_if<SentName>(&send.What)) {
        setup.Name = *name;
        // The send's date and line overwrite whatever date and line the copied name carried.
        setup.Name->When = send.When;
        setup.Name->Line = line;
    } else if (const auto* curve = std::get_if<SentCurveNumbered>(&send.What)) {
        // A curve number outside 0 to SetupCurves - 1 would index past the array, so such a send
        // leaves the setup unchanged.
        if (curve->Number < 0 || curve->Number >= SetupCurves) return;
        auto& slot = setup.Curves[static_cast<std::size_t>(curve->Number)];
        slot = curve->Curve;
        slot->When = send.When;
        slot->Line = line;
    }
}

std::optional<SetupFault> FirstFault(const ThrottleSetup& setup) {
    // The checks run in a fixed order (car ID, PIN, name, then curves by number and points by
    // column), and only the first refusal is returned; car ID and PIN faults carry IdentityLine.
    if (auto problem = CarIdProblem(setup.Throttle.CarId))
        return SetupFault{*problem, setup.IdentityLine};
    if (auto problem = PinProblem(setup.Throttle.Pin))
        return SetupFault{*problem, setup.IdentityLine};
    if (setup.Name) {
        // The typed text is compared as UTF-8 against the code-page bytes; both views point into
        // arrays that outlive the call.
        const QByteArray text = setup.Name->Text.toUtf8();
        if (auto problem = NameBytesProblem(
                std::string_view(text.data(), static_cast<std::size_t>(text.size())),
                std::string_view(setup.Name->Bytes.data(),
                                 static_cast<std::size_t>(setup.Name->Bytes.size()))))
            return SetupFault{*problem, setup.Name->Line};
    }
    for (int number = 0; number < SetupCurves; ++number) {
        const auto& curve = setup.Curves[static_cast<std::size_t>(number)];
        if (!curve) continue;
        for (int column = 0; column < SetupCurvePoints; ++column)
            if (auto problem =
                    PointProblem(number, column, curve->Points[static_cast<std::size_t>(column)]))
                return SetupFault{*problem, curve->Line};
    }
    return std::nullopt;
}

std::optional<QString> SetupProblem(const ThrottleSetup& setup) {
    const auto fault = FirstFault(setup);
    if (!fault) return std::nullopt;
    const QString problem = Translated(fault->Problem);
    if (fault->Line > 0)
        //: %1 names where the setup came from ("the setup file …", "the record of sends …"),
        //: %3 what is wrong
        return QCoreApplication::translate("pace::ThrottleSetup", "In %1, line %2: %3.")
            .arg(setup.Origin, QString::number(fault->Line), problem);
    //: %1 names where the setup came from ("the setup file …", "the window"), %2 what is wrong
    return QCoreApplication::translate("pace::ThrottleSetup", "In %1: %2.")
        .arg(setup.Origin, problem);
}

}  // namespace pace
