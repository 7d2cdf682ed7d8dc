// SPDX-License-Identifier: GPL-3.0-or-later
#include "SerialPort.h"

namespace pace {

// Other yields nullopt, so callers fall back on the error's own text; with no default case, any
// unlisted fault also ends there.
std::optional<Phrase> PortFaultPhrase(PortFault fault) {
    switch (fault) {
        case PortFault::Permission:
            return Phrase(PACE_PHRASE("pace::PortFault", "permission denied"));
        case PortFault::Busy:
            return Phrase(PACE_PHRASE("pace::PortFault", "in use by another program"));
        case PortFault::Missing:
            return Phrase(PACE_PHRASE("pace::PortFault", "no such device"));
        case PortFault::Other:
            break;
    }
    return std::nullopt;
}

// Takes the phrase's English form, the wording the trace keeps; Other gives an empty string.
std::string PortFaultText(PortFault fault) {
    const std::optional<Phrase> phrase = PortFaultPhrase(fault);
    return phrase ? phrase->English() : std::string();
}

}  // namespace pace
