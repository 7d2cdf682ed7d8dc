// SPDX-License-Identifier: GPL-3.0-or-later
// In-memory doubles of the link's and the windows' seams.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Dialogs.h"
#include "LinkFakes.h"
#include "TransceiverServices.h"
#include "WindowSeams.h"

namespace pace::testing {

// Answers every box, question and chooser at once and records it. The same dialogs owned by
// another window record the questions and choosers they are asked as asked over that window.
class RecordingDialogs : public Dialogs {
public:
    struct Box {
        QString Kind;  // "message" or "error"
        QString Text;
        QString Caption;
    };
    enum class Chooser { Open, Save, Folder };
    // A chooser as it was asked.
    struct Choice {
        Chooser Kind = Chooser::Open;
        QString Caption;
        // The folder it starts in, the name it offers or the folder chosen now.
        QString Offered;
        QString Filter;
        QString DefaultSuffix;
        // The window it was asked over: none for the dialogs' own, else the window that owns
        // the dialogs it was asked of (OwnedBy).
        QWidget* Over = nullptr;
    };

    void Message(const QString& text, const QString& caption) override {
        Boxes.push_back({"message", text, caption});
        if (OnMessage) OnMessage(text);
    }
    void StandardError(const QString& message) override {
        Boxes.push_back({"error", StandardErrorText(message), QString()});
        if (OnError) OnError(message);
    }
    [[nodiscard]] bool Ask(const QString& text, const QString& caption, const QString& /*yes*/,
                           const QString& /*no*/) override {
        Questions.push_back(text);
        QuestionCaptions.push_back(caption);
        if (Answers.empty()) return true;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    [[nodiscard]] QString OpenFileName(const QString& caption, const QString& folder,
                                       const QString& filter) override {
        Choices.push_back({Chooser::Open, caption, folder, filter, QString(), Over_});
        return FileToOpen;
    }
    [[nodiscard]] QString SaveFileName(const QString& caption, const QString& suggested,
                                       const QString& filter,
                                       const QString& defaultSuffix) override {
        Choices.push_back({Chooser::Save, caption, suggested, filter, defaultSuffix, Over_});
        return FileToSave;
    }
    [[nodiscard]] QString FolderName(const QString& caption, const QString& current) override {
        Choices.push_back({Chooser::Folder, caption, current, QString(), QString(), Over_});
        return Folder;
    }
    [[nodiscard]] std::unique_ptr<Dialogs> OwnedBy(QWidget* owner) const override {
        // The same record, answered alike: the owned dialogs only note their owner.
        return std::make_unique<Owned>(const_cast<RecordingDialogs&>(*this), owner);
    }

    // What the choosers of `kind` offered, in the order asked.
    [[nodiscard]] std::vector<QString> Offered(Chooser kind) const {
        std::vector<QString> offered;
        for (const Choice& choice : Choices)
            if (choice.Kind == kind) offered.push_back(choice.Offered);
        return offered;
    }
    // The chooser of `kind` asked last; an empty one when none was.
    [[nodiscard]] Choice LastOf(Chooser kind) const {
        for (auto choice = Choices.rbegin(); choice != Choices.rend(); ++choice)
            if (choice->Kind == kind) return *choice;
        return {};
    }
    // The captions of the choosers of `kind`, in the order asked.
    [[nodiscard]] std::vector<QString> Captions(Chooser kind) const {
        std::vector<QString> captions;
        for (const Choice& choice : Choices)
            if (choice.Kind == kind) captions.push_back(choice.Caption);
        return captions;
    }

    // Each chooser asked, as "open", "save" or "folder", its caption, its filter and its
    // default suffix, separated by '|'.
    [[nodiscard]] std::vector<QString> ChooserTexts() const {
        std::vector<QString> texts;
        for (const Choice& c : Choices) {
            const char* kind = c.Kind == Chooser::Open   ? "open"
                               : c.Kind == Chooser::Save ? "save"
                                                         : "folder";
            texts.push_back(
                QStringList{QString::fromLatin1(kind), c.Caption, c.Filter, c.DefaultSuffix}.join(
                    QLatin1Char('|')));
        }
        return texts;
    }

    // Runs while a message box is "open", before it is answered.
    std::function<void(const QString&)> OnMessage;
    // Runs while an error box is "open", before it is answered.
    std::function<void(const QString&)> OnError;
    std::vector<Box> Boxes;
    // The answers to the questions to come, in order; yes when there are no more.
    std::deque<bool> Answers;
    std::vector<QString> Questions;
    std::vector<QString> QuestionCaptions;
    // What the choosers answer: empty for a cancel.
    QString FileToOpen;
    QString FileToSave;
    QString Folder;
    std::vector<Choice> Choices;

private:
    // Passes everything on to the dialogs it was made from, with the owner noted.
    class Owned : public Dialogs {
    public:
        Owned(RecordingDialogs& to, QWidget* owner) : To_(to), Owner_(owner) {}
        void Message(const QString& text, const QString& caption) override {
            To_.Message(text, caption);
        }
        [[nodiscard]] bool Prompt(const QString& text, const QString& caption) override {
            return To_.Prompt(text, caption);
        }
        void StandardError(const QString& message) override { To_.StandardError(message); }
        void About(const QString& text, const QString& caption) override {
            To_.About(text, caption);
        }
        [[nodiscard]] bool Ask(const QString& text, const QString& caption, const QString& yes,
                               const QString& no) override {
            return To_.Ask(text, caption, yes, no);
        }
        [[nodiscard]] QString OpenFileName(const QString& caption, const QString& folder,
                                           const QString& filter) override {
            return Over([&] { return To_.OpenFileName(caption, folder, filter); });
        }
        [[nodiscard]] QString SaveFileName(const QString& caption, const QString& suggested,
                                           const QString& filter,
                                           const QString& defaultSuffix) override {
            return Over(
                [&] { return To_.SaveFileName(caption, suggested, filter, defaultSuffix); });
        }
        [[nodiscard]] QString FolderName(const QString& caption, const QString& current) override {
            return Over([&] { return To_.FolderName(caption, current); });
        }
        [[nodiscard]] std::unique_ptr<Dialogs> OwnedBy(QWidget* owner) const override {
            return To_.OwnedBy(owner);
        }

    private:
        template <class Ask>
        QString Over(Ask ask) {
            QWidget* const was = std::exchange(To_.Over_, Owner_);
            QString answer = ask();
            To_.Over_ = was;
            return answer;
        }
        RecordingDialogs& To_;
        QWidget* Owner_;
    };

    QWidget* Over_ = nullptr;
};

// The seams of a window made of `port`, `ports`, `timer`, `refresh`, `clock`, `dialogs` and, when
// given, `services`.
[[nodiscard]] inline WindowSeams SeamsOf(SerialPort& port, PortList& ports, TickTimer& timer,
                                         TickTimer& refresh, SteadyClock clock, Dialogs& dialogs,
                                         TransceiverServices* services = nullptr) {
    return WindowSeams{.Port = port,
                       .Ports = ports,
                       .Timer = timer,
                       .Clock = std::move(clock),
                       .Refresh = refresh,
                       .Dialogs = dialogs,
                       .Services = services};
}

// The doubles of every seam a window takes, and the window made on them. The serial port is the
// one seam that a test may make real: `SerialPortType` is a double in memory by default, or a
// port on the system's serial stack (pseudo-terminals at the other end) with the probe tick and
// the clock still stepped by hand. The seams are declared first: the window, which uses them
// until it is gone, goes first.
template <class Window, class SerialPortType = FakeSerialPort>
struct WindowOnSeams {
    // Makes the window (again), which starts looking for the transceiver at once.
    Window& Make() {
        Form.reset();
        Form = std::make_unique<Window>(
            SeamsOf(Port, Ports, Timer, Refresh, Clock.AsFunction(), Dialogs));
        return *Form;
    }
    // One period of the probe and monitor tick.
    void Tick() {
        Clock.Advance(std::chrono::milliseconds(200));
        Timer.Tick();
    }
    [[nodiscard]] decltype(auto) Link() const { return Form->Link(); }
    // The texts of the boxes shown so far.
    [[nodiscard]] std::vector<QString> BoxTexts() const {
        std::vector<QString> texts;
        for (const auto& box : Dialogs.Boxes) texts.push_back(box.Text);
        return texts;
    }
    // The boxes shown so far, each as its kind and its text: "message: ..." or "error: ...".
    [[nodiscard]] std::vector<QString> BoxKindsAndTexts() const {
        std::vector<QString> texts;
        for (const auto& box : Dialogs.Boxes) texts.push_back(box.Kind + ": " + box.Text);
        return texts;
    }

    SerialPortType Port;
    FakePortList Ports;
    FakeTickTimer Timer;
    // The display refresh (the test window's), stepped by hand.
    FakeTickTimer Refresh;
    FakeClock Clock;
    RecordingDialogs Dialogs;
    std::unique_ptr<Window> Form;
};

}  // namespace pace::testing
