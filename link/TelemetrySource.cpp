// SPDX-License-Identifier: GPL-3.0-or-later
#include "TelemetrySource.h"

namespace pace {

// Each value keeps only its low eight bits through uint8_t before becoming a char, so 256 becomes
// 0 and 300 becomes 44.
ByteString TelemetryFrameContent(const TelemetryFields& fields) {
    // Bytes 0, 1 and 7 carry nothing the programs read.
    const auto byte = [](int value) { return static_cast<char>(static_cast<std::uint8_t>(value)); };
    // The pin is split into decimal halves, low half first: 1234 gives 34, then 12.
    return ByteString{byte(0x01),
                      byte(0x02),
                      byte(fields.Pin % 100),
                      byte(fields.Pin / 100),
                      byte(fields.Throttle),
                      byte(fields.Brake),
                      byte(fields.LaneChange ? 1 : 0),
                      byte(0x07),
                      byte(fields.Version),
                      byte(fields.BatteryByte)};
}

}  // namespace pace
