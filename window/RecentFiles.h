// SPDX-License-Identifier: GPL-3.0-or-later
// A window's recent files: the menu that offers them, newest first, and the list kept between
// runs in the program's settings.
#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>
#include <functional>

namespace pace {

class Settings;

// A menu of recent files: an entry a file, "&1 name", "&2 name" ..., the whole path as its
// tooltip and status tip; choosing one opens it. Disabled while it lists none.
class RecentFilesMenu : public QMenu {
public:
    // How many files are listed, and kept.
    static constexpr qsizetype Most = 8;

    // A menu titled `title` (its mnemonic marked with '&'), listing none; choosing an entry
    // calls `open` with its path.
    RecentFilesMenu(const QString& title, std::function<void(const QString&)> open,
                    QWidget* parent);

    // The files listed, the newest first.
    [[nodiscard]] const QStringList& Files() const { return Files_; }
    // Lists the files kept in `settings`, and keeps there what is added or forgotten from now
    // on; `settings` outlives the menu.
    void KeepIn(Settings& settings);
    // Lists `paths` (the first Most of them); what is kept stays as it is.
    void Use(const QStringList& paths);
    // Lists `path`, made absolute, first and nowhere else, and keeps it first (another run of the
    // program may have kept other files meanwhile: they stay kept after it).
    void Add(const QString& path);
    // Lists and keeps `path`, made absolute, no more; true when it was listed.
    bool Forget(const QString& path);

    // The files kept in `settings`, the newest first, each once, at most Most.
    [[nodiscard]] static QStringList Kept(const Settings& settings);

private:
    void Show();

    std::function<void(const QString&)> Open_;
    QStringList Files_;
    Settings* Settings_ = nullptr;
};

}  // namespace pace
