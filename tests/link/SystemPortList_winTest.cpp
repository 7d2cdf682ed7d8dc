// SPDX-License-Identifier: GPL-3.0-or-later
// The registry's port list: values of its own under HKLM\HARDWARE\DEVICEMAP\SERIALCOMM
// (a volatile key, as the whole of HARDWARE is), read back through MakeSystemPortList, the
// one list both the search and the port listing read.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Discovery.h"
#include "LinkFakes.h"
#include "PhraseLines.h"
#include "PortAdvice.h"
#include "PortList.h"
#include "SystemPortList.h"

namespace pace {
namespace {

constexpr wchar_t kKey[] = L"HARDWARE\\DEVICEMAP\\SERIALCOMM";
constexpr wchar_t kPrefix[] = L"\\Device\\PaceTest";

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Writes values into the key (creating it, volatile, when it is missing) and removes them at
// the end. The key stays: Windows keeps it, Wine drops it with its server. The key is the
// system's one list of serial ports: the tests that write it never run at the same time (a
// resource lock in the build), and each writes values of its own names.
class SerialCommValues {
public:
    SerialCommValues() {
        Result_ = RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, REG_OPTION_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &Key_, nullptr);
    }
    ~SerialCommValues() {
        if (Key_ == nullptr) return;
        for (const auto& name : Names_) RegDeleteValueW(Key_, name.c_str());
        RegCloseKey(Key_);
    }
    SerialCommValues(const SerialCommValues&) = delete;
    SerialCommValues& operator=(const SerialCommValues&) = delete;

    [[nodiscard]] bool Opened() const { return Result_ == ERROR_SUCCESS; }

    void Set(const std::wstring& name, DWORD type, const void* data, DWORD bytes) {
        Names_.push_back(name);
        ASSERT_EQ(
            RegSetValueExW(Key_, name.c_str(), 0, type, static_cast<const BYTE*>(data), bytes),
            ERROR_SUCCESS);
    }
    void SetString(const std::wstring& name, const std::wstring& text, DWORD type = REG_SZ) {
        Set(name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    // Removes a value, as the system does when its port goes.
    void Remove(const std::wstring& name) {
        ASSERT_EQ(RegDeleteValueW(Key_, name.c_str()), ERROR_SUCCESS);
    }

    // The names and types of our values, in the order the registry enumerates them.
    [[nodiscard]] std::vector<std::pair<std::wstring, DWORD>> OursInRegistryOrder() const {
        std::vector<std::pair<std::wstring, DWORD>> ours;
        for (DWORD index = 0;; ++index) {
            wchar_t name[256];
            DWORD length = 256;
            DWORD type = 0;
            if (RegEnumValueW(Key_, index, name, &length, nullptr, &type, nullptr, nullptr) !=
                ERROR_SUCCESS)
                break;
            const std::wstring value(name, length);
            if (value.rfind(kPrefix, 0) == 0) ours.emplace_back(value, type);
        }
        return ours;
    }

private:
    HKEY Key_ = nullptr;
    LONG Result_ = ERROR_INVALID_HANDLE;
    std::vector<std::wstring> Names_;
};

TEST(RegistryPortList, ListsTheStringValuesInTheRegistrysOrderAndPassesOverTheRest) {
    SerialCommValues values;
    ASSERT_TRUE(values.Opened()) << "cannot write HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM";

    // Written in an order other than that of their names; the registry decides the order.
    const std::wstring longName(300, L'7');
    values.SetString(std::wstring(kPrefix) + L"3", L"COM12");
    values.SetString(std::wstring(kPrefix) + L"1", L"COM3");
    values.SetString(std::wstring(kPrefix) + L"5", L"COM" + longName);  // longer than 64
    values.SetString(std::wstring(kPrefix) + L"2", L"COM21", REG_EXPAND_SZ);
    const DWORD number = 4;
    values.Set(std::wstring(kPrefix) + L"4", REG_DWORD, &number, sizeof number);
    const BYTE binary[] = {'C', 0, 'O', 0, 'M', 0, '9', 0};
    values.Set(std::wstring(kPrefix) + L"6", REG_BINARY, binary, sizeof binary);
    const wchar_t multi[] = L"COM8\0COM9\0";
    values.Set(std::wstring(kPrefix) + L"7", REG_MULTI_SZ, multi, sizeof multi);
    // No terminating NUL stored.
    values.Set(std::wstring(kPrefix) + L"8", REG_SZ, L"COM30", 5 * sizeof(wchar_t));

    const std::vector<PortEntry> entries = MakeSystemPortList({})->Read();
    std::vector<std::string> ours;
    for (const PortEntry& e : entries) {
        if (e.ValueName.rfind(Narrow(kPrefix), 0) == 0)
            ours.push_back(e.ValueName + "=" + e.PortName);
    }

    const std::string prefix = Narrow(kPrefix);
    std::vector<std::string> expected;
    for (const auto& [name, type] : values.OursInRegistryOrder()) {
        const std::string n = Narrow(name);
        const char digit = n.back();
        const std::string port = digit == '1'   ? "COM3"
                                 : digit == '2' ? "COM21"
                                 : digit == '3' ? "COM12"
                                 : digit == '5' ? "COM" + Narrow(longName)
                                 : digit == '8' ? "COM30"
                                                : "";
        if (!port.empty()) expected.push_back(n + "=" + port);
    }
    ASSERT_EQ(expected.size(), 5u) << "the registry did not keep the values written";
    EXPECT_EQ(ours, expected);
}

// A port of the Bluetooth modem driver is listed as a Bluetooth link: the search never opens
// it, and the port listing, reading the same list, says so without opening it either.
TEST(RegistryPortList, ListsABluetoothModemAsALinkTheSearchLeavesAlone) {
    SerialCommValues values;
    ASSERT_TRUE(values.Opened()) << "cannot write HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM";
    // Names of their own: the other test's values are none of this test's business.
    values.SetString(L"\\Device\\BthModemPaceTest", L"COM77");
    values.SetString(L"\\Device\\PaceLinkTest", L"COM78");

    const auto list = MakeSystemPortList({});
    std::vector<std::string> ours;
    for (const PortEntry& e : list->Read()) {
        if (e.PortName == "COM77" || e.PortName == "COM78")
            ours.push_back(e.PortName + (e.LeftAlone ? " bluetooth" : " serial"));
    }
    std::sort(ours.begin(), ours.end());
    EXPECT_EQ(ours, (std::vector<std::string>{"COM77 bluetooth", "COM78 serial"}));

    // The search, on a port that records every open, walks the registry's list twice.
    testing::FakeSerialPort port;
    testing::FakeTickTimer timer;
    testing::FakeClock clock;
    Discovery search(port, *list, timer, clock.AsFunction(), {}, {});
    search.Scan();
    const int ticks = 2 * (static_cast<int>(search.PortNames().size()) + 1);
    timer.OnTick = [&] { search.Timer1Find(); };
    for (int i = 0; i < ticks; ++i) {
        clock.Advance(std::chrono::milliseconds(400));
        timer.Tick();
    }
    EXPECT_EQ(std::count(port.Log.begin(), port.Log.end(), "open " + DeviceNameFor("COM78")), 2);
    EXPECT_EQ(std::count(port.Log.begin(), port.Log.end(), "open " + DeviceNameFor("COM77")), 0);
    const auto passed = search.PassedOver();
    EXPECT_NE(std::find(passed.begin(), passed.end(),
                        PassedOverPort{"COM77", {}, BluetoothLinkLeftAlone()}),
              passed.end());

    std::vector<std::string> tried;
    const auto lines = EnglishTexts(PortListingLines(*list, {},
                                                     [&](const std::string& name) -> OpenTrial {
                                                         tried.push_back(name);
                                                         return {};
                                                     },
                                                     {}));
    EXPECT_EQ(std::count(tried.begin(), tried.end(), "COM77"), 0);
    EXPECT_EQ(std::count(tried.begin(), tried.end(), "COM78"), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "COM77: a Bluetooth link, left alone by the search; to probe it, start "
                        "the program with --port COM77"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "COM78: can be opened"), lines.end());
}

// A port the system adds to the key while the search runs is seen by the look the search takes
// at every tick, and probed at the next tick, before the round's remaining ports; the look sees
// a port removed too. The list is read again only when the key moved.
TEST(RegistryPortList, APortAddedDuringTheSearchIsProbedNext) {
    SerialCommValues values;
    ASSERT_TRUE(values.Opened()) << "cannot write HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM";
    values.SetString(std::wstring(kPrefix) + L"Plug1", L"COM81");
    values.SetString(std::wstring(kPrefix) + L"Plug2", L"COM82");

    const auto list = MakeSystemPortList({});
    testing::FakeSerialPort port;
    testing::FakeTickTimer timer;
    testing::FakeClock clock;
    Discovery search(port, *list, timer, clock.AsFunction(), {}, {});
    timer.OnTick = [&] {
        clock.Advance(std::chrono::milliseconds(400));
        search.Timer1Find();
    };
    search.Scan();
    EXPECT_FALSE(list->MayHaveChanged()) << "just read";
    const auto ports = search.PortNames();
    ASSERT_GE(ports.size(), 2u);
    timer.Tick();
    ASSERT_EQ(port.Log.back(), "discard " + DeviceNameFor(ports[0]));

    values.SetString(std::wstring(kPrefix) + L"Plug3", L"COM83");
    EXPECT_TRUE(list->MayHaveChanged()) << "a port added";
    timer.Tick();
    EXPECT_EQ(port.Log.back(), "discard " + DeviceNameFor("COM83"));
    EXPECT_FALSE(list->MayHaveChanged()) << "read at that tick";
    timer.Tick();
    EXPECT_EQ(port.Log.back(), "discard " + DeviceNameFor(ports[1]));

    values.Remove(std::wstring(kPrefix) + L"Plug3");
    EXPECT_TRUE(list->MayHaveChanged()) << "a port removed";
}

}  // namespace
}  // namespace pace
