// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include <cmath>
#include <limits>

namespace pace {

namespace {

// Each link-up command is 'Z', 'S', 0x00, 'E', 0x00, 'P' and the program's last byte, seven in
// all; a poll is 'C' and the car code.
constexpr std::size_t LinkUpLength = 7;
constexpr std::size_t PollLength = 2;
constexpr std::size_t DataFrameHeadLength = 2;  // 'D' and the size byte
// 'T', the command letter and, for TI, the two PIN bytes and the car byte; for TC the curve
// number and the points.
constexpr std::size_t TiLength = 5;
constexpr std::size_t ToLength = 2;
constexpr std::size_t TcHeadLength = 3;

// Reads the byte as unsigned, so bytes from 0x80 up come out as 128 to 255 rather than as negative
// chars.
std::uint8_t At(const ByteString& bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

// The size is checked first, so the two-letter compare never reads past the payload; every minimum
// passed here already counts the two letters.
bool Is(const ByteString& payload, const char* command, std::size_t minimum) {
    return payload.size() >= minimum && payload.compare(0, 2, command) == 0;
}

}  // namespace

CommandKind KindOf(std::uint8_t firstByte) {
    switch (firstByte) {
        case HelloByte:
            return CommandKind::Hello;
        case 'Z':
            return CommandKind::LinkUp;
        case 'C':
            return CommandKind::Poll;
        case 'D':
            return CommandKind::DataFrame;
        default:
            return CommandKind::Unknown;
    }
}

std::size_t CommandLength(const ByteString& start) {
    if (start.empty()) return 0;
    switch (KindOf(At(start, 0))) {
        case CommandKind::Hello:
        case CommandKind::Unknown:
            return 1;
        case CommandKind::LinkUp:
            return LinkUpLength;
        case CommandKind::Poll:
            return PollLength;
        // The length is known only once the size byte is there. A size byte of 32 gives 34 bytes:
        // 'D', the size byte and 32 more.
        case CommandKind::DataFrame:
            // The size byte, then that many bytes: at most 257 bytes in all.
            if (start.size() < DataFrameHeadLength) return 0;
            return DataFrameHeadLength + At(start, 1);
    }
    // Reached only for a value outside the enum; one byte is then skipped, as for an unknown byte.
    return 1;
}

ByteString LinkUpCommand(std::uint8_t lastByte) {
    return ByteString{'Z', 'S', '\0', 'E', '\0', 'P', static_cast<char>(lastByte)};
}

// The first six bytes are compared with those of LinkUpCommand(0), so any last byte passes, but
// the length must be exactly seven.
std::optional<std::uint8_t> LinkUpLastByte(const ByteString& command) {
    if (command.size() != LinkUpLength ||
        command.compare(0, LinkUpLength - 1, LinkUpCommand(0), 0, LinkUpLength - 1) != 0)
        return std::nullopt;
    return At(command, LinkUpLength - 1);
}

ByteString PollCommand(std::uint8_t carCode) {
    ByteString command{"C"};
    command.push_back(static_cast<char>(carCode));
    return command;
}

std::optional<std::uint8_t> PolledCarCode(const ByteString& command) {
    if (command.size() != PollLength || command[0] != 'C') return std::nullopt;
    return At(command, 1);
}

// The mask wraps large indexes: index 228 gives 256 & 0xFF = 0.
std::uint8_t CarCodeFor(int selectedIndex) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(selectedIndex + 28) & 0xFFu);
}

std::optional<int> CarIdForCode(std::uint8_t carCode) {
    constexpr int firstCode = 28;  // car ID 1
    // 28 + 24 - 1 = 51, the code of car ID 24.
    constexpr int lastCode = firstCode + HighestCarId - 1;
    if (carCode < firstCode || carCode > lastCode) return std::nullopt;
    return carCode - firstCode + 1;
}

int EntryForText(const std::vector<std::string>& entries, std::string_view text) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return -1;
    // A non-space character exists here, so find_last_not_of cannot be npos. For "  5\n", first =
    // 2 and last = 2, so typed is "5".
    const std::string_view typed = text.substr(first, text.find_last_not_of(space) - first + 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string entry = entries[i];
        // Only spaces are removed from an entry, not tabs. The copy leaves the list unchanged.
        // With duplicate entries, the first matching index wins.
        std::erase(entry, ' ');
        if (entry == typed) return static_cast<int>(i);
    }
    return -1;
}

std::uint8_t CarByteFor(int selectedIndex) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(selectedIndex + 1) & 0xFFu);
}

ByteString TiPayload(int pin, std::uint8_t carByte) {
    // For PIN 1234: lowPair = 4 + 10 x 3 = 34 and highPair = 2 + 10 x 1 = 12. PinFromBytes(34, 12)
    // = 34 + 1200 gives 1234 back.
    const int lowPair = pin % 10 + 10 * (pin / 10 % 10);
    const int highPair = pin / 100 % 10 + 10 * (pin / 1000 % 10);
    ByteString payload = "TI";
    payload += static_cast<char>(lowPair);
    payload += static_cast<char>(highPair);
    payload += static_cast<char>(carByte);
    // The payload is six bytes long, but ReadTiPayload needs only the first five.
    payload += '\0';
    return payload;
}

std::optional<TiCommand> ReadTiPayload(const ByteString& payload) {
    if (!Is(payload, "TI", TiLength)) return std::nullopt;
    return TiCommand{PinFromBytes(At(payload, 2), At(payload, 3)), At(payload, 4)};
}

ByteString ToPayload(std::string_view ansiName) {
    ByteString payload = "TO";
    payload += ansiName;
    return payload;
}

std::optional<ByteString> ReadToPayload(const ByteString& payload) {
    if (!Is(payload, "TO", ToLength)) return std::nullopt;
    // Every trailing zero is dropped, so a name that itself ends in zero bytes loses them too. A
    // payload of just "TO" gives an empty name.
    ByteString name = payload.substr(ToLength);
    while (!name.empty() && name.back() == '\0') name.pop_back();
    return name;
}

std::uint8_t PointByte(double v) {
    // The halves fall where they do in the x87 double-extended format, as the throttle's makers
    // computed them.
    static_assert(std::numeric_limits<long double>::digits == 64,
                  "long double must be the x87 double-extended format (64-bit significand)");
    // The negated test also sends NaN to 0, since NaN > 0 is false.
    if (!(v > 0)) return 0;
    if (v >= 100) return 255;
    // v x 255 is exact in a 64-bit significand; only the division rounds.
    const long double scaled = static_cast<long double>(v) * 255.0L / 100.0L;
    long double whole = std::floor(scaled);
    const long double fraction = scaled - whole;
    // An exact half goes to the even neighbour. For v = 10, scaled is 25.5 and whole 25 is odd, so
    // the result is 26. For v = 30, scaled is 76.5 and 76 is even, so it stays 76.
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    return static_cast<std::uint8_t>(whole);
}

ByteString TcPayload(std::uint8_t curveNumber, const TcCurve& points) {
    ByteString payload = "TC";
    payload += static_cast<char>(curveNumber);
    for (const std::uint8_t point : points) payload += static_cast<char>(point);
    return payload;
}

std::optional<TcCommand> ReadTcPayload(const ByteString& payload) {
    // At least 3 + 11 = 14 bytes are needed; bytes after the points, such as zero fill, are
    // ignored.
    if (!Is(payload, "TC", TcHeadLength + TcCurvePoints)) return std::nullopt;
    TcCommand command;
    command.CurveNumber = At(payload, 2);
    for (std::size_t c = 0; c < TcCurvePoints; ++c)
        command.Points[c] = At(payload, TcHeadLength + c);
    return command;
}

}  // namespace pace
