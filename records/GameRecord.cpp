// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRecord.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "AtomicFile.h"

namespace tryngo {
namespace {

// Far beyond any player's history (a game is some 80 bytes), yet small enough to read whole.
constexpr qint64 kLargestRecordsFile = 64LL * 1024 * 1024;
constexpr qsizetype kDateTimeLength = 19;  // 2026-12-16T10:15:30
// Nine digits reach at most 999999999, below the int limit of 2147483647; a tenth could pass it.
constexpr int kLongestNumber = 9;
// 4294967295, the largest deal number, has ten digits.
constexpr int kLongestDeal = 10;

// Pads on the left and never cuts: 7 at width 2 gives "07", while a number wider than width is
// written in full.
void AppendPadded(QByteArray& out, int value, int width) {
    const QByteArray digits = QByteArray::number(value);
    for (qsizetype i = digits.size(); i < width; ++i) out.append('0');
    out.append(digits);
}

// Reads a line from left to right: the fields come in one order, each after one blank, so a
// line is checked in a single pass (a history of thousands of games is read at a game's end).
class LineReader {
public:
    // Keeps bare pointers into the caller's bytes, which must outlive the reader. Count, Deal and
    // DateTime may have moved ahead when they fail, so a line is given up after that; a failed
    // Word or Blank leaves the position alone.
    explicit LineReader(QByteArrayView line) : p_(line.data()), end_(line.data() + line.size()) {}

    bool AtEnd() const { return p_ == end_; }

    // The text itself, as a whole field: what follows is a blank or the end.
    bool Word(std::string_view word) {
        if (end_ - p_ < static_cast<std::ptrdiff_t>(word.size())) return false;
        if (std::memcmp(p_, word.data(), word.size()) != 0) return false;
        const char* after = p_ + word.size();
        // The word must end here, so "fully" is not taken for "full". The blank itself stays for
        // Blank to take.
        if (after != end_ && *after != ' ') return false;
        p_ = after;
        return true;
    }
    bool Blank() {
        if (p_ == end_ || *p_ != ' ') return false;
        ++p_;
        return true;
    }
    // key followed by one to nine digits, so the value fits an int.
    std::optional<int> Count(std::string_view key) {
        if (end_ - p_ < static_cast<std::ptrdiff_t>(key.size())) return std::nullopt;
        if (std::memcmp(p_, key.data(), key.size()) != 0) return std::nullopt;
        p_ += key.size();
        int value = 0;
        int digits = 0;
        for (; p_ != end_ && *p_ >= '0' && *p_ <= '9'; ++p_, ++digits) {
            // Checked before the tenth digit is added, so value cannot overflow. Leading zeros
            // count as digits too.
            if (digits == kLongestNumber) return std::nullopt;
            value = value * 10 + (*p_ - '0');
        }
        // Refuses a key without a number and a number with something stuck to it, such as
        // "finds=12x".
        if (digits == 0 || (p_ != end_ && *p_ != ' ')) return std::nullopt;
        return value;
    }
    // key followed by a deal number, 1 to 4294967295.
    std::optional<std::uint32_t> Deal(std::string_view key) {
        if (end_ - p_ < static_cast<std::ptrdiff_t>(key.size())) return std::nullopt;
        if (std::memcmp(p_, key.data(), key.size()) != 0) return std::nullopt;
        p_ += key.size();
        std::uint64_t value = 0;
        int digits = 0;
        for (; p_ != end_ && *p_ >= '0' && *p_ <= '9'; ++p_, ++digits) {
            // Ten digits, at most 9999999999, fit 64 bits with room to spare, so the range can be
            // checked once after the loop.
            if (digits == kLongestDeal) return std::nullopt;
            value = value * 10 + static_cast<unsigned>(*p_ - '0');
        }
        // Zero is refused because a record with deal 0 means one without a number, and such a line
        // carries no "deal=" at all.
        if (digits == 0 || value == 0 || value > 0xFFFFFFFFu || (p_ != end_ && *p_ != ' '))
            return std::nullopt;
        return static_cast<std::uint32_t>(value);
    }
    bool DateTime(QDate& date, QTime& time) {
        // The fixed offsets used below all lie within these 19 characters, so the length has to be
        // checked first.
        if (end_ - p_ < kDateTimeLength) return false;
        const char* t = p_;
        if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
            return false;
        const int year = Digits(t, 4), month = Digits(t + 5, 2), day = Digits(t + 8, 2);
        const int hour = Digits(t + 11, 2), minute = Digits(t + 14, 2), second = Digits(t + 17, 2);
        if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return false;
        // Digits alone are not enough: 2026-02-30 or an hour of 24 is refused here.
        if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
            return false;
        p_ += kDateTimeLength;
        if (p_ != end_ && *p_ != ' ') return false;
        // Set only after the last check, so a failed read leaves the caller's date and time as
        // they were.
        date = QDate(year, month, day);
        time = QTime(hour, minute, second);
        return true;
    }

private:
    // Gives -1 when one of the characters is not a digit; a sign or a blank counts as such. The
    // caller must make sure that count characters are there.
    static int Digits(const char* t, int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (t[i] < '0' || t[i] > '9') return -1;
            value = value * 10 + (t[i] - '0');
        }
        return value;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

GameRecord RecordOf(const GameSnapshot& game, bool finished, const QDateTime& ended) {
    GameRecord record;
    const QTime time = ended.time();
    record.endedDate = ended.date();
    // Drops the milliseconds, which the text form cannot hold: 10:15:30.250 becomes 10:15:30.
    // Otherwise a record would not compare equal to the same one read back.
    record.endedTime = QTime(time.hour(), time.minute(), time.second());
    record.finished = finished;
    record.simpleDeck = game.SimpleDeck;
    record.playingTimeMs = game.PlayingTimeMs;
    record.finds = game.FoundCount;
    record.misses = game.MissCount;
    record.hintsShown = game.HintsShown;
    record.hintsOn = game.HintsOn;
    record.deal = game.Deal;
    return record;
}

// Field order, spelling and single blanks must match what ParseRecordLine expects, since it
// accepts no other order; change the two together.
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
    // The division cuts off rather than rounds: 272999 ms is written as 272 and read back as
    // 272000 ms.
    line.append(" seconds=").append(QByteArray::number(record.playingTimeMs / 1000));
    line.append(" finds=").append(QByteArray::number(record.finds));
    line.append(" misses=").append(QByteArray::number(record.misses));
    line.append(" hints-shown=").append(QByteArray::number(record.hintsShown));
    line.append(record.hintsOn ? " hints=on" : " hints=off");
    if (record.deal != 0) line.append(" deal=").append(QByteArray::number(record.deal));
    return line;
}

std::optional<GameRecord> ParseRecordLine(QByteArrayView line) {
    if (line.endsWith('\r')) line.chop(1);
    LineReader in(line);
    GameRecord r;
    if (!in.DateTime(r.endedDate, r.endedTime) || !in.Blank()) return std::nullopt;
    // A Word that does not match consumes nothing, so the other choice is tried at the same place;
    // the same holds for the deck and the hints below.
    if (in.Word("finished"))
        r.finished = true;
    else if (!in.Word("aborted"))
        return std::nullopt;
    if (!in.Blank()) return std::nullopt;
    if (in.Word("simple"))
        r.simpleDeck = true;
    else if (!in.Word("full"))
        return std::nullopt;
    std::optional<int> seconds, finds, misses, hints;
    // Each condition also stores the number it read. Past these four lines all the optionals hold
    // a value and can be dereferenced.
    if (!in.Blank() || !(seconds = in.Count("seconds="))) return std::nullopt;
    if (!in.Blank() || !(finds = in.Count("finds="))) return std::nullopt;
    if (!in.Blank() || !(misses = in.Count("misses="))) return std::nullopt;
    if (!in.Blank() || !(hints = in.Count("hints-shown="))) return std::nullopt;
    if (!in.Blank()) return std::nullopt;
    if (in.Word("hints=on"))
        r.hintsOn = true;
    else if (!in.Word("hints=off"))
        return std::nullopt;
    std::optional<std::uint32_t> deal;
    // A line may end after the hints; if anything follows, it must be one blank and a valid deal.
    if (!in.AtEnd() && (!in.Blank() || !(deal = in.Deal("deal=")))) return std::nullopt;
    // Refuses whatever is left over, even a single trailing blank.
    if (!in.AtEnd()) return std::nullopt;
    // Widened before multiplying: 999999999 seconds times 1000 would overflow an int.
    r.playingTimeMs = std::int64_t{*seconds} * 1000;
    r.finds = *finds;
    r.misses = *misses;
    r.hintsShown = *hints;
    r.deal = deal.value_or(0);
    return r;
}

bool IsRecordsVersionLine(QByteArrayView line) {
    // As an editor may leave it: a UTF-8 signature before it, blanks or a CR after it.
    if (line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
    while (!line.isEmpty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.chop(1);
    return line == kRecordsVersionLine;
}

RecordsContent ParseRecords(QByteArray bytes) {
    RecordsContent content;
    content.state = RecordsFileState::Read;
    // An empty file counts as Read, not Unusable, so a first record can be added; WithRecordLine
    // then supplies the version line.
    if (bytes.isEmpty()) return content;
    const QByteArrayView all(bytes);
    qsizetype end = all.indexOf('\n');
    // Without a line end the whole content is the first line; end stays -1 and the loop below does
    // not run.
    if (!IsRecordsVersionLine(all.first(end < 0 ? all.size() : end))) {
        content.state = RecordsFileState::Unusable;
        return content;
    }
    // Enough room for every record: the version line's "\n" makes up for a last line that lacks
    // its own.
    content.records.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')));
    // A "\n" at the very end starts no further line, so it is not counted as skipped; an empty
    // line in the middle is.
    while (end >= 0 && end + 1 < all.size()) {
        const qsizetype from = end + 1;
        end = all.indexOf('\n', from);
        const QByteArrayView line = all.sliced(from, (end < 0 ? all.size() : end) - from);
        if (auto record = ParseRecordLine(line))
            content.records.push_back(*record);
        else
            ++content.skippedLines;
    }
    // Moved only now, since the views used above point into bytes. An Unusable content returns
    // earlier and carries no bytes.
    content.bytes = std::move(bytes);
    return content;
}

RecordsContent ReadRecordsFile(const QString& path) {
    RecordsContent content;
    const QFileInfo info(path);
    if (!info.exists()) return content;
    // Holds for every early return from here on; only ParseRecords can turn it into Read.
    content.state = RecordsFileState::Unusable;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (!info.isFile() || info.size() > kLargestRecordsFile) return content;
    QByteArray bytes;
    QString why;
    if (ReadWholeFile(path, bytes, why) != FileRead::Read) return content;
    return ParseRecords(std::move(bytes));
}

QByteArray WithRecordLine(const QByteArray& bytes, const GameRecord& record) {
    QByteArray out = bytes.isEmpty() ? EmptyRecordsBytes() : bytes;
    // Ends a last line left without "\n", which would otherwise run together with the new record
    // and make both unreadable.
    if (!out.endsWith('\n')) out.append('\n');
    out.append(FormatRecordLine(record)).append('\n');
    return out;
}

QByteArray EmptyRecordsBytes() { return QByteArray(kRecordsVersionLine).append('\n'); }

}  // namespace tryngo
