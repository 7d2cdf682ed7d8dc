// SPDX-License-Identifier: GPL-3.0-or-later
// The User Guide in a window of the program's own: the guide is a local HTML page that the
// window shows itself, so that it opens whether or not the system has a web browser. Links
// within the guide are followed in the window; links to the web go to the desktop's browser.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

class QPushButton;
class QTextBrowser;

namespace pace {

// The window's caption (the source of its translation in the context pace::UserGuideWindow).
inline constexpr char UserGuideCaption[] = QT_TRANSLATE_NOOP("pace::UserGuideWindow", "User Guide");

class UserGuideWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the guide `path` (a local HTML file), in a window of its own over `parent`.
    UserGuideWindow(const QString& path, QWidget* parent);

    QTextBrowser* Text = nullptr;
    QPushButton* Close = nullptr;
};

}  // namespace pace
