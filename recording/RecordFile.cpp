// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFile.h"

#include <array>
#include <cerrno>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <system_error>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pace {

// One open file of the system, read or written with the system's own calls, so that a failure
// keeps the system's reason.
class SystemFile {
public:
    enum class Kind { File, Pipe, Other };

    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;

#ifdef _WIN32
    explicit SystemFile(HANDLE handle, bool owned = true) : Handle_(handle), Owned_(owned) {}
    ~SystemFile() {
        if (Owned_) CloseHandle(Handle_);
    }

    static std::wstring Widened(const std::string& utf8) {
        const int size =
            MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                            size);
        return wide;
    }
    static std::string LastReason() {
        return std::system_category().message(static_cast<int>(GetLastError()));
    }
    static std::unique_ptr<SystemFile> Open(const std::string& path, bool write,
                                            std::string& reason) {
        const HANDLE handle =
            CreateFileW(Widened(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        write ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            reason = LastReason();
            return nullptr;
        }
        return std::make_unique<SystemFile>(handle);
    }
    static std::unique_ptr<SystemFile> StandardOutput(std::string& reason) {
        const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
            reason = "there is no standard output";
            return nullptr;
        }
        return std::make_unique<SystemFile>(handle, false);
    }
    [[nodiscard]] Kind KindOf() const {
        switch (GetFileType(Handle_)) {
            case FILE_TYPE_DISK:
                return Kind::File;
            case FILE_TYPE_PIPE:
                return Kind::Pipe;
            default:
                return Kind::Other;
        }
    }
    [[nodiscard]] std::int64_t Size() const {
        LARGE_INTEGER size{};
        return GetFileSizeEx(Handle_, &size) ? size.QuadPart : 0;
    }
    // A lock on one byte far beyond any data: another program's lock there fails, and the data
    // stay readable to everyone.
    [[nodiscard]] bool Lock() {
        OVERLAPPED at{};
        at.OffsetHigh = 0x7FFFFFFF;
        return LockFileEx(Handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                          &at) != 0 ||
               GetLastError() != ERROR_LOCK_VIOLATION;
    }
    [[nodiscard]] bool Empty(std::string& reason) {
        LARGE_INTEGER zero{};
        if (SetFilePointerEx(Handle_, zero, nullptr, FILE_BEGIN) && SetEndOfFile(Handle_))
            return true;
        reason = LastReason();
        return false;
    }
    [[nodiscard]] bool Write(std::string_view text, std::string& reason) {
        while (!text.empty()) {
            DWORD written = 0;
            if (!WriteFile(Handle_, text.data(), static_cast<DWORD>(text.size()), &written,
                           nullptr)) {
                reason = LastReason();
                return false;
            }
            text.remove_prefix(written);
        }
        return true;
    }
    // Bytes read, 0 at the end, -1 for a failure.
    long long Read(char* buffer, std::size_t size, std::string& reason) {
        DWORD read = 0;
        if (!ReadFile(Handle_, buffer, static_cast<DWORD>(size), &read, nullptr)) {
            reason = LastReason();
            return -1;
        }
        return read;
    }
    [[nodiscard]] bool Rewind() {
        LARGE_INTEGER zero{};
        return SetFilePointerEx(Handle_, zero, nullptr, FILE_BEGIN) != 0;
    }

private:
    HANDLE Handle_;
    bool Owned_;
#else
    explicit SystemFile(int fd, bool owned = true) : Fd_(fd), Owned_(owned) {}
    ~SystemFile() {
        if (Owned_) ::close(Fd_);
    }

    static std::string Reason(int error) { return std::generic_category().message(error); }
    static std::unique_ptr<SystemFile> Open(const std::string& path, bool write,
                                            std::string& reason) {
        // Without waiting: a pipe with nobody at its other end would hold the open.
        const int flags =
            (write ? O_WRONLY | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0) {
            const int error = errno;
            struct stat st {};
            reason = error == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)
                         ? "it is a pipe that no program reads"
                         : Reason(error);
            return nullptr;
        }
        // Writes and reads wait as those of any file.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return std::make_unique<SystemFile>(fd);
    }
    static std::unique_ptr<SystemFile> StandardOutput(std::string& /*reason*/) {
        return std::make_unique<SystemFile>(STDOUT_FILENO, false);
    }
    [[nodiscard]] Kind KindOf() const {
        struct stat st {};
        if (::fstat(Fd_, &st) != 0) return Kind::Other;
        if (S_ISREG(st.st_mode)) return Kind::File;
        if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return Kind::Pipe;
        return Kind::Other;
    }
    [[nodiscard]] std::int64_t Size() const {
        struct stat st {};
        return ::fstat(Fd_, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
    }
    // On the file itself, held by the open file: the system releases it when the program
    // ends, however it ends. False only when another holds it: where the file system has no
    // locks, the file is written unlocked.
    [[nodiscard]] bool Lock() {
        return ::flock(Fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    }
    [[nodiscard]] bool Empty(std::string& reason) {
        if (::ftruncate(Fd_, 0) == 0 && ::lseek(Fd_, 0, SEEK_SET) == 0) return true;
        reason = Reason(errno);
        return false;
    }
    [[nodiscard]] bool Write(std::string_view text, std::string& reason) {
        while (!text.empty()) {
            const auto written = ::write(Fd_, text.data(), text.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                reason = Reason(errno);
                return false;
            }
            text.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }
    long long Read(char* buffer, std::size_t size, std::string& reason) {
        for (;;) {
            const auto read = ::read(Fd_, buffer, size);
            if (read >= 0) return read;
            if (errno == EINTR) continue;
            reason = Reason(errno);
            return -1;
        }
    }
    [[nodiscard]] bool Rewind() { return ::lseek(Fd_, 0, SEEK_SET) == 0; }

private:
    int Fd_;
    bool Owned_;
#endif
};

namespace {

// A file read through a buffer of ours; it can be read again from its start. A failed read
// throws std::runtime_error naming the file and the system's reason.
class FileBuffer : public std::streambuf {
public:
    FileBuffer(std::unique_ptr<SystemFile> file, std::string name)
        : File_(std::move(file)), Name_(std::move(name)) {}

protected:
    int_type underflow() override {
        std::string reason;
        const auto read = File_->Read(Buffer_.data(), Buffer_.size(), reason);
        if (read < 0)
            throw std::runtime_error("cannot read the recording " + Name_ + ": " + reason);
        if (read == 0) return traits_type::eof();
        setg(Buffer_.data(), Buffer_.data(), Buffer_.data() + read);
        return traits_type::to_int_type(Buffer_[0]);
    }
    pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                     std::ios_base::openmode /*which*/) override {
        if (off != 0 || dir != std::ios_base::beg || !File_->Rewind()) return pos_type(-1);
        setg(nullptr, nullptr, nullptr);
        return pos_type(0);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }

private:
    std::unique_ptr<SystemFile> File_;
    std::string Name_;
    std::array<char, 64 * 1024> Buffer_{};
};

// The stream over a FileBuffer, owning it.
class FileStream : public std::istream {
public:
    FileStream(std::unique_ptr<SystemFile> file, std::string name)
        : std::istream(nullptr), Buffer_(std::move(file), std::move(name)) {
        rdbuf(&Buffer_);
    }

private:
    FileBuffer Buffer_;
};

}  // namespace

RecordFile::RecordFile(const std::string& path)
    : Name_(path == "-" ? "standard output" : QuotedFileName(path)) {
    std::string reason;
    File_ = path == "-" ? SystemFile::StandardOutput(reason) : SystemFile::Open(path, true, reason);
    if (!File_) throw CannotCreate(reason);
    if (path == "-" || File_->KindOf() != SystemFile::Kind::File) return;
    if (!File_->Lock()) throw CannotCreate("another program is recording into it");
    KeepsOldContent_ = File_->Size() > 0;
}

RecordFile::~RecordFile() = default;

void RecordFile::Append(std::string_view text) {
    if (KeepsOldContent_) {
        if (Held_.empty()) {
            Held_ = text;
            return;
        }
        std::string reason;
        if (!File_->Empty(reason)) throw CannotCreate(reason);
        KeepsOldContent_ = false;
        Write(Held_);
        Held_.clear();
    }
    Write(text);
}

void RecordFile::Write(std::string_view text) {
    std::string reason;
    if (!File_->Write(text, reason))
        throw Written_ ? std::runtime_error("the recording to " + Name_ + " has stopped: " + reason)
                       : CannotCreate(reason);
    Written_ = true;
}

std::runtime_error RecordFile::CannotCreate(const std::string& reason) const {
    return std::runtime_error("cannot create the recording " + Name_ + ": " + reason);
}

std::unique_ptr<std::istream> OpenRecording(const std::string& path) {
    const std::string name = QuotedFileName(path);
    std::string reason;
    auto file = SystemFile::Open(path, false, reason);
    if (!file) throw std::runtime_error("cannot read the recording " + name + ": " + reason);
    if (file->KindOf() != SystemFile::Kind::File)
        throw std::runtime_error("cannot read the recording " + name +
                                 ": it is not a file but a folder, a pipe or a device");
    if (file->Size() > MaxRecordingFileBytes)
        throw std::runtime_error(name + " is not a recording: it is larger than " +
                                 std::to_string(MaxRecordingFileBytes >> 20) + " MiB");
    return std::make_unique<FileStream>(std::move(file), name);
}

namespace {

// "FILE is not a recording: line N: what is wrong".
std::runtime_error NotARecording(const std::string& path, const RecordingFormatError& e) {
    return std::runtime_error(QuotedFileName(path) + " is not a recording: " + e.what());
}

}  // namespace

std::unique_ptr<RecordingSource> OpenReplay(const std::string& path) {
    auto in = OpenRecording(path);
    try {
        return std::make_unique<RecordingSource>(std::move(in));
    } catch (const RecordingFormatError& e) {
        throw NotARecording(path, e);
    }
}

RecordingPlot PlotRecordingFile(const std::string& path) {
    const auto in = OpenRecording(path);
    try {
        return PlotRecording(*in);
    } catch (const RecordingFormatError& e) {
        throw NotARecording(path, e);
    }
}

}  // namespace pace
