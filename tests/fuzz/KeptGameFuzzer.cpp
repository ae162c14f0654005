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
    const QStringList deck = DealDeck(g.deal, g.simpleDeck);
    const qsizetype dealt = deck.size() - g.deck.size();
    if (dealt < 12 || g.deck != deck.mid(dealt)) return false;
    std::array<int, 81> onTable{};
    for (const QString& card : g.table) {
        const int index = CardIndex(card);
        if (index < 0 || ++onTable[static_cast<std::size_t>(index)] > 1) return false;
        if (!deck.first(dealt).contains(card)) return false;
    }
    if (dealt - g.table.size() != 3 * static_cast<qsizetype>(g.finds)) return false;
    if (g.table.size() > kMostCardsOnTable || g.table.size() % 3 != 0) return false;
    // Cards beyond fifteen lie only beside a table without a KWINK.
    if (g.table.size() > 15 && TableHasMatch(g.table.mid(0, g.table.size() - 3))) return false;
    if (!g.deck.isEmpty() && g.table.size() < 12) return false;
    if (g.selection.size() > 2) return false;
    for (const QString& entry : g.selection)
        if (entry.toInt() < 1 || entry.toInt() > g.table.size()) return false;
    if (g.selection.size() == 2 && g.selection.at(0).toInt() == g.selection.at(1).toInt())
        return false;
    return g.misses >= 0 && g.hintCount >= 0 && g.hintCount <= g.hintsShown &&
           g.hintCountdown >= 1 && g.playingTimeMs >= 0 &&
           (!g.recording.isEmpty() || !g.deck.isEmpty() || TableHasMatch(g.table));
}

class NoWindow : public GameRequests {
public:
    void ShowInformation(const QString&) override {}
    void ShowError(const QString&) override {}
    bool Confirm(const QString&) override { return false; }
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
    again.paused = true;
    TRYNGO_FUZZ_CHECK(KeptGameOf(state, state.PlayingTimeMs) == again);
    play.Resume();
    for (int step = 0; step < 30 && state.GameInProgress(); ++step) {
        play.Tick();
        play.ToggleSlot(1 + step % kMostCardsOnTable);
        if (step % 7 == 6) play.Button1Click();
        TRYNGO_FUZZ_CHECK(state.Table.size() <= kMostCardsOnTable && state.Selection.size() <= 2);
        TRYNGO_FUZZ_CHECK(state.Deck.size() + state.Table.size() + 3 * state.FoundCount ==
                          (game.simpleDeck ? 27 : 81));
    }
    return 0;
}
