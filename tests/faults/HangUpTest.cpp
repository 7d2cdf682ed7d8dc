// SPDX-License-Identifier: GPL-3.0-or-later
// The transceiver hangs up at the very moment a step of the window touches its port: no event
// runs between the hang-up and the step, so the step itself is the first to meet the dead
// port. Every such step behaves as on a closed port: the loss is reported once, the port's
// own error never reaches the user, and the window is back to searching when the step
// returns.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Harness.h"
#include "QueueFiller.h"
#include "Telemetry.h"

namespace pace::testing {
namespace {

// Checks the window right after the step, before any further event runs.
template <class Form>
void ExpectSearchingAfterTheStep(WindowOnPty<Form>& h) {
    EXPECT_EQ(h.Port.Losses, 1);
    EXPECT_FALSE(h.Port.IsOpen());
    EXPECT_FALSE(h.Link().Linked());
    EXPECT_FALSE(AnyLinkedControlEnabled(*h.Form));
    EXPECT_TRUE(h.Timer.IsOn()) << "the window searches again";
}

// The next probe tick goes to the other device with the hello byte and nothing else, and
// no further loss is reported however long the events run.
template <class Form>
void ExpectTheNextTickProbes(WindowOnPty<Form>& h, const SimTransceiver& other) {
    TickAndOpen(h);
    ASSERT_TRUE(h.Port.IsOpenOn(other.SlavePath()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.HelloCount() == 1; }));
    EXPECT_EQ(other.Received(), "N");
    EXPECT_EQ(h.Port.Losses, 1);
}

TEST(MonitorHangUp, AtStartOrAtThePollIsQuietAndTheWindowSearches) {
    enum class Step { StartsDiscard, FirstTicksPoll, PollStuckOnAStalledDevice };
    const struct {
        Step At;
        const char* Name;
    } steps[] = {
        {Step::StartsDiscard, "hang-up at Start's discard"},
        {Step::FirstTicksPoll, "hang-up at the poll"},
        {Step::PollStuckOnAStalledDevice, "hang-up while the poll waits on a stalled device"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        SimTransceiver sim;
        SimTransceiver other;
        other.SetMode(SimTransceiver::Mode::Silent);
        std::optional<QueueFiller> filler;
        if (step.At == Step::PollStuckOnAStalledDevice) filler.emplace(sim.SlavePath());
        WindowOnPty<TTMain::TForm1> h;
        h.Ports.SetDevices({sim.SlavePath()});
        h.Make();
        LinkUpWith(h, sim);
        h.Ports.SetDevices({other.SlavePath()});

        if (step.At == Step::StartsDiscard) {
            sim.Vanish();
            h.Form->Start->click();
        } else {
            if (filler) sim.SetMode(SimTransceiver::Mode::StopReading);
            h.Form->Start->click();
            ASSERT_TRUE(h.Form->Monitoring());
            std::thread device;
            if (filler) {
                ASSERT_GT(filler->FillUntilFull(), 0u);
                // The device hangs up once the poll waits on it.
                device = std::thread([&] {
                    (void)WaitOffTheLoop([&] { return h.Port.Writing.load(); });
                    sim.Vanish();
                });
            } else {
                sim.Vanish();
            }
            h.Tick();
            if (device.joinable()) device.join();
            ASSERT_FALSE(h.Port.Writes.empty());
            EXPECT_EQ(h.Port.Writes.back().Bytes, PollCommand(CarCodeFor(0)));
            EXPECT_FALSE(h.Port.Writes.back().Result);
            EXPECT_FALSE(h.Port.Writes.back().Threw);
        }

        ExpectSearchingAfterTheStep(h);
        EXPECT_TRUE(h.Dialogs.Boxes.empty()) << h.BoxKindsAndTexts().front().toStdString();
        EXPECT_FALSE(h.Form->Monitoring());
        EXPECT_EQ(h.Form->Start->text(), "Start");
        EXPECT_FALSE(h.Form->NoSignal->isHidden());
        ExpectTheNextTickProbes(h, other);
        EXPECT_TRUE(h.Dialogs.Boxes.empty());
    }
}

TEST(SetupHangUp, AtEachSendIsReportedAsNoTransceiverAndTheWindowSearches) {
    const struct {
        const char* Name;
        std::function<void(TSetupMain::TForm1&)> Click;
    } sends[] = {
        {"SetId", [](TSetupMain::TForm1& w) { w.SetIdClick(); }},
        {"SendDriver", [](TSetupMain::TForm1& w) { w.SendDriverClick(); }},
        {"SendCurve", [](TSetupMain::TForm1& w) { w.SendCurveClick(); }},
    };
    for (const auto& send : sends) {
        SCOPED_TRACE(send.Name);
        SimTransceiver sim;
        SimTransceiver other;
        other.SetMode(SimTransceiver::Mode::Silent);
        WindowOnPty<TSetupMain::TForm1> h;
        h.Ports.SetDevices({sim.SlavePath()});
        h.Make();
        LinkUpWith(h, sim);
        h.Form->SetCurveClick();  // the curve the window shows once it is first activated
        h.Ports.SetDevices({other.SlavePath()});

        // The user closes the prompt; the dongle is pulled out just then.
        h.Dialogs.OnMessage = [&](const QString&) {
            h.Dialogs.OnMessage = nullptr;
            sim.Vanish();
        };
        send.Click(*h.Form);

        ExpectSearchingAfterTheStep(h);
        ASSERT_FALSE(h.Port.Writes.empty());
        EXPECT_EQ(h.Port.Writes.back().Bytes.size(), 2u + DataFrameSize);
        EXPECT_FALSE(h.Port.Writes.back().Threw);
        // The window's own word that the frame did not go out; never the port's error.
        EXPECT_EQ(h.BoxKindsAndTexts(),
                  (std::vector<QString>{
                      "message: " + SetupPrompt,
                      "error: " + QString::fromLatin1(TSetupMain::NoTransceiverText) + "."}));
        ExpectTheNextTickProbes(h, other);
        EXPECT_EQ(h.Dialogs.Boxes.size(), 2u);
        EXPECT_TRUE(other.DataFrames().empty());
    }
}

}  // namespace
}  // namespace pace::testing
