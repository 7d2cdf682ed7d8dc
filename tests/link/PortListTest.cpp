// SPDX-License-Identifier: GPL-3.0-or-later
// The device opened for a listed port name, on this platform.
#include <gtest/gtest.h>

#include <string>

#include "PortList.h"

namespace pace {
namespace {

TEST(DeviceNameFor, NamesTheDeviceThePlatformOpens) {
    struct Case {
        const char* Name;
        const char* OnWindows;  // nullptr: Windows lists no such name
        const char* Elsewhere;
    };
    const Case cases[] = {
        {"COM1", "\\\\.\\COM1", "COM1"},
        {"COM3", "\\\\.\\COM3", "COM3"},
        // From COM10 on the plain name does not open on Windows; the device path does.
        {"COM10", "\\\\.\\COM10", "COM10"},
        {"COM256", "\\\\.\\COM256", "COM256"},
        {"\\\\.\\COM4", "\\\\.\\COM4", "\\\\.\\COM4"},
        {"ttyUSB0", nullptr, "ttyUSB0"},
        {"/dev/ttyS0", nullptr, "/dev/ttyS0"},
        {"/dev/pts/3", nullptr, "/dev/pts/3"},
    };
    for (const Case& c : cases) {
#ifdef _WIN32
        if (c.OnWindows != nullptr) {
            EXPECT_EQ(DeviceNameFor(c.Name), c.OnWindows) << c.Name;
        }
#else
        EXPECT_EQ(DeviceNameFor(c.Name), c.Elsewhere) << c.Name;
#endif
    }
}

}  // namespace
}  // namespace pace
