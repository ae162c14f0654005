// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Language modules: one compiled Qt Linguist translation (.qm) per language beside
// the executable, holding every window text and the whole message catalogue.
// At most one module is active; without one the built-in English texts are in force.
//
// Making a module active installs its translator on the application, so every
// window receives QEvent::LanguageChange and re-reads its texts through tr(), and
// lets MessageText answer from the module by identifier. Qt's own texts (standard
// buttons, the colour picker) follow from Qt's translations on the system.
// Everything here needs the application object and runs on the UI thread.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ExecutablePath.h"

namespace tryngo {

// Translation context of the message catalogue in a module; each entry's source
// text is the decimal identifier.
inline constexpr const char* kCatalogueContext = "MessageCatalogue";

// The two languages the program asks for by name (the platform's primary
// language identifiers).
enum class PrimaryLanguage : std::uint16_t { English = 0x09, Dutch = 0x13 };

// The languages the build makes modules of beyond English and Dutch, as ISO 639
// codes in the order of the build's list ("de", "fr"). The settings' Language
// gives each its own value from kFirstAddedLanguage on, in that order.
QStringList AddedLanguages();
inline constexpr int kFirstAddedLanguage = 3;

// A language's own name, as a list of languages shows it: "Deutsch", "Français".
QString OwnLanguageName(const QString& code);

// A locale's abbreviated language name (NLD, NLB, ENU, ENG: the ISO 639 code in
// capitals and a letter for the country) and its first two letters (NL, EN).
// Both are empty for a locale without a language (the C locale).
struct LanguageAbbreviation {
    QString threeLetter;
    QString twoLetter;
    bool operator==(const LanguageAbbreviation&) const = default;
};

LanguageAbbreviation LanguageAbbreviations(const QLocale& locale);
// The language's default locale: NLD for Dutch, ENU for English.
LanguageAbbreviation LanguageAbbreviations(PrimaryLanguage language);

// The module file of exePath for abbreviation: the file name's extension replaced
// by it, or "." and it appended when the name has none. '/' and '\' both separate
// folders, and a '.' in a folder never counts. Empty when exePath names no file or
// abbreviation is empty.
QString ModulePath(const QString& exePath, const QString& abbreviation);

// The locale whose language the user reads.
QLocale UserInterfaceLocale();

enum class ModuleLoad {
    Loaded,   // the file is now the active module
    Missing,  // no such file
    Invalid,  // not a usable module (empty, corrupt, unreadable, no application)
};

// Loads exactly this file as a language module and makes it the active one,
// replacing the previous module. Loading the active module's file again succeeds
// and re-reads it. On failure nothing changes.
[[nodiscard]] ModuleLoad LoadLanguageModule(const QString& modulePath);

// A text in every language the build makes: the source first, then its
// translation in force and in each module found beside exePath (the two-letter
// ones), without making any of them active. For reading what a player of
// another language passed on.
QStringList TextInEveryLanguage(const char* context, const char* source,
                                const QString& exePath = ExecutablePath());

// Tries the three-letter and then the two-letter module of language beside exePath.
[[nodiscard]] bool LoadLanguage(PrimaryLanguage language,
                                const QString& exePath = ExecutablePath());

// Start-up: makes the module for locale active (three-letter name first, then the
// two-letter one), or leaves the built-in English texts. Reports nothing.
void ChooseStartupLanguage(const QString& exePath = ExecutablePath(),
                           const QLocale& locale = UserInterfaceLocale());

enum class LanguageSwitch {
    NotAsked,  // nothing was loaded: "Auto", the start-up choice stays
    Switched,  // a module was (re)loaded; windows get QEvent::LanguageChange
    Failed,    // no module could be loaded; the language in force stays
};

// The settings' Language at start-up: 0 asks for nothing, 2 for Dutch, the value
// of an added language for that language, any other value for English. Failed
// means the window must show kLanguageFailed.
[[nodiscard]] LanguageSwitch ApplyLanguageSetting(std::int32_t language,
                                                  const QString& exePath = ExecutablePath());

// The options dialog's language choice: 1 English, 2 Dutch, an added language by
// its Language value; 0 ("Auto") loads nothing.
[[nodiscard]] LanguageSwitch SwitchLanguageNow(int index,
                                               const QString& exePath = ExecutablePath());

// The locale that dates are written in: the system's where it is of the language
// in force (a de_AT player keeps Austrian dates), else that language's own.
QLocale LanguageInForceLocale();

// The file of the active module; empty while the built-in texts are in force.
QString ActiveLanguageModulePath();

// Back to the built-in texts. The program never does this while it runs (there is
// no way back to built-in English); it is for tests and for shutting down.
void UnloadLanguageModule();

}  // namespace tryngo
