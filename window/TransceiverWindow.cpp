// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransceiverWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QVBoxLayout>
#include <QtGlobal>
#include <exception>
#include <memory>
#include <utility>

#include "Hint.h"
#include "Identity.h"
#include "LanguageMenu.h"
#include "PhraseText.h"
#include "PortAdvice.h"
#include "PortReportDialog.h"
#include "RunningSystem.h"
#include "Settings.h"
#include "UserGuideWindow.h"
#include "WindowPlace.h"

namespace pace {

namespace {

// Keeps the window's place in the settings each time the window closes.
class PlaceKeeper : public QObject {
public:
    // `mark` tells other runs of the program that the window is open, as long as it lives.
    PlaceKeeper(QWidget* window, Settings& settings, QString name, std::unique_ptr<QLockFile> mark)
        : QObject(window),
          Window_(window),
          Settings_(settings),
          Name_(std::move(name)),
          Mark_(std::move(mark)) {
        window->installEventFilter(this);
    }
    // Kept when the window hides on closing, after its own close handler: what it shows only
    // while something runs (the recording line) is gone by then, and not remembered as its
    // size.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Window_ && event->type() == QEvent::Close) Closing_ = true;
        if (watched == Window_ && event->type() == QEvent::Hide && Closing_) {
            Closing_ = false;
            Settings_.SetWindowGeometry(Name_, Window_->saveGeometry());
            // Closed: another run's window may take the remembered place.
            Mark_.reset();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* Window_;
    Settings& Settings_;
    QString Name_;
    std::unique_ptr<QLockFile> Mark_;
    bool Closing_ = false;
};

}  // namespace

TransceiverWindow::TransceiverWindow(const WindowSeams& seams, DiscoverySettings settings,
                                     DiscoveryHooks hooks, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      VaComm1(seams.Port),
      Timer1(seams.Timer),
      Dialogs_(seams.Dialogs),
      Discovery_(seams.Port, seams.Ports, seams.Timer, seams.Clock, settings,
                 WithPortNameBox(std::move(hooks))),
      Services_(seams.Services) {
    auto* const layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MenuBar_ = new QMenuBar(this);
    MenuBar_->setObjectName(QStringLiteral("MenuBar"));
    MenuBar_->setAccessibleName(tr("Menu bar"));
    // The desktop's menu font, not the designed area's.
    MenuBar_->setFont(QApplication::font(MenuBar_));
    layout->setMenuBar(MenuBar_);
    DesignedArea_ = new QWidget(this);
    DesignedArea_->setObjectName(QStringLiteral("DesignedArea"));
    layout->addWidget(DesignedArea_, 0, Qt::AlignLeft | Qt::AlignTop);

    //: The menu bar of the test window is narrow (about 200 pixels for all its menus): a short
    //: word, the link rather than the device where the device's name is long.
    TransceiverMenu_ = MenuBar_->addMenu(tr("&Transceiver"));
    TransceiverMenu_->setObjectName(QStringLiteral("TransceiverMenu"));
    HelpMenu_ = MenuBar_->addMenu(tr("&Help"));
    HelpMenu_->setObjectName(QStringLiteral("HelpMenu"));
    BuildSharedMenus();

    const QString programDir = QCoreApplication::applicationDirPath();
    UserGuidePlaces = {
        QDir(programDir).filePath(QStringLiteral("user-guide.html")),
        QDir::cleanPath(programDir +
                        QStringLiteral("/../share/doc/" PACE_DOC_PACKAGE "/user-guide.html")),
        QStringLiteral(PACE_SOURCE_USER_GUIDE),
    };
}

void TransceiverWindow::BuildSharedMenus() {
    const auto add = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    SearchSerialPorts = add(TransceiverMenu_, "SearchSerialPorts", tr("&Search Serial Ports"));
    SearchSerialPorts->setCheckable(true);
    SearchSerialPorts->setChecked(true);
    connect(SearchSerialPorts, &QAction::triggered, this, [this] { SwitchTransceiver(false); });
    DemoTransceiver = add(TransceiverMenu_, "DemoTransceiver", tr("&Demo Transceiver"));
    DemoTransceiver->setCheckable(true);
    connect(DemoTransceiver, &QAction::triggered, this, [this] { DemoTransceiverClick(); });
    TransceiverMenu_->addSeparator();
    PortReport = add(TransceiverMenu_, "PortReport", tr("&Port Report\u2026"));
    connect(PortReport, &QAction::triggered, this, &TransceiverWindow::ShowPortReport);
    TransceiverMenu_->addSeparator();
    TraceToFile = add(TransceiverMenu_, "TraceToFile", tr("&Trace to File\u2026"));
    connect(TraceToFile, &QAction::triggered, this, &TransceiverWindow::TraceToFileClick);
    StopTrace = add(TransceiverMenu_, "StopTrace", tr("St&op Trace"));
    connect(StopTrace, &QAction::triggered, this, &TransceiverWindow::StopTraceClick);

    UserGuide = add(HelpMenu_, "UserGuide", tr("&User Guide"));
    UserGuide->setShortcut(QKeySequence::HelpContents);
    UserGuide->setShortcutContext(Qt::WindowShortcut);
    connect(UserGuide, &QAction::triggered, this, &TransceiverWindow::ShowUserGuide);
    Languages_ = new LanguageMenu(Dialogs_, HelpMenu_);
    HelpMenu_->addMenu(Languages_);
    HelpMenu_->addSeparator();
    About = add(HelpMenu_, "About", tr("&About"));
    About->setMenuRole(QAction::AboutRole);
    connect(About, &QAction::triggered, this, &TransceiverWindow::ShowAbout);
    UpdateTransceiverMenu();
}

void TransceiverWindow::UpdateTransceiverMenu() {
    const bool served = Services_ != nullptr;
    const bool demo = served && Services_->DemoInUse();
    const bool tracing = served && Services_->Tracing();
    SearchSerialPorts->setChecked(!demo);
    DemoTransceiver->setChecked(demo);
    for (QAction* action : {SearchSerialPorts, DemoTransceiver, PortReport})
        action->setEnabled(served);
    TraceToFile->setEnabled(served && !tracing);
    StopTrace->setEnabled(tracing);
}

void TransceiverWindow::SwitchTransceiver(bool demo) {
    Guarded(Dialogs_, [&] {
        if (Services_ == nullptr) return;
        if (Services_->DemoInUse() != demo) {
            // The port is closed before it is pointed elsewhere.
            Discovery_.Close();
            Services_->UseDemo(demo);
            // The port of the other transceiver is not shown any more.
            CName->clear();
            CloseLinkAndSearch();
        }
    });
    UpdateTransceiverMenu();
}

void TransceiverWindow::DemoTransceiverClick() { SwitchTransceiver(!DemoInUse()); }

bool TransceiverWindow::DemoInUse() const { return Services_ != nullptr && Services_->DemoInUse(); }

void TransceiverWindow::ShowPortReport() {
    if (Services_ == nullptr) return;
    if (!PortReportDialog_) {
        auto* dialog =
            new PortReportDialog([services = Services_] { return services->PortReport(); }, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        PortReportDialog_ = dialog;
    }
    PortReportDialog_->show();
    PortReportDialog_->raise();
    PortReportDialog_->activateWindow();
}

void TransceiverWindow::TraceToFileClick() {
    if (Services_ == nullptr) return;
    // In the folder of the trace used last, at first the user's Documents, under the program's
    // name.
    const QString name = Dialogs_.SaveFileName(
        tr("Trace to File"),
        QDir(ChooserStart(TraceFolder_, QStandardPaths::DocumentsLocation))
            .filePath(QCoreApplication::applicationName() + QStringLiteral("-trace.txt")),
        //: A file dialog's filter: the patterns in parentheses stay as they are.
        tr("Trace files (*.txt *.log);;All files (*)"), QString());
    if (name.isEmpty()) return;
    TraceFolder_ = QFileInfo(name).absolutePath();
    Guarded(Dialogs_, [&] { Services_->StartTrace(name); });
    UpdateTransceiverMenu();
}

void TransceiverWindow::StopTraceClick() {
    if (Services_ == nullptr) return;
    Guarded(Dialogs_, [&] { Services_->StopTrace(); });
    UpdateTransceiverMenu();
}

void TransceiverWindow::ShowUserGuide() {
    const QString caption = UserGuideWindow::tr(UserGuideCaption);
    if (UserGuide_) {
        UserGuide_->show();
        UserGuide_->raise();
        UserGuide_->activateWindow();
        return;
    }
    for (const QString& place : UserGuidePlaces) {
        if (!QFileInfo(place).isFile()) continue;
        if (QFile file(place); !file.open(QIODevice::ReadOnly)) {
            //: %1 the file, %2 the system's reason.
            Dialogs_.Message(tr("The User Guide could not be opened: %1: %2")
                                 .arg(QDir::toNativeSeparators(place), file.errorString()),
                             caption);
            return;
        }
        auto* window = new UserGuideWindow(place, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        PlaceOver(*window, this);
        UserGuide_ = window;
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    QStringList places;
    for (const QString& place : UserGuidePlaces) places << QDir::toNativeSeparators(place);
    //: %1: the places looked in, one a line.
    Dialogs_.Message(
        tr("The User Guide was not found. It was looked for in:\n%1").arg(places.join(u'\n')),
        caption);
}

void TransceiverWindow::ShowAbout() {
    //: The About box, rich text: %1 the program's caption, %2 its version, %3 Qt's version.
    Dialogs_.About(tr("<p><b>%1</b></p><p>Version %2</p>"
                      "<p>Licence: GPL-3.0-or-later</p><p>Qt %3</p>")
                       .arg(windowTitle().toHtmlEscaped(), QString::fromUtf8(PackageVersion),
                            QString::fromLatin1(qVersion())),
                   tr("About"));
}

void TransceiverWindow::RememberPlaceIn(Settings& settings, const QString& name) {
    // Each open window of this name holds one mark; the first free one tells how many
    // cascade steps this window stands from the remembered place.
    int steps = 0;
    std::unique_ptr<QLockFile> mark;
    for (int n = 0; n < MaxCascade && !mark; ++n) {
        const QString path =
            settings.SidePath(QStringLiteral("%1-window-%2.lock").arg(name).arg(n));
        if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) break;
        auto candidate = std::make_unique<QLockFile>(path);
        // Only a mark whose program has ended is stale, however old it is.
        candidate->setStaleLockTime(0);
        if (candidate->tryLock(0)) {
            mark = std::move(candidate);
            steps = n;
        }
    }
    if (const QByteArray geometry = settings.WindowGeometry(name); !geometry.isEmpty()) {
        restoreGeometry(geometry);
        if (const QScreen* shown = screen(); steps > 0 && shown != nullptr)
            move(Cascaded(frameGeometry(), steps, CascadeStep(*this), shown->availableGeometry())
                     .topLeft());
    }
    new PlaceKeeper(this, settings, name, std::move(mark));
}

// No tick reaches the window once it is going.
TransceiverWindow::~TransceiverWindow() { Timer1.OnTick = nullptr; }

QMenu* TransceiverWindow::AddProgramMenu(const QString& title) {
    auto* const menu = new QMenu(title, MenuBar_);
    MenuBar_->insertMenu(TransceiverMenu_->menuAction(), menu);
    return menu;
}

QAction* TransceiverWindow::AddQuit(QMenu* menu) {
    QAction* const quit = menu->addAction(tr("&Quit"));
    quit->setObjectName(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    return quit;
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
        SetHint(*CName, Translated(PassedOverText(ports, PortPermission, Discovery_.Notes())));
    };
    return hooks;
}

}  // namespace pace
