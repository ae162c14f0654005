// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An INI file as lines of bytes, read the way the platform's profile functions read it and
// edited one key at a time; every line the edits do not touch is written back as it came.

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace tryngo {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QByteArrayView bytes);

    // The file has no line at all (a UTF-8 signature alone does not count).
    bool IsEmpty() const { return lines_.empty(); }

    // The value of the first key named key in the first section named section (both without
    // regard to case): trimmed, one pair of quotes around it removed, cut at a NUL. None when
    // either is missing.
    std::optional<QByteArray> Value(QByteArrayView section, QByteArrayView key) const;

    // Sets the key as Value finds it, spelt as given here: the key's first line is replaced,
    // or a line is added to the section, or the section is added at the end of the file.
    void SetValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    QByteArray Bytes() const;

private:
    // A last line may have none. Kept as a code, not as bytes: a blank line then costs no
    // allocation at all.
    enum class End : unsigned char { None, Lf, Cr, CrLf };
    struct Line {
        QByteArray text;  // without its line end
        End end = End::None;
    };

    // The first line of the first section named section (its header), if any.
    std::optional<std::size_t> Header(QByteArrayView section) const;
    // One past the last line of the section whose header is at header.
    std::size_t SectionEnd(std::size_t header) const;
    void Insert(std::size_t at, Line line);
    End NewLineEnd() const;

    bool signature_ = false;  // starts with the UTF-8 byte-order mark
    std::vector<Line> lines_;
    // The lines that are section headers, in order: a look-up skips the lines between them.
    std::vector<std::size_t> headers_;
};

}  // namespace tryngo
