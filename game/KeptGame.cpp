// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeptGame.h"

#include <QSet>

#include "Cards.h"

namespace tryngo {
namespace {

// Turns a game snapshot into text and back along one list, kKeptGameLines: the type of each entry
// picks the WriteLine or ReadLine overload that handles it. LineReader only moves forward, a line
// per call, so reading depends on the written order. ParseKeptGame settles the version, fills the
// members, takes an optional last recording line and leaves the verdict to CheckKeptGame. The
// order inside that check matters, since later steps rely on ranges the earlier ones have settled.
constexpr int kFullDeck = 81;
constexpr int kSimpleDeck = 27;
constexpr qsizetype kDesignedMost = 15;

QByteArray Cards(const QStringList& cards) { return cards.join(QLatin1Char(' ')).toLatin1(); }

// The lines of a file, one after the other, each "key=value" with the key expected next.
class LineReader {
public:
    // Only views the bytes, which must outlive the reader and the lines it returns.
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
        // The '=' right after the key tells "hints" from "hints-shown": for the key "hints", the
        // line "hints-shown=3" has '-' there and is refused. The size test comes first so that
        // at() stays inside the line.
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
        // At most thirteen digits keep n below 10^13, so it cannot overflow; the longest playing
        // time, 10^12, needs all thirteen. A sign is no digit, so no negative number reads.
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
        // A doubled or trailing blank leaves an empty word and is refused: "1111 " gives "1111",
        // then "".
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

// The length is tested here because Words lets shorter words through for the slots.
bool IsCardOfDeck(const QString& card, bool simpleDeck) {
    if (card.size() != 4) return false;
    for (int position = 0; position < 4; ++position)
        if (CodeDigit(card, position) == 0) return false;
    return !simpleDeck || ColorNumber(card) == 1;
}

// How many members an aggregate has: the most initializers it takes.
struct AnyMember {
    template <typename T>
    operator T() const;
};
// Tries one more initializer at a time until T takes no more: with two members, one and two
// initializers compile, three do not, and the count is 2. The conversions are only checked, never
// run, so AnyMember needs no body for its operator.
template <typename T, typename... Members>
constexpr std::size_t MemberCount() {
    if constexpr (requires { T{Members{}..., AnyMember{}}; })
        return MemberCount<T, Members..., AnyMember>();
    else
        return sizeof...(Members);
}
static_assert(std::tuple_size_v<decltype(kKeptGameLines)> == MemberCount<GameSnapshot>(),
              "every member of GameSnapshot needs its line in kKeptGameLines");

void WriteLine(QByteArray& out, const GameSnapshot& game, const KeptWordsLine& line) {
    out.append(line.key).append('=').append(Cards(game.*line.member)).append('\n');
}
void WriteLine(QByteArray& out, const GameSnapshot& game, const KeptChoiceLine& line) {
    out.append(line.key).append('=').append(game.*line.member ? line.yes : line.no).append('\n');
}
template <typename T>
void WriteLine(QByteArray& out, const GameSnapshot& game, const KeptNumberLine<T>& line) {
    out.append(line.key).append('=').append(QByteArray::number(game.*line.member)).append('\n');
}

bool ReadLine(LineReader& in, GameSnapshot& game, const KeptWordsLine& line) {
    std::optional<QStringList> words = in.Words(line.key);
    if (words) game.*line.member = std::move(*words);
    return words.has_value();
}
bool ReadLine(LineReader& in, GameSnapshot& game, const KeptChoiceLine& line) {
    const std::optional<bool> choice = in.Choice(line.key, line.yes, line.no);
    if (choice) game.*line.member = *choice;
    return choice.has_value();
}
template <typename T>
bool ReadLine(LineReader& in, GameSnapshot& game, const KeptNumberLine<T>& line) {
    const std::optional<std::int64_t> n = in.Number(line.key, line.largest);
    // Number applied only the upper bound; the lower one follows here, before the cast to the
    // member's own type.
    if (!n || *n < line.least) return false;
    game.*line.member = static_cast<T>(*n);
    return true;
}

}  // namespace

KeptGame KeptGameOf(const GameSnapshot& game) {
    KeptGame kept;
    static_cast<GameSnapshot&>(kept) = game;
    return kept;
}

QByteArray FormatKeptGame(const KeptGame& game) {
    QByteArray out;
    out.reserve(512);
    out.append(kKeptGameVersionLine).append('\n');
    ForEachKeptLine([&](const auto& line) { WriteLine(out, game, line); });
    // Left out when empty, as ParseKeptGame refuses a recording line without a value.
    if (!game.recording.isEmpty()) out.append("recording=").append(game.recording).append('\n');
    return out;
}

KeptGameReading ParseKeptGame(QByteArrayView bytes) {
    LineReader in(bytes);
    const std::optional<QByteArrayView> first = in.Next();
    // "Tryngo game 2" is another version, while an empty file or a first line without its line end
    // is no game file.
    if (!first || !first->startsWith("Tryngo game ")) return {{}, KeptGameProblem::NotAGameFile};
    if (*first != kKeptGameVersionLine) return {{}, KeptGameProblem::OtherVersion};
    KeptGame game;
    const auto broken = KeptGameReading{{}, KeptGameProblem::Broken};
    bool read = true;
    // The visit cannot stop early, so once a line fails, "read &&" skips the reading of all later
    // ones.
    ForEachKeptLine([&](const auto& line) { read = read && ReadLine(in, game, line); });
    if (!read) return broken;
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
    // Repeats bounds the reading applied, since this check can be called on its own, and adds to
    // them: a countdown of 0 reads, but is broken here.
    if (game.Deal < kFirstDeal || game.FoundCount < 0 || game.MissCount < 0 ||
        game.HintsShown < 0 || game.HintCount < 0 || game.HintCount > game.HintsShown ||
        game.HintCountdown < 1 || game.HintCountdown > kLongestHintCountdown ||
        game.PlayingTimeMs < 0 || game.PlayingTimeMs > kLongestKeptPlayingMs)
        return KeptGameProblem::Broken;
    // One set serves deck and table together, so a card that is in both is found too.
    QSet<QString> seen;
    for (const QStringList* cards : {&game.Deck, &game.Table})
        for (const QString& card : *cards) {
            if (!IsCardOfDeck(card, game.SimpleDeck)) return KeptGameProblem::UnknownCard;
            if (seen.contains(card)) return KeptGameProblem::CardTwice;
            seen.insert(card);
        }
    // For a full deck, 66 cards in stock, 12 on the table and 1 find agree: 66 + 12 + 3 = 81. The
    // 64-bit 3 in the sum below keeps a large find count from overflowing.
    const qsizetype deckSize = game.SimpleDeck ? kSimpleDeck : kFullDeck;
    const qsizetype stock = game.Deck.size();
    const qsizetype onTable = game.Table.size();
    // Cards leave the deck and the table by threes; the table holds twelve or more while the
    // deck lasts.
    if (stock % 3 != 0 || onTable % 3 != 0 || onTable > kMostCardsOnTable ||
        (stock > 0 && onTable < kDealtCards) ||
        stock + onTable + 3 * std::int64_t{game.FoundCount} != deckSize)
        return KeptGameProblem::CountsDisagree;
    // Cards beyond fifteen are dealt only onto a table without a KWINK, and a KWINK found
    // there takes at least one of the three dealt last: all but the last three hold none.
    if (onTable > kDesignedMost && TableHasMatch(game.Table.mid(0, onTable - 3)))
        return KeptGameProblem::CountsDisagree;
    QSet<int> selected;
    for (const QString& entry : game.Selection) {
        // Slots count from 1. toInt gives 0 for text that is no number, and comparing with the
        // number written anew refuses forms such as "03".
        const int slot = entry.toInt();
        if (slot < 1 || slot > onTable || selected.contains(slot) || entry != QString::number(slot))
            return KeptGameProblem::CountsDisagree;
        selected.insert(slot);
    }
    if (selected.size() > 2) return KeptGameProblem::CountsDisagree;
    // The deck is dealt from its top: what is left is the end of the deal's deck, in order.
    const QStringList dealt = DealDeck(game.Deal, game.SimpleDeck);
    // With 66 of 81 cards left, 15 have been dealt, so the deal's deck from index 15 on must equal
    // the stock. The sum checked above keeps deckSize - stock from being negative.
    if (dealt.sliced(deckSize - stock) != game.Deck) return KeptGameProblem::NotTheDeal;
    // A game being recorded may be over, so it passes even with nothing left to play.
    if (game.recording.isEmpty() && game.Deck.isEmpty() && !TableHasMatch(game.Table))
        return KeptGameProblem::Ended;
    return KeptGameProblem::None;
}

}  // namespace tryngo
