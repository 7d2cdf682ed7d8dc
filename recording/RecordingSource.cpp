// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSource.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace pace {

RecordingSource::RecordingSource(std::unique_ptr<std::istream> in) : In_(std::move(in)) {
    std::optional<std::chrono::milliseconds> origin;
    {
        RecordingReader reader(*In_);
        while (const auto row = reader.Next())
            if (!origin && row->Event == RecordEvent::Start) origin = row->Time;
        LeftOut_ = reader.LeftOut();
    }
    Origin_ = origin.value_or(std::chrono::milliseconds(0));
    Restart(0);
}

RecordingSource::~RecordingSource() = default;

void RecordingSource::Restart(std::uint8_t /*carCode*/) {
    Reader_.reset();
    In_->clear();
    In_->seekg(0);
    try {
        Reader_ = std::make_unique<RecordingReader>(*In_);
    } catch (const std::exception&) {
        // Changed since it was checked, or no longer readable: it plays nothing.
    }
}

std::optional<TimedTelemetry> RecordingSource::Next() {
    if (!Reader_) return std::nullopt;
    try {
        while (const auto row = Reader_->Next()) {
            if (!row->Frame) continue;
            return TimedTelemetry{std::max(row->Time - Origin_, std::chrono::milliseconds(0)),
                                  *row->Frame};
        }
    } catch (const std::exception&) {
        // Changed since it was checked, or no longer readable: it ends here.
    }
    Reader_.reset();
    return std::nullopt;
}

}  // namespace pace
