// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The status bar below the table: five panels (finds, misses, cards left, the
// hint line, the playing time) written from the game's events and its settled
// state, with a long text set smaller rather than cut off. It also carries the
// hidden notice screen readers hear news from (ScreenReaderNews writes it).

#include <QWidget>
#include <array>

#include "GameEvents.h"
#include "GameState.h"

class QLabel;

namespace tryngo {

class StatusBar : public QWidget, public GameListener {
    Q_OBJECT

public:
    // Below the table, at the same height at every zoom.
    static constexpr int kHeight = 22;
    static constexpr int kPanelCount = 5;
    static constexpr int kHintPanel = 3;
    static constexpr int kTimePanel = 4;

    StatusBar(const GameState& state, QWidget* parent);

    QLabel& Notice() const { return *notice_; }
    QString PanelText(int panel) const;
    // The panels at their widths over the bar's width; the last takes the rest.
    void LayOutPanels();

    // The counts and the playing time, as the game state has them.
    void ShowCounts();
    void ClearHint();
    // A word to the player in the hint panel, until a new game, a hint or a language takes
    // its place.
    void ShowNotice(const QString& text);
    // The playing time in the language in force.
    void ShowPlayingTime();

    void Dealt() override;
    void KwinkFound(const FoundKwink& kwink) override;
    void Missed(const SlotGroup& group) override;
    void CardsAdded(const SlotGroup& group) override;
    void HintWritten(const Hint& hint) override;
    void ClockChanged(ClockChange change) override;

private:
    void SetPanel(int panel, const QString& text);

    const GameState& state_;
    std::array<QLabel*, kPanelCount> panels_{};
    QLabel* notice_ = nullptr;
};

}  // namespace tryngo
