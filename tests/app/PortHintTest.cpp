// SPDX-License-Identifier: GPL-3.0-or-later
// The hint on the port name while a window searches: which ports could not be opened and
// why, with what to do about a refused permission, the Bluetooth links left alone and what the
// system tells about its serial devices; nothing when there is none of it. Screen readers get
// the same text as the port name's description.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "Harness.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

template <class Window>
class PortHint : public ::testing::Test, protected WindowOnSeams<Window> {
protected:
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) this->Tick();
    }
    [[nodiscard]] std::string Hint() const {
        const std::string hint = this->Form->CName->toolTip().toStdString();
        EXPECT_EQ(this->Form->CName->accessibleDescription().toStdString(), hint);
        return hint;
    }
};
TYPED_TEST_SUITE(PortHint, BothWindows, WindowName);

TYPED_TEST(PortHint, NamesEachPortPassedOverWithWhyAndTheAdviceForAPermission) {
    // A device node of the group dialout, which refuses the user.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string refused = dir.filePath(QStringLiteral("ttyREFUSED")).toStdString();
    std::ofstream(refused).put('\n');
    const group* dialout = ::getgrnam("dialout");
    ASSERT_NE(dialout, nullptr) << "no group dialout";
    if (::chown(refused.c_str(), 0, dialout->gr_gid) != 0)
        GTEST_SKIP() << "needs root to give a node to the group dialout";

    this->Ports.SetPorts({refused, "ttyBUSY", "ttyGONE", "ttyUSB0"});
    this->Port.RefusingDevices = {{DeviceNameFor(refused), PortFault::Permission},
                                  {DeviceNameFor("ttyBUSY"), PortFault::Busy},
                                  {DeviceNameFor("ttyGONE"), PortFault::Missing}};
    this->Make();
    EXPECT_EQ(this->Hint(), "");
    this->Ticks(4);
    const std::string expected =
        "Ports that could not be opened:\n" + refused +
        ": permission denied. To use it, join the group dialout: sudo usermod -aG dialout "
        "$USER, then log out and in again.\n"
        "ttyBUSY: in use by another program\n"
        "ttyGONE: no such device";
    EXPECT_EQ(this->Hint(), expected);
    EXPECT_TRUE(this->Dialogs.Boxes.empty());

    // The transceiver found after them links up as before; the hint stays.
    this->Port.Receive(ByteString("IWRX\r"));
    this->Ticks(1);
    EXPECT_TRUE(LinkedControlsEnabled(*this->Form));
    EXPECT_EQ(this->Form->CName->text(), "ttyUSB0");
    EXPECT_EQ(this->Hint(), expected);
}

// A port that opens at its next try leaves the hint, which is empty once every port opened.
TYPED_TEST(PortHint, ClearsWhenTheRefusedPortOpensAtTheNextRound) {
    this->Ports.SetPorts({"ttyS0", "ttyUSB0"});
    this->Port.RefusingDevices = {{DeviceNameFor("ttyS0"), PortFault::Busy}};
    this->Make();
    this->Ticks(2);
    EXPECT_EQ(this->Hint(), "Ports that could not be opened:\nttyS0: in use by another program");

    this->Port.RefusingDevices.clear();  // the other program let go
    this->Ticks(2);                      // the re-scan, then ttyS0 again
    EXPECT_TRUE(this->Port.IsOpen());
    EXPECT_EQ(this->Port.Device, DeviceNameFor("ttyS0"));
    EXPECT_EQ(this->Hint(), "");
}

TYPED_TEST(PortHint, NamesTheBluetoothLinksLeftAloneAndTheSystemsNotes) {
    this->Ports.Entries = {{"/dev/rfcomm0", "rfcomm0", BluetoothLinkLeftAlone()},
                           {"/dev/ttyUSB0", "ttyUSB0"}};
    this->Ports.NoteLines = {"A note of the system."};
    this->Make();
    const std::string expected =
        "Ports not probed:\n"
        "rfcomm0: a Bluetooth link, left alone by the search; to probe it, start the program "
        "with --port rfcomm0\n"
        "A note of the system.";
    EXPECT_EQ(this->Hint(), expected);
    this->Ticks(4);  // two rounds
    for (const auto& entry : this->Port.Log) EXPECT_EQ(entry.find("rfcomm"), std::string::npos);
    EXPECT_EQ(this->Form->CName->text(), "ttyUSB0");
    EXPECT_EQ(this->Hint(), expected);

    // The system has nothing more to say at the next scan, and the link is gone.
    this->Ports.Entries.erase(this->Ports.Entries.begin());
    this->Ports.NoteLines.clear();
    this->Ticks(2);
    EXPECT_EQ(this->Hint(), "");
}

// The console and a port another program has open are left alone like a Bluetooth link, each
// with its own reason, and never opened.
TYPED_TEST(PortHint, SaysWhyTheSystemsPortsAreLeftAlone) {
    this->Ports.Entries = {
        {"/dev/ttyS0", "ttyS0", PortLeftAlone{PortLeftAlone::Reason::SystemConsole}},
        {"/dev/ttyS1", "ttyS1", PortLeftAlone{PortLeftAlone::Reason::InUse, "agetty", 812}},
        {"/dev/ttyUSB0", "ttyUSB0"}};
    this->Make();
    const std::string expected =
        "Ports not probed:\n"
        "ttyS0: the system console, left alone by the search\n"
        "ttyS1: in use by agetty (pid 812)";
    EXPECT_EQ(this->Hint(), expected);
    this->Ticks(4);  // two rounds
    for (const auto& entry : this->Port.Log) EXPECT_EQ(entry.find("ttyS"), std::string::npos);
    EXPECT_EQ(this->Hint(), expected);

    // The other program let go: the port is probed at the next round.
    this->Ports.Entries[1].LeftAlone.reset();
    this->Ticks(2);  // ttyUSB0, the re-scan
    EXPECT_EQ(this->Hint(),
              "Ports not probed:\nttyS0: the system console, left alone by the search");
    this->Ticks(1);
    EXPECT_EQ(this->Form->CName->text(), "ttyS1");
}

}  // namespace
}  // namespace pace::testing
