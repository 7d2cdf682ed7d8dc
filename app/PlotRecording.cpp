// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotRecording.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <optional>
#include <utility>

#include "Display.h"
#include "FontConfigAhead.h"
#include "Language.h"
#include "MonitorCommandLine.h"
#include "PhraseText.h"
#include "PlotWindow.h"
#include "RecordFile.h"
#include "TraceFile.h"

namespace pace {

int PlotRecording(int& argc, char** argv, const ProgramInfo& info,
                  const CommandLineOptions& options) {
    // Read while the recording is.
    FontConfigAhead fonts;
    const QString file = QString::fromStdString(options.File(PlotOption));
    const QString picture = QString::fromStdString(options.File(ExportOption));
    std::optional<RecordingPlot> plot;
    try {
        if (!picture.isEmpty()) CheckPictureName(picture);
        plot = ReadPlot(file);
    } catch (const std::exception& e) {
        return RefuseToStart(info, e);
    }
    // What was left out at the end is said as --replay says it.
    if (plot->LeftOut())
        std::fprintf(stderr, "%s: %s\n", info.Identity.Name,
                     Translated(LeftOutText(LeftOutWhile::Plotting, options.File(PlotOption),
                                            *plot->LeftOut()))
                         .toLocal8Bit()
                         .constData());
    // A picture is drawn off the screen, also where there is a display.
    if (!picture.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
        // Off the screen, Qt for Windows reads its fonts from one folder: the system's.
        if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
            qputenv("QT_QPA_FONTDIR", QDir(qEnvironmentVariable("WINDIR"))
                                          .filePath(QStringLiteral("Fonts"))
                                          .toLocal8Bit());
#endif
    } else if (const auto refusal = DisplayRefusal(info, argc, argv)) {
        return Finish(*refusal);
    }
    Language language(info.Identity);
    QApplication application(argc, argv);
    language.Install();
    fonts.Wait();
    PlotWindow window(std::move(*plot), QFileInfo(file).fileName());
    window.UseFolder(QFileInfo(file).absolutePath());
    if (!picture.isEmpty()) {
        try {
            ExportPicture(window, picture);
        } catch (const std::exception& e) {
            return RefuseToStart(info, e);
        }
        return Code(ExitStatus::Success);
    }
    window.show();
    return QApplication::exec();
}

}  // namespace pace
