// SPDX-License-Identifier: GPL-3.0-or-later
// The commands the programs write to the transceiver, built and read back byte for byte: the
// link-up command, the poll and its car code, and the payloads of the data frames that
// configure a throttle (TI: car ID and PIN, TO: driver name, TC: a throttle curve), with the
// car ID a typed text names and the byte a curve point is carried in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FrameCodec.h"

namespace pace {

// What a command's first byte makes of it, as the transceiver reads a stream of commands.
enum class CommandKind {
    Hello,      // the hello byte, alone
    LinkUp,     // 'Z' and six more bytes
    Poll,       // 'C' and the car code
    DataFrame,  // 'D', the size byte and that many bytes
    Unknown,    // no command the transceiver knows
};

[[nodiscard]] CommandKind KindOf(std::uint8_t firstByte);

// How many bytes the command that begins with `start` has; 0 when that cannot be told yet
// (a data frame before its size byte) or `start` is empty.
[[nodiscard]] std::size_t CommandLength(const ByteString& start);

// --- Link-up --------------------------------------------------------------------------------

// The last byte of each program's link-up command.
inline constexpr std::uint8_t SetupLinkUpLastByte = 0x08;
inline constexpr std::uint8_t MonitorLinkUpLastByte = 0x0A;

// 'Z' 'S' 0x00 'E' 0x00 'P' lastByte.
[[nodiscard]] ByteString LinkUpCommand(std::uint8_t lastByte);
// The last byte of a whole link-up command; none for any other bytes.
[[nodiscard]] std::optional<std::uint8_t> LinkUpLastByte(const ByteString& command);

// --- Poll and car code ----------------------------------------------------------------------

// The car code polled when no ID entry is selected.
inline constexpr std::uint8_t NoCarCode = 0x1B;

// 'C' followed by the car code, written as it is (no framing).
[[nodiscard]] ByteString PollCommand(std::uint8_t carCode);
// The car code of a whole poll command; none for any other bytes.
[[nodiscard]] std::optional<std::uint8_t> PolledCarCode(const ByteString& command);

// The car code for the selected entry of the ID list: index + 28, low 8 bits. Entry 0 (" 1")
// gives 28, entry 23 ("24") gives 51, no entry (-1) gives 27.
[[nodiscard]] std::uint8_t CarCodeFor(int selectedIndex);
// The highest car ID; car IDs run from 1.
inline constexpr int HighestCarId = 24;

// The car ID a car code polls: 1 to 24 for the codes 28 to 51; none for any other code (27,
// the poll with no ID selected, included).
[[nodiscard]] std::optional<int> CarIdForCode(std::uint8_t carCode);

// The entry of the ID list that the text typed into the ID box stands for: the entry whose text,
// its spaces removed, equals the typed text with the white space around it removed. So "5",
// " 5 " and "\t5" stand for " 5" and for "5"; "05", "5." and "1 0" stand for none. -1 when
// no entry matches, as for a box with no entry selected. Both programs read their ID box so.
[[nodiscard]] int EntryForText(const std::vector<std::string>& entries, std::string_view text);

// The car byte of the TI command for the selected entry of the ID list: index + 1, low 8 bits.
// Entry 0 ("1") gives 1, entry 23 ("24") gives 24, no entry (-1) gives 0.
[[nodiscard]] std::uint8_t CarByteFor(int selectedIndex);

// --- The PIN in two bytes -------------------------------------------------------------------

// A PIN carried as two bytes, low part first: low + 100 x high. Neither byte is range-checked,
// so two bytes give 0 to 25755.
[[nodiscard]] constexpr int PinFromBytes(std::uint8_t low, std::uint8_t high) {
    return low + 100 * high;
}

// --- Configuration payloads -----------------------------------------------------------------

inline constexpr int HighestPin = 9999;

// 'T' 'I', the PIN's last two decimal digits as one number, its first two as one number, the
// car byte, 0x00. `pin` is 0 to 9999.
[[nodiscard]] ByteString TiPayload(int pin, std::uint8_t carByte);
struct TiCommand {
    int Pin = 0;  // the high pair x 100 + the low pair
    std::uint8_t CarByte = 0;

    friend bool operator==(const TiCommand&, const TiCommand&) = default;
};
// The PIN and car byte of a TI payload (at least 'T' 'I', two PIN bytes and the car byte);
// none for any other payload.
[[nodiscard]] std::optional<TiCommand> ReadTiPayload(const ByteString& payload);

// 'T' 'O' and the name as it stands (already in the 8-bit code page); no length, no end byte.
[[nodiscard]] ByteString ToPayload(std::string_view ansiName);
// The name of a TO payload, without the data frame's zero fill; none for any other payload.
[[nodiscard]] std::optional<ByteString> ReadToPayload(const ByteString& payload);

// The points of a throttle curve, one byte each (0 to 255).
inline constexpr std::size_t TcCurvePoints = 11;
using TcCurve = std::array<std::uint8_t, TcCurvePoints>;

// The byte that carries a curve point of v percent: v x 255 / 100, computed in extended
// precision and rounded to the nearest whole number, an exact half to the even one. A point
// is 0 to 100; below that (and not a number) gives 0, above it 255.
[[nodiscard]] std::uint8_t PointByte(double v);

// 'T' 'C', the curve number and the eleven point bytes.
[[nodiscard]] ByteString TcPayload(std::uint8_t curveNumber, const TcCurve& points);
struct TcCommand {
    std::uint8_t CurveNumber = 0;
    TcCurve Points{};

    friend bool operator==(const TcCommand&, const TcCommand&) = default;
};
// The curve number and points of a TC payload (at least the head and eleven points); none for
// any other payload.
[[nodiscard]] std::optional<TcCommand> ReadTcPayload(const ByteString& payload);

}  // namespace pace
