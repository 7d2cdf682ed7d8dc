// SPDX-License-Identifier: GPL-3.0-or-later
// One open file of the system, read or written with the system's own calls, so that a failure
// keeps the system's reason (its own words, verbatim, or a phrase of this program's); one
// implementation for each platform (SystemFile_unix.cpp, SystemFile_win.cpp). No open waits on
// the system. No Qt here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Phrase.h"

namespace pace {

class SystemFile {
public:
    enum class Kind { File, Pipe, Other };
    // A file descriptor, or a Windows handle.
    using Native = std::intptr_t;

    // Takes `native`, closing it at the end when `owned`.
    SystemFile(Native native, bool owned);
    ~SystemFile();
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;

    // `path` opened to be read, or to be written (created if it is not there; `created` then
    // tells whether this open made it). None, with the system's reason, when it cannot be; a
    // pipe that no program reads is refused as such, never waited on.
    [[nodiscard]] static std::unique_ptr<SystemFile> Open(const std::string& path, bool write,
                                                          Phrase& reason, bool* created = nullptr);
    // The program's standard output, not closed at the end.
    [[nodiscard]] static std::unique_ptr<SystemFile> StandardOutput(Phrase& reason);
    // Removes the file `path`; false if it cannot be.
    static bool Remove(const std::string& path);

    [[nodiscard]] Kind KindOf() const;
    [[nodiscard]] std::int64_t Size() const;
    // An exclusive lock held by the open file, which the system releases when the program
    // ends, however it ends. False only when another program holds it: where the file system
    // has no locks, the file goes unlocked.
    [[nodiscard]] bool Lock();
    // Cuts the file to nothing and writes from its start again.
    [[nodiscard]] bool Empty(Phrase& reason);
    // Writes all of `text`.
    [[nodiscard]] bool Write(std::string_view text, Phrase& reason);
    // Bytes read, 0 at the end, -1 for a failure.
    [[nodiscard]] long long Read(char* buffer, std::size_t size, Phrase& reason);
    [[nodiscard]] bool Rewind();

private:
    Native Native_;
    bool Owned_;
};

}  // namespace pace
