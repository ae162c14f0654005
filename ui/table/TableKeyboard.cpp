// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableKeyboard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <tuple>

#include "FocusMark.h"

namespace tryngo {
namespace {

int Column(int slot) { return TableLayout::Column(slot); }
int Row(int slot) { return TableLayout::Row(slot); }

// A transparent layer over the table that draws only the focus mark. Qt paints
// it after the table in every repaint, so the mark survives a full repaint of
// the table without the painter knowing of it.
class FocusOverlay : public QWidget {
public:
    FocusOverlay(QWidget& table, const TableKeyboard& keyboard)
        : QWidget(&table), keyboard_(keyboard) {
        setObjectName(QStringLiteral("FocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(table.rect());
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!keyboard_.MarkVisible()) return;
        QPainter painter(this);
        DrawFocusMark(painter, keyboard_.Layout(), keyboard_.FocusSlot());
    }

private:
    const TableKeyboard& keyboard_;
};

}  // namespace

int StepSlot(int from, SlotStep step, int cards) {
    cards = std::min(cards, kMostSlots);
    if (from < 1 || from > cards) return from;
    const int column = Column(from);
    const int row = Row(from);
    int best = from;
    std::tuple<int, int, int> bestKey{kMostSlots, kMostSlots, kMostSlots};
    for (int slot = 1; slot <= cards; ++slot) {
        int ahead = 0;
        int across = 0;
        switch (step) {
            case SlotStep::Left:
                ahead = column - Column(slot);
                across = std::abs(Row(slot) - row);
                break;
            case SlotStep::Right:
                ahead = Column(slot) - column;
                across = std::abs(Row(slot) - row);
                break;
            case SlotStep::Up:
                ahead = row - Row(slot);
                across = std::abs(Column(slot) - column);
                break;
            case SlotStep::Down:
                ahead = Row(slot) - row;
                across = std::abs(Column(slot) - column);
                break;
        }
        if (ahead <= 0) continue;
        const std::tuple<int, int, int> key{ahead, across, slot};
        if (key < bestKey) {
            bestKey = key;
            best = slot;
        }
    }
    return best;
}

int NearestCardSlot(int slot, int cards) {
    cards = std::min(cards, kMostSlots);
    if (cards <= 0) return 0;
    slot = std::clamp(slot, 1, kMostSlots);
    if (slot <= cards) return slot;
    int best = 1;
    int bestDistance = -1;
    for (int candidate = 1; candidate <= cards; ++candidate) {
        const int dc = Column(candidate) - Column(slot);
        const int dr = Row(candidate) - Row(slot);
        const int distance = dc * dc + dr * dr;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

TableKeyboard::TableKeyboard(QWidget& table, const GameState& state, const TableLayout& layout,
                             std::function<void(int)> toggle)
    : QObject(&table), table_(table), state_(state), layout_(layout), toggle_(std::move(toggle)) {
    setObjectName(QStringLiteral("TableKeyboard"));
    overlay_ = new FocusOverlay(table, *this);
    table.installEventFilter(this);
    TableChanged();
}

int TableKeyboard::Cards() const {
    return static_cast<int>(std::min<qsizetype>(state_.Table.size(), kMostSlots));
}

void TableKeyboard::TableChanged() {
    // A paused table keeps its focus for the return; the mark only hides.
    if (state_.Paused) {
        UpdateMark(focusSlot_);
        emit Changed();
        return;
    }
    const int slot = NearestCardSlot(focusSlot_ == 0 ? 1 : focusSlot_, Cards());
    if (slot != focusSlot_) {
        UpdateMark(focusSlot_);
        focusSlot_ = slot;
        UpdateMark(focusSlot_);
    }
    emit Changed();
}

bool TableKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &table_) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Keys with Alt, Ctrl or Shift belong to the menu, the button's
            // mnemonic and the focus chain.
            if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
            if (key->isAutoRepeat() &&
                (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                 key->key() == Qt::Key_Enter))
                return true;  // one toggle per press, however long the key is held
            return KeyPress(key->key());
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            SetMarkVisible(false);
            // The keys go on from the card the mouse chose.
            const QPoint p = mouse->position().toPoint();
            if (mouse->button() == Qt::LeftButton) {
                if (const int slot = layout_.SlotAt(p, Cards())) SetFocusSlot(slot);
            }
            return false;
        }
        case QEvent::FocusOut: {
            // Tabbing away hands the keys to "&Add cards": the mark goes with
            // them. A menu or a message box only borrows the keys.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                SetMarkVisible(false);
            emit Changed();
            return false;
        }
        case QEvent::FocusIn:
            emit Changed();
            return false;
        case QEvent::Resize:
            overlay_->setGeometry(table_.rect());
            return false;
        default:
            return false;
    }
}

bool TableKeyboard::KeyPress(int key) {
    if (Cards() == 0) return false;
    // The keys find no card while the game is paused; they move nothing either.
    if (state_.Paused)
        return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
               key == Qt::Key_Down || key == Qt::Key_Space || key == Qt::Key_Return ||
               key == Qt::Key_Enter;
    SetFocusSlot(NearestCardSlot(focusSlot_ == 0 ? 1 : focusSlot_, Cards()));
    SlotStep step = SlotStep::Left;
    switch (key) {
        case Qt::Key_Left:
            step = SlotStep::Left;
            break;
        case Qt::Key_Right:
            step = SlotStep::Right;
            break;
        case Qt::Key_Up:
            step = SlotStep::Up;
            break;
        case Qt::Key_Down:
            step = SlotStep::Down;
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            SetMarkVisible(true);
            if (toggle_) toggle_(focusSlot_);
            return true;
        default:
            return false;
    }
    // The first arrow only shows where the keys stand.
    const int from = focusSlot_;
    if (!markVisible_)
        SetMarkVisible(true);
    else
        SetFocusSlot(StepSlot(focusSlot_, step, Cards()));
    if (focusSlot_ == from) emit StayedPut();
    return true;
}

void TableKeyboard::SetFocusSlot(int slot) {
    if (slot == focusSlot_) return;
    UpdateMark(focusSlot_);
    focusSlot_ = slot;
    UpdateMark(focusSlot_);
    emit Changed();
}

void TableKeyboard::SetMarkVisible(bool visible) {
    if (visible == markVisible_) return;
    markVisible_ = visible;
    UpdateMark(focusSlot_);
    emit Changed();
}

void TableKeyboard::UpdateMark(int slot) {
    if (slot >= 1 && slot <= kMostSlots) overlay_->update(FocusMarkRegion(layout_, slot));
}

}  // namespace tryngo
