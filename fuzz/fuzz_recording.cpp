// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the recording reader, and the same text played: every row taken is within
// what a recording can hold, a refusal names a line of the text, and the frames played are
// the rows' frames, in time order.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "Commands.h"
#include "RecordFormat.h"
#include "RecordingSource.h"

namespace {

// Lines end with LF, CR LF or CR alone.
std::size_t LinesOf(const std::string& text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        lines +=
            text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
                ? 1
                : 0;
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t frames = 0;
    try {
        std::istringstream in(text);
        pace::RecordingReader reader(in);
        std::chrono::milliseconds last{0};
        while (const auto row = reader.Next()) {
            if (row->Time < last ||
                (row->Car && (*row->Car < 1 || *row->Car > pace::HighestCarId)) ||
                row->Frame.has_value() == row->Event.has_value() ||
                (row->Frame && row->Frame->Pin > pace::HighestTelemetryPin))
                __builtin_trap();
            last = row->Time;
            frames += row->Frame ? 1 : 0;
        }
        if (reader.LeftOut() && reader.LeftOut()->English().rfind("line", 0) != 0) __builtin_trap();
    } catch (const pace::RecordingFormatError& e) {
        if (e.Line() < 1 || e.Line() > LinesOf(text)) __builtin_trap();
        return 0;
    }
    // Taken by the reader: it plays the same frames, in time order, twice over.
    pace::RecordingSource source(std::make_unique<std::istringstream>(text));
    for (int round = 0; round < 2; ++round) {
        source.Restart(28);
        std::size_t played = 0;
        std::chrono::milliseconds at{0};
        while (const auto frame = source.Next()) {
            if (frame->At < at) __builtin_trap();
            at = frame->At;
            ++played;
        }
        if (played != frames) __builtin_trap();
    }
    return 0;
}
