// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keyboard play on the table: the arrow keys move a focus mark over the slots
// that hold cards, and Space or Enter toggles the marked slot as a completed
// click would. The mark shows once a key has been used and goes at the next
// mouse press or when Tab leads away; it is drawn by a transparent layer over the table, so the
// painter's picture stays exactly as designed.

#include <QObject>
#include <functional>

#include "GameEvents.h"
#include "GameState.h"
#include "TableLayout.h"

class QWidget;

namespace tryngo {

enum class SlotStep { Left, Right, Up, Down };

// The slot one step from `from` lands on among slots 1 to cards (the slots that
// hold a card): the nearest card strictly on that side, fewest columns (or rows)
// away first, then fewest rows (or columns) across, then the lower number.
// Stays on `from` when that side holds no card.
int StepSlot(int from, SlotStep step, int cards);

// The slot with a card nearest to slot on the grid (the lower number on a tie);
// slot itself when it holds one, 0 when the table is empty.
int NearestCardSlot(int slot, int cards);

class TableKeyboard : public QObject, public GameListener {
    Q_OBJECT

public:
    // toggle is the game's own toggle of a slot (GamePlay::ToggleSlot).
    TableKeyboard(QWidget& table, const GameState& state, const TableLayout& layout,
                  std::function<void(int)> toggle);

    // The slot the keys act on; 0 while the table holds no card.
    int FocusSlot() const { return focusSlot_; }
    // The mark hides with the cards while the game is paused.
    bool MarkVisible() const { return markVisible_ && focusSlot_ != 0 && !state_.Paused; }
    QWidget& Table() const { return table_; }
    const TableLayout& Layout() const { return layout_; }

    // After every change of the table's cards or selection: a mark whose card
    // went moves to the nearest card.
    void TableChanged();

    // The game's events that change the table.
    void Dealt() override { TableChanged(); }
    void SelectionChanged(int, bool) override { TableChanged(); }
    void KwinkFound(const FoundKwink&) override { TableChanged(); }
    void Missed(const SlotGroup&) override { TableChanged(); }
    void CardsAdded(const SlotGroup&) override { TableChanged(); }
    void GamePaused() override { TableChanged(); }
    void GameResumed() override { TableChanged(); }

signals:
    // The focus slot, the mark's visibility or the table's cards changed.
    void Changed();
    // An arrow key left the focus on its card: the first arrow, which only
    // shows the mark, or an arrow towards a side with no card.
    void StayedPut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(int key);
    void SetFocusSlot(int slot);
    void SetMarkVisible(bool visible);
    void UpdateMark(int slot);
    int Cards() const;

    QWidget& table_;
    const GameState& state_;
    const TableLayout& layout_;
    std::function<void(int)> toggle_;
    QWidget* overlay_ = nullptr;
    int focusSlot_ = 0;
    bool markVisible_ = false;
};

}  // namespace tryngo
