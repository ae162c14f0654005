// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window that records every request of the game play, in order, as text.
// It answers the hit test with the real slot geometry and the confirmation
// boxes from a scripted queue.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "GameRequests.h"
#include "GameState.h"

namespace tryngo {

class FakeWindow : public GameRequests {
public:
    explicit FakeWindow(const GameState& state) : state_(state) {}

    // Slot n lies in column (n - 1) / 3 and row (n - 1) % 3, 100 x 140 pixels.
    static int SlotLeft(int slot) { return 20 + 130 * ((slot - 1) / 3); }
    static int SlotTop(int slot) { return 20 + 160 * ((slot - 1) % 3); }
    static int CentreX(int slot) { return SlotLeft(slot) + 50; }
    static int CentreY(int slot) { return SlotTop(slot) + 70; }

    int SlotAtPoint(int x, int y) override {
        int hit = 0;
        for (int slot = 1; slot <= state_.Table.size(); ++slot) {
            const int left = SlotLeft(slot);
            const int top = SlotTop(slot);
            if (x > left && x < left + 100 && y > top && y < top + 140) hit = slot;
        }
        Record("SlotAtPoint=" + std::to_string(hit));
        return hit;
    }
    void PaintSlot(int slot) override { Record("PaintSlot " + std::to_string(slot)); }
    void PaintSelectionFrame(int slot, bool erase) override {
        Record((erase ? "EraseFrame " : "DrawFrame ") + std::to_string(slot));
    }
    void PaintTable() override { Record("PaintTable"); }
    void UpdateStatusBar() override { Record("UpdateStatusBar"); }
    void SetGameTimer(bool on) override {
        timerOn = on;
        Record(on ? "TimerOn" : "TimerOff");
    }
    void SetAddCardsVisible(bool visible) override {
        addCardsVisible = visible;
        Record(visible ? "ShowAddCards" : "HideAddCards");
    }
    void ClearHintPanel() override { Record("ClearHint"); }
    void ShowInformation(const QString& text) override { Record("Info " + text.toStdString()); }
    void ShowError(const QString& text) override { Record("Error " + text.toStdString()); }
    bool Confirm(const QString& text) override {
        bool answer = defaultAnswer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        Record("Confirm " + text.toStdString());
        return answer;
    }
    void Beep() override { Record("Beep"); }

    // The requests since the last Take, hit tests left out unless asked for.
    std::vector<std::string> Take(bool withHitTests = false) {
        std::vector<std::string> out;
        for (auto& r : log_)
            if (withHitTests || r.rfind("SlotAtPoint", 0) != 0) out.push_back(std::move(r));
        log_.clear();
        return out;
    }

    std::deque<bool> answers;
    bool defaultAnswer = false;
    bool timerOn = false;
    bool addCardsVisible = false;
    // Runs at every request, after it is recorded; lets a test look at the
    // game state while a box is open.
    std::function<void(const std::string&)> onRequest;

private:
    void Record(std::string request) {
        log_.push_back(request);
        if (onRequest) onRequest(request);
    }

    const GameState& state_;
    std::vector<std::string> log_;
};

}  // namespace tryngo
