// SPDX-License-Identifier: GPL-3.0-or-later
// A program's wiring, as its main makes it: a trace that cannot be written is said, also when
// its very first line fails, which the window's creation writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Identity.h"
#include "Program.h"
#include "ProgramSeams.h"
#include "TSetupMain.h"
#include "TTMain.h"
#include "TraceFile.h"

namespace pace::testing {
namespace {

// A program on the demo port tracing to a device that takes no byte: the caption and text of
// each error box it shows, closed as it opens.
template <class Window>
std::vector<std::string> BoxesOfATraceOnAFullDevice(const ProgramIdentity& identity) {
    CommandLineOptions options;
    options.Demo = true;
    Program<Window> program(identity, SeamsFor(options), OpenTraceFile("/dev/full"));
    std::vector<std::string> shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.push_back(
                (box->windowTitle() + QStringLiteral(": ") + box->text()).toStdString());
            box->close();
        }
    });
    closer.start(10);
    program.Show();
    // Said once; the window goes on.
    (void)QTest::qWaitFor([&] { return !shown.empty(); }, 10'000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(program.Form().isVisible());
    return shown;
}

TEST(ProgramTrace, AFirstLineThatCannotBeWrittenIsSaidOnce) {
    const std::string why = ": the trace to '/dev/full' has stopped: No space left on device.";
    EXPECT_EQ(BoxesOfATraceOnAFullDevice<TSetupMain::TForm1>(SetupIdentity),
              std::vector<std::string>{SetupIdentity.Title + why});
    EXPECT_EQ(BoxesOfATraceOnAFullDevice<TTMain::TForm1>(MonitorIdentity),
              std::vector<std::string>{MonitorIdentity.Title + why});
}

}  // namespace
}  // namespace pace::testing
