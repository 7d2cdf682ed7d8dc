// SPDX-License-Identifier: GPL-3.0-or-later
// A window's recent files: the list kept newest first, and the menu that offers them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QMenu;

namespace pace {

// `files` with `path` (made absolute) first and nowhere else, at most `most` of them.
[[nodiscard]] QStringList WithNewestFirst(QStringList files, const QString& path, qsizetype most);

// Fills `menu` with an entry a file, "&1 name", "&2 name" ..., the whole path as its tooltip and
// status tip; choosing one calls `open` with its path. An empty list leaves the menu disabled.
void ShowRecentFiles(QMenu& menu, const QStringList& files,
                     const std::function<void(const QString&)>& open);

}  // namespace pace
