// SPDX-License-Identifier: GPL-3.0-or-later
// A byte string written as a list of byte values, for tests and benchmarks. No Qt.
#pragma once

#include <initializer_list>

#include "FrameCodec.h"

namespace pace::testing {

[[nodiscard]] inline ByteString Bytes(std::initializer_list<int> values) {
    ByteString out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

}  // namespace pace::testing
