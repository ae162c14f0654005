// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts as the game does and prints the language it chose, so that a test can
// run it under a locale environment of its own:
//   <three-letter> <two-letter> <message 65315 of the module made active>
// argv[1] is the executable path whose modules it looks for.

#include <QCoreApplication>
#include <cstdio>

#include "LanguageModules.h"
#include "MessageCatalogue.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString exe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const tryngo::LanguageAbbreviation names =
        tryngo::LanguageAbbreviations(tryngo::UserInterfaceLocale());
    tryngo::ChooseStartupLanguage(exe);
    std::printf("%s %s %s\n", qUtf8Printable(names.threeLetter), qUtf8Printable(names.twoLetter),
                qUtf8Printable(tryngo::MessageText(tryngo::kMsgLanguageName)));
    tryngo::UnloadLanguageModule();
    return 0;
}
