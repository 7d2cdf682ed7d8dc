// SPDX-License-Identifier: GPL-3.0-or-later
// The one-row grid of the curve points: editable cells, the editor always open in the current
// cell, every keystroke written to the cell at once, Tab and the arrow keys moving from cell
// to cell. The actions added to the grid make its context menu and follow the editor's own.
#pragma once

#include <QTableWidget>

class QLineEdit;

namespace TSetupMain {

class CurveGrid : public QTableWidget {
    Q_OBJECT
public:
    // `cellWidth` is the width of a cell without its grid line.
    CurveGrid(int columns, int cellWidth, QWidget* parent = nullptr);
    ~CurveGrid() override;

    [[nodiscard]] QString CellText(int column) const;
    void SetCellText(int column, const QString& text);
    // No current cell and no selection, so that no cell is drawn as selected.
    void ClearCurrentCell();
    // True while the grid or its editor is the window's focus widget (also while the window
    // itself is not active).
    [[nodiscard]] bool HasFocusWithin() const;
    // Fits the row to the height of the grid.
    void FitRowHeight();
    // The editor of the current cell, if one is open.
    [[nodiscard]] QLineEdit* Editor() const;

signals:
    // A cell was clicked, or another cell was made current with the keyboard.
    void CellClicked();
    // The paste key in the editor of cell `column`, with a clipboard `text` that is not just one
    // value: several, none, or one with tabs, line breaks or other separators about it; or a
    // text too long to be pasted at all.
    void ValuesPasted(const QString& text, int column);
    // The keyboard focus moved from the grid to another control of the same window.
    void Exited();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // The grid's actions as a menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class LiveEditDelegate;
    // Makes the cell `column` current, if there is one (the arrow keys do not wrap).
    void MoveTo(int column);
    void FocusChanged(QWidget* old, QWidget* now);
    // The paste key in the editor: true when the clipboard's text goes to the cells as values
    // (ValuesPasted), false when it is one bare value for the editor to paste.
    bool PasteValues();
    // The editor's own menu, then the grid's actions.
    void EditorMenu(QLineEdit* editor, const QPoint& globalPos);
    [[nodiscard]] bool Within(const QWidget* widget) const;

    bool Quiet_ = false;  // the current cell is being changed by the program, not the user
    QMetaObject::Connection FocusConnection_;
};

}  // namespace TSetupMain
