// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Screen-reader access to the table and the status bar. Each slot that holds a
// card is an item of the table (a list) named after its card in the language in
// force, with its selection and keyboard focus as states; the status panels get
// names that say what they count. The keyboard's Changed tells of every change
// of the game's table and of the focus; the differences reach screen readers as
// accessibility events. Texts are in the translation context "TableAccessibility".

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "Cards.h"
#include "GameState.h"
#include "SettingsRecord.h"
#include "TableLayout.h"

class QLabel;
class QWidget;

namespace tryngo {

class TableKeyboard;

// The name of a figure colour: a known colour by its value ("red", "teal"...),
// otherwise "color" and its number; in the form that agrees with a card's figures
// where the language lists forms (CardWords.h), the first being the colour on its own.
QString ColorName(ColorValue value, int colorNumber, int form = 1);
// The name of any colour: a known one by its value, otherwise as "#RRGGBB".
QString SpokenColorName(ColorValue value);
// "two ovals, red, dotted": amount and shape, colour, filling.
QString CardDescription(const CardCode& code, const SettingsRecord& settings);
// "Slot 4: two ovals, red, dotted", with ", selected" for a selected slot.
QString SlotName(int slot, const GameState& state, const SettingsRecord& settings);
// What status panel 0 to 4 counts: "Finds", "Misses", "Cards left", "Hint",
// "Playing time".
QString StatusPanelName(int panel);
// "New cards: Slot 4: two ovals, red, dotted; Slot 7: ...", for cards just dealt.
QString NewCardsNews(const QList<int>& dealt, const GameState& state,
                     const SettingsRecord& settings);
// "Game over: 9 found, 2 missed, playing time 0:04:12".
QString GameResultNews(const GameState& state);

// Makes bar a status bar for screen readers, panels[i] named by its text and
// described by StatusPanelName(i), and notice (a child of bar) the hidden
// notification that AnnounceNews shows.
void DescribeStatusBar(QWidget& bar, const QList<QLabel*>& panels, QLabel& notice);
// Tells screen readers text as news: notice takes it and shows anew.
void AnnounceNews(QLabel& notice, const QString& text);

class TableAccessibility : public QObject {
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

    // For the accessible interfaces.
    QWidget& Table() const;
    // The slots that hold a card to read: none while the game is paused.
    int Cards() const;
    bool Paused() const { return state_.Paused; }
    bool Holds(int slot) const { return slot >= 1 && slot <= Cards(); }
    QString Name(int slot) const;
    bool Selected(int slot) const;
    bool Focused(int slot) const;
    QAccessibleInterface* Item(int slot);
    // The slot of one of this table's items, 0 for any other interface.
    int SlotOfItem(const QAccessibleInterface* item) const;
    const TableLayout& Layout() const;
    int SlotAt(QPoint tablePoint) const;
    void Toggle(int slot);

signals:
    // Something for screen readers to speak that no focus or state change
    // carries: the window passes it on as news.
    void News(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusCardAfterTable();
    void TellFocusedCard();
    static bool Listening();
    static void Announce(QAccessibleEvent& event);

    struct Told {
        bool present = false;
        bool selected = false;
        bool focused = false;
        QString name;
    };
    static constexpr int kSlots = kSlotCount;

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
