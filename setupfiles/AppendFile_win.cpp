// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppendFile.h"

#include <windows.h>

namespace pace {

namespace {

// Closes the handle when the append ends.
class Handle {
public:
    explicit Handle(HANDLE h) : H_(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        // CreateFileW reports failure with INVALID_HANDLE_VALUE rather than a null handle, so that
        // is the value that is never closed.
        if (H_ != INVALID_HANDLE_VALUE) CloseHandle(H_);
    }
    [[nodiscard]] HANDLE Get() const { return H_; }

private:
    HANDLE H_;
};

[[nodiscard]] std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    // The first call, given no buffer, only counts the UTF-16 units; the second fills a string of
    // that size. Empty input returns early because a zero-length call would report failure as 0.
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

// The system's text for `error`, in UTF-8, without the line end it comes with.
[[nodiscard]] std::string Reason(DWORD error) {
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its pointer
    // through the address of `text`, which is why that address is cast; LocalFree below releases
    // it.
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (n == 0 || text == nullptr) return "Windows error " + std::to_string(error);
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), utf8.data(), bytes, nullptr,
                        nullptr);
    LocalFree(text);
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == ' '))
        utf8.pop_back();
    return utf8;
}

}  // namespace

std::string AppendLine(const std::string& path, std::string_view line) {
    // OPEN_ALWAYS makes the file when it is missing, and the share flags let other programs read,
    // write or delete it while this handle is open.
    const Handle file(CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) return Reason(GetLastError());
    LARGE_INTEGER before{};
    if (!GetFileSizeEx(file.Get(), &before)) return Reason(GetLastError());
    std::string out;
    out.reserve(line.size() + 1);
    // A failed or short read leaves `last` at '\n', so no extra line end is added. The offset is
    // split into halves: a size of 0x100000005 gives lastAt 0x100000004, Offset 4 and OffsetHigh
    // 1.
    if (before.QuadPart > 0) {
        OVERLAPPED at{};
        const auto lastAt = static_cast<ULONGLONG>(before.QuadPart - 1);
        at.Offset = static_cast<DWORD>(lastAt & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(lastAt >> 32);
        char last = '\n';
        DWORD read = 0;
        if (ReadFile(file.Get(), &last, 1, &read, &at) && read == 1 && last != '\n') out += '\n';
    }
    out += line;

    // Both offsets all ones: at the end of the file as it is when the write runs, in one step.
    OVERLAPPED atEnd{};
    atEnd.Offset = 0xFFFFFFFFu;
    atEnd.OffsetHigh = 0xFFFFFFFFu;
    DWORD written = 0;
    const BOOL ok =
        WriteFile(file.Get(), out.data(), static_cast<DWORD>(out.size()), &written, &atEnd);
    // Success needs every byte written; a write that reports success but is short is treated as a
    // full disk.
    if (ok && written == out.size()) return {};
    const DWORD error = ok ? ERROR_DISK_FULL : GetLastError();
    LARGE_INTEGER after{};
    // With before 100 and written 30, a size of 130 is cut back to 100; a size of 150 means
    // another writer appended, so the file is left alone.
    if (written > 0 && GetFileSizeEx(file.Get(), &after) &&
        after.QuadPart == before.QuadPart + static_cast<LONGLONG>(written)) {
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile = before;
        SetFileInformationByHandle(file.Get(), FileEndOfFileInfo, &end, sizeof end);
    }
    return Reason(error);
}

}  // namespace pace
