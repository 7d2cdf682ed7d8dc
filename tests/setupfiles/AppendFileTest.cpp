// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AppendFile.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "FileRoom.h"
#endif

namespace pace {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed with what it holds.
class AppendFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        Dir_ = fs::temp_directory_path() / ("pace-append-" + std::to_string(random()));
        fs::create_directories(Dir_);
        Path = (Dir_ / "sends.jsonl").string();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(Dir_, ignored);
    }

    void Put(const std::string& contents) const {
        std::ofstream(Path, std::ios::binary | std::ios::trunc) << contents;
    }
    [[nodiscard]] std::string Contents() const {
        std::ifstream in(Path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    [[nodiscard]] std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Contents());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string Path;

private:
    fs::path Dir_;
};

TEST_F(AppendFileTest, MakesTheFileAndAddsEachLineAtItsEnd) {
    EXPECT_EQ(AppendLine(Path, "one\n"), "");
    EXPECT_EQ(AppendLine(Path, "two\n"), "");
    EXPECT_EQ(Contents(), "one\ntwo\n");
}

// A line cut short (the power went) is left as it is, and the next line starts on a line of
// its own instead of finishing the broken one.
TEST_F(AppendFileTest, ALineCutShortIsEndedBeforeTheNextLine) {
    Put("whole\n{\"at\":\"2026");
    EXPECT_EQ(AppendLine(Path, "next\n"), "");
    EXPECT_EQ(Contents(), "whole\n{\"at\":\"2026\nnext\n");
}

TEST_F(AppendFileTest, AFileThatCannotBeMadeSaysTheSystemsReason) {
    const std::string missing = Path + "/no-folder/sends.jsonl";
    EXPECT_NE(AppendLine(missing, "one\n"), "");
    EXPECT_FALSE(fs::exists(missing));
}

#ifndef _WIN32

// The room left on the disk is made small by the limit on a file's size, in a child process
// (the limit is the process's): the system takes part of the line, then refuses the rest, as a
// full disk does.
struct FullDiskCase {
    const char* Name;
    rlim_t Room;  // bytes the file may grow to
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.Name; }

class AppendOnAFullDisk : public AppendFileTest,
                          public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(AppendOnAFullDisk, LeavesWhatTheFileHeldAndSaysTheSystemsReason) {
    const std::string before = "{\"first\":1}\n{\"second\":2}\n";
    Put(before);
    const std::string said = pace::testing::SaidWithFileRoom(
        GetParam().Room, [&] { return AppendLine(Path, std::string(100, 'x') + "\n"); });
    EXPECT_EQ(said, "File too large");
    EXPECT_EQ(Contents(), before);
}

INSTANTIATE_TEST_SUITE_P(, AppendOnAFullDisk,
                         ::testing::Values(FullDiskCase{"NoRoomAtAll", 25},
                                           FullDiskCase{"RoomForPartOfTheLine", 40}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AppendFileTest, ADeviceWithNoSpaceLeftSaysSo) {
    EXPECT_EQ(AppendLine("/dev/full", "one\n"), "No space left on device");
}

// The line the writer `writer` appends as its `n`th.
std::string WriterLine(int writer, int n) {
    return "{\"writer\":" + std::to_string(writer) + ",\"n\":" + std::to_string(n) + ",\"pad\":\"" +
           std::string(static_cast<std::size_t>(40 + (n * 37) % 200), 'a' + char(writer)) + "\"}\n";
}

// Two programs appending at the same time: every line arrives whole, each writer's in its order.
TEST_F(AppendFileTest, TwoWritersAtOnceLoseNoLineAndMixNone) {
    constexpr int PerWriter = 2000;
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failures = 0;
            for (int n = 0; n < PerWriter; ++n)
                failures += AppendLine(Path, WriterLine(writer, n)).empty() ? 0 : 1;
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), std::size_t{2 * PerWriter});
    std::vector<int> next(2, 0);
    for (const auto& line : lines) {
        const int writer = line.size() > 10 ? line[10] - '0' : -1;
        ASSERT_TRUE(writer == 0 || writer == 1) << line;
        EXPECT_EQ(line + "\n", WriterLine(writer, next[static_cast<std::size_t>(writer)]++));
    }
}

// A writer killed at any moment leaves whole lines only: each line goes out in one write.
TEST_F(AppendFileTest, AKilledWriterLeavesOnlyWholeLines) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int n = 0;; ++n) (void)AppendLine(Path, WriterLine(0, n));
    }
    // Killed while it writes on: after a few hundred lines, whatever it is doing then.
    for (int waited = 0; waited < 30000; ++waited) {
        std::error_code error;
        const auto size = fs::file_size(Path, error);
        if (!error && size > 100000) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(AppendLine(Path, "after\n"), "");
    const auto lines = Lines();
    ASSERT_GT(lines.size(), 100u);
    // A kill may cut the line being written where it crosses a page of the file (the system
    // stops a write there for a fatal signal): only that last line, which the next append
    // ends, so that the next line stands whole on its own.
    const std::size_t last = lines.size() - 2;
    for (std::size_t n = 0; n < last; ++n)
        ASSERT_EQ(lines[n] + "\n", WriterLine(0, static_cast<int>(n)));
    EXPECT_TRUE(WriterLine(0, static_cast<int>(last)).starts_with(lines[last])) << lines[last];
    EXPECT_EQ(lines.back(), "after");
}

#endif

}  // namespace
}  // namespace pace
