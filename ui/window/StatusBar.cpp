// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusBar.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "GameWords.h"
#include "MessageCatalogue.h"
#include "TableAccessibleInterfaces.h"

namespace tryngo {
namespace {

constexpr int kPanelWidths[StatusBar::kPanelCount - 1] = {55, 80, 100, 300};
constexpr int kSmallestPanelPixels = 8;

}  // namespace

StatusBar::StatusBar(const GameState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("statusBar"));
    for (int panel = 0; panel < kPanelCount; ++panel) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(2);
        label->setTextFormat(Qt::PlainText);
        panels_[panel] = label;
    }
    // The playing time reads left to right whatever the window's reading order.
    panels_[kTimePanel]->setLayoutDirection(Qt::LeftToRight);
    panels_[kTimePanel]->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
    // Before any text is set, so that screen readers meet the bar as it is meant.
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("StatusNotice"));
    DescribeStatusBar(*this, QList<QLabel*>(panels_.begin(), panels_.end()), *notice_);
}

QString StatusBar::PanelText(int panel) const { return panels_.at(panel)->text(); }

void StatusBar::LayOutPanels() {
    int left = 0;
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const int panelWidth =
            panel < kPanelCount - 1 ? kPanelWidths[panel] : std::max(0, width() - left);
        panels_[panel]->setGeometry(left, 1, panelWidth, kHeight - 1);
        left += panelWidth;
    }
}

void StatusBar::ShowCounts() {
    SetPanel(0, FixedText(kKwinksPrefix) + QString::number(state_.FoundCount));
    SetPanel(1, MessageText(kMsgMisses) + QString::number(state_.MissCount));
    SetPanel(2, MessageText(kMsgCardsLeft) + QString::number(state_.Deck.size()));
    ShowPlayingTime();
}

void StatusBar::ClearHint() { SetPanel(kHintPanel, QString()); }

void StatusBar::ShowNotice(const QString& text) { SetPanel(kHintPanel, text); }

void StatusBar::ShowPlayingTime() {
    SetPanel(kTimePanel, MessageText(kMsgPlayingTime) + FormatPlayingTime(state_.PlayingTimeMs));
}

void StatusBar::Dealt() {
    ClearHint();
    ShowCounts();
}

void StatusBar::KwinkFound(const FoundKwink&) {
    ShowCounts();
    ClearHint();
}

void StatusBar::Missed(const SlotGroup&) { ShowCounts(); }

void StatusBar::CardsAdded(const SlotGroup&) {
    ClearHint();
    ShowCounts();
}

void StatusBar::HintWritten(const Hint& hint) { SetPanel(kHintPanel, HintLine(hint)); }

void StatusBar::ClockChanged(ClockChange change) {
    if (change == ClockChange::Ticked) ShowPlayingTime();
}

void StatusBar::SetPanel(int panel, const QString& text) {
    QLabel* label = panels_.at(panel);
    // The panel widths were laid out for a narrower face than most sans-serif
    // fonts: rather than cut off a count, a long text gets a smaller size.
    QFont panelFont = font();
    const int room = label->contentsRect().width() - 2 * label->indent();
    for (int pixels = panelFont.pixelSize(); pixels > kSmallestPanelPixels; --pixels) {
        if (QFontMetrics(panelFont).horizontalAdvance(text) <= room) break;
        panelFont.setPixelSize(pixels - 1);
    }
    label->setFont(panelFont);
    label->setText(text);
}

}  // namespace tryngo
