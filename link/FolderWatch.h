// SPDX-License-Identifier: GPL-3.0-or-later
// A cheap look at whether the entries of a folder may have changed: one system call that
// reads the folder's change time and size, which every entry created or removed moves.
// Not on Windows, which lists its ports in the registry.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace pace {

class FolderWatch {
public:
    explicit FolderWatch(std::string folder) : Folder_(std::move(folder)) {}

    // Notes the folder as it is now.
    void Mark();
    // Whether an entry may have been created or removed since the last Mark, or since the
    // watch was made when it was never marked. Writing to an entry moves nothing. Two changes
    // that leave the size as it was within the resolution of the folder's clock go unseen.
    [[nodiscard]] bool Moved() const;

private:
    struct Stamp {
        long long Seconds = 0;
        long long Nanoseconds = 0;
        long long Size = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    // None when the folder cannot be looked at.
    [[nodiscard]] std::optional<Stamp> Now() const;

    std::string Folder_;
    bool Marked_ = false;
    std::optional<Stamp> Mark_;
};

}  // namespace pace
