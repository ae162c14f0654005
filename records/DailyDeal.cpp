// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyDeal.h"

#include <QRegularExpression>
#include <set>

#include "CountedText.h"
#include "LanguageModules.h"
#include "Statistics.h"

namespace tryngo {

namespace {

// The result line of each deck; pasted back, its words tell the deck.
constexpr const char* kEasyDealLine =
    QT_TRANSLATE_NOOP("DailyTexts", "Tryngo! easy deal %1: %2, %3, %4");
constexpr const char* kDealLine = QT_TRANSLATE_NOOP("DailyTexts", "Tryngo! deal %1: %2, %3, %4");

}  // namespace

DealNumber DealOfTheDay(QDate date) {
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) return 0;
    return static_cast<DealNumber>(date.year() * 10000 + date.month() * 100 + date.day());
}

std::optional<QDate> DayOfDailyGame(const GameRecord& record) {
    if (record.deal == 0) return std::nullopt;
    const QDate ended = record.endedDate;
    if (record.deal == DealOfTheDay(ended)) return ended;
    const QDateTime begun = QDateTime(ended, record.endedTime).addMSecs(-record.playingTimeMs);
    if (record.deal == DealOfTheDay(begun.date())) return begun.date();
    return std::nullopt;
}

DailyFigures ComputeDailyFigures(const std::vector<GameRecord>& records, bool simpleDeck,
                                 QDate today) {
    DailyFigures figures;
    std::set<QDate> finishedDays;
    for (const GameRecord& r : records) {
        if (r.simpleDeck != simpleDeck) continue;
        const std::optional<QDate> day = DayOfDailyGame(r);
        if (!day) continue;
        if (*day == today) figures.todayBegun = true;
        if (!r.finished || !finishedDays.insert(*day).second) continue;
        // The day's first finish: a replay knows the cards already.
        if (*day == today) figures.today = r;
        if (r.CountsForBest() && (!figures.bestMs || r.playingTimeMs < *figures.bestMs))
            figures.bestMs = r.playingTimeMs;
    }
    QDate day = finishedDays.count(today) ? today : today.addDays(-1);
    while (finishedDays.count(day)) {
        ++figures.daysInARow;
        day = day.addDays(-1);
    }
    return figures;
}

QString DailyTexts::DaysInARow(const DailyFigures& figures) {
    return CountedText("DailyTexts", QT_TRANSLATE_N_NOOP("DailyTexts", "%n day(s)"),
                       figures.daysInARow, QT_TRANSLATE_NOOP("DailyTexts", "none"));
}

QString DailyTexts::Today(const DailyFigures& figures) {
    if (figures.today) {
        const QString time = FormatRecordTime(figures.today->playingTimeMs);
        return figures.today->hintsOn ? tr("%1, with hints").arg(time) : time;
    }
    return figures.todayBegun ? tr("not finished yet") : tr("not played yet");
}

QString DailyTexts::ResultLine(const GameRecord& record) {
    const QString misses =
        CountedText("DailyTexts", QT_TRANSLATE_N_NOOP("DailyTexts", "%n miss(es)"), record.misses,
                    QT_TRANSLATE_NOOP("DailyTexts", "no misses"));
    const QString hints = record.hintsOn ? tr("with hints") : tr("no hints");
    const QString line = tr(record.simpleDeck ? kEasyDealLine : kDealLine);
    return line.arg(QString::number(record.deal), FormatRecordTime(record.playingTimeMs), misses,
                    hints);
}

namespace {

// The words of a result line between the program's name and the deal number, in every
// language the build makes: "deal", "leichtes Spiel"...
QStringList DeckWords(const char* line) {
    QStringList words;
    for (const QString& text : TextInEveryLanguage("DailyTexts", line)) {
        const qsizetype number = text.indexOf(QLatin1String("%1"));
        if (!text.startsWith(QLatin1String("Tryngo!")) || number < 0) continue;
        words.append(text.mid(7, number - 7).simplified());
    }
    return words;
}

}  // namespace

PastedDeal ReadPastedDeal(const QString& text) {
    // A result line names its deal as the first number after the program's name, in every
    // language.
    static const QRegularExpression line(
        QStringLiteral("Tryngo!(\\D*?)(\\d+)[\\s\\x{00A0}\\x{202F}]*:"));
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch()) return {text, std::nullopt};
    // The easy game's cards differ, so the line's own words say which deck it was, whatever
    // the player's option and language.
    const QString words = match.captured(1).simplified();
    const auto names = [&words](const QStringList& wordings) {
        return wordings.contains(words, Qt::CaseInsensitive);
    };
    std::optional<bool> simpleDeck;
    if (names(DeckWords(kEasyDealLine)))
        simpleDeck = true;
    else if (names(DeckWords(kDealLine)))
        simpleDeck = false;
    return {match.captured(2), simpleDeck};
}

QString DealTextOfPaste(const QString& text) { return ReadPastedDeal(text).number; }

}  // namespace tryngo
