// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortList.h"

#include <algorithm>
#include <cctype>

namespace pace {

namespace {

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::string DeviceNameFor(const std::string& portName) {
#ifdef _WIN32
    // The Win32 device namespace: needed from COM10 on, harmless below. A name already in it
    // stays as it is.
    const std::string prefix = "\\\\.\\";
    if (portName.compare(0, prefix.size(), prefix) == 0) return portName;
    return prefix + portName;
#else
    return portName;
#endif
}

bool IsBluetoothValueName(const std::string& valueName) {
    // The registry compares value names without regard to case.
    return StartsWithIgnoringCase(valueName, "\\Device\\BthModem");
}

bool IsBluetoothPortName(const std::string& portName) {
    const std::string name = portName.substr(portName.rfind('/') + 1);
    const std::string stem = "rfcomm";
    return name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace pace
