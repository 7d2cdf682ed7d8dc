// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoStream.h"

#include "DemoLap.h"

namespace pace {

void DemoStream::Play(std::unique_ptr<TelemetrySource> source) {
    Source_ = source ? std::move(source) : std::make_unique<DemoLap>();
    Started_ = false;
}

void DemoStream::Restart(std::uint8_t carCode) {
    Started_ = true;
    Source_->Restart(carCode);
}

std::optional<TimedTelemetry> DemoStream::Next() {
    // After Play and before the next Restart, Next returns nothing, so a running stream ends
    // rather than carrying on into the new source.
    if (!Started_) return std::nullopt;
    return Source_->Next();
}

}  // namespace pace
