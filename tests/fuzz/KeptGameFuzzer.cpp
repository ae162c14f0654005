// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tryngo.game from arbitrary bytes: reading must not fail, and what it takes must be a game that
// could have been played: checked here afresh, apart from the reader's own check, then
// continued and played a little.

#include <array>
#include <cstddef>
#include <cstdint>

#include "Cards.h"
#include "FuzzSupport.h"
#include "GamePlay.h"
#include "KeptGame.h"
#include "Random.h"

using namespace tryngo;

namespace {

// 0 to 80 for a card code of digits 1 to 3, -1 for anything else.
int CardIndex(const QString& card) {
    if (card.size() != 4) return -1;
    int index = 0;
    for (const QChar c : card) {
        if (c < u'1' || c > u'3') return -1;
        index = index * 3 + (c.unicode() - u'1');
    }
    return index;
}

// The game as it could stand after some finds of its deal: the cards dealt from the top of the
// deal's deck are those on the table and three for each find, each once.
bool CouldHaveBeenPlayed(const KeptGame& g) {
    const QStringList deck = DealDeck(g.Deal, g.SimpleDeck);
    const qsizetype dealt = deck.size() - g.Deck.size();
    if (dealt < 12 || g.Deck != deck.mid(dealt)) return false;
    std::array<int, 81> onTable{};
    for (const QString& card : g.Table) {
        const int index = CardIndex(card);
        if (index < 0 || ++onTable[static_cast<std::size_t>(index)] > 1) return false;
        if (!deck.first(dealt).contains(card)) return false;
    }
    if (dealt - g.Table.size() != 3 * static_cast<qsizetype>(g.FoundCount)) return false;
    if (g.Table.size() > kMostCardsOnTable || g.Table.size() % 3 != 0) return false;
    // Cards beyond fifteen lie only beside a table without a KWINK.
    if (g.Table.size() > 15 && TableHasMatch(g.Table.mid(0, g.Table.size() - 3))) return false;
    if (!g.Deck.isEmpty() && g.Table.size() < 12) return false;
    if (g.Selection.size() > 2) return false;
    for (const QString& entry : g.Selection)
        if (entry.toInt() < 1 || entry.toInt() > g.Table.size()) return false;
    if (g.Selection.size() == 2 && g.Selection.at(0).toInt() == g.Selection.at(1).toInt())
        return false;
    return g.MissCount >= 0 && g.HintCount >= 0 && g.HintCount <= g.HintsShown &&
           g.HintCountdown >= 1 && g.PlayingTimeMs >= 0 &&
           (!g.recording.isEmpty() || !g.Deck.isEmpty() || TableHasMatch(g.Table));
}

class NoWindow : public GameRequests {
public:
    void Show(GameNotice) override {}
    bool Ask(GameQuestion) override { return false; }
    void Beep() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const KeptGameReading read = ParseKeptGame(bytes);
    TRYNGO_FUZZ_CHECK(read.game.has_value() == (read.problem == KeptGameProblem::None));
    if (!read.game) return 0;
    const KeptGame& game = *read.game;
    TRYNGO_FUZZ_CHECK(CouldHaveBeenPlayed(game));
    // The reader takes only what the writer writes, byte for byte.
    TRYNGO_FUZZ_CHECK(FormatKeptGame(game) == bytes);
    if (!game.recording.isEmpty()) return 0;

    SettingsRecord settings;
    DefaultColors(settings);
    settings.Hints = true;
    NoWindow window;
    Random random;
    random.Pin(1);
    GamePlay play(settings, window, random);
    const GameState& state = play.State();
    TRYNGO_FUZZ_CHECK(play.Continue(game));
    TRYNGO_FUZZ_CHECK(state.Paused && state.GameInProgress());
    // Kept again at once, it is the same game, now paused.
    KeptGame again = game;
    again.Paused = true;
    TRYNGO_FUZZ_CHECK(KeptGameOf(state) == again);
    play.Resume();
    for (int step = 0; step < 30 && state.GameInProgress(); ++step) {
        play.Tick();
        play.ToggleSlot(1 + step % kMostCardsOnTable);
        if (step % 7 == 6) play.AddCards();
        TRYNGO_FUZZ_CHECK(state.Table.size() <= kMostCardsOnTable && state.Selection.size() <= 2);
        TRYNGO_FUZZ_CHECK(state.Deck.size() + state.Table.size() + 3 * state.FoundCount ==
                          (game.SimpleDeck ? 27 : 81));
    }
    return 0;
}
