// SPDX-License-Identifier: GPL-3.0-or-later
// A replayed recording: the time until the test window is painted and the peak memory, for
// generated recordings of 2 MB and 200 MB, each in fresh processes; and the peak memory of
// playing the whole file. Linux only (fork, exec, wait4).
//
//   bench_recording [runs]                 the table (3 runs by default)
//   bench_recording window FILE            child: the window on FILE, as pacemon --replay makes it
//   bench_recording play FILE              child: every frame of FILE played
//
// The window child prints "painted NANOSECONDS" on the monotonic clock; the play child prints
// "frames N".
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "FirstPaint.h"
#include "MonitorCommandLine.h"
#include "Program.h"
#include "ProgramSeams.h"
#include "RecordFile.h"
#include "RecordFormat.h"
#include "TTMain.h"

namespace {

using pace::bench::FirstPaint;
using pace::bench::MonotonicNs;

int Window(int argc, char** argv, const std::string& file) {
    pace::CommandLineOptions options;
    options.Files[pace::ReplayOption] = file;
    // What pacemon's main does before its window: the replay is read and checked.
    auto replay = pace::OpenReplay(file);
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    pace::Program<TTMain::TForm1> program(pace::MonitorIdentity,
                                          pace::SeamsFor(options, std::move(replay)));
    program.Form().installEventFilter(&firstPaint);
    program.Form().show();
    return application.exec();
}

int Play(const std::string& file) {
    auto source = pace::OpenReplay(file);
    long long frames = 0;
    while (source->Next()) ++frames;
    std::printf("frames %lld\n", frames);
    return 0;
}

// A recording of at least `bytes` bytes, as the program writes one: a start, then a frame
// every 40 ms with every field moving, a silence now and then.
void Generate(const std::string& path, long long bytes) {
    std::ofstream out(path, std::ios::binary);
    out << pace::RecordHeader << "\r\n";
    long long written = 0;
    pace::RecordRow row;
    row.Clock = "2026-06-01T14:03:09.250+02:00";
    row.Car = 7;
    row.Event = pace::RecordEvent::Start;
    std::string line = pace::CsvLine(row);
    out << line;
    for (long long i = 0; written < bytes; ++i) {
        row.Time = std::chrono::milliseconds(40 * i);
        row.Event.reset();
        if (i % 5000 == 4999) row.Event = pace::RecordEvent::NoSignal;
        if (!row.Event)
            row.Frame = pace::TelemetryFields{static_cast<int>(i % 25756),
                                              static_cast<std::uint8_t>(i % 256),
                                              static_cast<std::uint8_t>((i * 7) % 256),
                                              i % 3 == 0,
                                              12,
                                              static_cast<std::uint8_t>(i % 256)};
        else
            row.Frame.reset();
        line = pace::CsvLine(row);
        out << line;
        written += static_cast<long long>(line.size());
    }
}

struct Run {
    double Seconds = 0;
    double CpuSeconds = 0;  // user and system
    double PeakMiB = 0;
    std::string Said;
};

// Runs this program with `args` and waits for it: its first line, the time from just before
// the spawn to the moment it printed (for "painted"), and its peak memory.
Run Child(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) std::exit(1);
    const long long start = MonotonicNs();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    Run run;
    run.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    run.CpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.Said = said.substr(0, said.find('\n'));
    long long painted = 0;
    if (std::sscanf(run.Said.c_str(), "painted %lld", &painted) == 1)
        run.Seconds = static_cast<double>(painted - start) / 1e9;
    else
        run.Seconds = static_cast<double>(MonotonicNs() - start) / 1e9;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "window") == 0) return Window(argc, argv, argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "play") == 0) return Play(argv[2]);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char folder[] = "/tmp/bench_recording-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return 1;
    std::printf(
        "| recording | frames | window after (median) | its CPU time | peak memory | "
        "whole file played: CPU time, peak memory |\n|---|---|---|---|---|---|\n");
    for (const long long megabytes : {2LL, 200LL}) {
        const std::string file = std::string(folder) + "/" + std::to_string(megabytes) + ".csv";
        Generate(file, megabytes * 1000 * 1000);
        std::vector<double> seconds;
        std::vector<double> cpu;
        double windowPeak = 0;
        for (int i = 0; i < runs; ++i) {
            const Run run = Child({"window", file});
            seconds.push_back(run.Seconds);
            cpu.push_back(run.CpuSeconds);
            windowPeak = std::max(windowPeak, run.PeakMiB);
        }
        std::sort(seconds.begin(), seconds.end());
        std::sort(cpu.begin(), cpu.end());
        const Run played = Child({"play", file});
        long long frames = 0;
        std::sscanf(played.Said.c_str(), "frames %lld", &frames);
        std::printf("| %lld MB | %lld | %.2f s | %.2f s | %.1f MiB | %.2f s, %.1f MiB |\n",
                    megabytes, frames, seconds[seconds.size() / 2], cpu[cpu.size() / 2], windowPeak,
                    played.CpuSeconds, played.PeakMiB);
        std::fflush(stdout);
        ::unlink(file.c_str());
    }
    ::rmdir(folder);
    return 0;
}
