// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The records file from arbitrary bytes: reading must not fail, a file that is not ours must
// be left as it is when a game is recorded, and adding a game to one that is ours must keep
// every byte that was there, every game it held, and read back with the new game at its end.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "GameRecord.h"
#include "RecordsStore.h"

using namespace tryngo;
using namespace tryngo::fuzz;

namespace {

GameRecord NewGame() {
    GameRecord r;
    r.endedDate = QDate(2026, 12, 16);
    r.endedTime = QTime(10, 15, 30);
    r.finished = true;
    r.playingTimeMs = 272000;
    r.finds = 27;
    r.misses = 3;
    r.deal = 4242;
    return r;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RecordsContent content = ParseRecords(bytes);
    // Every game read writes back as a line that reads as the same game.
    for (const GameRecord& r : content.records) {
        const std::optional<GameRecord> again = ParseRecordLine(FormatRecordLine(r));
        TRYNGO_FUZZ_CHECK(again && *again == r);
    }

    static const QString path = ScratchFile(kRecordsFileName);
    QFile::remove(path + QStringLiteral(".1"));
    WriteFile(path, bytes);
    RecordsStore store([] { return SettingsLocation{path, path, false}; });
    TRYNGO_FUZZ_CHECK(store.Append(NewGame()));
    if (content.state == RecordsFileState::Unusable) {
        TRYNGO_FUZZ_CHECK(ReadFile(path) == bytes);
        TRYNGO_FUZZ_CHECK(store.WritePath() == path + QStringLiteral(".1"));
        return 0;
    }
    const QByteArray written = ReadFile(path);
    TRYNGO_FUZZ_CHECK(written.startsWith(bytes));
    const RecordsContent after = ParseRecords(written);
    TRYNGO_FUZZ_CHECK(after.state == RecordsFileState::Read);
    TRYNGO_FUZZ_CHECK(after.skippedLines == content.skippedLines);
    std::vector<GameRecord> expected = content.records;
    expected.push_back(NewGame());
    TRYNGO_FUZZ_CHECK(after.records == expected);
    return 0;
}
