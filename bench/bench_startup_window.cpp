// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of bench_startup: makes one program's window as its main routine does (or, for
// "bare", an empty widget, the toolkit's own floor; for "floor", an empty widget with a menu bar
// and one caption, the toolkit's floor for a window that shows text), shows it, and once its
// first paint has been flushed prints that moment on the monotonic clock and exits.
//
//   bench_startup_window pacemon|pacecfg|bare|floor [FIRST-FRAME.png]
//
// Prints "painted NANOSECONDS". Given a file, saves there what the screen showed of the window
// at its first paint, to compare the first frame before and after a change.
#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <optional>

#include "FirstPaint.h"
#include "FontConfigAhead.h"
#include "Language.h"
#include "MonitorLayout.h"
#include "Program.h"
#include "TSetupMain.h"
#include "TTMain.h"

namespace {

using pace::bench::FirstPaint;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const char* which = argv[1];
    // The programs read the font configuration ahead, as their main routines do; the references
    // are plain toolkit programs.
    const bool program = std::strcmp(which, "pacemon") == 0 || std::strcmp(which, "pacecfg") == 0;
    std::optional<pace::FontConfigAhead> fonts;
    if (program) fonts.emplace();
    // The programs' language, read and installed as their start does (nothing for English).
    std::optional<pace::Language> language;
    if (program)
        language.emplace(
            (std::strcmp(which, "pacemon") == 0 ? pace::MonitorIdentity : pace::SetupIdentity));
    QApplication application(argc, argv);
    if (language) language->Install();
    if (fonts) fonts->Wait();
    FirstPaint firstPaint(argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());

    if (std::strcmp(which, "bare") == 0) {
        QWidget widget;
        widget.resize(TTMain::Layout::ClientArea);
        widget.installEventFilter(&firstPaint);
        widget.show();
        return application.exec();
    }
    if (std::strcmp(which, "floor") == 0) {
        QWidget widget;
        auto* const layout = new QVBoxLayout(&widget);
        auto* const menuBar = new QMenuBar(&widget);
        menuBar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open"));
        menuBar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
        layout->setMenuBar(menuBar);
        layout->addWidget(new QLabel(QStringLiteral("Throttle"), &widget));
        widget.resize(TTMain::Layout::ClientArea);
        widget.installEventFilter(&firstPaint);
        widget.show();
        return application.exec();
    }
    if (std::strcmp(which, "pacemon") == 0) {
        pace::Program<TTMain::TForm1> program(pace::MonitorIdentity);
        program.Form().installEventFilter(&firstPaint);
        program.Form().show();
        return application.exec();
    }
    if (std::strcmp(which, "pacecfg") == 0) {
        pace::Program<TSetupMain::TForm1> program(pace::SetupIdentity);
        program.Form().installEventFilter(&firstPaint);
        program.Form().show();
        return application.exec();
    }
    return 2;
}
