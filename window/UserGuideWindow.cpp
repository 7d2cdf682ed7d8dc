// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserGuideWindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pace {

// Web links go to the desktop's browser instead of loading into this view.
UserGuideWindow::UserGuideWindow(const QString& path, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    const QString caption = tr(UserGuideCaption);
    setWindowTitle(caption);
    setAccessibleName(caption);
    Text = new QTextBrowser(this);
    Text->setOpenExternalLinks(true);
    Text->setAccessibleName(caption);
    // A file URL lets relative links and images in the guide resolve against the guide's own
    // folder.
    Text->setSource(QUrl::fromLocalFile(path));
    Close = new QPushButton(tr("Close"), this);
    Close->setAutoDefault(false);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(Close);
    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the browser all the spare height, so the button row keeps its own.
    layout->addWidget(Text, 1);
    layout->addLayout(buttons);

    connect(Close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it, as it closes a dialog.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    // The shortcut works only once the action is added to a widget, and then wherever focus sits
    // in this window.
    addAction(escape);
    resize(760, 640);
    Text->setFocus();
}

}  // namespace pace
