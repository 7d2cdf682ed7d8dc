// SPDX-License-Identifier: GPL-3.0-or-later
// The file a recording is written to, on the system's own file calls (one set for each
// platform): an old file kept until the first start, refusals that say why without waiting, the
// lock against a second recording, the most a recording may hold, and a full disk.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FileName.h"
#include "RecordFile.h"
#include "RecordFormat.h"
#include "Shouted.h"
#include "TelemetryRecorder.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "FileRoom.h"
#endif

namespace pace {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed with what it holds.
class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        Dir = fs::temp_directory_path() / ("pace-record-" + std::to_string(random()));
        fs::create_directories(Dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(Dir, ignored);
    }

    // The name of `file` in the folder, as RecordFile takes it (UTF-8).
    [[nodiscard]] std::string PathOf(const fs::path& file) const {
        const std::u8string name = (Dir / file).u8string();
        return {name.begin(), name.end()};
    }
    [[nodiscard]] static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    [[nodiscard]] std::string Contents(const std::string& utf8) const {
        return Contents(fs::path(std::u8string(utf8.begin(), utf8.end())));
    }
    static void Put(const std::string& path, const std::string& contents) {
        std::ofstream(fs::path(std::u8string(path.begin(), path.end())),
                      std::ios::binary | std::ios::trunc)
            << contents;
    }

    fs::path Dir;
};

// What a recorder writes to `file` with clocks that stand still.
struct Recording {
    explicit Recording(const std::string& path)
        : File(path),
          Recorder(
              File, [] { return std::chrono::steady_clock::time_point{}; },
              [] { return WallTime{2026, 7, 1, 9, 30, 0, 0, 120}; }) {}
    RecordFile File;
    TelemetryRecorder Recorder;
};

TEST_F(RecordFileTest, AFileThatHoldsSomethingKeepsItUntilTheFirstStart) {
    const std::string path = PathOf("old.csv");
    const std::string old = "a much longer text than the recording will be\n";
    Put(path, old);
    // Started and ended without a start of the monitoring: the file is as it was.
    { Recording recording(path); }
    EXPECT_EQ(Contents(path), old);
    {
        Recording recording(path);
        EXPECT_EQ(Contents(path), old);
        recording.Recorder.Started(28);
        const std::string text = Contents(path);
        EXPECT_EQ(text.substr(0, RecordHeader.size() + 2), std::string(RecordHeader) + "\r\n");
        EXPECT_NE(text.find(",1,,,,,,,start\r\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("longer"), std::string::npos) << text;
    }
    // A new file has its header at once.
    const std::string fresh = PathOf("new.csv");
    { Recording recording(fresh); }
    EXPECT_EQ(Contents(fresh), std::string(RecordHeader) + "\r\n");
}

// The name goes to the system as the user wrote it, whatever its letters.
TEST_F(RecordFileTest, AFileNamedInAnyLettersIsWrittenUnderThatName) {
    const fs::path name(u8"Zoë – Ждан.csv");
    const std::string path = PathOf(name);
    {
        RecordFile file(path);
        file.Append("header\r\n");
    }
    EXPECT_EQ(Contents(Dir / name), "header\r\n");
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(Dir)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<fs::path>{name});
    // And read back under it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*OpenRecording(path)), {}), "header\r\n");
}

TEST_F(RecordFileTest, AFileThatCannotBeWrittenSaysWhyWithoutWaiting) {
    struct Case {
        std::string Path;
        std::string Reason;  // how the reason begins; empty: the system's, whatever it says
    };
    std::vector<Case> cases{{PathOf("no-such-folder/x.csv"), ""}, {Dir.string(), ""}};
#ifndef _WIN32
    cases[1].Reason = "Is a directory";
    const std::string fifo = PathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    cases.push_back({"/dev/full", "No space left"});
    // Nobody reads the pipe: refused at once rather than waited on.
    cases.push_back({fifo, "it is a pipe that no program reads"});
#endif
    for (const auto& c : cases) {
        const std::string expected = "cannot create the recording " + QuotedFileName(c.Path) + ": ";
        try {
            RecordFile file(c.Path);
            file.Append("header\r\n");
            ADD_FAILURE() << "made " << c.Path;
        } catch (const std::runtime_error& e) {
            const std::string said = e.what();
            ASSERT_EQ(said.rfind(expected, 0), 0u) << said;
            const std::string reason = said.substr(expected.size());
            EXPECT_FALSE(reason.empty()) << said;
            EXPECT_EQ(reason.rfind(c.Reason, 0), 0u) << said;
        }
    }
    EXPECT_FALSE(fs::exists(Dir / "no-such-folder"));
}

TEST_F(RecordFileTest, ASecondRecordingIntoAFileBeingRecordedIsRefusedAndTheFirstGoesOn) {
    const std::string path = PathOf("session.csv");
    auto first = std::make_unique<RecordFile>(path);
    first->Append("header\r\n");
    try {
        RecordFile second(path);
        ADD_FAILURE() << "a second recording was made";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot create the recording " + QuotedFileName(path) +
                                             ": another program is recording into it");
    }
    first->Append("row\r\n");
    EXPECT_EQ(Contents(path), "header\r\nrow\r\n");
    // Once the first has ended, the file can be recorded again.
    first.reset();
    EXPECT_NO_THROW(RecordFile again(path));
}

// The recorder stops where the reader stops reading: at the most rows or bytes a recording may
// hold, saying so, with every row before kept.
TEST_F(RecordFileTest, StopsAtTheMostARecordingMayHoldAndSaysSo) {
    const std::string header = "header\r\n";
    const std::string row = "0.040,c,1,1234,128,0,1,12,38.57,\r\n";
    const std::string path = PathOf("rows.csv");
    {
        RecordFile file(path, {3, std::int64_t{1} << 20});
        file.Append(header);
        for (int i = 0; i < 3; ++i) file.Append(row);
        try {
            file.Append(row);
            ADD_FAILURE() << "a fourth row taken";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "the recording to " + QuotedFileName(path) +
                                                 " has stopped: it holds 3 rows, the most a "
                                                 "recording may hold");
        }
    }
    EXPECT_EQ(Contents(path), header + row + row + row);
    // A row that would pass the bytes is not written either.
    const std::string small = PathOf("bytes.csv");
    {
        const auto bytes = static_cast<std::int64_t>(header.size() + 2 * row.size());
        RecordFile file(small, {100, bytes});
        file.Append(header);
        file.Append(row);
        file.Append(row);
        EXPECT_THROW(file.Append(row), std::runtime_error);
    }
    EXPECT_EQ(Contents(small), header + row + row);
}

// What went wrong goes to the catalogues; the file's name and the system's reason never: a
// translation, here capitals, changes only the one.
TEST_F(RecordFileTest, SaysWhatWentWrongInTheUsersLanguageAndTheFileAndTheSystemAsTheyAre) {
    const auto shoutedWhat = [](const std::function<void()>& failing) {
        try {
            failing();
        } catch (const PhraseError& e) {
            return std::make_pair(testing::Shouted(e.What()), std::string(e.what()));
        }
        ADD_FAILURE() << "no error";
        return std::make_pair(std::string(), std::string());
    };
    const std::string full = PathOf("full.csv");
    const std::string fullName = QuotedFileName(full);
    RecordFile file(full, {1, std::int64_t{1} << 20});
    file.Append("header\r\n");
    file.Append("row\r\n");
    EXPECT_EQ(shoutedWhat([&] { file.Append("row\r\n"); }).first,
              "THE RECORDING TO " + fullName +
                  " HAS STOPPED: IT HOLDS 1 ROWS, THE MOST A RECORDING MAY HOLD");

    const std::string empty = PathOf("empty.csv");
    std::ofstream(empty).close();
    EXPECT_EQ(shoutedWhat([&] { (void)OpenReplay(empty); }).first,
              QuotedFileName(empty) +
                  " IS NOT A RECORDING: LINE 1: THE FILE IS EMPTY; NO RECORDING HEADER");

    const std::string missing = PathOf("missing.csv");
    const auto [shouted, english] = shoutedWhat([&] { (void)OpenReplay(missing); });
    const std::string start = "CANNOT READ THE RECORDING " + QuotedFileName(missing) + ": ";
    ASSERT_EQ(shouted.rfind(start, 0), 0u) << shouted;
    // The system's reason, as the system says it.
    EXPECT_EQ(shouted.substr(start.size()), english.substr(start.size()));
    EXPECT_FALSE(english.substr(start.size()).empty());
}

#ifndef _WIN32
// A recording refused because the disk is full leaves no empty file behind.
TEST_F(RecordFileTest, ARecordingRefusedForAFullDiskLeavesNoFile) {
    const std::string path = PathOf("session.csv");
    // No room for a byte.
    const std::string said = testing::SaidWithFileRoom(0, [&]() -> std::string {
        try {
            RecordFile file(path);
            file.Append("header\r\n");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "written";
    });
    EXPECT_EQ(said, "cannot create the recording " + QuotedFileName(path) + ": File too large");
    EXPECT_FALSE(fs::exists(path));
}

// A disk that fills up in the middle of a row: the system takes part of the row, then refuses
// the rest. The reason is the system's, not "Unknown error". The room left is made small by the
// limit on a file's size, in a child process (the limit is the process's).
TEST_F(RecordFileTest, ARowCutByAFullDiskSaysTheSystemsReason) {
    const std::string path = PathOf("session.csv");
    const std::string said = testing::SaidWithFileRoom(RLIM_INFINITY, [&]() -> std::string {
        try {
            RecordFile file(path);
            file.Append("header\r\n");
            const rlimit room{12, 12};  // the header and 4 bytes of the row
            ::setrlimit(RLIMIT_FSIZE, &room);
            file.Append("0.040,c,1,1234,128,0,1,12,38.57,\r\n");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "written";
    });
    EXPECT_EQ(said, "the recording to " + QuotedFileName(path) + " has stopped: File too large");
    EXPECT_EQ(Contents(path), "header\r\n0.04");
}
#endif

}  // namespace
}  // namespace pace
