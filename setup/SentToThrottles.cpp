// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentToThrottles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "AnsiCodePage.h"
#include "SetupFile.h"
#include "WindowPlace.h"

namespace TSetupMain {

namespace {

// The row's place among Opened_ and Recorded_ (Opened_ first).
constexpr int IndexRole = Qt::UserRole;
// An Items row's curve number, -1 for the others.
constexpr int CurveRole = Qt::UserRole + 1;

// Each number is written in the user's locale in its shortest form that reads back the same; the
// points are joined by single spaces, and Min, Max and Shape follow in brackets.
[[nodiscard]] QString PointsText(const pace::SentCurve& curve) {
    const QLocale locale;
    const auto number = [&locale](double v) {
        return locale.toString(v, 'g', QLocale::FloatingPointShortest);
    };
    QStringList points;
    for (const double v : curve.Points) points << number(v);
    //: %1 lists the curve's eleven points
    return QCoreApplication::translate("TSetupMain::SentToThrottles",
                                       "%1   (Min %2, Max %3, Shape %4)")
        .arg(points.join(QLatin1Char(' ')), number(curve.Min), number(curve.Max),
             number(curve.Shape));
}

// The accessible name drops every '&', so "&Forget…" is read as "Forget…". With auto-default off,
// a button never becomes the default one on taking the focus, so Enter in a list does not press
// it.
[[nodiscard]] QPushButton* Button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    QString name = text;
    button->setAccessibleName(name.remove(QLatin1Char('&')));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

QString HeldName(const pace::SentName& name) {
    // The sent bytes are read back from the ANSI code page, so the result is the text the throttle
    // holds and not the text that was typed.
    return QString::fromStdString(pace::FromAnsiCodePage(name.Bytes.toStdString()));
}

QString ShownDate(const QDateTime& when) {
    // An unknown date gives an empty string, so its column stays blank rather than showing a
    // made-up time.
    if (!when.isValid()) return {};
    return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString SuggestedSetupFileName(pace::ThrottleKey throttle) {
    //: A file name: no characters that file names cannot hold; %3 is the files' suffix
    return QCoreApplication::translate("TSetupMain::SentToThrottles", "car %1 PIN %2.%3")
        .arg(throttle.CarId)
        .arg(throttle.Pin)
        .arg(QLatin1String(pace::SetupFileSuffix));
}

// The identity row is always first, the name row comes only when a name was sent, then one row per
// curve that has a value, in curve-number order. Only curve rows set Curve; the others keep -1,
// which ShowChosen and ChosenCurve rely on.
std::vector<HeldItem> HeldItems(const pace::ThrottleSetup& setup) {
    std::vector<HeldItem> items;
    items.push_back({QCoreApplication::translate("TSetupMain::SentToThrottles", "ID and PIN"),
                     QCoreApplication::translate("TSetupMain::SentToThrottles", "car %1, PIN %2")
                         .arg(setup.Throttle.CarId)
                         .arg(setup.Throttle.Pin),
                     ShownDate(setup.IdentityWhen)});
    if (setup.Name)
        items.push_back({QCoreApplication::translate("TSetupMain::SentToThrottles", "Name"),
                         HeldName(*setup.Name), ShownDate(setup.Name->When)});
    for (int n = 0; n < pace::SetupCurves; ++n) {
        const auto& curve = setup.Curves[static_cast<std::size_t>(n)];
        if (curve)
            items.push_back(
                {QCoreApplication::translate("TSetupMain::SentToThrottles", "Curve %1").arg(n),
                 PointsText(*curve), ShownDate(curve->When), n});
    }
    return items;
}

// Qt::Window with an owner makes a separate top-level window that the owner still parents, so
// parentWidget() later returns the owner.
SentToThrottles::SentToThrottles(QWidget& owner, ThrottleSender& sender,
                                 PutInWindowFunction putInWindow, SaveFunction save)
    : QWidget(&owner, Qt::Window),
      Sender_(sender),
      PutInWindow_(std::move(putInWindow)),
      Save_(std::move(save)) {
    setWindowTitle(tr(SentToThrottlesCaption));
    resize(720, 460);

    auto* throttlesLabel = new QLabel(tr("&Throttles this PC has sent to:"), this);
    Throttles = new QTreeWidget(this);
    Throttles->setRootIsDecorated(false);
    Throttles->setHeaderLabels(
        {tr("Car ID"), tr("PIN"), tr("Driver"), tr("Last Send"), tr("From")});
    Throttles->setAccessibleName(tr("Throttles"));
    throttlesLabel->setBuddy(Throttles);

    auto* itemsLabel = new QLabel(tr("&What it holds, as far as this PC knows:"), this);
    Items = new QTreeWidget(this);
    Items->setRootIsDecorated(false);
    Items->setHeaderLabels({tr("Item"), tr("Sent"), tr("Value")});
    Items->setAccessibleName(tr("What it holds"));
    itemsLabel->setBuddy(Items);

    PutInWindow = Button(tr("&Put in the Window"), this);
    SendAll = Button(tr("Send &All…"), this);
    SaveAsSetupFile = Button(tr("&Save as Setup File…"), this);
    Forget = Button(tr("&Forget…"), this);
    Close = Button(tr("Close"), this);
    Progress = new QLabel(this);
    Progress->setAccessibleName(tr("Send All progress"));

    auto* buttons = new QHBoxLayout();
    for (QPushButton* button : {PutInWindow, SendAll, SaveAsSetupFile, Forget})
        buttons->addWidget(button);
    buttons->addWidget(Progress, 1);
    buttons->addWidget(Close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(throttlesLabel);
    layout->addWidget(Throttles, 2);
    layout->addWidget(itemsLabel);
    layout->addWidget(Items, 3);
    layout->addLayout(buttons);

    // Fill blocks this signal while it rebuilds the list and calls ShowChosen itself, so this
    // connection only follows the user's own choices.
    connect(Throttles, &QTreeWidget::currentItemChanged, this, [this] { ShowChosen(); });
    connect(PutInWindow, &QPushButton::clicked, this, &SentToThrottles::PutInWindowClick);
    connect(SendAll, &QPushButton::clicked, this, &SentToThrottles::SendAllClick);
    connect(SaveAsSetupFile, &QPushButton::clicked, this, &SentToThrottles::SaveAsSetupFileClick);
    connect(Forget, &QPushButton::clicked, this, &SentToThrottles::ForgetClick);
    connect(Close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it, as it closes a dialog.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    // Opened_ and Recorded_ are still empty here, so the list starts empty and ShowChosen disables
    // the four action buttons until Refresh or AddOpened fills it.
    Fill();
}

void SentToThrottles::Refresh() {
    pace::SendRecordContents contents = Sender_.Record().Read();
    // A notice is only shown: whatever throttles the read returned still replace the list below.
    if (contents.Notice) Sender_.Boxes().Message(*contents.Notice, tr(SentToThrottlesCaption));
    // Only the record's part is replaced; Opened_ is kept as it is.
    Recorded_ = std::move(contents.Throttles);
    Fill();
}

void SentToThrottles::AddOpened(const pace::ThrottleSetup& setup) {
    // Two setups with the same Origin come from the same file, so a file opened again replaces its
    // row instead of adding a second one.
    const auto same = std::find_if(Opened_.begin(), Opened_.end(), [&setup](const auto& opened) {
        return opened.Origin == setup.Origin;
    });
    if (same != Opened_.end()) Opened_.erase(same);
    Opened_.insert(Opened_.begin(), setup);
    Fill();
    // Choose(0) runs after Fill, because Fill alone would keep the row chosen before; the file
    // just added is always row 0.
    Choose(0);
}

void SentToThrottles::Fill() {
    // The chosen one stays chosen when it is still there.
    std::optional<pace::ThrottleSetup> chosen;
    bool chosenOpened = false;
    if (const auto* setup = Chosen()) {
        // The chosen setup is copied by value, because clearing Throttles drops the current item
        // that Chosen() reads.
        chosen = *setup;
        chosenOpened = ChosenIsOpened();
    }
    // Without the blocker, clear() and setCurrentItem() would call ShowChosen on a half-built
    // list.
    const QSignalBlocker quiet(Throttles);
    Throttles->clear();
    int row = 0;
    int chosenRow = 0;
    const auto add = [&](const pace::ThrottleSetup& setup, bool opened) {
        auto* item = new QTreeWidgetItem(Throttles);
        item->setText(0, QString::number(setup.Throttle.CarId));
        item->setText(1, QString::number(setup.Throttle.Pin));
        if (setup.Name) {
            item->setText(2, HeldName(*setup.Name));
            // The tooltip appears only when the code page changed the name, and it shows what was
            // typed.
            if (item->text(2) != setup.Name->Text)
                item->setToolTip(2, tr("Typed as “%1”").arg(setup.Name->Text));
        }
        item->setText(3, ShownDate(setup.LastSend()));
        item->setText(4, opened ? setup.Origin : tr("record of sends"));
        // Rows are numbered across both lists: with 2 opened files and 3 recorded throttles, rows
        // 0–1 are Opened_[0–1] and rows 2–4 are Recorded_[0–2].
        item->setData(0, IndexRole, row);
        // Opened rows match by file (Origin) and recorded rows by throttle key. chosenOpened keeps
        // a file and a record line for the same throttle apart. With no match, chosenRow stays 0.
        if (chosen && chosenOpened == opened &&
            (opened ? chosen->Origin == setup.Origin : chosen->Throttle == setup.Throttle))
            chosenRow = row;
        ++row;
    };
    for (const auto& setup : Opened_) add(setup, true);
    for (const auto& setup : Recorded_) add(setup, false);
    for (int c = 0; c < Throttles->columnCount(); ++c) Throttles->resizeColumnToContents(c);
    // With no rows nothing is current, so Chosen() returns null and ShowChosen disables the
    // buttons.
    if (row > 0) Throttles->setCurrentItem(Throttles->topLevelItem(chosenRow));
    ShowChosen();
}

void SentToThrottles::Choose(int row) {
    // A row out of range gives a null item, and the choice stays as it was.
    if (QTreeWidgetItem* item = Throttles->topLevelItem(row)) Throttles->setCurrentItem(item);
}

const pace::ThrottleSetup* SentToThrottles::Chosen() const {
    const QTreeWidgetItem* item = Throttles->currentItem();
    if (item == nullptr) return nullptr;
    const auto index = static_cast<std::size_t>(item->data(0, IndexRole).toInt());
    if (index < Opened_.size()) return &Opened_[index];
    // The subtraction cannot wrap: indices below Opened_.size() have already returned. With 2
    // opened files, index 3 gives Recorded_[1].
    if (index - Opened_.size() < Recorded_.size()) return &Recorded_[index - Opened_.size()];
    return nullptr;
}

bool SentToThrottles::ChosenIsOpened() const {
    const QTreeWidgetItem* item = Throttles->currentItem();
    return item != nullptr &&
           static_cast<std::size_t>(item->data(0, IndexRole).toInt()) < Opened_.size();
}

std::optional<int> SentToThrottles::ChosenCurve() const {
    if (const QTreeWidgetItem* item = Items->currentItem()) {
        // Non-curve rows hold -1 and fall through, so with the identity row chosen and curves 3
        // and 5 held, the result is 3.
        const int curve = item->data(0, CurveRole).toInt();
        if (curve >= 0) return curve;
    }
    const auto* setup = Chosen();
    if (setup == nullptr) return std::nullopt;
    for (int n = 0; n < pace::SetupCurves; ++n)
        if (setup->Curves[static_cast<std::size_t>(n)]) return n;
    return std::nullopt;
}

void SentToThrottles::ShowChosen() {
    Items->clear();
    const auto* setup = Chosen();
    for (QPushButton* button : {PutInWindow, SendAll, SaveAsSetupFile, Forget})
        button->setEnabled(setup != nullptr);
    if (setup == nullptr) return;
    QTreeWidgetItem* firstCurve = nullptr;
    for (const HeldItem& held : HeldItems(*setup)) {
        auto* item = new QTreeWidgetItem(Items, {held.What, held.When, held.Value});
        item->setData(0, CurveRole, held.Curve);
        // The first curve row becomes current, so ChosenCurve names that curve until the user
        // chooses another row.
        if (held.Curve >= 0 && firstCurve == nullptr) firstCurve = item;
    }
    for (int c = 0; c < Items->columnCount(); ++c) Items->resizeColumnToContents(c);
    if (firstCurve != nullptr) Items->setCurrentItem(firstCurve);
}

void SentToThrottles::PutInWindowClick() {
    const auto* setup = Chosen();
    if (setup == nullptr) return;
    // The window closes only when the owner's window took the setup; on false it stays open as it
    // was.
    if (!PutInWindow_(*setup, ChosenCurve())) return;
    // The owner stands below this one: this one steps aside.
    close();
    QWidget* const owner = parentWidget();
    owner->raise();
    owner->activateWindow();
}

void SentToThrottles::showEvent(QShowEvent* event) {
    // A non-spontaneous show comes from the program's own show(), not from the window system
    // restoring the window. Only the first such show places the window over its owner, so later
    // openings keep where the user moved it.
    if (!event->spontaneous()) {
        if (!Placed_) pace::PlaceOver(*this, parentWidget());
        Placed_ = true;
        Progress->clear();
    }
    QWidget::showEvent(event);
}

void SentToThrottles::SendAllClick() {
    const auto* chosen = Chosen();
    if (chosen == nullptr) return;
    // A copy: the record read again after the sends replaces the list.
    const pace::ThrottleSetup setup = *chosen;
    Progress->clear();
    // The callback runs during the sends and gets the count sent so far and the total, shown as "3
    // of 12 sent".
    Sender_.SendAll(setup, [this](int sent, int all) {
        //: How far Send All has come, as "3 of 12 sent"
        Progress->setText(tr("%1 of %2 sent").arg(sent).arg(all));
    });
    // The record is read again, so the new Last Send date shows, and Fill keeps this throttle
    // chosen.
    Refresh();
}

void SentToThrottles::SaveAsSetupFileClick() {
    const auto* setup = Chosen();
    if (setup == nullptr) return;
    // The Progress label is lent to the save so that it can say there where the file went.
    Save_(*setup, *Progress);
}

void SentToThrottles::ForgetClick() {
    const auto* setup = Chosen();
    if (setup == nullptr) return;
    const QString caption = tr("Forget");
    // A file's row only leaves this list: neither the record nor the file changes, so Fill runs
    // without Refresh.
    if (ChosenIsOpened()) {
        const QString text =
            tr("Take %1 out of this list? The file stays as it is.").arg(setup->Origin);
        if (!Sender_.Boxes().Ask(text, caption, caption, tr("Cancel"))) return;
        // ChosenIsOpened has checked that this row's index is below Opened_.size(), so it names an
        // element of Opened_.
        const auto index =
            static_cast<std::ptrdiff_t>(Throttles->currentItem()->data(0, IndexRole).toInt());
        Opened_.erase(Opened_.begin() + index);
        Fill();
        return;
    }
    const pace::ThrottleKey throttle = setup->Throttle;
    const QString text = tr("Forget every send to car %1 with PIN %2? The record of sends keeps "
                            "nothing of it after this.")
                             .arg(throttle.CarId)
                             .arg(throttle.Pin);
    if (!Sender_.Boxes().Ask(text, caption, caption, tr("Cancel"))) return;
    // A failure is reported in an error box, but Refresh still runs so the list shows the record
    // as it now is.
    if (const auto failure = Sender_.Record().Forget(throttle))
        Sender_.Boxes().StandardError(*failure);
    Refresh();
}

}  // namespace TSetupMain
