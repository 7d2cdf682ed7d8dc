// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransceiverWindow.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QVBoxLayout>
#include <utility>

#include "Hint.h"
#include "PortAdvice.h"
#include "RunningSystem.h"

namespace pace {

TransceiverWindow::TransceiverWindow(SerialPort& port, PortList& portList, TickTimer& timer,
                                     SteadyClock clock, Dialogs& dialogs,
                                     DiscoverySettings settings, DiscoveryHooks hooks,
                                     QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      VaComm1(port),
      Timer1(timer),
      Dialogs_(dialogs),
      Discovery_(port, portList, timer, std::move(clock), settings,
                 WithPortNameBox(std::move(hooks))) {
    auto* const layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MenuBar_ = new QMenuBar(this);
    MenuBar_->setObjectName(QStringLiteral("MenuBar"));
    MenuBar_->setAccessibleName(QStringLiteral("Menu bar"));
    // The desktop's menu font, not the designed area's.
    MenuBar_->setFont(QApplication::font(MenuBar_));
    layout->setMenuBar(MenuBar_);
    DesignedArea_ = new QWidget(this);
    DesignedArea_->setObjectName(QStringLiteral("DesignedArea"));
    layout->addWidget(DesignedArea_, 0, Qt::AlignLeft | Qt::AlignTop);

    TransceiverMenu_ = MenuBar_->addMenu(QStringLiteral("&Transceiver"));
    TransceiverMenu_->setObjectName(QStringLiteral("TransceiverMenu"));
    HelpMenu_ = MenuBar_->addMenu(QStringLiteral("&Help"));
    HelpMenu_->setObjectName(QStringLiteral("HelpMenu"));
}

// No tick reaches the window once it is going.
TransceiverWindow::~TransceiverWindow() { Timer1.OnTick = nullptr; }

QMenu* TransceiverWindow::AddProgramMenu(const QString& title) {
    auto* const menu = new QMenu(title, MenuBar_);
    MenuBar_->insertMenu(TransceiverMenu_->menuAction(), menu);
    return menu;
}

void TransceiverWindow::SetDesignedSize(QSize size, Sizing sizing) {
    DesignedArea_->setFixedSize(size);
    layout()->setSizeConstraint(sizing == Sizing::Fixed ? QLayout::SetFixedSize
                                                        : QLayout::SetMinimumSize);
    // The window takes its size now, not only when it is first shown.
    layout()->activate();
    resize(layout()->totalSizeHint());
}

DiscoveryHooks TransceiverWindow::WithPortNameBox(DiscoveryHooks hooks) {
    hooks.ShowPortName = [this](const std::string& name) {
        CName->setText(QString::fromStdString(name));
    };
    hooks.ShowPassedOver = [this](const std::vector<PassedOverPort>& ports) {
        SetHint(*CName,
                QString::fromStdString(PassedOverText(ports, PortPermission, Discovery_.Notes())));
    };
    return hooks;
}

}  // namespace pace
