// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One played game as the records file keeps it, and the file's text form: a version line,
// then one line per game that a person can read.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>
#include <vector>

#include "GameState.h"

namespace tryngo {

inline constexpr const char* kRecordsVersionLine = "Tryngo records 1";

struct GameRecord {
    // The local date and time the game ended, to the second.
    QDate endedDate;
    QTime endedTime;
    bool finished = false;  // otherwise aborted
    bool simpleDeck = false;
    // The playing time of the status bar: whole seconds, stopped while minimized or paused.
    std::int64_t playingTimeMs = 0;
    int finds = 0;
    int misses = 0;
    int hintsShown = 0;
    // Hints were on at some time during the game.
    bool hintsOn = false;
    // The deal number; 0 for a game recorded before games had one.
    std::uint32_t deal = 0;

    // Only a finished game played without hints can set a best time.
    bool CountsForBest() const { return finished && !hintsOn; }

    bool operator==(const GameRecord&) const = default;
};

// The record of a game that ended at the local time ended, finished or abandoned.
GameRecord RecordOf(const GameSnapshot& game, bool finished, const QDateTime& ended);

// "2026-12-16T10:15:30 finished full seconds=272 finds=27 misses=3 hints-shown=0 hints=off
// deal=4242" on one line, without a line end; no "deal=" for a game without a number.
QByteArray FormatRecordLine(const GameRecord& record);

// The record of one line (a trailing "\r" is allowed), or nothing when the line is not one.
// Lines written before games had numbers end at "hints=" and read with deal 0.
std::optional<GameRecord> ParseRecordLine(QByteArrayView line);

enum class RecordsFileState {
    Missing,
    Read,
    // There is a file, but it cannot be taken as ours: it must be left as it is.
    Unusable,
};

struct RecordsContent {
    RecordsFileState state = RecordsFileState::Missing;
    // The file exactly as read, lines that cannot be read included, so that they are kept
    // when records are added.
    QByteArray bytes;
    std::vector<GameRecord> records;
    int skippedLines = 0;
};

// The first line of a records file (without its "\n"): the version line, perhaps after a UTF-8
// signature and followed by blanks or a CR.
bool IsRecordsVersionLine(QByteArrayView line);

// Parses the whole content of a records file. An empty content holds no games; anything that
// does not start with the version line is Unusable.
RecordsContent ParseRecords(QByteArray bytes);

// Reads and parses the file at path. A file that cannot be opened or read, that is too large
// or is no records file of this version is Unusable.
RecordsContent ReadRecordsFile(const QString& path);

// The content with one more line at its end (a version line first when it is empty).
QByteArray WithRecordLine(const QByteArray& bytes, const GameRecord& record);

// An empty records file: the version line alone.
QByteArray EmptyRecordsBytes();

}  // namespace tryngo
