// SPDX-License-Identifier: GPL-3.0-or-later
// The device opened for a listed port name, on this platform, and which names are Bluetooth
// links.
#include <gtest/gtest.h>

#include <string>

#include "PortList.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "FolderWatch.h"
#endif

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

// Windows lists its Bluetooth serial links under value names of the Bluetooth modem driver;
// Linux names them rfcomm. Only these are Bluetooth links, on every platform alike.
TEST(BluetoothLinks, AreKnownByTheirValueNameOrPortName) {
    struct Case {
        const char* Name;
        bool Bluetooth;
    };
    const Case valueNames[] = {
        {"\\Device\\BthModem0", true},  {"\\Device\\BthModem12", true},
        {"\\device\\bthmodem3", true},  // the registry's names ignore case
        {"\\Device\\Serial0", false},   {"\\Device\\VCP0", false},
        {"\\Device\\USBSER000", false}, {"\\Device\\BthMode", false},
        {"BthModem0", false},           {"", false},
    };
    for (const Case& c : valueNames) EXPECT_EQ(IsBluetoothValueName(c.Name), c.Bluetooth) << c.Name;

    const Case portNames[] = {
        {"rfcomm0", true},
        {"rfcomm12", true},
        {"/dev/rfcomm1", true},
        {"rfcomm", false},
        {"rfcommX", false},
        {"ttyUSB0", false},
        {"ttyACM0", false},
        {"/dev/rfcomm/0", false},
        {"/dev/pts/rfcomm0x", false},
        {"COM7", false},
        {"", false},
    };
    for (const Case& c : portNames) EXPECT_EQ(IsBluetoothPortName(c.Name), c.Bluetooth) << c.Name;
}

#ifndef _WIN32
// The look the search takes at the device folder at every tick: a node created or removed
// moves it, the probe's own writes to a node do not.
TEST(FolderWatch, MovesWhenAnEntryComesOrGoesNotWhenOneIsWritten) {
    std::string folder = (std::filesystem::temp_directory_path() / "pace-folder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string node = folder + "/ttyUSB0";
    FolderWatch watch(folder);
    EXPECT_TRUE(watch.Moved()) << "never marked";
    watch.Mark();
    EXPECT_FALSE(watch.Moved());

    const int fd = ::open(node.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(watch.Moved()) << "created";
    watch.Mark();
    EXPECT_FALSE(watch.Moved());
    EXPECT_EQ(::write(fd, "N", 1), 1);
    ::close(fd);
    EXPECT_FALSE(watch.Moved()) << "written";

    ASSERT_EQ(::unlink(node.c_str()), 0);
    EXPECT_TRUE(watch.Moved()) << "removed";
    watch.Mark();
    ASSERT_EQ(::rmdir(folder.c_str()), 0);
    EXPECT_TRUE(watch.Moved()) << "the folder itself gone";
}
#endif

}  // namespace
}  // namespace pace
