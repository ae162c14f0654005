// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include <algorithm>

namespace tryngo {
namespace {

// Splits the bytes of an INI file into lines, each kept as its text and the kind of its line end,
// and joins them again in Bytes, so an unedited file comes back byte for byte. The constructor
// also notes which lines are section headers. Value and SetValue both go from the header to the
// end of its section and take the first matching key, so a write lands on the line a read would
// find. Insert is the one way to add a line after construction, as it keeps the header positions
// right.
constexpr QByteArrayView kSignature("\xEF\xBB\xBF");

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's bytes, so it lasts only as long as they do. Text of
// blanks alone gives an empty view, since the second loop stops at from.
QByteArrayView Trimmed(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && IsBlank(text[from])) ++from;
    while (to > from && IsBlank(text[to - 1])) --to;
    return text.sliced(from, to - from);
}

// ASCII letters only: the names we look for are ASCII, and no other byte may match one.
bool SameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// "[name]" with blanks anywhere around the name; whatever follows the first ']' is ignored.
std::optional<QByteArrayView> SectionName(QByteArrayView line) {
    qsizetype at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size() || line[at] != '[') return std::nullopt;
    const qsizetype close = line.indexOf(']', at + 1);
    // Without a ']' the line is no header, but KeyName may still take it: "[a=1" is a key line
    // with the key "[a".
    if (close < 0) return std::nullopt;
    return Trimmed(line.sliced(at + 1, close - at - 1));
}

// Any other line with an '=' is a key line; the key is what stands before the first '='.
std::optional<QByteArrayView> KeyName(QByteArrayView line) {
    // Headers are ruled out first, so "[a]=1" opens a section and is not a key. A line such as
    // ";x=1" does count as a key line, named ";x".
    if (SectionName(line)) return std::nullopt;
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) return std::nullopt;
    return Trimmed(line.first(equals));
}

// Call it only for a line in which KeyName found a key: it relies on the '=' being there.
QByteArray KeyValue(QByteArrayView line) {
    QByteArrayView value = line.sliced(line.indexOf('=') + 1);
    // The cut at the NUL comes before the trimming, so blanks just before the NUL go as well and a
    // closing quote there is still seen as the last byte.
    const qsizetype nul = value.indexOf('\0');
    if (nul >= 0) value.truncate(nul);
    value = Trimmed(value);
    // The size test keeps a single quote character from serving as both ends of a pair. Blanks
    // inside the quotes stay, because trimming is already done.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.sliced(1, value.size() - 2);
    }
    return value.toByteArray();
}

}  // namespace

IniFile::IniFile(QByteArrayView bytes) {
    // The mark has to come off before the split, or a header on the first line would not start
    // with '[' and its section would not be found.
    if (bytes.startsWith(kSignature)) {
        signature_ = true;
        bytes = bytes.sliced(kSignature.size());
    }
    // CR LF, LF and a lone CR each end a line.
    lines_.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        Line line{bytes.sliced(at, end - at).toByteArray(), End::None};
        if (end < bytes.size()) {
            if (bytes[end] == '\n') {
                line.end = End::Lf;
                end += 1;
            } else if (end + 1 < bytes.size() && bytes[end + 1] == '\n') {
                line.end = End::CrLf;
                end += 2;
            } else {
                line.end = End::Cr;
                end += 1;
            }
        }
        // The size before the push is the index this line is about to get. Indices are added in
        // rising order, which the binary searches in SectionEnd and Insert depend on.
        if (SectionName(line.text)) headers_.push_back(lines_.size());
        lines_.push_back(std::move(line));
        at = end;
    }
}

// headers_ holds only lines in which SectionName finds a name, so its result is used without a
// test. When a section name occurs twice, the first one wins and keys under the second are not
// seen.
std::optional<std::size_t> IniFile::Header(QByteArrayView section) const {
    for (const std::size_t header : headers_)
        if (SameName(*SectionName(lines_[header].text), section)) return header;
    return std::nullopt;
}

std::size_t IniFile::SectionEnd(std::size_t header) const {
    // With headers at 0 and 3 in a file of 6 lines, the section at 0 ends at 3 and the one at 3
    // ends at 6.
    const auto next = std::upper_bound(headers_.begin(), headers_.end(), header);
    return next == headers_.end() ? lines_.size() : *next;
}

std::optional<QByteArray> IniFile::Value(QByteArrayView section, QByteArrayView key) const {
    const auto header = Header(section);
    if (!header) return std::nullopt;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const auto name = KeyName(lines_[i].text);
        if (name && SameName(*name, key)) return KeyValue(lines_[i].text);
    }
    return std::nullopt;
}

void IniFile::SetValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    const QByteArray text = key.toByteArray() + '=' + value.toByteArray();
    const auto header = Header(section);
    if (!header) {
        // A blank line sets the new section apart, unless the file is empty or already ends in a
        // blank line.
        if (!lines_.empty() && !Trimmed(lines_.back().text).isEmpty())
            Insert(lines_.size(), {{}, NewLineEnd()});
        Insert(lines_.size(), {'[' + section.toByteArray() + ']', NewLineEnd()});
        Insert(lines_.size(), {text, NewLineEnd()});
        return;
    }
    const std::size_t end = SectionEnd(*header);
    // Starting from the header puts the key right below it when the section has no keys yet.
    std::size_t lastKey = *header;
    for (std::size_t i = *header + 1; i < end; ++i) {
        const auto name = KeyName(lines_[i].text);
        if (!name) continue;
        if (SameName(*name, key)) {
            // Only the text changes; the line keeps the end it had.
            lines_[i].text = text;
            return;
        }
        lastKey = i;
    }
    // Adding after the last key, not at the section's end, leaves the blank lines before the next
    // header where they are.
    Insert(lastKey + 1, {text, NewLineEnd()});
}

void IniFile::Insert(std::size_t at, Line line) {
    if (at > 0) {
        Line& before = lines_[at - 1];
        // A last line without its end gets one, or the new line would run on from it.
        if (before.end == End::None) before.end = NewLineEnd();
        // A blank LF line after a lone CR would read back as one CR LF: no blank line at all.
        if (before.end == End::Cr && line.text.isEmpty() && line.end == End::Lf)
            line.end = End::CrLf;
    }
    // This must be asked before the line is moved from.
    const bool header = SectionName(line.text).has_value();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    // Headers at or after the insertion point move down by one, then a new header takes its place
    // before them, so the order holds. Inserting a key at 1 turns headers 0 and 3 into 0 and 4.
    auto later = std::lower_bound(headers_.begin(), headers_.end(), at);
    for (auto it = later; it != headers_.end(); ++it) ++*it;
    if (header) headers_.insert(later, at);
}

// The first line decides for the whole file; an empty file, or one whose first line ends in a lone
// CR or not at all, gets LF.
IniFile::End IniFile::NewLineEnd() const {
    return !lines_.empty() && lines_.front().end == End::CrLf ? End::CrLf : End::Lf;
}

QByteArray IniFile::Bytes() const {
    qsizetype size = signature_ ? kSignature.size() : 0;
    // Two bytes is the longest line end, so the reserved size is never too small.
    for (const Line& line : lines_) size += line.text.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    if (signature_) bytes += kSignature;
    for (const Line& line : lines_) {
        bytes += line.text;
        if (line.end == End::Cr || line.end == End::CrLf) bytes += '\r';
        if (line.end == End::Lf || line.end == End::CrLf) bytes += '\n';
    }
    return bytes;
}

}  // namespace tryngo
