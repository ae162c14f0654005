// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameWords.h"

#include <algorithm>

#include "MessageCatalogue.h"

namespace tryngo {
namespace {

// The catalogue texts carry one "%s" for the value, as the translated modules do.
QString FormatOne(QString pattern, const QString& value) {
    // Only the first "%s" is replaced; a pattern without one comes back unchanged and the value is
    // not shown.
    const qsizetype at = pattern.indexOf(QStringLiteral("%s"));
    if (at >= 0) pattern.replace(at, 2, value);
    return pattern;
}

}  // namespace

QString HintFillingName(int filling) {
    // 1 and every digit outside 2 and 3 take the default, so a filling out of range reads as open
    // here, where CardFillingName gives an empty string.
    switch (filling) {
        case 2:
            return MessageText(kMsgFillingSolid);
        case 3:
            return MessageText(kMsgFillingDotted);
        default:
            return MessageText(kMsgFillingOpen);
    }
}

QString HintText(const Hint& hint) {
    // The switch has no default, so a compiler can warn when a new HintKind is not handled. Until
    // it is, that kind would get the text after the switch.
    switch (hint.kind) {
        case HintKind::SameColor:
            return MessageText(kMsgHintSameColor);
        case HintKind::DifferentColors:
            return MessageText(kMsgHintDifferentColors);
        case HintKind::SameFilling:
            return MessageText(kMsgHintSameFilling);
        case HintKind::DifferentFillings:
            return MessageText(kMsgHintDifferentFillings);
        case HintKind::SameAmount:
            return MessageText(kMsgHintSameAmount);
        case HintKind::DifferentAmounts:
            return MessageText(kMsgHintDifferentAmounts);
        case HintKind::SameShape:
            return MessageText(kMsgHintSameShape);
        case HintKind::DifferentShapes:
            return MessageText(kMsgHintDifferentShapes);
        case HintKind::FillingOfAll:
            // The filling is joined on after a space, so the catalogue's sentence has to read
            // correctly with the word at its end.
            return MessageText(kMsgHintFillingOfAll) + u' ' + HintFillingName(hint.value);
        case HintKind::AmountOfAll:
            // The amount is used twice: it goes to MessageText together with the message, and its
            // digits then take the place of "%s" in the text that comes back.
            return FormatOne(MessageText(kMsgHintAmountOfAll, hint.value),
                             QString::number(hint.value));
        case HintKind::ColorNumberOfAll:
            return MessageText(kMsgHintColorNumberOfAll) + u' ' + QString::number(hint.value);
        case HintKind::AllDifferent:
            return MessageText(kMsgHintAllDifferent);
        case HintKind::AllRectangles:
            return MessageText(kMsgHintAllRectangles);
        case HintKind::AllOvals:
            return MessageText(kMsgHintAllOvals);
        case HintKind::AllWaves:
            return MessageText(kMsgHintAllWaves);
        case HintKind::MaybeNoKwink:
            // Leaves the switch for the shared return below, which also answers a value that is
            // none of the enumerators, so there is a text for every input.
            break;
    }
    return MessageText(kMsgHintMaybeNoKwink);
}

QString HintLine(const Hint& hint) {
    // hint.number is the number shown before the separator; hint.value is used only inside
    // HintText, for the kinds that name a filling, an amount or a colour number.
    return FixedText(kHintPrefix) + QString::number(hint.number) + FixedText(kHintSeparator) +
           HintText(hint);
}

QString NoticeText(GameNotice notice) {
    switch (notice) {
        case GameNotice::KwinkFound:
            return FixedText(kKwinkFound);
        case GameNotice::NotAKwink:
            return MessageText(kMsgNotAKwink);
        case GameNotice::CannotAddCards:
            break;
    }
    return MessageText(kMsgCannotAddCards);
}

QString QuestionText(GameQuestion question) {
    switch (question) {
        case GameQuestion::AbandonGame:
            return MessageText(kMsgAbortGame);
        case GameQuestion::DealAgain:
            break;
    }
    return MessageText(kMsgDealAgain);
}

QString FormatPlayingTime(std::int64_t playingTimeMs) {
    // The hours go on past a day: a long game keeps the time it took.
    const std::int64_t seconds = std::max<std::int64_t>(playingTimeMs, 0) / 1000;
    // Minutes and seconds are remainders padded to two digits, the hours a plain quotient:
    // 90061000 ms is 90061 s and gives "25:01:01". Part seconds are dropped, so 1999 ms shows
    // "0:00:01", and a negative time shows "0:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace tryngo
