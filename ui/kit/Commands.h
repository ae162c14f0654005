// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The commands of the main window's menus, from one table: each has an English id (its item's
// object name), its text in a translation context, its keys, what it runs and its place in a
// menu. The main window builds its menus from it, and each feature room adds its own commands
// at the place it names, never by looking a menu up.

#include <QKeyCombination>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace tryngo {

// A menu item with its keys, as the menus show them: "New game" with "Ctrl+N", "F2".
struct MenuKey {
    QString item;
    QStringList keys;
};

// The menus of the menu bar, in their order.
enum class Menu { Game, View, Help };

// A place in the menus: a menu and a section of it. Separators part the sections; a command
// goes after those its section had before.
struct MenuPlace {
    Menu menu;
    int section;
};

// The sections of the menus, top to bottom.
inline constexpr MenuPlace kGameDeals{Menu::Game, 0};
inline constexpr MenuPlace kGamePause{Menu::Game, 1};
inline constexpr MenuPlace kGameSettings{Menu::Game, 2};
inline constexpr MenuPlace kGameExit{Menu::Game, 3};
inline constexpr MenuPlace kViewZoom{Menu::View, 0};
inline constexpr MenuPlace kHelpPages{Menu::Help, 0};

struct Command {
    // English and steady: the item's object name.
    const char* id;
    MenuPlace place;
    // The texts, marked with QT_TRANSLATE_NOOP in context, are translated as the menus show.
    const char* context;
    const char* text;
    // The menu shows the first.
    std::vector<QKeyCombination> keys = {};
    // Runs when the player chooses the item; checked is its new state when it is checkable.
    std::function<void(bool checked)> run = {};
    bool checkable = false;
    // An item that only makes sense later starts greyed; its room enables it.
    bool enabled = true;
    const char* toolTip = nullptr;
    // What run works on, when it may go before the item does: run goes with it.
    const QObject* receiver = nullptr;
};

class Commands {
public:
    // The menus go on bar, which owns them and their items.
    explicit Commands(QMenuBar& bar);
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    // Puts the next menu on the bar, with sections parted by separators.
    void AddMenu(Menu menu, const char* context, const char* title, int sections);
    // The item of command, at the end of its section.
    QAction& Add(Command command);
    // The menu as the bar shows it, for what watches it open.
    QMenu& MenuOf(Menu menu) const;

    // Every title and item in the language in force.
    void Retranslate();
    // Each item with keys, menu by menu as they show them.
    std::vector<MenuKey> MenuKeys() const;

private:
    struct MenuEntry {
        Menu menu;
        const char* context;
        const char* title;
        QMenu* shown;
        // The separator after each section but the last.
        std::vector<QAction*> separators;
    };
    struct Item {
        const char* context;
        const char* text;
        const char* toolTip;
        QAction* action;
    };
    const MenuEntry& EntryOf(Menu menu) const;

    QMenuBar& bar_;
    std::vector<MenuEntry> menus_;
    std::vector<Item> items_;
};

}  // namespace tryngo
