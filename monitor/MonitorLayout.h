// SPDX-License-Identifier: GPL-3.0-or-later
// Where the test window's controls stand: left, top, width and height in pixels at 96 pixels
// per inch, measured from the top left corner of the client area. The window places its
// controls from this table and its tests read it; CMake copies the places into layout.sh for
// the Windows smoke test (cmake/Layout.cmake), which clicks Start and reads the bars there, so
// each place is written here and nowhere else. Keep one entry to a line, as
// `inline constexpr QRect Name{left, top, width, height};`: that is the form the copy reads.
// Labels grow from their place to fit their text.
#pragma once

#include <QRect>
#include <QSize>

namespace TTMain::Layout {

inline constexpr QSize ClientArea{206, 324};

inline constexpr QRect Label1{112, 11, 11, 13};
inline constexpr QRect Label2{104, 288, 36, 13};
inline constexpr QRect Label3{168, 288, 28, 13};
inline constexpr QRect NoSignal{24, 288, 46, 13};
inline constexpr QRect Label6{24, 176, 35, 13};
inline constexpr QRect Start{8, 68, 73, 27};
inline constexpr QRect Label7{112, 38, 18, 13};
inline constexpr QRect ID{136, 8, 49, 21};
inline constexpr QRect LC{8, 128, 73, 33};
inline constexpr QRect Version{24, 200, 41, 21};
// 213 high, one pixel less than Throttle.
inline constexpr QRect Brake{163, 68, 22, 213};
inline constexpr QRect Throttle{118, 68, 22, 214};
inline constexpr QRect PIN{136, 35, 49, 21};
inline constexpr QRect CName{8, 8, 65, 21};

}  // namespace TTMain::Layout
