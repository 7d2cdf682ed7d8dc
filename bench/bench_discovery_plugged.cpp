// SPDX-License-Identifier: GPL-3.0-or-later
// Discovery of a transceiver plugged in while a window searches: the time from its port
// appearing in the port list to its hello byte, and to the window's link-up, beside six silent
// ports, for both programs as their mains make them (the port list behind the link's trace,
// its first reading held back until the first paint), with the real 200 ms tick timer. The
// port appears at a different moment of the round in each run. Reference: the hello at the
// next tick, the link-up a tick later: 200 and 400 ms at worst.
// Then the share of a core that the search takes while it probes three silent ports, and what
// the look at the system's port list at every tick costs.
#include <QApplication>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "ForwardingPort.h"
#include "LinkButton.h"
#include "PortReport.h"
#include "Program.h"
#include "QtSerialPort.h"
#include "RunningSystem.h"
#include "SimTransceiver.h"
#include "SystemPortList.h"
#include "TSetupMain.h"
#include "TTMain.h"

namespace {

using pace::bench::Clock;
using pace::testing::SimTransceiver;

constexpr int SilentPorts = 6;
constexpr int Runs = 6;
constexpr auto TickPeriod = std::chrono::milliseconds(200);

// The real serial port, made before the port that forwards to it.
struct RealPort {
    pace::QtSerialPort Real;
};

// The real serial port, noting when the hello byte first goes to one device.
class HelloWatch : private RealPort, public pace::ForwardingPort {
public:
    HelloWatch() : pace::ForwardingPort(Real) {}

    void StartOpen(const std::string& deviceName) override {
        Device_ = deviceName;
        pace::ForwardingPort::StartOpen(deviceName);
    }
    void Open(const std::string& deviceName) override {
        Device_ = deviceName;
        pace::ForwardingPort::Open(deviceName);
    }
    bool Send(const pace::ByteString& bytes) override {
        if (!HelloAt && !Watched.empty() && Device_ == Watched && bytes == "N")
            HelloAt = Clock::now();
        return pace::ForwardingPort::Send(bytes);
    }

    std::string Watched;
    std::optional<Clock::time_point> HelloAt;

private:
    std::string Device_;
};

// A list of devices, as the system lists pseudo-terminals, to which a device can be added
// while the search runs: a port plugged in.
class PluggableList : public pace::PortList {
public:
    explicit PluggableList(const std::vector<std::string>& devices) {
        for (const auto& d : devices) Entries_.push_back({d, d});
    }
    [[nodiscard]] std::vector<pace::PortEntry> Read() override {
        Changed_ = false;
        return Entries_;
    }
    // Tells a plug-in as the system's lists tell theirs.
    [[nodiscard]] bool MayHaveChanged() override { return Changed_; }
    void Plug(const std::string& device) {
        Entries_.push_back({device, device});
        Changed_ = true;
    }

private:
    std::vector<pace::PortEntry> Entries_;
    bool Changed_ = false;
};

struct Plugged {
    std::optional<double> Hello;   // seconds from the port's appearing; none without one
    std::optional<double> LinkUp;  // likewise
};

template <class Form>
Plugged PlugInRun(const pace::ProgramIdentity& identity, const std::vector<std::string>& silent,
                  const std::string& transceiver, Clock::duration plugAfter) {
    auto port = std::make_unique<HelloWatch>();
    auto list = std::make_unique<PluggableList>(silent);
    HelloWatch& watch = *port;
    PluggableList& ports = *list;
    pace::Program<Form> program(identity, pace::ProgramSeams{std::move(port), std::move(list)});
    pace::bench::EnabledWatch linked(pace::bench::LinkButton(program.Form()));
    program.Show();
    pace::bench::RunEventsUntil([] { return false; }, plugAfter, TickPeriod / 4);

    watch.Watched = transceiver;
    const auto appeared = Clock::now();
    ports.Plug(transceiver);
    pace::bench::RunEventsUntil([&] { return linked.EnabledAt.has_value(); },
                                std::chrono::seconds(10));
    Plugged result;
    if (watch.HelloAt) result.Hello = pace::bench::Seconds(*watch.HelloAt - appeared);
    if (linked.EnabledAt) result.LinkUp = pace::bench::Seconds(*linked.EnabledAt - appeared);
    return result;
}

template <class Form>
void MeasurePlugIn(const char* program, const pace::ProgramIdentity& identity,
                   const std::vector<std::string>& silent, const std::string& transceiver) {
    // A round is the silent ports and the re-scan's tick; the port appears at a different
    // moment of it in each run, the first round well under way.
    const auto round = TickPeriod * (SilentPorts + 1);
    std::vector<double> hellos;
    std::vector<double> linkUps;
    for (int run = 0; run < Runs; ++run) {
        const auto plugAfter =
            std::chrono::milliseconds(700) + round * run / Runs + std::chrono::milliseconds(37);
        const Plugged r = PlugInRun<Form>(identity, silent, transceiver, plugAfter);
        if (r.Hello) hellos.push_back(*r.Hello);
        if (r.LinkUp) linkUps.push_back(*r.LinkUp);
        std::printf(
            "%-8s run %d  plugged %6.0f ms after the window was shown  hello %7.1f ms"
            "  link-up %7.1f ms\n",
            program, run + 1, 1e3 * pace::bench::Seconds(plugAfter),
            r.Hello ? 1e3 * *r.Hello : -1.0, r.LinkUp ? 1e3 * *r.LinkUp : -1.0);
        std::fflush(stdout);
    }
    std::printf(
        "%-8s hello   runs %d/%d  median %7.1f ms  worst %7.1f ms  (reference %.0f ms)\n"
        "%-8s link-up runs %d/%d  median %7.1f ms  worst %7.1f ms  (reference %.0f ms)\n\n",
        program, static_cast<int>(hellos.size()), Runs, 1e3 * pace::bench::Percentile(hellos, 0.5),
        1e3 * pace::bench::Percentile(hellos, 1.0), 1e3 * pace::bench::Seconds(TickPeriod), program,
        static_cast<int>(linkUps.size()), Runs, 1e3 * pace::bench::Percentile(linkUps, 0.5),
        1e3 * pace::bench::Percentile(linkUps, 1.0), 2e3 * pace::bench::Seconds(TickPeriod));
    std::fflush(stdout);
}

// The share of a core the program takes while it searches `silent` and finds nothing: the
// process's CPU time over the wall time, without the simulated devices' own threads.
template <class Form>
void MeasureSearchCost(const char* program, const pace::ProgramIdentity& identity,
                       const std::vector<std::unique_ptr<SimTransceiver>>& silent) {
    constexpr auto Settle = std::chrono::seconds(1);
    constexpr auto Span = std::chrono::seconds(6);
    constexpr int CostRuns = 3;
    std::vector<std::string> devices;
    for (const auto& s : silent) devices.push_back(s->SlavePath());
    std::vector<double> shares;
    for (int run = 0; run < CostRuns; ++run) {
        pace::Program<Form> program(identity,
                                    pace::ProgramSeams{std::make_unique<pace::QtSerialPort>(),
                                                       std::make_unique<PluggableList>(devices)});
        program.Show();
        pace::bench::RunEventsUntil([] { return false; }, Settle, Settle);
        auto devicesCpu = [&] {
            double seconds = 0;
            for (const auto& s : silent)
                seconds += std::chrono::duration<double>(s->ThreadCpuTime()).count();
            return seconds;
        };
        const double cpuBefore = pace::bench::ProcessCpuSeconds() - devicesCpu();
        const auto wallBefore = Clock::now();
        pace::bench::RunEventsUntil([] { return false; }, Span, Span);
        const double cpu = pace::bench::ProcessCpuSeconds() - devicesCpu() - cpuBefore;
        shares.push_back(cpu / pace::bench::Seconds(Clock::now() - wallBefore));
    }
    std::printf(
        "%-8s %zu silent ports  share of a core median %.2f %%  worst %.2f %% (%d runs"
        " of %lld s)\n",
        program, silent.size(), 1e2 * pace::bench::Percentile(shares, 0.5),
        1e2 * pace::bench::Percentile(shares, 1.0), CostRuns, static_cast<long long>(Span.count()));
    std::fflush(stdout);
}

// What the look at the system's port list costs, taken at every tick of the search, against a
// reading of the list as each scan makes it: the ports the system keeps to itself marked, and
// the notes about the system, as the programs make them.
void MeasureSystemLook() {
    const auto list = pace::MakeSystemPortList(pace::TranslatedSystemNotes, pace::MarkPortsInUse);
    constexpr int Reads = 20;
    const double readStart = pace::bench::ThreadCpuSeconds();
    for (int i = 0; i < Reads; ++i) (void)list->Notes(list->Read());
    const double read = (pace::bench::ThreadCpuSeconds() - readStart) / Reads;
    constexpr int Looks = 20000;
    int moved = 0;
    const double lookStart = pace::bench::ThreadCpuSeconds();
    for (int i = 0; i < Looks; ++i) moved += list->MayHaveChanged() ? 1 : 0;
    const double look = (pace::bench::ThreadCpuSeconds() - lookStart) / Looks;
    const double ticksPerSecond = 1.0 / pace::bench::Seconds(TickPeriod);
    std::printf(
        "\nThe system's port list: one look %.2f us of CPU (%d of %d looks saw a change), %.4f %%"
        " of a core at every tick;\none reading %.1f us, %.2f %% of a core if it were read at"
        " every tick.\n",
        1e6 * look, moved, Looks, 1e2 * look * ticksPerSecond, 1e6 * read,
        1e2 * read * ticksPerSecond);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The programs' settings go to a folder of their own, not the user's.
    QStandardPaths::setTestModeEnabled(true);

    std::vector<std::unique_ptr<SimTransceiver>> silent;
    std::vector<std::string> silentPaths;
    for (int i = 0; i < SilentPorts; ++i) {
        silent.push_back(std::make_unique<SimTransceiver>());
        silent.back()->SetMode(SimTransceiver::Mode::Silent);
        silentPaths.push_back(silent.back()->SlavePath());
    }
    SimTransceiver transceiver;

    std::printf(
        "A transceiver plugged in while the window searches %d silent ports: from its port's\n"
        "appearing in the list to its hello byte and to the link-up, %d runs, real %lld ms tick\n"
        "timer.\n\n",
        SilentPorts, Runs, static_cast<long long>(TickPeriod.count()));
    MeasurePlugIn<TTMain::TForm1>("pacemon", pace::MonitorIdentity, silentPaths,
                                  transceiver.SlavePath());
    MeasurePlugIn<TSetupMain::TForm1>("pacecfg", pace::SetupIdentity, silentPaths,
                                      transceiver.SlavePath());

    std::printf("The search's share of a core while it probes silent ports:\n\n");
    silent.resize(3);
    MeasureSearchCost<TTMain::TForm1>("pacemon", pace::MonitorIdentity, silent);
    MeasureSearchCost<TSetupMain::TForm1>("pacecfg", pace::SetupIdentity, silent);
    MeasureSystemLook();
    return 0;
}
