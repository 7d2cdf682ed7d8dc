// SPDX-License-Identifier: GPL-3.0-or-later
// Device bytes through the reply-frame decoder into the telemetry step, with monitor ticks
// in between: the display stays within the ranges the window can show.
#include <cstddef>
#include <cstdint>

#include "FrameCodec.h"
#include "Telemetry.h"
#include "TelemetryFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pace::ReplyDecoder decoder;
    pace::TelemetryMonitor monitor;
    monitor.Start(size > 0 ? data[0] : 0);
    for (std::size_t i = 0; i < size; ++i) {
        if (auto frame = decoder.TakeByte(data[i]); frame && *frame != pace::HelloReply) {
            if (const auto fields = pace::DecodeTelemetry(*frame)) monitor.TakeFrame(*fields);
        }
        // A tick every 16 bytes.
        if (i % 16 == 15) monitor.Tick([](const pace::ByteString&) {});
        // The throttle and the brake are bytes: within the bars' range by their type.
        const auto& shown = monitor.Display().Fields;
        if (shown.Pin < 0 || shown.Pin > pace::HighestTelemetryPin || monitor.SilentTicks() > 39)
            __builtin_trap();
    }
    return 0;
}
