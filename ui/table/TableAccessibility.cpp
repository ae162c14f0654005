// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableAccessibility.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "SpokenTexts.h"
#include "TableAccessibleInterfaces.h"
#include "TableKeyboard.h"

namespace tryngo {

TableAccessibility::TableAccessibility(TableKeyboard& keyboard, const GameState& state,
                                       const SettingsRecord& settings,
                                       std::function<void(int)> toggle)
    : QObject(&keyboard),
      table_(keyboard.Table()),
      keyboard_(keyboard),
      state_(state),
      settings_(settings),
      toggle_(std::move(toggle)) {
    setObjectName(QStringLiteral("TableAccessibility"));
    RegisterTable(table_, this);
    table_.installEventFilter(this);
    // The keyboard tells of the focus and its mark; the game's events come
    // here too, after the keyboard has moved the focus off a card that went.
    connect(&keyboard, &TableKeyboard::Changed, this, &TableAccessibility::Refresh);
    connect(&keyboard, &TableKeyboard::StayedPut, this, &TableAccessibility::TellFocusedCard);
    Refresh();
}

TableAccessibility::~TableAccessibility() {
    UnregisterTable(table_);
    for (QAccessible::Id id : items_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

void TableAccessibility::SetEventListener(std::function<void(QAccessibleEvent*)> listener) {
    SetAccessibilityListener(std::move(listener));
}

QWidget& TableAccessibility::Table() const { return table_; }

int TableAccessibility::Cards() const {
    // No card is there to read while the game is paused.
    if (state_.Paused) return 0;
    return static_cast<int>(std::min<qsizetype>(state_.Table.size(), kSlots));
}

QString TableAccessibility::Name(int slot) const { return SlotName(slot, state_, settings_); }

bool TableAccessibility::Selected(int slot) const {
    return Holds(slot) && state_.Selection.contains(QString::number(slot));
}

bool TableAccessibility::Focused(int slot) const {
    return Holds(slot) && Table().hasFocus() && keyboard_.FocusSlot() == slot;
}

QAccessibleInterface* TableAccessibility::Item(int slot) {
    if (slot < 1 || slot > kSlots) return nullptr;
    // Qt owns a registered interface and deletes it by its id.
    if (!items_[slot])
        items_[slot] = QAccessible::registerAccessibleInterface(NewSlotInterface(*this, slot));
    return QAccessible::accessibleInterface(items_[slot]);
}

int TableAccessibility::SlotOfItem(const QAccessibleInterface* item) const {
    if (!item) return 0;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (items_[slot] && QAccessible::accessibleInterface(items_[slot]) == item) return slot;
    return 0;
}

const TableLayout& TableAccessibility::Layout() const { return keyboard_.Layout(); }

int TableAccessibility::SlotAt(QPoint p) const { return Layout().SlotAt(p, Cards()); }

void TableAccessibility::Toggle(int slot) {
    // A screen reader asks from inside its own call; the game may open a
    // modal box, so it runs once that call has returned.
    QPointer<TableAccessibility> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, slot] {
            if (!self || !self->Holds(slot) || !self->toggle_) return;
            // The game tells of the change, and the keyboard passes it on.
            self->toggle_(slot);
        },
        Qt::QueuedConnection);
}

bool TableAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &Table()) return false;
    if (event->type() == QEvent::LanguageChange) {
        if (AccessibilityListening()) {
            QAccessibleEvent tableName(&Table(), QAccessible::NameChanged);
            AnnounceAccessibility(tableName);
        }
        Refresh();
    } else if (event->type() == QEvent::FocusIn) {
        FocusCardAfterTable();
    }
    return false;
}

void TableAccessibility::FocusCardAfterTable() {
    // Qt tells of the table's own focus only after this FocusIn has been
    // handled, and the last focus told is the one screen readers speak: the
    // card's focus is told again once Qt is done.
    QPointer<TableAccessibility> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self || !AccessibilityListening()) return;
            self->Refresh();
            const int slot = self->keyboard_.FocusSlot();
            if (!self->Focused(slot)) return;
            QAccessibleEvent event(self->Item(slot), QAccessible::Focus);
            AnnounceAccessibility(event);
        },
        Qt::QueuedConnection);
}

void TableAccessibility::TellFocusedCard() {
    // An arrow that leaves the focus where it was (the first one, which only
    // shows the mark, or one against the table's edge) moves no focus a
    // screen reader would speak: the card is told as news instead.
    const int slot = keyboard_.FocusSlot();
    if (Focused(slot)) emit News(Name(slot));
}

void TableAccessibility::Refresh() {
    // Without a screen reader nothing listens: keep track, build nothing.
    const bool announce = AccessibilityListening();
    if (state_.Paused != toldPaused_) {
        toldPaused_ = state_.Paused;
        if (announce) {
            QAccessibleEvent name(&Table(), QAccessible::NameChanged);
            AnnounceAccessibility(name);
            QAccessibleEvent description(&Table(), QAccessible::DescriptionChanged);
            AnnounceAccessibility(description);
        }
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        Told now;
        now.present = Holds(slot);
        if (now.present) {
            now.selected = Selected(slot);
            now.focused = Focused(slot);
            now.name = Name(slot);
        }
        Told& was = told_[slot];
        if (announce) {
            // Interfaces are made only for slots there is something to say about.
            const auto send = [this, slot](QAccessible::Event type) {
                QAccessibleEvent event(Item(slot), type);
                AnnounceAccessibility(event);
            };
            if (now.present != was.present) {
                send(now.present ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
            } else if (now.present) {
                if (now.name != was.name) send(QAccessible::NameChanged);
                QAccessible::State changed;
                changed.selected = now.selected != was.selected;
                changed.focused = now.focused != was.focused;
                if (changed.selected || changed.focused) {
                    QAccessibleStateChangeEvent event(Item(slot), changed);
                    AnnounceAccessibility(event);
                }
                // Screen readers speak "selected" from these, not from the
                // state change above, which Qt's bridge passes on only for
                // some states.
                if (changed.selected)
                    send(now.selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
            }
            if (now.focused && !(was.present && was.focused)) send(QAccessible::Focus);
        }
        was = now;
    }
}

}  // namespace tryngo
