// SPDX-License-Identifier: GPL-3.0-or-later
// What the demo transceiver streams: the demo lap, or a recording played in its place.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "TelemetrySource.h"

namespace pace {

// What it plays can be changed while the demo port is closed; a source put in plays from the
// next poll.
class DemoStream : public TelemetrySource {
public:
    explicit DemoStream(std::unique_ptr<TelemetrySource> source) : Source_(std::move(source)) {}

    // Plays `source` from the next poll on, in place of what was played; none: the demo lap.
    void Play(std::unique_ptr<TelemetrySource> source);

    void Restart(std::uint8_t carCode) override;
    [[nodiscard]] std::optional<TimedTelemetry> Next() override;

private:
    std::unique_ptr<TelemetrySource> Source_;
    // A source put in has not been polled yet: it sends nothing before its start.
    bool Started_ = true;
};

}  // namespace pace
