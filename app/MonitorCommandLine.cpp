// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonitorCommandLine.h"

#include <QLatin1String>
#include <QtGlobal>
#include <optional>
#include <string>
#include <utility>

namespace pace {

namespace {

// Kept as constants because each serves twice: as a rule's refusal below and as the option's text
// for a missing value in MonitorProgramInfo.
constexpr char PlotNeedsText[] =
    QT_TRANSLATE_NOOP("pace::CommandLine", "--plot needs the name of a recording");
constexpr char ExportNeedsText[] =
    QT_TRANSLATE_NOOP("pace::CommandLine", "--export needs the name of a picture file");

// Checks the option combinations that no single option can check. `given` says whether an option
// appeared on the command line, even with an empty value. The rules are tried in order and the
// first broken one gives the refusal, already translated by CommandLineText. When every rule
// holds, the result is nullopt.
std::optional<QString> MonitorRules(const CommandLineOptions& options,
                                    const std::function<bool(const QString& name)>& given) {
    const bool plot = given(QLatin1String(PlotOption));
    const bool picture = given(QLatin1String(ExportOption));
    // --replay counts only with a file name, unlike --plot and --export, which count once given. A
    // given but empty --plot is therefore caught at the next check rather than passing as absent.
    const bool replay = !options.File(ReplayOption).empty();
    if (options.Demo && replay)
        return CommandLineText(
            QT_TRANSLATE_NOOP("pace::CommandLine", "--demo and --replay cannot be given together"));
    if (plot && options.File(PlotOption).empty()) return CommandLineText(PlotNeedsText);
    if (picture && options.File(ExportOption).empty()) return CommandLineText(ExportNeedsText);
    // For example, `--export out.png` without --plot stops here with "--export needs --plot FILE".
    if (picture && !plot)
        return CommandLineText(
            QT_TRANSLATE_NOOP("pace::CommandLine", "--export needs --plot FILE"));
    // Ports not empty means a port was named, which --plot cannot use since it opens no
    // transceiver.
    if (plot &&
        (options.Demo || replay || !options.File(RecordOption).empty() || !options.Ports.empty()))
        return CommandLineText(QT_TRANSLATE_NOOP(
            "pace::CommandLine",
            "--plot draws a recording without a transceiver; it cannot be given with --port, "
            "--demo, --replay or --record"));
    // Drawing a recording opens no link: there would be nothing to trace.
    if (plot && given(QStringLiteral("trace")))
        return CommandLineText(QT_TRANSLATE_NOOP(
            "pace::CommandLine",
            "--plot draws a recording without a transceiver, so there is no link to trace; "
            "--trace cannot be given with it"));
    return std::nullopt;
}

}  // namespace

ProgramInfo MonitorProgramInfo(std::vector<ProgramAction> actions) {
    // The aggregate starts with the identity, the actions and MonitorRules; Options and
    // DistinctFiles, among the empty members, are filled below.
    ProgramInfo info{MonitorIdentity, {}, std::move(actions), {}, MonitorRules, {}};
    // Sources of translations (CommandLine.h), translated as the command line is parsed.
    const QString file = QString::fromUtf8(FileValueName);
    // Each entry holds the option's name, its value's name, its help text and the text shown when
    // its value is missing. --plot and --export reuse the constants above, so their refusals read
    // alike.
    info.Options = {
        {QLatin1String(RecordOption), file,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "pace::CommandLine",
             "Record every telemetry frame shown, and the start, stop and silences of the "
             "monitoring, to <file> as CSV.")),
         QStringLiteral(QT_TRANSLATE_NOOP("pace::CommandLine",
                                          "--record needs a file name, or - for standard output"))},
        {QLatin1String(ReplayOption), file,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "pace::CommandLine",
             "Try the program without a transceiver: a simulated transceiver plays the recording "
             "<file> made with --record.")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("pace::CommandLine", "--replay needs the name of a recording")),
         true},
        {QLatin1String(PlotOption), file,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "pace::CommandLine",
             "Draw the recording <file> made with --record in a window: throttle, brake, "
             "lane-change presses, silences, events and battery over time, the share of the time "
             "at each throttle position, and a summary. No transceiver is used.")),
         QString::fromUtf8(PlotNeedsText)},
        {QLatin1String(ExportOption), file,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "pace::CommandLine",
             "With --plot: write the drawing to the picture <file> (PNG or SVG, by its name's "
             "ending) instead of showing it, and exit. Needs no display.")),
         QString::fromUtf8(ExportNeedsText)},
    };
    // A picture written over the recording it draws, too.
    info.DistinctFiles = {QLatin1String(ReplayOption), QLatin1String(RecordOption),
                          QStringLiteral("trace"), QLatin1String(PlotOption),
                          QLatin1String(ExportOption)};
    // The texts inside are still English sources here.
    return info;
}

}  // namespace pace
