// SPDX-License-Identifier: GPL-3.0-or-later
// A program's wiring, as its main makes it: a trace that cannot be written is said, also when
// its very first line fails, which the window's search writes; the system's port list is read
// once the window is on the screen, and the search begins then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "CommandLine.h"
#include "FileRoom.h"
#include "FirstPaintStart.h"
#include "Identity.h"
#include "LinkFakes.h"
#include "LinkTrace.h"
#include "MonitorCommandLine.h"
#include "PortReportDialog.h"
#include "Program.h"
#include "ProgramSeams.h"
#include "TSetupMain.h"
#include "TTMain.h"
#include "TestFiles.h"
#include "TraceFile.h"

namespace pace::testing {
namespace {

// A program on the demo port tracing to a device that takes no byte: the caption and text of
// each error box it shows, closed as it opens. The trace goes there from the start (--trace),
// or from Trace to File… in the Transceiver menu, the file dialog answered so.
template <class Window>
std::vector<std::string> BoxesOfATraceOnAFullDevice(const ProgramIdentity& identity,
                                                    bool fromTheMenu = false) {
    CommandLineOptions options;
    options.Demo = true;
    Program<Window> program(identity, SeamsFor(options),
                            fromTheMenu ? nullptr : OpenTraceFile("/dev/full"));
    auto& form = program.Form();
    std::vector<std::string> shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->setOption(QFileDialog::DontConfirmOverwrite);
            files->selectFile(QStringLiteral("/dev/full"));
            static_cast<QDialog*>(files)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown.push_back(
                (box->windowTitle() + QStringLiteral(": ") + box->text()).toStdString());
            box->close();
        }
    });
    closer.start(10);
    program.Show();
    if (fromTheMenu) {
        form.TraceToFile->trigger();
        EXPECT_TRUE(program.Trace().ToFile());
        EXPECT_TRUE(form.StopTrace->isEnabled());
        program.Trace().Step("-", "a line");
    }
    // Said once; the window goes on, not tracing, and offers Trace to File… again.
    (void)QTest::qWaitFor([&] { return !shown.empty(); }, 10'000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(program.Trace().ToFile());
    EXPECT_TRUE(form.TraceToFile->isEnabled());
    EXPECT_FALSE(form.StopTrace->isEnabled());
    return shown;
}

TEST(ProgramTrace, AFirstLineThatCannotBeWrittenIsSaidOnce) {
    const std::string why = ": the trace to '/dev/full' has stopped: No space left on device.";
    EXPECT_EQ(BoxesOfATraceOnAFullDevice<TSetupMain::TForm1>(SetupIdentity),
              std::vector<std::string>{SetupIdentity.Title + why});
    EXPECT_EQ(BoxesOfATraceOnAFullDevice<TTMain::TForm1>(MonitorIdentity),
              std::vector<std::string>{MonitorIdentity.Title + why});
}

TEST(ProgramTrace, ATraceToFileThatCannotBeWrittenIsSaidOnceAndEnds) {
    const std::string why = ": the trace to '/dev/full' has stopped: No space left on device.";
    EXPECT_EQ(BoxesOfATraceOnAFullDevice<TSetupMain::TForm1>(SetupIdentity, true),
              std::vector<std::string>{SetupIdentity.Title + why});
}

// A trace file on a full disk: one that the trace made and could write nothing to is gone once
// the trace has ended; what was written before the disk filled stays, and so does a file that
// was there before (replaced, as the user chose).
TEST(ProgramTrace, AFullDiskLeavesNoEmptyTraceFileBehind) {
    const struct {
        const char* Name;
        rlim_t Room;
        bool ThereBefore;
        const char* Left;  // "gone", or the size of the file left
    } cases[] = {
        {"made_empty", 0, false, "gone"},
        {"made_with_a_line", 30, false, "30"},
        {"there_before", 0, true, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("trace.txt"));
        if (c.ThereBefore) {
            ASSERT_TRUE(WriteTestFile(path, ""));
        }
        const std::string said = SaidWithFileRoom(c.Room, [&] {
            std::string failure = "not said";
            {
                LinkTrace trace(OpenTraceFile(path.toStdString()),
                                [] { return std::chrono::steady_clock::time_point{}; });
                trace.OnFailed = [&](const std::string& why) { failure = why; };
                trace.Step("-", "a line");   // 23 bytes
                trace.Step("-", "another");  // 7 more fit
                trace.SetFile(nullptr);
            }
            const QFileInfo left(path);
            return failure + " | " +
                   (left.exists() ? std::to_string(left.size()) : std::string("gone"));
        });
        const std::string stopped = "the trace to '" + path.toStdString() + "' has stopped: ";
        EXPECT_EQ(said.rfind(stopped, 0), 0u) << said;
        EXPECT_EQ(said.substr(said.rfind(" | ") + 3), c.Left) << said;
    }
}

// The window's Port Report and --list-ports read the same list the same way: one text, also
// for a port that the system uses itself (its console), which neither opens.
TEST(ProgramPortReport, SaysWhatListPortsPrints) {
    const ProgramInfo info = MonitorProgramInfo({});
    const CommandLine listed =
        ParseCommandLine({QStringLiteral("pacemon"), QStringLiteral("--list-ports")}, info);
    ASSERT_TRUE(std::holds_alternative<Exit>(listed));
    Program<TTMain::TForm1> program(
        MonitorIdentity,
        ProgramSeams{std::make_unique<FakeSerialPort>(), std::make_unique<FakePortList>()});
    program.Form().PortReport->trigger();
    auto* dialog = program.Form().findChild<PortReportDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Looking(); }, 30'000));
    EXPECT_EQ(dialog->Text().toStdString(), std::get<Exit>(listed).Text.toStdString());
}

// Counts the paints a widget gets in `paints`.
class PaintCount : public QObject {
public:
    PaintCount(QWidget& widget, int& paints) : QObject(&widget), Paints_(paints) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints_;
        return false;
    }

private:
    int& Paints_;
};

// Runs the events that are due, a bounded number of passes, without waiting for any timer,
// until `done`.
template <class Done>
bool RunDueEventsUntil(Done done) {
    for (int pass = 0; pass < 50 && !done(); ++pass) QCoreApplication::processEvents();
    return done();
}

// A port list that counts what is asked of it, and says whether the window had been painted
// when it was first read.
class CountedList : public FakePortList {
public:
    explicit CountedList(const int& paints) : Paints_(paints) {}
    [[nodiscard]] std::vector<PortEntry> Read() override {
        if (Reads == 0) PaintsAtFirstRead = Paints_;
        return FakePortList::Read();
    }
    [[nodiscard]] std::vector<std::string> Notes(const std::vector<PortEntry>& listed) override {
        ++NotesRead;
        return FakePortList::Notes(listed);
    }
    int NotesRead = 0;
    int PaintsAtFirstRead = -1;

private:
    const int& Paints_;
};

// A program on a fake port and a counted list of one port, with a note.
template <class Window>
struct ProgramOnCountedList {
    explicit ProgramOnCountedList(const ProgramIdentity& identity) : Program_(identity, Seams()) {
        new PaintCount(Program_.Form(), Paints);
    }
    ProgramSeams Seams() {
        auto list = std::make_unique<CountedList>(Paints);
        list->SetPorts({"COM7"});
        list->NoteLines = {"a note about the ports"};
        List = list.get();
        return {std::make_unique<FakeSerialPort>(), std::move(list)};
    }

    int Paints = 0;
    CountedList* List = nullptr;
    Program<Window> Program_;
};

template <class Window>
void ReadsTheListOnceTheWindowIsPainted(const ProgramIdentity& identity) {
    ProgramOnCountedList<Window> p(identity);
    // Making the window asks the system nothing.
    EXPECT_EQ(p.List->Reads, 0);
    EXPECT_EQ(p.List->NotesRead, 0);
    EXPECT_TRUE(p.Program_.Form().Link().PortNames().empty());

    p.Program_.Show();
    // Read as soon as the events of the first paint have run, not a tick of the search later.
    ASSERT_TRUE(RunDueEventsUntil([&] { return p.List->Reads > 0; }));
    EXPECT_GT(p.List->PaintsAtFirstRead, 0);
    EXPECT_EQ(p.List->Reads, 1);
    EXPECT_EQ(p.List->NotesRead, 1);
    EXPECT_EQ(p.Program_.Form().Link().PortNames(), std::vector<std::string>{"COM7"});
    EXPECT_EQ(p.Program_.Form().Link().Notes(), std::vector<std::string>{"a note about the ports"});
    // Later paints read nothing more.
    p.Program_.Form().repaint();
    (void)RunDueEventsUntil([] { return false; });
    EXPECT_EQ(p.List->Reads, 1);
}

TEST(ProgramStart, ReadsThePortListOnceTheWindowIsPainted) {
    {
        SCOPED_TRACE("pacecfg");
        ReadsTheListOnceTheWindowIsPainted<TSetupMain::TForm1>(SetupIdentity);
    }
    {
        SCOPED_TRACE("pacemon");
        ReadsTheListOnceTheWindowIsPainted<TTMain::TForm1>(MonitorIdentity);
    }
}

// A window that is never painted (kept hidden) still searches: its first tick reads the list.
TEST(ProgramStart, AWindowNeverPaintedReadsTheListAtItsFirstTick) {
    ProgramOnCountedList<TTMain::TForm1> p(MonitorIdentity);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.List->Reads > 0; }, 10'000));
    EXPECT_EQ(p.List->NotesRead, 1);
    EXPECT_EQ(p.List->PaintsAtFirstRead, 0);
    EXPECT_EQ(p.Program_.Form().Link().PortNames(), std::vector<std::string>{"COM7"});
}

// What runs after a window's first paint runs once, when the paint pass has painted the
// window's children too, and never for a window gone before it was painted.
TEST(AfterFirstPaint, RunsOnceAfterTheWholeFirstPaint) {
    QWidget window;
    window.resize(200, 100);
    auto* child = new QWidget(&window);
    child->setGeometry(10, 10, 50, 50);
    int childPaints = 0;
    new PaintCount(*child, childPaints);
    int runs = 0;
    int childPaintsAtRun = -1;
    new AfterFirstPaint(window, [&] {
        ++runs;
        childPaintsAtRun = childPaints;
    });
    (void)RunDueEventsUntil([] { return false; });
    EXPECT_EQ(runs, 0);

    window.show();
    ASSERT_TRUE(RunDueEventsUntil([&] { return runs > 0; }));
    EXPECT_GT(childPaintsAtRun, 0);
    window.repaint();
    (void)RunDueEventsUntil([] { return false; });
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, NeverRunsForAWindowGoneBeforeItsRun) {
    int runs = 0;
    {
        QWidget window;
        new AfterFirstPaint(window, [&] { ++runs; });
        window.show();
        // Painted, but gone before the events after the paint run.
        window.repaint();
    }
    (void)RunDueEventsUntil([] { return false; });
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace pace::testing
