// SPDX-License-Identifier: GPL-3.0-or-later
// The serial ports as the registry lists them under HKEY_LOCAL_MACHINE. Windows only. The
// Bluetooth modem driver's ports are Bluetooth links.
#include "SystemPortList.h"

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pace {
namespace {

std::string ToUtf8(const wchar_t* text, int length) {
    if (length <= 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

// Closes the key when it goes out of scope.
class RegistryKey {
public:
    explicit RegistryKey(HKEY key) : Key_(key) {}
    ~RegistryKey() { RegCloseKey(Key_); }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    [[nodiscard]] HKEY Get() const { return Key_; }

private:
    HKEY Key_;
};

// The value names of the key, in the registry's order.
std::vector<std::wstring> ValueNames(HKEY key) {
    std::vector<std::wstring> names;
    DWORD maxNameLength = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &maxNameLength, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return names;
    std::vector<wchar_t> buffer(maxNameLength + 1);
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(buffer.size());
        const LONG result =
            RegEnumValueW(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (result == ERROR_MORE_DATA) {
            // A longer name appeared meanwhile: grow and ask for the same index again.
            buffer.resize(buffer.size() * 2);
            --index;
            continue;
        }
        if (result != ERROR_SUCCESS) break;
        names.emplace_back(buffer.data(), length);
    }
    return names;
}

// The value as a string (REG_SZ or REG_EXPAND_SZ, as stored); a value that vanished meanwhile
// or cannot be read reads as empty. Nothing for a value of another type, which names no port.
std::optional<std::string> StringValue(HKEY key, const std::wstring& name) {
    for (DWORD size = 64 * sizeof(wchar_t);;) {
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD type = 0;
        DWORD bytes = size;
        const LONG result = RegQueryValueExW(key, name.c_str(), nullptr, &type,
                                             reinterpret_cast<BYTE*>(data.data()), &bytes);
        if (result == ERROR_MORE_DATA) {
            size = bytes;
            continue;
        }
        if (result != ERROR_SUCCESS) return std::string();
        if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
        // The data need not end in a terminating NUL; stop at the first one when it does.
        int length = static_cast<int>(bytes / sizeof(wchar_t));
        for (int i = 0; i < length; ++i) {
            if (data[static_cast<std::size_t>(i)] == L'\0') {
                length = i;
                break;
            }
        }
        return ToUtf8(data.data(), length);
    }
}

constexpr wchar_t SerialCommKey[] = L"HARDWARE\\DEVICEMAP\\SERIALCOMM";

// What tells that the key's values may have changed: when it was last written and how many
// values it holds. All zero while the key cannot be opened.
struct KeyStamp {
    bool Opened = false;
    unsigned long long Written = 0;
    DWORD Values = 0;
    friend bool operator==(const KeyStamp&, const KeyStamp&) = default;
};

KeyStamp StampOf(HKEY key) {
    DWORD values = 0;
    FILETIME written{};
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                         nullptr, nullptr, nullptr, &written) != ERROR_SUCCESS)
        return {};
    return {true,
            (static_cast<unsigned long long>(written.dwHighDateTime) << 32) | written.dwLowDateTime,
            values};
}

// The key's stamp as it is now.
KeyStamp CurrentStamp() {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, SerialCommKey, 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return {};
    const RegistryKey key(handle);
    return StampOf(key.Get());
}

class RegistryPortList : public PortList {
public:
    RegistryPortList(PortNotes notes, PortUse use)
        : PortList(std::move(notes)), Use_(std::move(use)) {}
    [[nodiscard]] std::vector<PortEntry> Read() override {
        std::vector<PortEntry> entries;
        Stamp_ = {};
        HKEY handle = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, SerialCommKey, 0, KEY_READ, &handle) != ERROR_SUCCESS)
            return entries;
        const RegistryKey key(handle);
        // Taken first: a port that comes while the values are read is seen at the next look.
        Stamp_ = StampOf(key.Get());
        const auto names = ValueNames(key.Get());
        entries.reserve(names.size());
        for (const auto& name : names) {
            std::optional<std::string> port = StringValue(key.Get(), name);
            if (!port) continue;  // not a string: passed over, nothing to open
            std::string valueName = ToUtf8(name.data(), static_cast<int>(name.size()));
            std::optional<PortLeftAlone> leftAlone;
            if (IsBluetoothValueName(valueName)) leftAlone = BluetoothLinkLeftAlone();
            entries.push_back({std::move(valueName), *port, leftAlone});
        }
        if (Use_) Use_(entries);
        return entries;
    }

    // The system writes the key as ports come and go: one look at its stamp, and the values
    // are read again only when it moved.
    [[nodiscard]] bool MayHaveChanged() override { return CurrentStamp() != Stamp_; }

private:
    PortUse Use_;
    KeyStamp Stamp_;
};

}  // namespace

std::unique_ptr<PortList> MakeSystemPortList(PortNotes notes, PortUse use) {
    return std::make_unique<RegistryPortList>(std::move(notes), std::move(use));
}

}  // namespace pace
