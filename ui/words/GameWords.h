// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game play tells and asks, in the words of the language in force: hints, the
// boxes of the game, and the playing time. The texts are the message catalogue's.

#include <QString>
#include <cstdint>

#include "GameEvents.h"
#include "GameRequests.h"

namespace tryngo {

// "All cards have the same color": the hint on its own.
QString HintText(const Hint& hint);
// "Hint 3: All cards have the same color", as the status bar shows it and screen readers
// hear it.
QString HintLine(const Hint& hint);
// A filling digit (1 open, 2 solid, 3 dotted) as a hint names it, on its own; the
// catalogue's word, which may differ from a card name's (CardFillingName).
QString HintFillingName(int filling);

QString NoticeText(GameNotice notice);
QString QuestionText(GameQuestion question);

// "H:mm:ss" of the playing time, hours not padded and going on past 24.
QString FormatPlayingTime(std::int64_t playingTimeMs);

}  // namespace tryngo
