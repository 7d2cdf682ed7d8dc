// SPDX-License-Identifier: GPL-3.0-or-later
// Where the setup window's controls stand: left, top, width and height in pixels at 96 pixels
// per inch, measured from the top left corner of the client area. The window places its
// controls from this table and its tests read it; CMake copies the places into layout.sh for
// the Windows smoke test (cmake/Layout.cmake), so each place is written here and nowhere else.
// Keep one entry to a line, as `inline constexpr QRect Name{left, top, width, height};`: that
// is the form the copy reads. Labels grow from their place to fit their text.
#pragma once

#include <QRect>
#include <QSize>

namespace TSetupMain::Layout {

inline constexpr QSize ClientArea{454, 410};

inline constexpr QRect CName{8, 8, 65, 21};
inline constexpr QRect Label3{336, 12, 11, 13};
inline constexpr QRect CarId{360, 8, 57, 21};
inline constexpr QRect Label9{176, 38, 31, 13};
inline constexpr QRect OwnerName{216, 33, 65, 21};
inline constexpr QRect Label1{329, 38, 18, 13};
inline constexpr QRect PIN{360, 35, 56, 21};
inline constexpr QRect SendDriver{176, 74, 105, 17};
inline constexpr QRect SetId{312, 74, 105, 17};
inline constexpr QRect Label2{8, 101, 78, 13};
inline constexpr QRect CurveSelect{8, 120, 36, 21};
inline constexpr QRect Curve{56, 120, 377, 24};
inline constexpr QRect Chart1{16, 159, 417, 217};
inline constexpr QRect Label7{16, 385, 20, 13};
inline constexpr QRect Min{42, 382, 33, 21};
inline constexpr QRect Label5{81, 385, 23, 13};
inline constexpr QRect Max{110, 382, 33, 21};
inline constexpr QRect Label6{149, 385, 34, 13};
inline constexpr QRect Shape{189, 382, 33, 21};
inline constexpr QRect SetCurve{240, 385, 57, 17};
inline constexpr QRect SendCurve{320, 385, 105, 17};

// The width of each of the grid's cells, without the grid line the grid adds to it.
inline constexpr int CurveCellWidth = 33;

}  // namespace TSetupMain::Layout
