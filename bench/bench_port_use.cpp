// SPDX-License-Identifier: GPL-3.0-or-later
// What looking for the ports the system keeps to itself costs the search at each scan (about
// once a second): the consoles, the lock files and every process's open files that this user
// may see, for ports that no program has open, so that every open file is looked at.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "PortList.h"
#include "RunningSystem.h"

namespace {

void BM_MarkPortsInUse(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<pace::PortEntry> ports;
    for (int i = 0; i < count; ++i) {
        const std::string name = "/dev/ttyPACE" + std::to_string(i);
        ports.push_back({name, name});
    }
    for (auto _ : state) {
        std::vector<pace::PortEntry> listed = ports;
        pace::MarkPortsInUse(listed);
        benchmark::DoNotOptimize(listed.data());
    }
}
BENCHMARK(BM_MarkPortsInUse)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
