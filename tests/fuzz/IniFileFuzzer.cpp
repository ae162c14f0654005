// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings editor in memory, from arbitrary bytes: reading must give the values a second,
// independent reading of the lines finds, and saving over the bytes must give back what was
// saved, change no line but our key lines, and a second save must give the same bytes.

#include <strings.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include "FuzzSupport.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"

using namespace tryngo;
using namespace tryngo::fuzz;

namespace {

// The file's lines read here on their own, as the platform reads them, so that the loader's
// editor is checked against a second reading rather than against itself.
// Views into the bytes, each line cut once: the checks below allocate next to nothing, so the
// target runs at full speed under the sanitizers.
struct Line {
    QByteArrayView text;
    QByteArrayView end;
    std::optional<QByteArrayView> header;  // the section's name
    std::optional<QByteArrayView> key;
};

constexpr QByteArrayView kSignature("\xEF\xBB\xBF");

QByteArrayView Trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) text.chop(1);
    return text;
}

bool Same(QByteArrayView a, const char* b) {
    return std::strlen(b) == static_cast<std::size_t>(a.size()) && !a.contains('\0') &&
           strncasecmp(a.data(), b, a.size()) == 0;
}

std::optional<QByteArrayView> Header(QByteArrayView line) {
    const QByteArrayView text = Trimmed(line);
    const qsizetype close = text.indexOf(']');
    if (!text.startsWith('[') || close < 0) return std::nullopt;
    return Trimmed(text.sliced(1, close - 1));
}

std::optional<QByteArrayView> Key(QByteArrayView line) {
    if (Header(line) || !line.contains('=')) return std::nullopt;
    return Trimmed(line.first(line.indexOf('=')));
}

// Bytes must outlive the lines.
std::vector<Line> Lines(QByteArrayView bytes) {
    if (bytes.startsWith(kSignature)) bytes = bytes.sliced(kSignature.size());
    std::vector<Line> lines;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype cr = bytes.indexOf('\r', at);
        const qsizetype lf = bytes.indexOf('\n', at);
        qsizetype end = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
        if (end < 0) end = bytes.size();
        qsizetype next = end;
        if (end < bytes.size()) next += bytes.sliced(end).startsWith("\r\n") ? 2 : 1;
        const QByteArrayView text = bytes.sliced(at, end - at);
        lines.push_back({text, bytes.sliced(end, next - end), Header(text), Key(text)});
        at = next;
    }
    return lines;
}

struct OurKey {
    const char* section;
    const char* key;
    std::int32_t (*value)(const SettingsRecord&);
    // What the key reads as when the file does not give a number; colours 1 to 3 keep what
    // the record held.
    std::int32_t fallback;
};

// A stand-in for "the value the record held", and the cards' default colour.
constexpr std::int32_t kKeep = 0x13579B;
const std::int32_t kCards = static_cast<std::int32_t>(kDefaultCardColor);

const OurKey kOurKeys[] = {
    {"Colors", "1", [](const SettingsRecord& r) { return std::int32_t(r.FigureColors[1]); }, kKeep},
    {"Colors", "2", [](const SettingsRecord& r) { return std::int32_t(r.FigureColors[2]); }, kKeep},
    {"Colors", "3", [](const SettingsRecord& r) { return std::int32_t(r.FigureColors[3]); }, kKeep},
    {"Colors", "BackGround",
     [](const SettingsRecord& r) { return std::int32_t(r.BackgroundColor); }, 0x808000},
    {"Colors", "Cards", [](const SettingsRecord& r) { return std::int32_t(r.CardColor); }, kCards},
    {"Colors", "Selected", [](const SettingsRecord& r) { return std::int32_t(r.SelectedColor); },
     0},
    {"Options", "Quiet", [](const SettingsRecord& r) { return std::int32_t(r.Quiet); }, 0},
    {"Options", "Sounds", [](const SettingsRecord& r) { return std::int32_t(r.Sounds); }, 1},
    {"Options", "Hints", [](const SettingsRecord& r) { return std::int32_t(r.Hints); }, 0},
    {"Options", "SimpleGame", [](const SettingsRecord& r) { return std::int32_t(r.SimpleGame); },
     0},
    {"Options", "HintSpeed", [](const SettingsRecord& r) { return r.HintSpeed; }, 1},
    {"Options", "Language", [](const SettingsRecord& r) { return r.Language; }, 0},
};

// The line of each of our keys that counts: the first in the first section of its name.
std::vector<std::optional<std::size_t>> OurKeyLines(const std::vector<Line>& lines) {
    std::vector<std::optional<std::size_t>> found;
    for (const OurKey& our : kOurKeys) {
        std::optional<std::size_t> at;
        std::size_t i = 0;
        while (i < lines.size() && !(lines[i].header && Same(*lines[i].header, our.section))) ++i;
        for (++i; i < lines.size() && !lines[i].header; ++i) {
            if (lines[i].key && Same(*lines[i].key, our.key)) {
                at = i;
                break;
            }
        }
        found.push_back(at);
    }
    return found;
}

// Every line of before that is not one of our key lines is in after, in the same order and
// byte for byte; only our key lines, blank lines and our section headers come in addition,
// and our key lines read as the program writes them.
void CheckOnlyOurLinesChanged(const QByteArray& before, const QByteArray& after,
                              const SettingsRecord& record) {
    TRYNGO_FUZZ_CHECK(before.startsWith(kSignature) == after.startsWith(kSignature));
    const std::vector<Line> old = Lines(before);
    const std::vector<Line> now = Lines(after);
    const auto oldKeys = OurKeyLines(old);
    const auto nowKeys = OurKeyLines(now);
    std::vector<bool> oldOurs(old.size(), false);
    std::vector<bool> nowOurs(now.size(), false);
    for (std::size_t k = 0; k < std::size(kOurKeys); ++k) {
        if (oldKeys[k]) oldOurs[*oldKeys[k]] = true;
        TRYNGO_FUZZ_CHECK(nowKeys[k].has_value());
        nowOurs[*nowKeys[k]] = true;
        const QByteArray written =
            QByteArray(kOurKeys[k].key) + '=' + QByteArray::number(kOurKeys[k].value(record));
        TRYNGO_FUZZ_CHECK(now[*nowKeys[k]].text == written);
        // A key written in place keeps its line's end.
        if (oldKeys[k] && (*oldKeys[k] + 1 < old.size() || !old[*oldKeys[k]].end.isEmpty()))
            TRYNGO_FUZZ_CHECK(now[*nowKeys[k]].end == old[*oldKeys[k]].end);
    }
    std::size_t n = 0;
    const auto nextOther = [&] {
        while (n < now.size() && nowOurs[n]) ++n;
    };
    for (std::size_t o = 0; o < old.size(); ++o) {
        if (oldOurs[o]) continue;
        nextOther();
        TRYNGO_FUZZ_CHECK(n < now.size());
        TRYNGO_FUZZ_CHECK(now[n].text == old[o].text);
        // Only a last line without its end may gain one, when lines follow it now.
        const bool lastWithoutEnd = o + 1 == old.size() && old[o].end.isEmpty();
        TRYNGO_FUZZ_CHECK(now[n].end == old[o].end || lastWithoutEnd);
        ++n;
    }
    for (nextOther(); n < now.size(); ++n, nextOther()) {
        const QByteArrayView text = now[n].text;
        TRYNGO_FUZZ_CHECK(text.isEmpty() || text == "[Colors]" || text == "[Options]");
    }
}

// The value a key line gives, read here on its own: what follows the first '=', cut at a NUL,
// without blanks around it and without one pair of quotes around it.
QByteArray ValueOf(QByteArrayView line) {
    QByteArrayView value = line.sliced(line.indexOf('=') + 1);
    if (value.contains('\0')) value.truncate(value.indexOf('\0'));
    value = Trimmed(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.toByteArray();
}

// What each of our keys must read as, from the lines alone.
void CheckReadAsTheLinesSay(const std::vector<Line>& lines, const SettingsRecord& read) {
    const auto at = OurKeyLines(lines);
    for (std::size_t k = 0; k < std::size(kOurKeys); ++k) {
        const OurKey& our = kOurKeys[k];
        std::int32_t expected = our.fallback;
        if (at[k]) {
            const QByteArray text = ValueOf(lines[*at[k]].text);
            expected = ParseIniInteger(std::string_view(text.constData(), text.size()), expected);
        }
        const bool flag = std::strcmp(our.section, "Options") == 0 &&
                          std::strcmp(our.key, "HintSpeed") != 0 &&
                          std::strcmp(our.key, "Language") != 0;
        if (flag) expected = expected != 0;
        if (std::strcmp(our.key, "HintSpeed") == 0 && (expected < 0 || expected > 2)) expected = 1;
        TRYNGO_FUZZ_CHECK(our.value(read) == expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    SettingsRecord record;
    DefaultColors(record);
    for (int i = 1; i <= 3; ++i) record.FigureColors[i] = static_cast<ColorValue>(kKeep);
    ReadSettings(bytes, record);
    CheckReadAsTheLinesSay(Lines(bytes), record);

    // The player changes some values and saves over the bytes as they were.
    SettingsRecord changed = record;
    changed.Hints = !changed.Hints;
    changed.CardColor ^= 0x010203;
    changed.Language = static_cast<std::int32_t>(size % 5) - 1;
    const QByteArray once = SettingsBytes(bytes, changed);

    SettingsRecord reread;
    DefaultColors(reread);
    ReadSettings(once, reread);
    TRYNGO_FUZZ_CHECK(reread == changed);
    CheckReadAsTheLinesSay(Lines(once), changed);
    CheckOnlyOurLinesChanged(bytes, once, changed);
    TRYNGO_FUZZ_CHECK(SettingsBytes(once, changed) == once);
    return 0;
}
