// SPDX-License-Identifier: GPL-3.0-or-later
// Time to the picture and peak memory of pacemon --plot FILE --export PICTURE, for a recording
// of some 2 MB and one of some 200 MB (the demo car's laps, as the test window records them),
// each export in a fresh process: wall time from the spawn to its exit, peak memory the
// child's ru_maxrss.
//   bench_plot [MEGABYTES...]              (default: 2 200)
//   bench_plot --write-demo FILE SECONDS   writes a recording of the demo car and exits
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DemoLap.h"
#include "RecordFormat.h"

namespace {

using namespace std::chrono_literals;
using pace::DemoLap;

// The rows the test window records while it monitors the demo car from its start: a frame
// every 40 ms in range, "no signal" once a silence has lasted 1 s, a stop at the end.
// Stops once `bytes` are written or `length` has passed.
std::size_t WriteDemoRecording(const std::string& path, std::uintmax_t bytes,
                               std::chrono::milliseconds length) {
    std::ofstream out(path, std::ios::binary);
    out << pace::RecordHeader << "\r\n";
    std::uintmax_t written = 0;
    std::size_t rows = 0;
    const auto write = [&](pace::RecordRow row) {
        const long long ms = row.Time.count();
        pace::WallTime wall{2026, 6, 1, 14, 0, 0, 0, 120};
        const long long clock = 14 * 3600000LL + ms;  // a session that began at 14:00
        wall.Day += static_cast<int>(clock / 86400000);
        wall.Hour = static_cast<int>(clock / 3600000 % 24);
        wall.Minute = static_cast<int>(clock / 60000 % 60);
        wall.Second = static_cast<int>(clock / 1000 % 60);
        wall.Millisecond = static_cast<int>(clock % 1000);
        row.Clock = pace::IsoWallTime(wall);
        row.Car = 7;
        const std::string line = pace::CsvLine(row);
        out << line;
        written += line.size();
        ++rows;
    };
    pace::RecordRow start;
    start.Event = pace::RecordEvent::Start;
    write(start);
    std::chrono::milliseconds lastFrame{0};
    bool silent = false;
    std::chrono::milliseconds t{0};
    for (; written < bytes && t < length; t += DemoLap::FramePeriod) {
        pace::RecordRow row;
        row.Time = t;
        if (!DemoLap::InRange(t)) {
            if (!silent && t - lastFrame >= 1s) {
                silent = true;
                row.Event = pace::RecordEvent::NoSignal;
                write(row);
            }
            continue;
        }
        const pace::TelemetryFields f = DemoLap::FieldsAt(t);
        row.Frame = decltype(row.Frame)::value_type{f.Pin,        f.Throttle, f.Brake,
                                                    f.LaneChange, f.Version,  f.BatteryByte};
        write(row);
        lastFrame = t;
        silent = false;
    }
    pace::RecordRow stop;
    stop.Time = t;
    stop.Event = pace::RecordEvent::Stop;
    write(stop);
    return rows;
}

struct Measure {
    double Seconds = 0;
    double PeakMiB = 0;
    int Status = -1;
};

Measure Export(const std::string& recording, const std::string& picture) {
    std::vector<std::string> arguments{PACE_PACEMON, "--plot", recording, "--export", picture};
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, PACE_PACEMON, nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Measure m;
    m.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    m.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    m.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write-demo") {
        const auto rows =
            WriteDemoRecording(argv[2], UINTMAX_MAX, std::chrono::seconds(std::atoll(argv[3])));
        std::printf("%zu rows written to %s\n", rows, argv[2]);
        return 0;
    }
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {2, 200};
    const auto dir = std::filesystem::temp_directory_path() /
                     ("bench_plot." + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(dir);
    std::printf("| recording | rows | recorded time | time to the picture | peak memory |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const int megabytes : sizes) {
        const std::string recording = (dir / "session.csv").string();
        const std::uintmax_t bytes = std::uintmax_t(megabytes) * 1000 * 1000;
        const auto rows = WriteDemoRecording(recording, bytes, std::chrono::hours(1000));
        const double fileMb = static_cast<double>(std::filesystem::file_size(recording)) / 1e6;
        std::vector<Measure> runs;
        const int count = megabytes > 20 ? 2 : 3;
        for (int i = 0; i < count; ++i) {
            runs.push_back(Export(recording, (dir / "session.png").string()));
            if (runs.back().Status != 0) {
                std::fprintf(stderr, "pacemon exited with %d\n", runs.back().Status);
                return 1;
            }
        }
        const auto best = std::min_element(runs.begin(), runs.end(),
                                           [](auto& a, auto& b) { return a.Seconds < b.Seconds; });
        const auto worst = std::max_element(runs.begin(), runs.end(),
                                            [](auto& a, auto& b) { return a.Seconds < b.Seconds; });
        double peak = 0;
        for (const auto& r : runs) peak = std::max(peak, r.PeakMiB);
        // The last row's time: the rows are 40 ms apart in range.
        std::ifstream in(recording, std::ios::binary);
        in.seekg(-200, std::ios::end);
        std::string tail((std::istreambuf_iterator<char>(in)), {});
        const auto lineStart = tail.rfind('\n', tail.size() - 2) + 1;
        const double lastSeconds = std::atof(tail.c_str() + lineStart);
        std::printf("| %.1f MB | %zu | %.1f h | %.2f s (best), %.2f s (worst of %d) | %.1f MiB |\n",
                    fileMb, rows, lastSeconds / 3600, best->Seconds, worst->Seconds, count, peak);
        std::fflush(stdout);
        std::filesystem::remove(recording);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
