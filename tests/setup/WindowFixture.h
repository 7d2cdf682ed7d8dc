// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window on the in-memory seams, and what its tests need to drive it.
#pragma once

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Bytes.h"
#include "Fakes.h"
#include "PrintQString.h"
#include "TSetupMain.h"

namespace pace::testing {

using Chooser = RecordingDialogs::Chooser;

// The setup window on the seams' doubles, its record of sends in a folder of its own.
struct SetupOnSeams : WindowOnSeams<TSetupMain::TForm1> {
    // The window goes before the folder it uses.
    ~SetupOnSeams() { Form.reset(); }

    // Makes the window (again), which starts looking for the transceiver at once.
    TSetupMain::TForm1& Make() {
        WindowOnSeams::Make();
        Form->UseSendRecord(RecordPath());
        return *Form;
    }
    [[nodiscard]] QString RecordPath() const {
        return Folder.filePath(QStringLiteral("sends.jsonl"));
    }

    // The window's activation as the platform reports it.
    void Activate() {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(Form.get(), &activate);
    }
    // Shows the window and makes it the active one, so that it has keyboard focus.
    void ShowActive() {
        Form->show();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    // With ttyS0 and ttyUSB0 listed: ttyS0 stays silent, ttyUSB0 answers the hello byte; the
    // next tick links up.
    void LinkUp() {
        Tick();
        Tick();
        Port.Receive(ByteString("IWRX\r"));
        Tick();
        ASSERT_TRUE(Form->Link().Linked());
    }
    // Everything written after the link-up command on the transceiver's port.
    [[nodiscard]] std::vector<ByteString> Frames() const {
        std::vector<ByteString> frames;
        bool linked = false;
        for (const auto& w : Port.Writes) {
            if (linked) frames.push_back(w.Bytes);
            if (w.Bytes == LinkUpCommand(SetupLinkUpLastByte)) linked = true;
        }
        return frames;
    }
    [[nodiscard]] std::vector<QString> Cells() const {
        std::vector<QString> cells;
        for (int c = 0; c < Form->Curve->columnCount(); ++c)
            cells.push_back(Form->Curve->CellText(c));
        return cells;
    }
    [[nodiscard]] std::vector<QPointF> ChartPoints() const {
        const QList<QPointF> points = Form->CurvePoints->points();
        return {points.begin(), points.end()};
    }

    QTemporaryDir Folder;
};

// The setup window on the seams, two ports listed: ttyS0 stays silent, ttyUSB0 answers.
class SetupWindowTest : public ::testing::Test, protected SetupOnSeams {
protected:
    void SetUp() override {
        Ports.SetPorts({"ttyS0", "ttyUSB0"});
        Make();
    }
};

// 'D', 0x20, the payload and 0x00 up to 34 bytes, written out here rather than by the codec.
inline ByteString DataFrame(const ByteString& payload) {
    ByteString frame = Bytes({'D', 0x20}) + payload;
    if (frame.size() < 34) frame.append(34 - frame.size(), '\0');
    return frame;
}

inline const QString ConfigurePrompt = QString::fromLatin1(TSetupMain::ConfigurePromptText);

// A left click in the middle of a grid cell.
inline void ClickCell(TSetupMain::TForm1& form, int column) {
    const QRect cell = form.Curve->visualRect(form.Curve->model()->index(0, column));
    QTest::mouseClick(form.Curve->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Where the chart draws the value (x, y), in the coordinates of the chart's viewport.
inline QPoint ChartPosition(const TSetupMain::TForm1& form, QPointF value) {
    QChart* chart = form.Chart1->chart();
    return form.Chart1->mapFromScene(
        chart->mapToScene(chart->mapToPosition(value, form.CurvePoints)));
}

}  // namespace pace::testing
