// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace pace {

namespace {

// The system's own words for an errno value, through the generic category, kept verbatim in the
// phrase a failure reports.
std::string Reason(int error) { return std::generic_category().message(error); }

int Fd(SystemFile::Native native) { return static_cast<int>(native); }

}  // namespace

SystemFile::SystemFile(Native native, bool owned) : Native_(native), Owned_(owned) {}

SystemFile::~SystemFile() {
    // Only an owned descriptor is closed; the one from StandardOutput is not owned, so standard
    // output stays open after this object goes.
    if (Owned_) ::close(Fd(Native_));
}

std::unique_ptr<SystemFile> SystemFile::Open(const std::string& path, bool write, Phrase& reason,
                                             bool* created) {
    // Without waiting: a pipe with nobody at its other end would hold the open.
    const int flags = (write ? O_WRONLY : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = -1;
    // O_CREAT with O_EXCL succeeds only when this call makes the file, which is what `created`
    // reports. On EEXIST the second open takes the existing file without truncating it. Any other
    // failure also leaves `created` false.
    if (write) {
        // Made here, or there already.
        fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (created != nullptr) *created = fd >= 0;
        if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), flags);
    } else {
        fd = ::open(path.c_str(), flags);
    }
    if (fd < 0) {
        // errno is saved first because the stat below may overwrite it.
        const int error = errno;
        struct stat st {};
        // A non-blocking write open of a FIFO with no reader fails with ENXIO. stat confirms the
        // path is a FIFO before the program's own phrase replaces the system's less telling one.
        reason = error == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)
                     ? Phrase(PACE_PHRASE("pace::SystemFile", "it is a pipe that no program reads"))
                     : Phrase(Reason(error));
        return nullptr;
    }
    // Writes and reads wait as those of any file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<SystemFile>(fd, true);
}

std::unique_ptr<SystemFile> SystemFile::StandardOutput(Phrase& /*reason*/) {
    // `reason` is never set here, because standard output is always at hand on this platform.
    return std::make_unique<SystemFile>(STDOUT_FILENO, false);
}

bool SystemFile::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

SystemFile::Kind SystemFile::KindOf() const {
    struct stat st {};
    if (::fstat(Fd(Native_), &st) != 0) return Kind::Other;
    if (S_ISREG(st.st_mode)) return Kind::File;
    // A socket is treated as a pipe too.
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return Kind::Pipe;
    return Kind::Other;
}

std::int64_t SystemFile::Size() const {
    struct stat st {};
    // A failed fstat reads as size 0.
    return ::fstat(Fd(Native_), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
}

bool SystemFile::Lock() {
    // True when the lock is taken, and also when flock fails for any reason but EWOULDBLOCK, so a
    // file system without locks leaves the file unlocked instead of refusing it.
    return ::flock(Fd(Native_), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool SystemFile::Empty(Phrase& reason) {
    // ftruncate does not move the offset, so the seek is needed. Without it, the next write would
    // land at the old offset and leave a hole of zeros before it.
    if (::ftruncate(Fd(Native_), 0) == 0 && ::lseek(Fd(Native_), 0, SEEK_SET) == 0) return true;
    reason = Reason(errno);
    return false;
}

bool SystemFile::Write(std::string_view text, Phrase& reason) {
    while (!text.empty()) {
        // write may take only part of the text, so the loop keeps going with the rest until all of
        // it is written.
        const auto written = ::write(Fd(Native_), text.data(), text.size());
        if (written < 0) {
            // An interrupted call wrote nothing; it is simply tried again.
            if (errno == EINTR) continue;
            reason = Reason(errno);
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

long long SystemFile::Read(char* buffer, std::size_t size, Phrase& reason) {
    for (;;) {
        const auto read = ::read(Fd(Native_), buffer, size);
        // 0 means the end was reached.
        if (read >= 0) return read;
        if (errno == EINTR) continue;
        reason = Reason(errno);
        return -1;
    }
}

bool SystemFile::Rewind() { return ::lseek(Fd(Native_), 0, SEEK_SET) == 0; }

}  // namespace pace
