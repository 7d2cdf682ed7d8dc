// SPDX-License-Identifier: GPL-3.0-or-later
// Setups and sends for the tests of the setup file and the record of sends, and the frames a
// setup's sends write, built as the setup window builds them.
#pragma once

#include <QDateTime>
#include <cstddef>
#include <vector>

#include "Commands.h"
#include "FrameCodec.h"
#include "ThrottleSetup.h"

namespace pace::testing {

inline QDateTime At(int minute, int ms = 0) {
    return QDateTime(QDate(2026, 6, 1), QTime(14, minute, 9, ms), Qt::UTC);
}

inline SentCurve Curve(std::array<double, SetupCurvePoints> points, double min = 0,
                       double max = 100, double shape = 1) {
    SentCurve curve;
    curve.Points = points;
    curve.Min = min;
    curve.Max = max;
    curve.Shape = shape;
    return curve;
}

// A full setup: a name outside ASCII, and curves whose points are no short decimals.
inline ThrottleSetup FullSetup() {
    ThrottleSetup setup;
    setup.Throttle = {7, 1234};
    setup.IdentityWhen = At(1, 250);
    setup.Name = SentName{QStringLiteral("Zoë"), QByteArray("Zo\xEB"), At(2), 0};
    setup.Curves[0] = Curve({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    setup.Curves[0]->When = At(3);
    setup.Curves[9] = Curve(
        {0, 0.1, 12.5, 100.0 / 3, 48.49999999999999, 50, 60, 70, 80, 99.99, 100}, 0.1, 97.3, 0.7);
    setup.Curves[9]->When = At(4);
    return setup;
}

// The data frames that sending every item of `setup` writes, from the commands' functions.
inline std::vector<ByteString> Frames(const ThrottleSetup& setup) {
    std::vector<ByteString> frames;
    frames.push_back(BuildDataFrame(
        DataFrameSize,
        TiPayload(setup.Throttle.Pin, static_cast<std::uint8_t>(setup.Throttle.CarId))));
    if (setup.Name)
        frames.push_back(BuildDataFrame(DataFrameSize, ToPayload(setup.Name->Bytes.toStdString())));
    for (int n = 0; n < SetupCurves; ++n) {
        const auto& curve = setup.Curves[static_cast<std::size_t>(n)];
        if (!curve) continue;
        TcCurve points{};
        for (std::size_t c = 0; c < points.size(); ++c) points[c] = PointByte(curve->Points[c]);
        frames.push_back(
            BuildDataFrame(DataFrameSize, TcPayload(static_cast<std::uint8_t>(n), points)));
    }
    return frames;
}

}  // namespace pace::testing
