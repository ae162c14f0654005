// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeptGame.h"

#include <QSet>

#include "Cards.h"

namespace tryngo {
namespace {

constexpr int kFullDeck = 81;
constexpr int kSimpleDeck = 27;
constexpr qsizetype kDealtCards = 12;
constexpr qsizetype kDesignedMost = 15;
// Far beyond any game's finds, misses or hints, and safe to add up in an int.
constexpr std::int64_t kLargestCount = 1'000'000'000;

QByteArray Cards(const QStringList& cards) { return cards.join(QLatin1Char(' ')).toLatin1(); }

// The lines of a file, one after the other, each "key=value" with the key expected next.
class LineReader {
public:
    explicit LineReader(QByteArrayView bytes) : rest_(bytes) {}

    std::optional<QByteArrayView> Next() {
        if (rest_.isEmpty()) return std::nullopt;
        const qsizetype end = rest_.indexOf('\n');
        // Every line ends with its line end, the last one too.
        if (end < 0) return std::nullopt;
        const QByteArrayView line = rest_.first(end);
        rest_ = rest_.sliced(end + 1);
        return line;
    }
    std::optional<QByteArrayView> Value(QByteArrayView key) {
        const std::optional<QByteArrayView> line = Next();
        if (!line || !line->startsWith(key) || line->size() <= key.size() ||
            line->at(key.size()) != '=')
            return std::nullopt;
        return line->sliced(key.size() + 1);
    }
    std::optional<std::int64_t> Number(QByteArrayView key, std::int64_t largest) {
        const std::optional<QByteArrayView> value = Value(key);
        // Written without leading zeros, so a file reads back as it was written.
        if (!value || value->isEmpty() || value->size() > 13 ||
            (value->size() > 1 && value->front() == '0'))
            return std::nullopt;
        std::int64_t n = 0;
        for (const char c : *value) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n > largest) return std::nullopt;
        return n;
    }
    std::optional<bool> Choice(QByteArrayView key, QByteArrayView yes, QByteArrayView no) {
        const std::optional<QByteArrayView> value = Value(key);
        if (value && *value == yes) return true;
        if (value && *value == no) return false;
        return std::nullopt;
    }
    // Blank-separated words of four characters (cards) or of digits (slots); none is fine.
    std::optional<QStringList> Words(QByteArrayView key) {
        const std::optional<QByteArrayView> value = Value(key);
        if (!value) return std::nullopt;
        QStringList words;
        if (value->isEmpty()) return words;
        QByteArrayView rest = *value;
        for (;;) {
            const qsizetype blank = rest.indexOf(' ');
            const QByteArrayView word = blank < 0 ? rest : rest.first(blank);
            if (word.isEmpty() || word.size() > 4) return std::nullopt;
            for (const char c : word)
                if (c < '0' || c > '9') return std::nullopt;
            words.append(QString::fromLatin1(word));
            if (blank < 0) break;
            rest = rest.sliced(blank + 1);
        }
        return words;
    }
    bool AtEnd() const { return rest_.isEmpty(); }

private:
    QByteArrayView rest_;
};

bool IsCardOfDeck(const QString& card, bool simpleDeck) {
    if (card.size() != 4) return false;
    for (int position = 0; position < 4; ++position)
        if (CodeDigit(card, position) == 0) return false;
    return !simpleDeck || ColorNumber(card) == 1;
}

}  // namespace

KeptGame KeptGameOf(const GameState& state, std::int64_t playingTimeMs) {
    KeptGame game;
    game.deal = state.Deal;
    game.simpleDeck = state.SimpleDeck;
    game.deck = state.Deck;
    game.table = state.Table;
    game.selection = state.Selection;
    game.finds = state.FoundCount;
    game.misses = state.MissCount;
    game.hintsShown = state.HintsShown;
    game.hintCount = state.HintCount;
    game.hintCountdown = state.HintCountdown;
    game.hintsOn = state.HintsOn;
    game.playingTimeMs = playingTimeMs;
    game.paused = state.Paused;
    return game;
}

QByteArray FormatKeptGame(const KeptGame& game) {
    QByteArray out;
    out.reserve(512);
    out.append(kKeptGameVersionLine).append('\n');
    out.append("deal=").append(QByteArray::number(game.deal)).append('\n');
    out.append(game.simpleDeck ? "deck=simple\n" : "deck=full\n");
    out.append("stock=").append(Cards(game.deck)).append('\n');
    out.append("table=").append(Cards(game.table)).append('\n');
    out.append("selection=").append(Cards(game.selection)).append('\n');
    out.append("finds=").append(QByteArray::number(game.finds)).append('\n');
    out.append("misses=").append(QByteArray::number(game.misses)).append('\n');
    out.append("hints-shown=").append(QByteArray::number(game.hintsShown)).append('\n');
    out.append("hint-count=").append(QByteArray::number(game.hintCount)).append('\n');
    out.append("hint-countdown=").append(QByteArray::number(game.hintCountdown)).append('\n');
    out.append(game.hintsOn ? "hints=on\n" : "hints=off\n");
    out.append("playing-ms=").append(QByteArray::number(game.playingTimeMs)).append('\n');
    out.append(game.paused ? "paused=yes\n" : "paused=no\n");
    if (!game.recording.isEmpty()) out.append("recording=").append(game.recording).append('\n');
    return out;
}

KeptGameReading ParseKeptGame(QByteArrayView bytes) {
    LineReader in(bytes);
    const std::optional<QByteArrayView> first = in.Next();
    if (!first || !first->startsWith("Tryngo game ")) return {{}, KeptGameProblem::NotAGameFile};
    if (*first != kKeptGameVersionLine) return {{}, KeptGameProblem::OtherVersion};
    KeptGame game;
    const auto broken = KeptGameReading{{}, KeptGameProblem::Broken};
    const std::optional<std::int64_t> deal = in.Number("deal", kLastDeal);
    const std::optional<bool> simple = in.Choice("deck", "simple", "full");
    if (!deal || *deal < kFirstDeal || !simple) return broken;
    game.deal = static_cast<DealNumber>(*deal);
    game.simpleDeck = *simple;
    std::optional<QStringList> stock = in.Words("stock");
    std::optional<QStringList> table = in.Words("table");
    std::optional<QStringList> selection = in.Words("selection");
    if (!stock || !table || !selection) return broken;
    game.deck = std::move(*stock);
    game.table = std::move(*table);
    game.selection = std::move(*selection);
    const std::optional<std::int64_t> finds = in.Number("finds", kLargestCount);
    const std::optional<std::int64_t> misses = in.Number("misses", kLargestCount);
    const std::optional<std::int64_t> shown = in.Number("hints-shown", kLargestCount);
    const std::optional<std::int64_t> count = in.Number("hint-count", kLargestCount);
    const std::optional<std::int64_t> countdown =
        in.Number("hint-countdown", kLongestHintCountdown);
    const std::optional<bool> hintsOn = in.Choice("hints", "on", "off");
    const std::optional<std::int64_t> ms = in.Number("playing-ms", kLongestKeptPlayingMs);
    const std::optional<bool> paused = in.Choice("paused", "yes", "no");
    if (!finds || !misses || !shown || !count || !countdown || !hintsOn || !ms || !paused)
        return broken;
    game.finds = static_cast<int>(*finds);
    game.misses = static_cast<int>(*misses);
    game.hintsShown = static_cast<int>(*shown);
    game.hintCount = static_cast<int>(*count);
    game.hintCountdown = static_cast<int>(*countdown);
    game.hintsOn = *hintsOn;
    game.playingTimeMs = *ms;
    game.paused = *paused;
    if (!in.AtEnd()) {
        const std::optional<QByteArrayView> recording = in.Value("recording");
        if (!recording || recording->isEmpty() || !in.AtEnd()) return broken;
        game.recording = recording->toByteArray();
    }
    const KeptGameProblem problem = CheckKeptGame(game);
    if (problem != KeptGameProblem::None) return {{}, problem};
    return {std::move(game), KeptGameProblem::None};
}

KeptGameProblem CheckKeptGame(const KeptGame& game) {
    if (game.deal < kFirstDeal || game.finds < 0 || game.misses < 0 || game.hintsShown < 0 ||
        game.hintCount < 0 || game.hintCount > game.hintsShown || game.hintCountdown < 1 ||
        game.hintCountdown > kLongestHintCountdown || game.playingTimeMs < 0 ||
        game.playingTimeMs > kLongestKeptPlayingMs)
        return KeptGameProblem::Broken;
    QSet<QString> seen;
    for (const QStringList* cards : {&game.deck, &game.table})
        for (const QString& card : *cards) {
            if (!IsCardOfDeck(card, game.simpleDeck)) return KeptGameProblem::UnknownCard;
            if (seen.contains(card)) return KeptGameProblem::CardTwice;
            seen.insert(card);
        }
    const qsizetype deckSize = game.simpleDeck ? kSimpleDeck : kFullDeck;
    const qsizetype stock = game.deck.size();
    const qsizetype onTable = game.table.size();
    // Cards leave the deck and the table by threes; the table holds twelve or more while the
    // deck lasts.
    if (stock % 3 != 0 || onTable % 3 != 0 || onTable > kMostCardsOnTable ||
        (stock > 0 && onTable < kDealtCards) ||
        stock + onTable + 3 * std::int64_t{game.finds} != deckSize)
        return KeptGameProblem::CountsDisagree;
    // Cards beyond fifteen are dealt only onto a table without a KWINK, and a KWINK found
    // there takes at least one of the three dealt last: all but the last three hold none.
    if (onTable > kDesignedMost && TableHasMatch(game.table.mid(0, onTable - 3)))
        return KeptGameProblem::CountsDisagree;
    QSet<int> selected;
    for (const QString& entry : game.selection) {
        const int slot = entry.toInt();
        if (slot < 1 || slot > onTable || selected.contains(slot) || entry != QString::number(slot))
            return KeptGameProblem::CountsDisagree;
        selected.insert(slot);
    }
    if (selected.size() > 2) return KeptGameProblem::CountsDisagree;
    // The deck is dealt from its top: what is left is the end of the deal's deck, in order.
    const QStringList dealt = DealDeck(game.deal, game.simpleDeck);
    if (dealt.sliced(deckSize - stock) != game.deck) return KeptGameProblem::NotTheDeal;
    if (game.recording.isEmpty() && game.deck.isEmpty() && !TableHasMatch(game.table))
        return KeptGameProblem::Ended;
    return KeptGameProblem::None;
}

}  // namespace tryngo
