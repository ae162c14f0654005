// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRecord.h"

#include <QFile>
#include <QFileInfo>
#include <array>

#include "AtomicFile.h"

namespace tryngo {
namespace {

// Far beyond any player's history (a game is some 80 bytes), yet small enough to read whole.
constexpr qint64 kLargestRecordsFile = 64LL * 1024 * 1024;
constexpr int kFieldCount = 8;
constexpr qsizetype kDateTimeLength = 19;  // 2026-12-16T10:15:30
constexpr qsizetype kLongestNumber = 9;

void AppendPadded(QByteArray& out, int value, int width) {
    const QByteArray digits = QByteArray::number(value);
    for (qsizetype i = digits.size(); i < width; ++i) out.append('0');
    out.append(digits);
}

// Digits only, at most nine of them, so the value fits an int.
std::optional<int> ParseCount(QByteArrayView text) {
    if (text.isEmpty() || text.size() > kLongestNumber) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> ParseKeyed(QByteArrayView field, QByteArrayView key) {
    if (!field.startsWith(key)) return std::nullopt;
    return ParseCount(field.sliced(key.size()));
}

// A fixed-width number inside the date-time field.
int Digits(QByteArrayView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool ParseDateTime(QByteArrayView text, QDate& date, QTime& time) {
    if (text.size() != kDateTimeLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return false;
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
              second = Digits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return false;
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second)) return false;
    date = QDate(year, month, day);
    time = QTime(hour, minute, second);
    return true;
}

}  // namespace

QByteArray FormatRecordLine(const GameRecord& record) {
    QByteArray line;
    line.reserve(96);
    AppendPadded(line, record.endedDate.year(), 4);
    line.append('-');
    AppendPadded(line, record.endedDate.month(), 2);
    line.append('-');
    AppendPadded(line, record.endedDate.day(), 2);
    line.append('T');
    AppendPadded(line, record.endedTime.hour(), 2);
    line.append(':');
    AppendPadded(line, record.endedTime.minute(), 2);
    line.append(':');
    AppendPadded(line, record.endedTime.second(), 2);
    line.append(record.finished ? " finished" : " aborted");
    line.append(record.simpleDeck ? " simple" : " full");
    line.append(" seconds=").append(QByteArray::number(record.playingTimeMs / 1000));
    line.append(" finds=").append(QByteArray::number(record.finds));
    line.append(" misses=").append(QByteArray::number(record.misses));
    line.append(" hints-shown=").append(QByteArray::number(record.hintsShown));
    line.append(record.hintsOn ? " hints=on" : " hints=off");
    return line;
}

std::optional<GameRecord> ParseRecordLine(QByteArrayView line) {
    if (line.endsWith('\r')) line.chop(1);
    std::array<QByteArrayView, kFieldCount> fields;
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ' ') continue;
        if (count == kFieldCount) return std::nullopt;
        fields[count++] = line.sliced(start, i - start);
        start = i + 1;
    }
    if (count != kFieldCount) return std::nullopt;

    GameRecord record;
    if (!ParseDateTime(fields[0], record.endedDate, record.endedTime)) return std::nullopt;
    if (fields[1] == "finished")
        record.finished = true;
    else if (fields[1] != "aborted")
        return std::nullopt;
    if (fields[2] == "simple")
        record.simpleDeck = true;
    else if (fields[2] != "full")
        return std::nullopt;
    const auto seconds = ParseKeyed(fields[3], "seconds=");
    const auto finds = ParseKeyed(fields[4], "finds=");
    const auto misses = ParseKeyed(fields[5], "misses=");
    const auto hints = ParseKeyed(fields[6], "hints-shown=");
    if (!seconds || !finds || !misses || !hints) return std::nullopt;
    record.playingTimeMs = std::int64_t{*seconds} * 1000;
    record.finds = *finds;
    record.misses = *misses;
    record.hintsShown = *hints;
    if (fields[7] == "hints=on")
        record.hintsOn = true;
    else if (fields[7] != "hints=off")
        return std::nullopt;
    return record;
}

RecordsContent ParseRecords(QByteArray bytes) {
    RecordsContent content;
    content.state = RecordsFileState::Read;
    if (bytes.isEmpty()) return content;
    const QByteArrayView all(bytes);
    qsizetype end = all.indexOf('\n');
    QByteArrayView first = all.first(end < 0 ? all.size() : end);
    if (first.endsWith('\r')) first.chop(1);
    if (first != kRecordsVersionLine) {
        content.state = RecordsFileState::Unusable;
        return content;
    }
    content.records.reserve(static_cast<std::size_t>(all.count('\n')));
    while (end >= 0 && end + 1 < all.size()) {
        const qsizetype from = end + 1;
        end = all.indexOf('\n', from);
        const QByteArrayView line = all.sliced(from, (end < 0 ? all.size() : end) - from);
        if (auto record = ParseRecordLine(line))
            content.records.push_back(*record);
        else
            ++content.skippedLines;
    }
    content.bytes = std::move(bytes);
    return content;
}

RecordsContent ReadRecordsFile(const QString& path) {
    RecordsContent content;
    const QFileInfo info(path);
    if (!info.exists()) return content;
    content.state = RecordsFileState::Unusable;
    if (!info.isFile() || info.size() > kLargestRecordsFile) return content;
    QByteArray bytes;
    QString why;
    if (ReadWholeFile(path, bytes, why) != FileRead::Read) return content;
    return ParseRecords(std::move(bytes));
}

QByteArray WithRecordLine(const QByteArray& bytes, const GameRecord& record) {
    QByteArray out = bytes.isEmpty() ? EmptyRecordsBytes() : bytes;
    if (!out.endsWith('\n')) out.append('\n');
    out.append(FormatRecordLine(record)).append('\n');
    return out;
}

QByteArray EmptyRecordsBytes() { return QByteArray(kRecordsVersionLine).append('\n'); }

}  // namespace tryngo
