// SPDX-License-Identifier: GPL-3.0-or-later
// Reply-frame decoder throughput, against the most the serial line can deliver:
// 500000 bit/s with 11 bits a byte (start, 8 data, 2 stop) is 45,454 bytes a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <random>

#include "Discovery.h"
#include "FrameCodec.h"
#include "LinkFakes.h"
#include "LinkTrace.h"
#include "TracingPort.h"

namespace {

constexpr double LineBytesPerSecond = 500000.0 / 11.0;

// 4,000 telemetry frames as the transceiver sends them: ten content bytes, some escaped,
// ended by CR.
pace::ByteString TelemetryStream() {
    std::mt19937 random(7);
    pace::ByteString stream;
    for (int i = 0; i < 4000; ++i) {
        for (int k = 0; k < 10; ++k) {
            auto b = static_cast<std::uint8_t>(random());
            if (k == 2 || k == 3) b %= 100;
            if (b == pace::EndByte || b == pace::EscapeByte) {
                stream.push_back(static_cast<char>(pace::EscapeByte));
                b ^= 0xFF;
            }
            stream.push_back(static_cast<char>(b));
        }
        stream.push_back(static_cast<char>(pace::EndByte));
    }
    return stream;
}

void ReportAgainstLine(benchmark::State& state, std::size_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesPerIteration));
    // How many times the line rate the decoder keeps up with.
    state.counters["x_line_rate"] =
        benchmark::Counter(static_cast<double>(bytesPerIteration) / LineBytesPerSecond,
                           benchmark::Counter::kIsIterationInvariantRate);
}

void DecoderAlone(benchmark::State& state) {
    const pace::ByteString stream = TelemetryStream();
    pace::ReplyDecoder decoder;
    std::size_t frames = 0;
    for (auto _ : state) {
        for (char c : stream)
            if (auto frame = decoder.TakeByte(static_cast<std::uint8_t>(c))) ++frames;
        benchmark::DoNotOptimize(frames);
    }
    ReportAgainstLine(state, stream.size());
}
BENCHMARK(DecoderAlone);

// The same bytes through the receive handler's path, in receive events of 64 bytes: straight
// from the port, and behind the tracing port with the trace off, as the programs have it.
void ReceiveThrough(benchmark::State& state, bool traced) {
    const pace::ByteString stream = TelemetryStream();
    pace::testing::FakeSerialPort fake;
    pace::LinkTrace trace;
    std::optional<pace::TracingPort> tracing;
    if (traced) tracing.emplace(fake, trace);
    pace::SerialPort& port = traced ? static_cast<pace::SerialPort&>(*tracing) : fake;
    pace::testing::FakePortList list;
    list.SetPorts({"dev"});
    pace::testing::FakeTickTimer timer;
    std::size_t frames = 0;
    pace::DiscoveryHooks hooks;
    hooks.Frame = [&](const pace::ByteString&) { ++frames; };
    pace::Discovery link(
        port, list, timer, [] { return std::chrono::steady_clock::time_point{}; },
        {pace::MonitorLinkUpLastByte, pace::ScanTimerStart::RestartPeriod,
         pace::ReceiveRule::ReturnAfterHello},
        std::move(hooks));
    link.Scan();
    link.Timer1Find();
    for (auto _ : state) {
        for (std::size_t pos = 0; pos < stream.size(); pos += 64) {
            fake.Receive(stream.substr(pos, 64));  // one receive event
        }
        benchmark::DoNotOptimize(frames);
    }
    ReportAgainstLine(state, stream.size());
}
void ReceiveHandler(benchmark::State& state) { ReceiveThrough(state, false); }
BENCHMARK(ReceiveHandler);
void ReceiveHandlerBehindTracingPort(benchmark::State& state) { ReceiveThrough(state, true); }
BENCHMARK(ReceiveHandlerBehindTracingPort);

}  // namespace

BENCHMARK_MAIN();
