// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameCodec.h"

#include <algorithm>

namespace pace {

// The reserve takes the larger of size + 2 and payload + 2, so a payload longer than the size
// still fits. Example: size 32 with a six-byte TI payload gives 8 bytes, then 26 zeros, 34 in all.
ByteString BuildDataFrame(std::uint8_t size, const ByteString& payload) {
    ByteString frame;
    const std::size_t length = std::size_t{size} + 2;
    frame.reserve(std::max(length, payload.size() + 2));
    frame.push_back('D');
    frame.push_back(static_cast<char>(size));
    frame += payload;
    if (frame.size() < length) frame.append(length - frame.size(), '\0');
    return frame;
}

// Neither the 'D' nor the size byte is checked; a frame of two bytes or fewer gives an empty
// payload.
ByteString DataFramePayload(const ByteString& frame) {
    constexpr std::size_t head = 2;  // 'D' and the size byte
    return frame.size() > head ? frame.substr(head) : ByteString{};
}

ByteString ReplyFrameOnWire(const ByteString& content) {
    ByteString out;
    out.reserve(content.size() + 1);
    for (char c : content) {
        const auto b = static_cast<std::uint8_t>(c);
        // 0x0D goes out as 0x21 0xF2 and 0x21 as 0x21 0xDE, so the end byte never appears inside
        // the content.
        if (b == EndByte || b == EscapeByte) {
            out.push_back(static_cast<char>(EscapeByte));
            out.push_back(static_cast<char>(b ^ 0xFF));
        } else {
            out.push_back(c);
        }
    }
    out.push_back(static_cast<char>(EndByte));
    return out;
}

std::optional<ByteString> ReplyDecoder::TakeByte(std::uint8_t b) {
    std::uint8_t content = 0;
    // The escape state is tested first, so a byte after 0x21 is always content, even when it is
    // 0x0D or 0x21 itself.
    if (RxEscape_ == 1) {
        RxEscape_ = 0;
        content = static_cast<std::uint8_t>(b ^ 0xFF);
    } else if (b == EscapeByte) {
        RxEscape_ = 1;
        return std::nullopt;
    } else if (b == EndByte) {
        if (Discarding_) {
            // The end of an oversized frame: nothing to hand out.
            Discarding_ = false;
            return std::nullopt;
        }
        ByteString frame;
        // The swap hands out the content and leaves RxText_ empty for the next frame.
        frame.swap(RxText_);
        return frame;
    } else {
        content = b;
    }

    // While discarding, escapes are still tracked, so an escaped 0x0D cannot end the skip early.
    if (Discarding_) return std::nullopt;
    // The test comes before the push, so at most 4096 bytes are kept and the 4097th starts the
    // discard. shrink_to_fit releases the buffer.
    if (RxText_.size() >= MaxReplyFrameBytes) {
        // Too long to be a reply of the transceiver: drop it and skip to its end byte.
        RxText_.clear();
        RxText_.shrink_to_fit();
        Discarding_ = true;
        return std::nullopt;
    }
    RxText_.push_back(static_cast<char>(content));
    return std::nullopt;
}

void ReplyDecoder::ClearFrame() {
    RxText_.clear();
    Discarding_ = false;
}

void ReplyDecoder::ClearEscape() { RxEscape_ = 0; }

}  // namespace pace
