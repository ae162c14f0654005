// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus from one table of commands: each command lands at the end of its menu's section
// whenever it is added, runs its handler, shows its keys and follows the language; and the
// assembled window's menus, the window's own commands with those the zoom and the features
// add, are the player's menus in every language.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <memory>
#include <vector>

#include "Commands.h"
#include "LanguageModules.h"
#include "MainWindowFixture.h"

using namespace tryngo;

namespace {

// A menu as the player meets it: the object names of its items, "-" for a separator.
QStringList Layout(const QMenu& menu) {
    QStringList ids;
    for (const QAction* action : menu.actions())
        ids << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    // An item without an object name gives an empty string rather than being skipped, so a stray
    // unnamed item makes a comparison with the expected list fail.
    return ids;
}

// Answers in the context "Test" only, as a language module answers in its contexts.
class ShoutingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string tells Qt that this translator has no answer: it asks the next one
        // installed and at last falls back to the source text.
        if (QLatin1String(context) != QLatin1String("Test")) return QString();
        return QString::fromLatin1(source).toUpper();
    }
    // A QTranslator that has loaded no file counts as empty, and installing an empty one sends no
    // LanguageChange. This one answers from code, so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
};

}  // namespace

// Adds commands to two menus with their sections mixed, then compares the finished menus. Within a
// section the order of adding decides; between sections only the section number does.
TEST(Commands, EachGoesToTheEndOfItsSectionWheneverItIsAdded) {
    QMenuBar bar;
    Commands commands(bar);
    // The last argument is the number of sections: with 3, places 0 to 2 are valid here.
    commands.AddMenu(Menu::Game, "Test", "&Game", 3);
    commands.AddMenu(Menu::Help, "Test", "&Help", 1);
    // Added in the order the window and then its rooms add theirs, not the order they show.
    const struct {
        const char* id;
        MenuPlace place;
    } added[] = {{"first", {Menu::Game, 0}},  {"last", {Menu::Game, 2}},
                 {"middle", {Menu::Game, 1}}, {"help", kHelpPages},
                 {"second", {Menu::Game, 0}}, {"beforeLast", {Menu::Game, 2}},
                 {"middle2", {Menu::Game, 1}}};
    // Fields left out of the designated initialiser keep their defaults, so these items have no
    // keys, handler or tooltip set here.
    for (const auto& command : added)
        commands.Add({.id = command.id, .place = command.place, .context = "Test", .text = "x"});

    // Asserted rather than expected, because the at(0) and at(1) below need both entries to exist.
    ASSERT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(bar.actions().at(0)->menu(), &commands.MenuOf(Menu::Game));
    EXPECT_EQ(bar.actions().at(1)->menu(), &commands.MenuOf(Menu::Help));
    EXPECT_EQ(commands.MenuOf(Menu::Game).objectName(), QStringLiteral("gameMenu"));
    EXPECT_EQ(commands.MenuOf(Menu::Help).objectName(), QStringLiteral("helpMenu"));
    // "second" is added fifth but belongs to section 0, so it lands right after "first" and before
    // the separator. "beforeLast" comes after "last" despite its name: both are in section 2 and
    // it was added later.
    EXPECT_EQ(
        Layout(commands.MenuOf(Menu::Game)),
        (QStringList{"first", "second", "-", "middle", "middle2", "-", "last", "beforeLast"}));
    // A menu with one section shows no separator.
    EXPECT_EQ(Layout(commands.MenuOf(Menu::Help)), QStringList{"help"});
}

TEST(Commands, AnItemRunsItsHandlerShowsItsKeysAndFollowsTheLanguage) {
    QMenuBar bar;
    Commands commands(bar);
    commands.AddMenu(Menu::Game, "Test", "&Game", 1);
    // Each run of a handler appends one entry, so the size counts the runs and the values show the
    // checked state that was passed.
    std::vector<bool> ran;
    // Held by pointer so that the test can destroy it while the commands and their actions live
    // on.
    auto receiver = std::make_unique<QObject>();
    QAction& toggle = commands.Add({.id = "toggle",
                                    .place = kGameDeals,
                                    .context = "Test",
                                    .text = "&Toggle",
                                    .keys = {Qt::CTRL | Qt::Key_T, Qt::Key_F5},
                                    .run = [&ran](bool checked) { ran.push_back(checked); },
                                    .checkable = true,
                                    .toolTip = "Toggles"});
    // Its handler would append to the same list, so a run after the receiver has gone would show
    // as a third entry.
    QAction& gone = commands.Add({.id = "gone",
                                  .place = kGameDeals,
                                  .context = "Test",
                                  .text = "&Gone",
                                  .run = [&ran](bool) { ran.push_back(false); },
                                  .receiver = receiver.get()});
    // Has neither handler nor keys: it stands for an item that is disabled from the start, and it
    // must still follow the language.
    QAction& later = commands.Add({.id = "later",
                                   .place = kGameDeals,
                                   .context = "Test",
                                   .text = "&Later",
                                   .enabled = false});

    EXPECT_EQ(toggle.text(), QStringLiteral("&Toggle"));
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("Toggles"));
    EXPECT_EQ(toggle.shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::Key_F5)}));
    EXPECT_FALSE(later.isEnabled());
    // Triggering a checkable action flips it before the handler is called: unchecked becomes
    // checked and passes true, then the second trigger passes false.
    toggle.trigger();
    toggle.trigger();
    EXPECT_EQ(ran, (std::vector<bool>{true, false}));
    // A room that went takes its handler with it.
    receiver.reset();
    // The action itself still exists and is enabled; only the connection to its handler ended with
    // the receiver. The list therefore stays at two entries.
    gone.trigger();
    EXPECT_EQ(ran.size(), 2u);

    // "Keys and features" lists the items with keys, as the menus show them.
    const std::vector<MenuKey> keys = commands.MenuKeys();
    // Three items were added, but only "toggle" has keys. Its name is listed without the "&" that
    // marks the menu mnemonic.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].item, QStringLiteral("Toggle"));
    // The native text differs between platforms, so the expected string is built by Qt and not
    // written out.
    EXPECT_EQ(keys[0].keys,
              (QStringList{QKeySequence(Qt::CTRL | Qt::Key_T).toString(QKeySequence::NativeText),
                           QStringLiteral("F5")}));

    ShoutingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    commands.Retranslate();
    // Upper-casing leaves the "&" in place, so the mnemonic marker has to survive translation too.
    EXPECT_EQ(commands.MenuOf(Menu::Game).title(), QStringLiteral("&GAME"));
    EXPECT_EQ(toggle.text(), QStringLiteral("&TOGGLE"));
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("TOGGLES"));
    EXPECT_EQ(later.text(), QStringLiteral("&LATER"));
    // Going back to "&Toggle" works only if the source text is kept beside the action; translating
    // the text already shown would leave it in capitals.
    QCoreApplication::removeTranslator(&translator);
    commands.Retranslate();
    EXPECT_EQ(toggle.text(), QStringLiteral("&Toggle"));
}

namespace {

class WindowMenusTest : public MainWindowFixture {
protected:
    WindowMenusTest() : MainWindowFixture(4242) {}
    // Translations apply to the whole process, so the language loaded last would otherwise stay
    // for the tests that run after this one.
    void TearDown() override {
        MainWindowFixture::TearDown();
        UnloadLanguageModule();
        // A null receiver means all objects: LanguageChange events still waiting are delivered now
        // and not in the middle of a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

// Every item of the menus in the order they show, with the context of its text: the window's
// own, the zoom's and the features' commands.
const struct MenuItem {
    const char* menu;
    const char* id;  // "-" for a separator
    // Null for a separator; the loops below use this to skip rows that have no action to look up.
    const char* context;
    const char* english;
    const char* dutch;
    // Compared as a list, so the order counts too: the first sequence is the action's primary
    // shortcut.
    QList<QKeySequence> keys;
} kMenus[] = {
    {"gameMenu",
     "newGame",
     "tryngo::MainWindow",
     "&New game",
     "&Nieuw Spel",
     {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}},
    {"gameMenu",
     "restartDeal",
     "tryngo::MainWindow",
     "&Restart deal",
     "Opnieuw met dezelfde &kaarten",
     {}},
    {"gameMenu", "dealNumber", "tryngo::MainWindow", "&Deal number…", "Spe&lnummer…", {}},
    {"gameMenu", "dealOfTheDay", "ResultSharing", "Deal of the da&y", "Spel van de da&g", {}},
    {"gameMenu", "copyResult", "ResultSharing", "Copy re&sult", "&Uitslag kopiëren", {}},
    {"gameMenu",
     "continueLastGame",
     "GameKeeping",
     "&Continue last game",
     "Laatste spel &voortzetten",
     {}},
    {"gameMenu", "-", nullptr, nullptr, nullptr, {}},
    {"gameMenu",
     "pause",
     "tryngo::MainWindow",
     "&Pause",
     "&Pauze",
     {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}},
    {"gameMenu",
     "autoPause",
     "tryngo::MainWindow",
     "Pause &automatically",
     "Automatisch pau&zeren",
     {}},
    {"gameMenu",
     "keepGameOnExit",
     "GameKeeping",
     "&Keep the game on exit",
     "Spel &bewaren bij afsluiten",
     {}},
    {"gameMenu", "-", nullptr, nullptr, nullptr, {}},
    {"gameMenu", "options", "tryngo::MainWindow", "&Options", "&Opties", {}},
    {"gameMenu", "statistics", "tryngo::MainWindow", "S&tatistics", "S&tatistieken", {}},
    {"gameMenu", "-", nullptr, nullptr, nullptr, {}},
    {"gameMenu",
     "exit",
     "tryngo::MainWindow",
     "&Exit",
     "&Afsluiten",
     {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
    {"viewMenu",
     "zoomIn",
     "tryngo::MainWindow",
     "Zoom &in",
     "&Inzoomen",
     {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
    {"viewMenu",
     "zoomOut",
     "tryngo::MainWindow",
     "Zoom &out",
     "&Uitzoomen",
     {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
    {"viewMenu",
     "actualSize",
     "tryngo::MainWindow",
     "&Actual size",
     "&Ware grootte",
     {QKeySequence(Qt::CTRL | Qt::Key_0)}},
    {"viewMenu",
     "fullScreen",
     "tryngo::MainWindow",
     "&Full screen",
     "&Volledig scherm",
     {QKeySequence(Qt::Key_F11)}},
    {"helpMenu", "help", "tryngo::MainWindow", "&Help", "&Help", {QKeySequence(Qt::Key_F1)}},
    {"helpMenu", "about", "tryngo::MainWindow", "&About", "&Info", {}},
    {"helpMenu",
     "keysAndFeatures",
     "tryngo::MainWindow",
     "&Keys and features",
     "&Toetsen en mogelijkheden",
     {}},
};

}  // namespace

TEST_F(WindowMenusTest, TheMenusHoldTheWindowsTheZoomsAndTheFeaturesCommandsInTheirPlaces) {
    QStringList bar;
    // Only entries of the bar that open a menu are counted.
    for (const QAction* action : form_->menuBar()->actions())
        if (action->menu()) bar << action->menu()->objectName();
    EXPECT_EQ(bar, (QStringList{"gameMenu", "viewMenu", "helpMenu"}));
    for (const char* menu : {"gameMenu", "viewMenu", "helpMenu"}) {
        QStringList expected;
        // Picks this menu's rows out of the table in table order, so moving a row in kMenus
        // changes the order the test demands.
        for (const MenuItem& item : kMenus)
            if (QLatin1String(item.menu) == QLatin1String(menu)) expected << item.id;
        EXPECT_EQ(Layout(*form_->findChild<QMenu*>(QLatin1String(menu))), expected) << menu;
    }
    // Checked before this test loads a module, so the texts are the English source strings.
    for (const MenuItem& item : kMenus) {
        if (!item.context) continue;
        const QAction* action = Action(item.id);
        // Stops the test before a missing action is dereferenced, here and in the language loop
        // below.
        ASSERT_NE(action, nullptr) << item.id;
        // The table's strings are UTF-8: some hold "…" or "ë", which would come out wrong if read
        // as Latin-1.
        EXPECT_EQ(action->text(), QString::fromUtf8(item.english)) << item.id;
        EXPECT_EQ(action->shortcuts(), item.keys) << item.id;
    }

    // Each language module names every item, whichever room added it, and the Dutch one as
    // the Dutch help text calls them.
    for (const char* language : {"NL", "EN", "DE", "FR"}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_MODULE_DIR "/Tryngo.") +
                                     QLatin1String(language)),
                  ModuleLoad::Loaded);
        // Qt posts the language change to the windows instead of sending it at once. Without this
        // flush the texts below would still be those of the previous language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (const MenuItem& item : kMenus) {
            if (!item.context) continue;
            const QString text = Action(item.id)->text();
            // Looks the text up in the item's own context, which catches an item that was not
            // retranslated or that asks in another room's context.
            EXPECT_EQ(text, QCoreApplication::translate(item.context, item.english)) << item.id;
            if (QLatin1String(language) == QLatin1String("NL")) {
                EXPECT_EQ(text, QString::fromUtf8(item.dutch)) << item.id;
            }
        }
        // Menu titles and tooltips are not in kMenus, so one of each is checked here by itself.
        EXPECT_EQ(form_->findChild<QMenu*>(QStringLiteral("gameMenu"))->title(),
                  QCoreApplication::translate("tryngo::MainWindow", "&Game"));
        EXPECT_EQ(Action("dealOfTheDay")->toolTip(),
                  QCoreApplication::translate(
                      "ResultSharing", "Play the deal of today's date, the same for every player"));
    }
}
