// SPDX-License-Identifier: GPL-3.0-or-later
#include "TelemetryRecorder.h"

#include <exception>
#include <utility>

#include "Commands.h"

namespace pace {

TelemetryRecorder::TelemetryRecorder(RecordOutput& output, SteadyClock steady, WallClock wall)
    : Output_(output), Steady_(std::move(steady)), Wall_(std::move(wall)) {
    // The header goes out before any row. A failing Append throws straight out of the constructor,
    // and Failed_ is not set.
    Output_.Append(std::string(RecordHeader) + "\r\n");
}

void TelemetryRecorder::Started(std::uint8_t carCode) {
    // Only the first start sets time 0; later starts keep it, so row times run on across runs.
    if (!Origin_) Origin_ = Steady_();
    // Every row after this carries this car until the next start.
    Car_ = CarIdForCode(carCode);
    Event(RecordEvent::Start);
}

void TelemetryRecorder::FrameApplied(const TelemetryFields& frame) {
    if (!Origin_) return;  // the recording begins with the first start
    RecordRow row;
    row.Frame = frame;
    Write(std::move(row));
}

void TelemetryRecorder::SilenceCleared() {
    if (!Origin_) return;
    Event(RecordEvent::NoSignal);
}

void TelemetryRecorder::Stopped() {
    if (!Origin_) return;
    Event(RecordEvent::Stop);
}

void TelemetryRecorder::Lost() {
    if (!Origin_) return;
    Event(RecordEvent::Lost);
}

void TelemetryRecorder::Event(RecordEvent event) {
    RecordRow row;
    row.Event = event;
    Write(std::move(row));
}

void TelemetryRecorder::Write(RecordRow row) {
    if (Failed_) return;
    // Time is steady time since the first start, so wall clock changes cannot bend it. For
    // example, a start at 10.0 s and a row at 12.5 s on the steady clock give 2500 ms.
    row.Time = std::chrono::duration_cast<std::chrono::milliseconds>(Steady_() - *Origin_);
    row.Clock = IsoWallTime(Wall_());
    row.Car = Car_;
    try {
        Output_.Append(CsvLine(row));
    } catch (const std::exception& e) {
        // Set before OnFailed runs, so the failure is reported once and any row written from
        // within the handler is dropped.
        Failed_ = true;
        if (OnFailed) OnFailed(PhraseOf(e));
    }
}

}  // namespace pace
