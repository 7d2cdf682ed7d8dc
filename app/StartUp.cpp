// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartUp.h"

#include <QApplication>
#include <exception>
#include <utility>

#include "Display.h"
#include "EndRequests.h"
#include "FontConfigAhead.h"
#include "NumberText.h"
#include "TraceFile.h"

namespace pace {

int StartProgram(int& argc, char** argv, const ProgramInfo& info, const CommandLineOptions& options,
                 const std::function<void()>& openFiles,
                 const std::function<int(std::unique_ptr<QIODevice> traceFile)>& run) {
    // Read while the files are opened and the application connects to the window system.
    FontConfigAhead fonts;
    std::unique_ptr<QIODevice> traceFile;
    try {
        traceFile = OpenTraceFile(options.TraceFile);
        if (openFiles) openFiles();
    } catch (const std::exception& e) {
        return RefuseToStart(info, e.what());
    }
    if (const auto refusal = DisplayRefusal(info, argc, argv)) return Finish(*refusal);
    QApplication application(argc, argv);
    fonts.Wait();
    if (!UseFullExtendedPrecision()) return Code(ExitStatus::Failure);
    // Before the window: a signal or the console's end closes it as its close button does, and
    // a recording gets its last row.
    const EndRequests ending;
    return run(std::move(traceFile));
}

}  // namespace pace
