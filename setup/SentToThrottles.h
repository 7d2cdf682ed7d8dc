// SPDX-License-Identifier: GPL-3.0-or-later
// The Sent to Throttles window: each throttle the record of sends knows (and each setup file
// opened), and for the one chosen what it holds as far as this PC knows, with the actions that
// use it: Put in the Window, Send All, Save as Setup File, Forget.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "ThrottleSender.h"
#include "ThrottleSetup.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace TSetupMain {

inline constexpr char SentToThrottlesCaption[] =
    QT_TRANSLATE_NOOP("TSetupMain::SentToThrottles", "Sent to Throttles");

class SentToThrottles : public QWidget {
    Q_OBJECT
public:
    // Puts a setup into the window that shows one, and says whether it did.
    using PutInWindowFunction =
        std::function<bool(const pace::ThrottleSetup& setup, std::optional<int> curve)>;
    // Saves a setup to a setup file the user chooses, saying where in `said`.
    using SaveFunction = std::function<void(const pace::ThrottleSetup& setup, QLabel& said)>;

    // A window of its own, owned by `owner` (the window that shows a setup), which it opens
    // over and returns to. It reads and changes the record of `sender`, sends with it and asks
    // its questions and shows its boxes through it.
    SentToThrottles(QWidget& owner, ThrottleSender& sender, PutInWindowFunction putInWindow,
                    SaveFunction save);

    // The throttles, one a row: the setup files opened first, then the record's, the one sent
    // to last first. Columns: car ID, PIN, driver, last send, where from.
    QTreeWidget* Throttles = nullptr;
    // What the chosen one holds: the car ID and PIN, the name, the curves; with their dates.
    // Columns: item, when it was sent, value. A name is shown as the throttle holds it.
    QTreeWidget* Items = nullptr;
    QPushButton* PutInWindow = nullptr;
    QPushButton* SendAll = nullptr;
    QPushButton* SaveAsSetupFile = nullptr;
    QPushButton* Forget = nullptr;
    QPushButton* Close = nullptr;
    // How far Send All has come: "3 of 12 sent"; empty each time the window opens.
    QLabel* Progress = nullptr;

    // The record read again; the setup files opened stay. The chosen throttle stays chosen.
    void Refresh();
    // A setup file's setup added (in place of one from the same file) and chosen.
    void AddOpened(const pace::ThrottleSetup& setup);
    // Chooses the row `row` of Throttles.
    void Choose(int row);
    // The throttle chosen; nothing when the list is empty.
    [[nodiscard]] const pace::ThrottleSetup* Chosen() const;
    // The curve chosen in Items; else the chosen throttle's first curve; nothing when it has
    // none.
    [[nodiscard]] std::optional<int> ChosenCurve() const;

    // The chosen throttle's setup and curve put in the owner's window, which comes to the front
    // and says what was put there; this window steps aside (closes).
    void PutInWindowClick();
    void SendAllClick();
    void SaveAsSetupFileClick();
    // After a question: a throttle of the record leaves it (every line of it), a setup file
    // leaves the list (the file stays).
    void ForgetClick();

protected:
    // Opening: over the owner the first time, and a fresh status each time.
    void showEvent(QShowEvent* event) override;

private:
    void Fill();
    void ShowChosen();
    [[nodiscard]] bool ChosenIsOpened() const;

    ThrottleSender& Sender_;
    PutInWindowFunction PutInWindow_;
    SaveFunction Save_;
    std::vector<pace::ThrottleSetup> Opened_;
    std::vector<pace::ThrottleSetup> Recorded_;
    bool Placed_ = false;
};

// A driver name as the throttle holds it: the bytes sent, read in the code page they were sent in
// (a character the code page lacks went out as '?').
[[nodiscard]] QString HeldName(const pace::SentName& name);

// The Items row texts of `setup`: what, its value, and when it was sent (empty when not known).
struct HeldItem {
    QString What;
    QString Value;
    QString When;
    int Curve = -1;  // the curve number of a curve's row
};
[[nodiscard]] std::vector<HeldItem> HeldItems(const pace::ThrottleSetup& setup);

// A date as the window shows it: local time, "2026-06-01 14:03"; empty when not known.
[[nodiscard]] QString ShownDate(const QDateTime& when);

// The file name offered for a throttle's setup: "car 7 PIN 1234.pacesetup".
[[nodiscard]] QString SuggestedSetupFileName(pace::ThrottleKey throttle);

}  // namespace TSetupMain
