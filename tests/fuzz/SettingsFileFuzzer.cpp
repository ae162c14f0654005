// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file from arbitrary bytes: loading must give a sound record, and saving over
// it must give back what was saved, change no line but our key lines, and a second save must
// give the same file.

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
struct Line {
    QByteArray text;
    QByteArray end;
};

constexpr QByteArrayView kSignature("\xEF\xBB\xBF");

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
        lines.push_back({bytes.sliced(at, end - at).toByteArray(),
                         bytes.sliced(end, next - end).toByteArray()});
        at = next;
    }
    return lines;
}

QByteArray Trimmed(QByteArray text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) text.chop(1);
    return text;
}

bool Same(const QByteArray& a, const char* b) {
    return std::strlen(b) == static_cast<std::size_t>(a.size()) && !a.contains('\0') &&
           strcasecmp(a.constData(), b) == 0;
}

std::optional<QByteArray> Header(const QByteArray& line) {
    const QByteArray text = Trimmed(line);
    const qsizetype close = text.indexOf(']');
    if (!text.startsWith('[') || close < 0) return std::nullopt;
    return Trimmed(text.sliced(1, close - 1));
}

std::optional<QByteArray> Key(const QByteArray& line) {
    if (Header(line) || !line.contains('=')) return std::nullopt;
    return Trimmed(line.first(line.indexOf('=')));
}

struct OurKey {
    const char* section;
    const char* key;
    std::int32_t (*value)(const SettingsRecord&);
};

const OurKey kOurKeys[] = {
    {"Colors", "1", [](const SettingsRecord& r) { return std::int32_t(r.FigureColors[1]); }},
    {"Colors", "2", [](const SettingsRecord& r) { return std::int32_t(r.FigureColors[2]); }},
    {"Colors", "3", [](const SettingsRecord& r) { return std::int32_t(r.FigureColors[3]); }},
    {"Colors", "BackGround",
     [](const SettingsRecord& r) { return std::int32_t(r.BackgroundColor); }},
    {"Colors", "Cards", [](const SettingsRecord& r) { return std::int32_t(r.CardColor); }},
    {"Colors", "Selected", [](const SettingsRecord& r) { return std::int32_t(r.SelectedColor); }},
    {"Options", "Quiet", [](const SettingsRecord& r) { return std::int32_t(r.Quiet); }},
    {"Options", "Sounds", [](const SettingsRecord& r) { return std::int32_t(r.Sounds); }},
    {"Options", "Hints", [](const SettingsRecord& r) { return std::int32_t(r.Hints); }},
    {"Options", "SimpleGame", [](const SettingsRecord& r) { return std::int32_t(r.SimpleGame); }},
    {"Options", "HintSpeed", [](const SettingsRecord& r) { return r.HintSpeed; }},
    {"Options", "Language", [](const SettingsRecord& r) { return r.Language; }},
};

// The line of each of our keys that counts: the first in the first section of its name.
std::vector<std::optional<std::size_t>> OurKeyLines(const std::vector<Line>& lines) {
    std::vector<std::optional<std::size_t>> found;
    for (const OurKey& our : kOurKeys) {
        std::optional<std::size_t> at;
        std::size_t i = 0;
        while (i < lines.size() &&
               !(Header(lines[i].text) && Same(*Header(lines[i].text), our.section)))
            ++i;
        for (++i; i < lines.size() && !Header(lines[i].text); ++i) {
            const auto key = Key(lines[i].text);
            if (key && Same(*key, our.key)) {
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
        const QByteArray& text = now[n].text;
        TRYNGO_FUZZ_CHECK(text.isEmpty() || text == "[Colors]" || text == "[Options]");
    }
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    TRYNGO_FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QString loaded = ScratchFile(kSettingsFileName);
    static const QString saved = ScratchFile("Copy.ini");
    WriteFile(loaded, bytes);

    SettingsRecord record;
    DefaultColors(record);
    const SettingsFileResult load = LoadSettings(loaded, record);
    TRYNGO_FUZZ_CHECK(load.path == loaded);
    TRYNGO_FUZZ_CHECK(load.ok);
    TRYNGO_FUZZ_CHECK(record.HintSpeed >= 0 && record.HintSpeed <= 2);

    // The player changes some values and saves over the file as it was.
    SettingsRecord changed = record;
    changed.Hints = !changed.Hints;
    changed.CardColor ^= 0x010203;
    changed.Language = static_cast<std::int32_t>(size % 5) - 1;
    WriteFile(saved, bytes);
    TRYNGO_FUZZ_CHECK(SaveSettings(saved, changed).ok);
    const QByteArray once = ReadFile(saved);

    SettingsRecord reread;
    DefaultColors(reread);
    TRYNGO_FUZZ_CHECK(LoadSettings(saved, reread).ok);
    TRYNGO_FUZZ_CHECK(reread == changed);
    CheckOnlyOurLinesChanged(bytes, once, changed);

    TRYNGO_FUZZ_CHECK(SaveSettings(saved, changed).ok);
    TRYNGO_FUZZ_CHECK(ReadFile(saved) == once);
    return 0;
}
