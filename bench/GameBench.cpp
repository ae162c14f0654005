// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the game logic takes for what the player triggers most: the scan
// for any KWINK (before Add cards and at every end-of-game test), a hint, and
// a fresh deal.

#include <benchmark/benchmark.h>

#include <QStringList>
#include <algorithm>
#include <random>

#include "Cards.h"
#include "GameState.h"
#include "Hints.h"
#include "Random.h"
#include "SettingsRecord.h"

using namespace tryngo;

namespace {

QStringList FullDeck() { return DealDeck(1, /*simpleGame=*/false); }

// Fifteen cards holding no KWINK: the scan has to try all 455 triples. Found
// by growing random tables, each card kept only when it completes no KWINK.
QStringList FifteenWithoutKwink() {
    const QStringList all = FullDeck();
    std::mt19937 shuffler(7);
    for (;;) {
        QStringList order = all;
        std::shuffle(order.begin(), order.end(), shuffler);
        QStringList table;
        for (const QString& card : order) {
            table.append(card);
            if (TableHasMatch(table)) table.removeLast();
            if (table.size() == 15) return table;
        }
    }
}

void BM_TableHasMatchWorstCase(benchmark::State& bench) {
    const QStringList table = FifteenWithoutKwink();
    if (TableHasMatch(table)) bench.SkipWithError("the table holds a KWINK");
    for (auto _ : bench) benchmark::DoNotOptimize(TableHasMatch(table));
}
BENCHMARK(BM_TableHasMatchWorstCase);

void BM_MakeHint(benchmark::State& bench) {
    SettingsRecord settings;
    DefaultColors(settings);
    GameState state;
    Random random;
    random.Pin(3);
    // Twelve cards whose only KWINK is found last in search order.
    state.Table = FifteenWithoutKwink().mid(0, 11);
    const QStringList all = FullDeck();
    for (const QString& card : all) {
        QStringList candidate = state.Table;
        candidate.append(card);
        if (!state.Table.contains(card) && IsMatch(candidate, 9, 10, 11)) {
            state.Table = candidate;
            break;
        }
    }
    for (auto _ : bench) benchmark::DoNotOptimize(MakeHint(state, settings, random));
}
BENCHMARK(BM_MakeHint);

void BM_NewDeck(benchmark::State& bench) {
    QStringList deck, table;
    DealNumber deal = 5;
    for (auto _ : bench) {
        NewDeck(deck, table, /*simpleGame=*/false, deal++);
        benchmark::DoNotOptimize(deck.data());
    }
}
BENCHMARK(BM_NewDeck);

}  // namespace

BENCHMARK_MAIN();
