// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts as the game does, with the settings file argv[1], and prints what the
// player meets first, one line: the language's own name (message 65315), the
// Game menu's caption and the hint's prefix; then any message box's text.

#include <QApplication>
#include <QMenu>
#include <cstdio>

#include "AssembledWindow.h"
#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "Prompts.h"

using namespace tryngo;

namespace {

class PrintingPrompter : public tryngo::Prompter {
public:
    void Information(const QString& text) override { Print(text); }
    bool Confirm(const QString& text) override {
        Print(text);
        return false;
    }
    void Error(const QString& text) override { Print(text); }

private:
    static void Print(const QString& text) { std::printf("box: %s\n", qUtf8Printable(text)); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrintingPrompter prompter;
    tryngo::SetPrompter(&prompter);
    tryngo::ChooseStartupLanguage();
    {
        AssembledWindow main(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
        // What the event loop would deliver first: the windows re-read their texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QMenu* game = main.findChild<QMenu*>(QStringLiteral("gameMenu"));
        std::printf("%s|%s|%s\n", qUtf8Printable(tryngo::MessageText(tryngo::kMsgLanguageName)),
                    qUtf8Printable(game ? game->title() : QString()),
                    qUtf8Printable(tryngo::FixedText(tryngo::kHintPrefix)));
    }
    tryngo::SetPrompter(nullptr);
    return 0;
}
