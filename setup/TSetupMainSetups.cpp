// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window's setups: the setup it shows, Put in the Window, Send All of the throttle
// shown, the Sent to Throttles window and setup files.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "AnsiCodePage.h"
#include "CurveCells.h"
#include "CurveGrid.h"
#include "CurveMath.h"
#include "FileName.h"
#include "LocaleNumber.h"
#include "NumEdit.h"
#include "RecentFiles.h"
#include "SentToThrottles.h"
#include "Settings.h"
#include "SetupChecks.h"
#include "SetupDialogs.h"
#include "SetupFile.h"
#include "TSetupMain.h"

namespace TSetupMain {

namespace {

// Under which purpose the settings keep the folder of the setup files used last.
constexpr char SetupsPurpose[] = "setups";

// A point as a grid cell shows it when it comes from a setup: the shortest text that reads back
// as the same number, with the user's decimal separator.
[[nodiscard]] QString CellTextOf(double v) {
    // QuotedNumber writes a '.' as the decimal point, so each '.' is swapped for the user's
    // separator; with a comma separator, 12.5 shows as "12,5", as the user would type it.
    QString text = QString::fromStdString(pace::QuotedNumber(v));
    return text.replace(QLatin1Char('.'), pace::SystemDecimalSeparator());
}

}  // namespace

// This replaces any record already made. Sender_'s lambda makes the default record only while
// Record_ is empty, so a path given before the first send means the default file is never opened.
void TForm1::UseSendRecord(const QString& path) { Record_.emplace(path); }

// Only the curve slot that CurveSelect names is filled, and the other slots stay empty. ReadCell
// throws for a cell that is not a number, so no partial setup is ever returned.
pace::ThrottleSetup TForm1::ShownSetup() {
    pace::ThrottleSetup setup;
    setup.Throttle = ShownThrottle();
    const QString text = OwnerName->text();
    // The name keeps the box's text with its code-page bytes. Its date and line are left empty, as
    // the record of sends keeps them.
    setup.Name = pace::SentName{
        text, QByteArray::fromStdString(pace::ToAnsiCodePage(text.toStdString())), {}, 0};
    pace::SentCurve curve;
    for (int c = 0; c < pace::CurveColumns; ++c)
        curve.Points[static_cast<std::size_t>(c)] = ReadCell(c);
    curve.Min = Min->Value();
    curve.Max = Max->Value();
    curve.Shape = Shape->Value();
    // currentIndex() is -1 when nothing is selected. The clamp turns that into curve 0 and keeps
    // any index within slots 0 to 9.
    setup.Curves[static_cast<std::size_t>(std::clamp(CurveSelect->currentIndex(), 0, 9))] = curve;
    //: Where a setup came from, as in "In the window: PIN 10000 is not between 0 and 9999."
    setup.Origin = tr("the window");
    return setup;
}

bool TForm1::PutInWindow(const pace::ThrottleSetup& setup, std::optional<int> curve) {
    // The check comes before any box is touched, so a refused setup leaves the window exactly as
    // it was.
    if (const auto problem = pace::SetupProblem(setup)) {
        Dialogs_.Message(*problem, tr("Put in the Window"));
        return false;
    }
    // The box's first entry is car 1, so car 5 selects entry 4.
    CarId->setCurrentIndex(setup.Throttle.CarId - 1);
    PIN->SetValue(setup.Throttle.Pin);
    // A setup without a name leaves the driver name box's text as it was.
    if (setup.Name) OwnerName->setText(setup.Name->Text);
    // A curve is shown only when one was asked for, it lies in 0 to SetupCurves-1 and the setup
    // holds it. Otherwise CurveSelect, the grid and Min, Max and Shape are left alone.
    const bool curveShown = curve && *curve >= 0 && *curve < pace::SetupCurves &&
                            setup.Curves[static_cast<std::size_t>(*curve)];
    if (curveShown) {
        const auto& shown = *setup.Curves[static_cast<std::size_t>(*curve)];
        CurveSelect->setCurrentIndex(*curve);
        Min->SetValue(shown.Min);
        Max->SetValue(shown.Max);
        Shape->SetValue(shown.Shape);
        for (int c = 0; c < pace::CurveColumns; ++c)
            Curve->SetCellText(c, CellTextOf(shown.Points[static_cast<std::size_t>(c)]));
        // This redraws the chart from the cells just written.
        CurveExit();
    }
    const QString car = QString::number(setup.Throttle.CarId);
    const QString pin = QString::number(setup.Throttle.Pin);
    // This is empty when no curve is shown, and only the branches that show a curve use it.
    const QString number = curveShown ? QString::number(*curve) : QString();
    if (setup.Name && curveShown)
        ShowStatus(tr("Put in the window: car %1 with PIN %2, the name “%3” and curve %4.")
                       .arg(car, pin, setup.Name->Text, number));
    else if (setup.Name)
        ShowStatus(tr("Put in the window: car %1 with PIN %2 and the name “%3”.")
                       .arg(car, pin, setup.Name->Text));
    else if (curveShown)
        ShowStatus(tr("Put in the window: car %1 with PIN %2 and curve %3.").arg(car, pin, number));
    else
        ShowStatus(tr("Put in the window: car %1 with PIN %2.").arg(car, pin));
    return true;
}

// Both this window's Save Setup As and the Sent to Throttles window reach this method; the latter
// gets it through the lambda in SentWindow.
void TForm1::SaveSetup(const pace::ThrottleSetup& setup, QLabel& said) {
    const QString caption = tr(SaveSetupCaption);
    if (const auto problem = pace::SetupProblem(setup)) {
        Dialogs_.Message(*problem, caption);
        return;
    }
    const QString path = pace::AskSetupFileToSave(
        Dialogs_, QDir(SetupFolder_).filePath(SuggestedSetupFileName(setup.Throttle)));
    // An empty path means the chooser was cancelled: nothing changes, and `said` keeps its text.
    if (path.isEmpty()) return;
    // The folder is taken before the write, so the next chooser starts there even if the write
    // fails.
    SetupFolder_ = QFileInfo(path).absolutePath();
    if (const auto failure = pace::WriteSetupFile(path, setup)) {
        // Clearing these keeps `said` from still naming an earlier save after a failed one.
        said.clear();
        said.setToolTip(QString());
        Dialogs_.StandardError(*failure);
        return;
    }
    // A long name shortened in the middle; the whole path in the tooltip.
    const QString name =
        said.fontMetrics().elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle, 180);
    //: %1 is the file's name
    said.setText(
        tr("Saved as %1").arg(QString::fromStdString(pace::QuotedFileName(name.toStdString()))));
    said.setToolTip(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    // Besides listing the file, this stores SetupFolder_ in the settings once they are known.
    AddRecentSetup(path);
}

void TForm1::SaveSetupAsClick() {
    // ShownSetup can throw for a cell that is not a number, which is why the work runs inside
    // pace::Guarded with the window's dialogs.
    pace::Guarded(Dialogs_, [this] {
        // Car ID 0 means the box names no car. A setup file is named by car ID and PIN, so nothing
        // is saved.
        if (ShownThrottle().CarId == 0) {
            Dialogs_.Message(tr(NoCarIdText), tr(SaveSetupCaption));
            return;
        }
        // Said in the status line, in place of what it said before.
        ShowStatus(QString());
        // SaveSetup writes StatusLine directly rather than through ShowStatus, so the next line
        // shows or hides it by whether any text was left.
        SaveSetup(ShownSetup(), *StatusLine);
        StatusLine->setVisible(!StatusLine->text().isEmpty());
    });
}

void TForm1::OpenSetupClick() {
    // An empty path is a cancelled chooser, and nothing is opened.
    const QString path = pace::AskSetupFileToOpen(Dialogs_, SetupFolder_);
    if (!path.isEmpty()) OpenSetupFile(path);
}

void TForm1::OpenSetupFile(const QString& path) {
    // The folder is remembered even when the read below fails.
    SetupFolder_ = QFileInfo(path).absolutePath();
    const pace::SetupFileRead read = pace::ReadSetupFile(path);
    if (!read.Setup) {
        // A recent setup file that is no longer there leaves the list.
        if (!QFileInfo::exists(path) && RecentSetupsMenu->Forget(path)) {
            //: %1 says why the file cannot be opened (a whole sentence)
            Dialogs_.StandardError(tr("%1 It was taken off Recent Setups.").arg(read.Error));
            return;
        }
        Dialogs_.StandardError(read.Error);
        return;
    }
    // Only a setup that was read joins Recent Setups.
    AddRecentSetup(path);
    SentToThrottles& window = SentWindow();
    window.Refresh();
    window.AddOpened(*read.Setup);
    window.show();
    window.raise();
    window.activateWindow();
}

SentToThrottles& TForm1::SentWindow() {
    // The window is made once, on first use, with this window as its parent. Its two callbacks let
    // it put a setup into this window and save one through SaveSetup.
    if (SentWindow_ == nullptr)
        SentWindow_ = new SentToThrottles(
            *this, Sender_,
            [this](const pace::ThrottleSetup& setup, std::optional<int> curve) {
                return PutInWindow(setup, curve);
            },
            [this](const pace::ThrottleSetup& setup, QLabel& said) { SaveSetup(setup, said); });
    return *SentWindow_;
}

void TForm1::SentToThrottlesClick() {
    SentToThrottles& window = SentWindow();
    window.Refresh();
    window.show();
    window.raise();
    window.activateWindow();
}

void TForm1::SendAllShownClick() {
    const pace::ThrottleKey shown = ShownThrottle();
    // The record is read anew on each click, so sends made since the last read are found. A notice
    // is shown but does not stop the search.
    pace::SendRecordContents contents = Sender_.Record().Read();
    const QString caption =
        QCoreApplication::translate("TSetupMain::ThrottleSender", SendAllCaption);
    if (contents.Notice) Dialogs_.Message(*contents.Notice, caption);
    // The first recorded setup whose car ID and PIN both match the window's is used.
    const auto known = std::find_if(
        contents.Throttles.begin(), contents.Throttles.end(),
        [&shown](const pace::ThrottleSetup& setup) { return setup.Throttle == shown; });
    if (known == contents.Throttles.end()) {
        Dialogs_.Message(tr("The record of sends has nothing sent to car %1 with PIN %2.")
                             .arg(shown.CarId)
                             .arg(shown.Pin),
                         caption);
        return;
    }
    // SendAll checks the setup and the link itself and asks before each item, so a refusal there
    // sends nothing.
    Sender_.SendAll(*known);
}

void TForm1::BuildSetupActions() {
    QMenu* file = AddProgramMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    OpenSetup = file->addAction(tr("&Open Setup…"));
    OpenSetup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(OpenSetup, &QAction::triggered, this, &TForm1::OpenSetupClick);
    SaveSetupAs = file->addAction(tr("&Save Setup As…"));
    SaveSetupAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(SaveSetupAs, &QAction::triggered, this, &TForm1::SaveSetupAsClick);
    // Each recent entry opens through OpenSetupFile, so a file that has gone is taken off this
    // list when chosen.
    RecentSetupsMenu = new pace::RecentFilesMenu(
        tr("&Recent Setups"), [this](const QString& path) { OpenSetupFile(path); }, file);
    file->addMenu(RecentSetupsMenu);
    RecentSetupsMenu->setObjectName(QStringLiteral("RecentSetupsMenu"));
    file->addSeparator();
    Quit = AddQuit(file);

    QMenu* throttle = AddProgramMenu(tr("Th&rottle"));
    throttle->setObjectName(QStringLiteral("ThrottleMenu"));
    ShowSentToThrottles = throttle->addAction(tr("Sent to &Throttles…"));
    connect(ShowSentToThrottles, &QAction::triggered, this, &TForm1::SentToThrottlesClick);
    SendAllShown = throttle->addAction(tr("Send &All…"));
    connect(SendAllShown, &QAction::triggered, this, &TForm1::SendAllShownClick);
}

// Both of these need RecentSetupsMenu, which BuildSetupActions makes, so they must not run before
// it.
const QStringList& TForm1::RecentSetups() const { return RecentSetupsMenu->Files(); }

void TForm1::UseRecentSetups(const QStringList& paths) { RecentSetupsMenu->Use(paths); }

void TForm1::RememberChoicesIn(pace::Settings& settings) {
    Settings_ = &settings;
    // An empty stored folder keeps the current one, the user's documents folder at first.
    if (QString kept = settings.LastFolder(QString::fromLatin1(SetupsPurpose)); !kept.isEmpty())
        SetupFolder_ = std::move(kept);
    RecentSetupsMenu->KeepIn(settings);
}

void TForm1::AddRecentSetup(const QString& path) {
    RecentSetupsMenu->Add(path);
    // Settings_ stays null until RememberChoicesIn runs; until then, recent files and the folder
    // are not kept between runs.
    if (Settings_ != nullptr)
        Settings_->SetLastFolder(QString::fromLatin1(SetupsPurpose), SetupFolder_);
}

}  // namespace TSetupMain
