// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A test that reads texts in each built language in turn: Use(language) loads its module,
// and the test ends in the built-in English. The test target defines where the modules are.

#include <gtest/gtest.h>

#include <QString>

#include "LanguageModules.h"

namespace tryngo {

// The modules in the order of the expected texts' columns; nullptr: the built-in texts.
inline const char* const kModules[] = {nullptr, TRYNGO_DUTCH_MODULE, TRYNGO_GERMAN_MODULE,
                                       TRYNGO_FRENCH_MODULE};
inline const char* const kLanguages[] = {"English", "Dutch", "German", "French"};

class InEveryLanguage : public ::testing::Test {
protected:
    void TearDown() override { UnloadLanguageModule(); }
    static void Use(int language) {
        UnloadLanguageModule();
        if (kModules[language]) {
            ASSERT_EQ(LoadLanguageModule(QString::fromUtf8(kModules[language])),
                      ModuleLoad::Loaded);
        }
    }
};

}  // namespace tryngo
