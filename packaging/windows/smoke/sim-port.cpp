// SPDX-License-Identifier: GPL-3.0-or-later
// The smoke test's serial devices, on the Linux side of Wine: the project's simulated
// transceiver on one pseudo-terminal, and on a second one a port that never takes a byte (its
// output is stopped, so a write to it never completes). Writes the two device paths, then
// keeps a status file up to date with what the transceiver received, until SIGTERM or SIGINT.
//
//   sim-port STATUS-FILE [THROTTLE BRAKE]
//
// STATUS-FILE lines: "transceiver /dev/pts/N", "stalled /dev/pts/M", "hellos N",
// "linkup <hex>" per link-up command, "poll <hex>" per polled car code, "telemetry N" (frames
// sent), "stalled-probed N" (how often a program emptied the stalled port's queues, as the
// probe does right after it opens a port), "stalled-received N" (bytes that got through the
// stalled port, all told: none while its output stays stopped), "received <hex>" (all bytes).
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "SimTransceiver.h"
#include "TelemetrySource.h"

namespace {

volatile sig_atomic_t Stop = 0;
void OnSignal(int) { Stop = 1; }

std::string Hex(const pace::ByteString& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The telemetry frame's content: PIN 4321, the two bar positions, the lane-change button
// released, version 12, a battery reading.
pace::ByteString Telemetry(int throttle, int brake) {
    pace::TelemetryFields fields;
    fields.Pin = 4321;
    fields.Throttle = static_cast<std::uint8_t>(throttle);
    fields.Brake = static_cast<std::uint8_t>(brake);
    fields.Version = 12;
    fields.BatteryByte = 0x1B;
    return pace::TelemetryFrameContent(fields);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: sim-port STATUS-FILE [THROTTLE BRAKE]\n");
        return 2;
    }
    const std::string statusPath = argv[1];
    const int throttle = argc == 4 ? std::atoi(argv[2]) : 204;
    const int brake = argc == 4 ? std::atoi(argv[3]) : 77;
    signal(SIGTERM, OnSignal);
    signal(SIGINT, OnSignal);

    pace::testing::SimTransceiver sim;
    sim.SetTelemetry(Telemetry(throttle, brake));
    sim.SetRate(20);

    // The port that never takes a byte: output stopped on the side the program opens. Its
    // master side is read in packet mode, which also tells each time the program's side
    // empties its queues; a byte read there got through the stall.
    pace::testing::RawPty stalled = pace::testing::OpenRawPty();
    int packetMode = 1;
    if (tcflow(stalled.Slave, TCOOFF) != 0 || ioctl(stalled.Master, TIOCPKT, &packetMode) != 0) {
        std::perror("sim-port: stalled port");
        return 1;
    }
    long long stalledProbed = 0;
    long long stalledReceived = 0;

    while (!Stop) {
        std::ostringstream s;
        s << "transceiver " << sim.SlavePath() << "\n";
        s << "stalled " << stalled.Path << "\n";
        s << "hellos " << sim.HelloCount() << "\n";
        for (const auto& l : sim.LinkUps()) s << "linkup " << Hex(l) << "\n";
        for (auto c : sim.PollCarCodes())
            s << "poll " << Hex(pace::ByteString(1, static_cast<char>(c))) << "\n";
        s << "telemetry " << sim.TelemetryFramesSent() << "\n";
        // Each read of the master side in packet mode is one packet: a status byte, then the
        // data when the status is TIOCPKT_DATA.
        char packet[256];
        for (ssize_t n; (n = ::read(stalled.Master, packet, sizeof packet)) > 0;) {
            if (packet[0] == TIOCPKT_DATA)
                stalledReceived += n - 1;
            else if ((packet[0] & (TIOCPKT_FLUSHREAD | TIOCPKT_FLUSHWRITE)) != 0)
                ++stalledProbed;
        }
        s << "stalled-probed " << stalledProbed << "\n";
        s << "stalled-received " << stalledReceived << "\n";
        s << "received " << Hex(sim.Received()) << "\n";
        const std::string tmp = statusPath + ".tmp";
        {
            std::ofstream out(tmp, std::ios::trunc);
            out << s.str();
        }
        std::rename(tmp.c_str(), statusPath.c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
