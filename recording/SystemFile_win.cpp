// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own calls on a file: CreateFileW and the handle's reads, writes and locks. (The
// C++ library's configuration defines NOMINMAX already with MinGW.)
#include "SystemFile.h"

#include <windows.h>

#include <system_error>

namespace pace {

namespace {

// The handle travels in Native, an intptr_t, and is cast back for each call.
HANDLE Handle(SystemFile::Native native) { return reinterpret_cast<HANDLE>(native); }

// The first call only measures the UTF-16 length. The second fills a string of exactly that size.
std::wstring Widened(const std::string& utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// Read at once after the failing call, before any other call can overwrite the thread's last
// error.
std::string LastReason() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

}  // namespace

SystemFile::SystemFile(Native native, bool owned) : Native_(native), Owned_(owned) {}

SystemFile::~SystemFile() {
    if (Owned_) CloseHandle(Handle(Native_));
}

std::unique_ptr<SystemFile> SystemFile::Open(const std::string& path, bool write, Phrase& reason,
                                             bool* created) {
    const std::wstring wide = Widened(path);
    // Sharing read and write lets other programs still open the file while it is held here.
    const auto open = [&](DWORD disposition) {
        return CreateFileW(wide.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE handle = INVALID_HANDLE_VALUE;
    // CREATE_NEW fails with ERROR_FILE_EXISTS when the file is there. OPEN_EXISTING then takes it
    // without truncating, so `created` is true only when this call made the file.
    if (write) {
        // Made here, or there already.
        handle = open(CREATE_NEW);
        if (created != nullptr) *created = handle != INVALID_HANDLE_VALUE;
        if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
            handle = open(OPEN_EXISTING);
    } else {
        handle = open(OPEN_EXISTING);
    }
    if (handle == INVALID_HANDLE_VALUE) {
        // Built before anything else runs, so the reason belongs to the failed CreateFileW.
        reason = LastReason();
        return nullptr;
    }
    return std::make_unique<SystemFile>(reinterpret_cast<Native>(handle), true);
}

std::unique_ptr<SystemFile> SystemFile::StandardOutput(Phrase& reason) {
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    // GetStdHandle gives null when the process has no standard output, and INVALID_HANDLE_VALUE
    // when the call fails; both are refused.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        reason = Phrase(PACE_PHRASE("pace::SystemFile", "there is no standard output"));
        return nullptr;
    }
    return std::make_unique<SystemFile>(reinterpret_cast<Native>(handle), false);
}

bool SystemFile::Remove(const std::string& path) { return DeleteFileW(Widened(path).c_str()) != 0; }

SystemFile::Kind SystemFile::KindOf() const {
    // A console, which is FILE_TYPE_CHAR, and any unknown type fall to Other.
    switch (GetFileType(Handle(Native_))) {
        case FILE_TYPE_DISK:
            return Kind::File;
        case FILE_TYPE_PIPE:
            return Kind::Pipe;
        default:
            return Kind::Other;
    }
}

std::int64_t SystemFile::Size() const {
    LARGE_INTEGER size{};
    // A failed query reads as size 0.
    return GetFileSizeEx(Handle(Native_), &size) ? size.QuadPart : 0;
}

// A lock on one byte far beyond any data: another program's lock there fails, and the data
// stay readable to everyone.
bool SystemFile::Lock() {
    OVERLAPPED at{};
    // With Offset 0 and OffsetHigh 0x7FFFFFFF, the locked byte sits at 0x7FFFFFFF00000000, one
    // byte long.
    at.OffsetHigh = 0x7FFFFFFF;
    // Fails at once instead of waiting. Only ERROR_LOCK_VIOLATION reports another holder; any
    // other failure leaves the file unlocked and counts as success, as on the other platform.
    return LockFileEx(Handle(Native_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                      &at) != 0 ||
           GetLastError() != ERROR_LOCK_VIOLATION;
}

bool SystemFile::Empty(Phrase& reason) {
    LARGE_INTEGER zero{};
    // SetEndOfFile cuts at the current pointer, so the pointer goes to 0 first. That also makes
    // the next write start at the beginning.
    if (SetFilePointerEx(Handle(Native_), zero, nullptr, FILE_BEGIN) &&
        SetEndOfFile(Handle(Native_)))
        return true;
    reason = LastReason();
    return false;
}

bool SystemFile::Write(std::string_view text, Phrase& reason) {
    while (!text.empty()) {
        DWORD written = 0;
        // WriteFile may report fewer bytes than asked, so the loop writes the remainder until all
        // of the text is written.
        if (!WriteFile(Handle(Native_), text.data(), static_cast<DWORD>(text.size()), &written,
                       nullptr)) {
            reason = LastReason();
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

long long SystemFile::Read(char* buffer, std::size_t size, Phrase& reason) {
    DWORD read = 0;
    if (!ReadFile(Handle(Native_), buffer, static_cast<DWORD>(size), &read, nullptr)) {
        reason = LastReason();
        return -1;
    }
    // A successful read of 0 bytes means the end of the file.
    return read;
}

bool SystemFile::Rewind() {
    LARGE_INTEGER zero{};
    return SetFilePointerEx(Handle(Native_), zero, nullptr, FILE_BEGIN) != 0;
}

}  // namespace pace
