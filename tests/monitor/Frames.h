// SPDX-License-Identifier: GPL-3.0-or-later
// Telemetry frames as the transceiver sends them, for the window tests.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Bytes.h"
#include "FrameCodec.h"
#include "SimTransceiver.h"
#include "TelemetrySource.h"

namespace pace::testing {

// The ten content bytes of a telemetry frame, with the battery byte 0x09. `laneChange` is
// byte 6 as given: any value but 0 reads as pressed.
inline ByteString TelemetryContent(int pin, int throttle, int brake, int laneChange, int version) {
    TelemetryFields fields;
    fields.Pin = pin;
    fields.Throttle = static_cast<std::uint8_t>(throttle);
    fields.Brake = static_cast<std::uint8_t>(brake);
    fields.LaneChange = laneChange != 0;
    fields.Version = static_cast<std::uint8_t>(version);
    fields.BatteryByte = 0x09;
    ByteString content = TelemetryFrameContent(fields);
    content[6] = static_cast<char>(laneChange);
    return content;
}

// Content bytes on the wire: 0x0D and 0x21 escaped, the end byte after them.
inline ByteString OnWire(const ByteString& content) { return ReplyFrameOnWire(content); }

}  // namespace pace::testing
