// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDate>

#include "DateFormats.h"

using namespace tryngo;

// Each locale keeps its order and separators; only the year grows to four digits, in
// formats that had two (en_US, de, fr_BE, ko) and in those that had four already.
TEST(DateFormats, ShortDatesWriteTheYearInFull) {
    const struct {
        const char* locale;
        const char* date;  // 2 December 2099
    } cases[] = {
        {"en_US", "12/2/2099"},  {"en_GB", "02/12/2099"},   {"de_DE", "02.12.2099"},
        {"de_AT", "02.12.2099"}, {"de_CH", "02.12.2099"},   {"nl_NL", "02-12-2099"},
        {"nl_BE", "2/12/2099"},  {"fr_FR", "02/12/2099"},   {"fr_BE", "2/12/2099"},
        {"fr_CA", "2099-12-02"}, {"ko_KR", "2099. 12. 2."}, {"bg_BG", "2.12.2099 \u0433."},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(locale.toString(QDate(2099, 12, 2), ShortDateFormatWithFullYear(locale)),
                  QString::fromUtf8(c.date))
            << c.locale << ": " << locale.dateFormat(QLocale::ShortFormat).toStdString();
    }
}
