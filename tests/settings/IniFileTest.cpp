// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The INI editor on its own: which line gives a key's value, and where a written key goes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>
#include <string>
#include <string_view>

#include "IniFile.h"

using namespace tryngo;
using namespace std::string_view_literals;

namespace {

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Shown(const std::optional<QByteArray>& value) {
    return value ? '"' + value->toStdString() + '"' : std::string("none");
}

}  // namespace

TEST(IniFile, ReadsTheValueOfSectionSKeyAsTheProfileFunctionsDo) {
    const struct {
        std::string_view file;
        const char* expected;  // the value of [S] K, quoted, or none
    } cases[] = {
        {"[S]\nK=v\n", "\"v\""},
        {"[s]\nk=v", "\"v\""},
        {"\t[ S ]\t\n \tK \t= \t v w \t\n", "\"v w\""},
        {"[S] trailing text\nK=v\n", "\"v\""},
        {"[S]]\nK=v\n", "\"v\""},  // the first ']' closes the name
        {"[S]\nK=\n", "\"\""},
        {"[S]\nK=\"v\"\n", "\"v\""},
        {"[S]\nK='v'\n", "\"v\""},
        {"[S]\nK=\"v'\n", "\"\"v'\""},
        {"[S]\nK=\"\n", "\"\"\""},
        {"[S]\nK=\"\"v\"\"\n", "\"\"v\"\""},  // only one pair comes off
        {"[S]\nK= ' v ' \n", "\" v \""},
        {"[S]\nK=a=b\n", "\"a=b\""},
        {"[S]\nK=v\0w\n"sv, "\"v\""},
        {"[S]\nK=\0\"v\"\n"sv, "\"\""},
        {"[S]\nK=1\nK=2\n", "\"1\""},
        {"[S]\nJ=1\n[S]\nK=2\n", "none"},  // only the first section S counts
        {"[S]\n[T]\nK=v\n", "none"},
        {"K=v\n[S]\n", "none"},
        {"[S]\nK\nK=v\n", "\"v\""},
        {"[S]\n[K=v\nK=w\n", "\"w\""},  // "[K" is a key's name here, not a header
        {"[S]\n[T\nK=v\n", "\"v\""},
        {"[S]=x\nK=v\n", "\"v\""},  // a header, whatever follows its ']'
        {"[S\n]\nK=v\n", "none"},
        {"\xEF\xBB\xBF[S]\nK=v\n", "\"v\""},
        {"\n\xEF\xBB\xBF[S]\nK=v\n", "none"},  // the mark counts only at the start
        {"[S]\r\nK=v\r\n", "\"v\""},
        {"[S]\rK=v\r", "\"v\""},
        {"[S]\r\n\r\nK=v", "\"v\""},
        {"", "none"},
    };
    for (const auto& c : cases) {
        const IniFile ini(Bytes(c.file));
        EXPECT_EQ(Shown(ini.Value("S", "K")), c.expected) << '"' << c.file << '"';
    }
}

TEST(IniFile, WritesTheKeyInPlaceOrAddsItWhereItBelongs) {
    const struct {
        const char* what;
        std::string_view file;
        std::string_view written;  // after setting [S] K to 1
    } cases[] = {
        {"in place, keeping the line end", "[S]\r\n k = \"0\"\r\nK=2\n", "[S]\r\nK=1\r\nK=2\n"},
        {"after the last key line", "[S]\nA=1\n; note\n\nB=2\nno key\n\n[T]\n",
         "[S]\nA=1\n; note\n\nB=2\nK=1\nno key\n\n[T]\n"},
        {"after a header without keys", "[S]\n\n[T]\n", "[S]\nK=1\n\n[T]\n"},
        {"in the first section of that name", "[S]\n[T]\n[S]\nK=0\n", "[S]\nK=1\n[T]\n[S]\nK=0\n"},
        {"CR LF when the first line ends so", "[T]\r\nX=1\n[S]\nA=1\n",
         "[T]\r\nX=1\n[S]\nA=1\nK=1\r\n"},
        {"a last line gets its end", "[S]\nA=1", "[S]\nA=1\nK=1\n"},
        {"a section at the end after one blank line", "[T]\nX=1\n", "[T]\nX=1\n\n[S]\nK=1\n"},
        {"no second blank line", "[T]\nX=1\n \n", "[T]\nX=1\n \n[S]\nK=1\n"},
        {"CR LF throughout", "[T]\r\nX=1", "[T]\r\nX=1\r\n\r\n[S]\r\nK=1\r\n"},
        {"the mark kept", "\xEF\xBB\xBF", "\xEF\xBB\xBF[S]\nK=1\n"},
        {"after a NUL", "[S]\nA=\0x\nK=0\0y\n"sv, "[S]\nA=\0x\nK=1\n"sv},
        {"a new file", "", "[S]\nK=1\n"},
    };
    for (const auto& c : cases) {
        IniFile ini(Bytes(c.file));
        ini.SetValue("S", "K", "1");
        EXPECT_EQ(ini.Bytes().toStdString(), std::string(c.written)) << c.what;
        EXPECT_EQ(Shown(ini.Value("S", "K")), "\"1\"") << c.what;
    }
}
