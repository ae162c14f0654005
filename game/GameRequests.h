// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game play needs of the window it runs in. The main window carries
// these out with real widgets; tests use a recording fake.

#include <QString>

namespace tryngo {

class GameRequests {
public:
    virtual ~GameRequests() = default;

    // The slot whose card box strictly contains (x, y), among the slots that
    // hold a card; 0 when none.
    virtual int SlotAtPoint(int x, int y) = 0;
    virtual void PaintSlot(int slot) = 0;
    virtual void PaintSelectionFrame(int slot, bool erase) = 0;
    virtual void PaintTable() = 0;
    virtual void UpdateStatusBar() = 0;
    virtual void SetGameTimer(bool on) = 0;
    virtual void SetAddCardsVisible(bool visible) = 0;
    virtual void ClearHintPanel() = 0;
    // Modal; returns when the player has closed the box.
    virtual void ShowInformation(const QString& text) = 0;
    // Modal, captioned as an error; returns when the player has closed the box.
    virtual void ShowError(const QString& text) = 0;
    // Modal; true only when the player answered Yes.
    virtual bool Confirm(const QString& text) = 0;
    virtual void Beep() = 0;
};

}  // namespace tryngo
