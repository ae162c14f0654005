// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard mnemonics in every language the program is built with: within the
// menu bar (with the main window's button), within each menu and within each
// dialog, no two controls share a letter.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "AboutBox.h"
#include "AssembledWindow.h"
#include "DealNumberDialog.h"
#include "HelpWindow.h"
#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "OptionsDialog.h"
#include "ScriptedPrompter.h"

using namespace tryngo;

namespace {

// The letter after a single '&', lower-cased; empty for none ("&&" is an ampersand).
QString Mnemonic(const QString& text) {
    // QKeySequence::mnemonic() turns "Op&slaan" into Alt+S. The part after the last '+' is "S",
    // which becomes "s", so a capital and a small letter count as the same key.
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : key.toString().section(QLatin1Char('+'), -1).toLower();
}

// Texts of one group that the player reaches with the same Alt key.
struct Group {
    // Used in failure messages, to tell the reader which menu or window has the clash.
    std::string name;
    QStringList texts;
};

// Puts each text under its letter in a map. The first text with a letter stays there, so a third
// text with the same letter is reported against the first one too.
void ExpectUniqueMnemonics(const std::string& language, const Group& group) {
    std::map<QString, QString> seen;  // letter, text
    for (const QString& text : group.texts) {
        // Each "&&" pair is taken out of the count before the limit of one marker is checked:
        // "R&&D &Lab" has three ampersands and one pair, so 3 - 2 = 1 passes.
        EXPECT_LE(text.count(QLatin1Char('&')) - 2 * text.count(QStringLiteral("&&")), 1)
            << language << ", " << group.name << ": " << text.toStdString();
        const QString letter = Mnemonic(text);
        if (letter.isEmpty()) continue;
        const auto [it, added] = seen.emplace(letter, text);
        EXPECT_TRUE(added) << language << ", " << group.name << ": \"" << text.toStdString()
                           << "\" and \"" << it->second.toStdString() << "\" share Alt+"
                           << letter.toStdString();
    }
}

// The search goes through all levels, so controls inside group boxes are found as well. Labels
// belong here because a letter in a label's text can clash with a button's.
QStringList ControlTexts(const QWidget& window) {
    QStringList texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) texts << group->title();
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// Copies the texts as they are at the moment of the call, so it has to run again after each change
// of language.
std::vector<Group> Groups(const MainWindow& main, const std::vector<const QDialog*>& dialogs) {
    std::vector<Group> groups;
    Group bar{"the menu bar and the main window", {}};
    for (const QAction* action : main.menuBar()->actions()) bar.texts << action->text();
    // The dialogs are children of the main window, but not within it.
    for (const QAbstractButton* button : main.findChildren<QAbstractButton*>())
        if (button->window() == &main) bar.texts << button->text();
    groups.push_back(bar);
    // The dialogs are children of the main window, so this search also reaches the menus inside
    // them, such as the one with the colour sets.
    for (const QMenu* menu : main.findChildren<QMenu*>()) {
        Group items{"the menu " + menu->title().toStdString(), {}};
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) items.texts << action->text();
        groups.push_back(items);
    }
    for (const QDialog* dialog : dialogs)
        groups.push_back(
            {"the window " + dialog->objectName().toStdString(), ControlTexts(*dialog)});
    // This box has no widget here, so its two texts come from the message catalogue in the
    // language in use now.
    groups.push_back({"the confirmation box", {MessageText(kMsgYes), MessageText(kMsgNo)}});
    return groups;
}

// Every language module built beside the program (Tryngo.EN, Tryngo.NL, ...).
QStringList BuiltModules() {
    QStringList modules;
    const QDir dir(QStringLiteral(TRYNGO_MODULE_DIR));
    for (const QString& name :
         dir.entryList({QStringLiteral("Tryngo.*")}, QDir::Files, QDir::Name)) {
        // "Tryngo.EN" gives "EN" and is taken. "Tryngo.ini" gives "ini", which differs from its
        // upper-case form, and is left out.
        const QString suffix = name.section(QLatin1Char('.'), 1);
        if (suffix.size() >= 2 && suffix.size() <= 3 && suffix == suffix.toUpper())
            modules << dir.filePath(name);
    }
    return modules;
}

}  // namespace

TEST(Mnemonics, UniqueInEveryMenuAndWindowInEveryBuiltLanguage) {
    const QStringList modules = BuiltModules();
    // Without these two checks a wrong or empty folder would leave the loop below nothing to do,
    // and the test would pass.
    ASSERT_TRUE(modules.contains(QStringLiteral(TRYNGO_MODULE_DIR "/Tryngo.NL")));
    ASSERT_TRUE(modules.contains(QStringLiteral(TRYNGO_MODULE_DIR "/Tryngo.EN")));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedPrompter prompter;
    ScopedPrompter scoped(prompter);
    AssembledWindow main(dir.filePath(QStringLiteral("Tryngo.ini")));
    // The dialogs stand on the stack after their parent, so they go first and leave its list of
    // children before the main window would delete them.
    AboutBox about(&main);
    OptionsDialog options(main.ChangeSettings(), {}, &main);
    HelpWindow help(&main);
    DealNumberDialog deal(4242, &main);
    const std::vector<const QDialog*> dialogs = {&about, &options, &help, &deal};

    for (const Group& group : Groups(main, dialogs)) ExpectUniqueMnemonics("built-in", group);

    for (const QString& module : modules) {
        ASSERT_EQ(LoadLanguageModule(module), ModuleLoad::Loaded) << module.toStdString();
        // No event loop runs here, so the posted language change is delivered by hand. Otherwise
        // the windows would still have the previous language's texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const std::string language = QDir(module).dirName().toStdString();
        EXPECT_EQ(main.findChild<QMenu*>(QStringLiteral("gameMenu"))->title(),
                  QCoreApplication::translate("tryngo::MainWindow", "&Game"))
            << language << ": the windows follow the module";
        for (const Group& group : Groups(main, dialogs)) ExpectUniqueMnemonics(language, group);
    }
    // Later tests in this process expect the built-in texts.
    UnloadLanguageModule();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

TEST(Mnemonics, LetterAfterTheSingleAmpersand) {
    const struct {
        const char* text;
        const char* letter;
    } cases[] = {
        {"&Game", "g"}, {"Op&slaan", "s"}, {"Tom && Jerry", ""}, {"R&&D &Lab", "l"}, {"Close", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mnemonic(QLatin1String(c.text)), QLatin1String(c.letter)) << c.text;
}
