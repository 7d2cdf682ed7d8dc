// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <utility>

#include "Settings.h"

namespace pace {

namespace {

// Where the list is kept in a program's settings.
const QString SettingsKey = QStringLiteral("recent/files");

// `files` with `path` first and nowhere else, at most Most of them.
QStringList WithNewestFirst(QStringList files, const QString& path) {
    // Every copy of `path` is removed before it is put first, so it appears once: with [b, a, c]
    // and `path` a, the result is [a, b, c]. The cut to Most then drops the oldest entry when a
    // ninth file is added.
    files.removeAll(path);
    files.prepend(path);
    return files.mid(0, RecentFilesMenu::Most);
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(const QString& title, std::function<void(const QString&)> open,
                                 QWidget* parent)
    : QMenu(title, parent), Open_(std::move(open)) {
    // Files_ is still empty here, so the menu starts with no entries and disabled.
    Show();
}

QStringList RecentFilesMenu::Kept(const Settings& settings) {
    QStringList files = settings.Texts(SettingsKey);
    // Empty entries and repeats are dropped before the cut, so a damaged or hand-edited list still
    // gives at most Most distinct paths. removeDuplicates keeps the first, newer, copy.
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, Most);
}

void RecentFilesMenu::KeepIn(Settings& settings) {
    // From here on Add and Forget also write to these settings; Use only changes the menu and
    // writes nothing.
    Settings_ = &settings;
    Use(Kept(settings));
}

void RecentFilesMenu::Use(const QStringList& paths) {
    Files_ = paths.mid(0, Most);
    Show();
}

void RecentFilesMenu::Add(const QString& path) {
    // Making the path absolute lets a relative and an absolute spelling of one file count as the
    // same entry, both in the menu and in the settings.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Files_ = WithNewestFirst(Files_, absolute);
    Show();
    // The kept list is read again rather than copied from Files_, so files another run kept in the
    // meantime stay after the new one.
    if (Settings_ != nullptr)
        Settings_->SetTexts(SettingsKey, WithNewestFirst(Kept(*Settings_), absolute));
}

bool RecentFilesMenu::Forget(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // When the path was not listed, nothing is redrawn or written, even if the settings still keep
    // it.
    if (Files_.removeAll(absolute) == 0) return false;
    Show();
    if (Settings_ != nullptr) {
        QStringList kept = Kept(*Settings_);
        kept.removeAll(absolute);
        Settings_->SetTexts(SettingsKey, kept);
    }
    return true;
}

void RecentFilesMenu::Show() {
    // Every old action is removed before the list is rebuilt, so the digits follow Files_: 1 is
    // the newest, and with Most at 8 each digit is a single key.
    clear();
    setEnabled(!Files_.isEmpty());
    for (qsizetype i = 0; i < Files_.size(); ++i) {
        const QString path = Files_[i];
        // "&1 session.csv": a digit to choose it by; '&' in the name shown as it is.
        QString shown = QFileInfo(path).fileName();
        // Qt reads a single '&' as a mnemonic mark, so it is doubled: "R&D.csv" is shown as
        // written.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        // `path` is captured by value, so the action opens its own file without reading Files_
        // later.
        connect(action, &QAction::triggered, this, [this, path] { Open_(path); });
    }
}

}  // namespace pace
