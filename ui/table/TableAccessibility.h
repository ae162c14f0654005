// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What screen readers know of the table: each slot that holds a card is an
// item of the table (a list) named after its card in the language in force,
// with its selection and keyboard focus as states. The model hears the game's
// events itself, and the keyboard's Changed for the focus; the differences
// reach screen readers as accessibility events (TableAccessibleInterfaces.h).

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "Cards.h"
#include "GameEvents.h"
#include "GameState.h"
#include "SettingsRecord.h"
#include "TableAccessibleInterfaces.h"
#include "TableLayout.h"

class QWidget;

namespace tryngo {

class TableKeyboard;

class TableAccessibility : public QObject, public GameListener, public AccessibleTable {
    Q_OBJECT

public:
    // toggle is the game's own toggle of a slot, for a screen reader's "toggle"
    // action on an item.
    TableAccessibility(TableKeyboard& keyboard, const GameState& state,
                       const SettingsRecord& settings, std::function<void(int)> toggle);
    ~TableAccessibility() override;

    // Accessibility events go to Qt's screen-reader bridge, or only to
    // listener while one is set (a test's: off screen no bridge runs). They
    // are worked out only while a bridge is active or a listener is set.
    static void SetEventListener(std::function<void(QAccessibleEvent*)> listener);

    // Compares the table with what screen readers were last told and sends
    // the differences: items that came or went, names, selection and focus.
    void Refresh();

    // The game's events that change the table.
    void Dealt() override { Refresh(); }
    void SelectionChanged(int, bool) override { Refresh(); }
    void KwinkFound(const FoundKwink&) override { Refresh(); }
    void Missed(const SlotGroup&) override { Refresh(); }
    void CardsAdded(const SlotGroup&) override { Refresh(); }
    void GamePaused() override { Refresh(); }
    void GameResumed() override { Refresh(); }

    // For the accessible interfaces.
    QWidget& Table() const override;
    // None while the game is paused.
    int Cards() const override;
    bool Paused() const override { return state_.Paused; }
    QString Name(int slot) const override;
    bool Selected(int slot) const override;
    bool Focused(int slot) const override;
    QAccessibleInterface* Item(int slot) override;
    int SlotOfItem(const QAccessibleInterface* item) const override;
    const TableLayout& Layout() const override;
    int SlotAt(QPoint tablePoint) const override;
    void Toggle(int slot) override;

signals:
    // Something for screen readers to speak that no focus or state change
    // carries: the window passes it on as news.
    void News(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusCardAfterTable();
    void TellFocusedCard();

    struct Told {
        bool present = false;
        bool selected = false;
        bool focused = false;
        QString name;
    };
    static constexpr int kSlots = kMostSlots;

    QWidget& table_;
    TableKeyboard& keyboard_;
    const GameState& state_;
    const SettingsRecord& settings_;
    std::function<void(int)> toggle_;
    std::array<Told, kSlots + 1> told_{};
    std::array<QAccessible::Id, kSlots + 1> items_{};
    bool toldPaused_ = false;
};

}  // namespace tryngo
