// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "WindowFont.h"

namespace tryngo {
namespace {

// Object names stay the same in every language. Help leaves the switch and takes the return below
// it.
QString MenuName(Menu menu) {
    switch (menu) {
        case Menu::Game:
            return QStringLiteral("gameMenu");
        case Menu::View:
            return QStringLiteral("viewMenu");
        case Menu::Help:
            break;
    }
    return QStringLiteral("helpMenu");
}

}  // namespace

Commands::Commands(QMenuBar& bar) : bar_(bar) {}

void Commands::AddMenu(Menu menu, const char* context, const char* title, int sections) {
    QMenu* shown = bar_.addMenu(QString());
    shown->setObjectName(MenuName(menu));
    // Menus are windows of their own, which take no font from the window they drop down
    // from: they would show the system's face beside the menu bar's.
    shown->setFont(WindowFont());
    MenuEntry entry{menu, context, title, shown, {}};
    // Starts at 1 because n sections need n - 1 separators: four sections give separators 0 to 2,
    // and separator i closes section i.
    for (int section = 1; section < sections; ++section)
        entry.separators.push_back(shown->addSeparator());
    menus_.push_back(std::move(entry));
    shown->setTitle(QCoreApplication::translate(context, title));
}

// The menu named in place must already be on the bar through AddMenu.
QAction& Commands::Add(Command command) {
    const MenuEntry& menu = EntryOf(command.place.menu);
    const auto section = static_cast<std::size_t>(command.place.section);
    // Inserting before the separator that closes the section puts the item after those already
    // there. In a menu of four sections, section 0 inserts before separator 0, while section 3 has
    // no separator and gets null, which makes insertAction append at the end.
    QAction* before = section < menu.separators.size() ? menu.separators[section] : nullptr;
    auto* action = new QAction(menu.shown);
    action->setObjectName(QLatin1String(command.id));
    QList<QKeySequence> keys;
    for (const QKeyCombination key : command.keys) keys << QKeySequence(key);
    if (!keys.isEmpty()) action->setShortcuts(keys);
    action->setCheckable(command.checkable);
    action->setEnabled(command.enabled);
    // Qt drops the connection when its context object is destroyed, so run is never called on a
    // receiver that is gone. Without a receiver the item itself is the context.
    if (command.run)
        QObject::connect(action, &QAction::triggered, command.receiver ? command.receiver : action,
                         std::move(command.run));
    menu.shown->insertAction(before, action);
    // Only the pointers to the source texts are kept, for Retranslate, so the strings must live as
    // long as this table, as literals do.
    items_.push_back({command.context, command.text, command.toolTip, action});
    action->setText(QCoreApplication::translate(command.context, command.text));
    if (command.toolTip)
        action->setToolTip(QCoreApplication::translate(command.context, command.toolTip));
    return *action;
}

QMenu& Commands::MenuOf(Menu menu) const { return *EntryOf(menu).shown; }

const Commands::MenuEntry& Commands::EntryOf(Menu menu) const {
    const auto it = std::find_if(menus_.begin(), menus_.end(),
                                 [menu](const MenuEntry& entry) { return entry.menu == menu; });
    // Asking for a menu that AddMenu never added breaks the contract; the assertion checks it in
    // debug builds only.
    Q_ASSERT(it != menus_.end());
    return *it;
}

void Commands::Retranslate() {
    for (const MenuEntry& menu : menus_)
        menu.shown->setTitle(QCoreApplication::translate(menu.context, menu.title));
    for (const Item& item : items_) {
        item.action->setText(QCoreApplication::translate(item.context, item.text));
        // An item without a tool tip of its own is left alone, so Qt goes on deriving one from its
        // text.
        if (item.toolTip)
            item.action->setToolTip(QCoreApplication::translate(item.context, item.toolTip));
    }
}

std::vector<MenuKey> Commands::MenuKeys() const {
    std::vector<MenuKey> keys;
    for (const MenuEntry& menu : menus_)
        for (const QAction* action : menu.shown->actions()) {
            // Separators are actions of the menu too; having no shortcuts, they drop out here
            // along with the items without keys.
            if (action->shortcuts().isEmpty()) continue;
            QStringList sequences;
            for (const QKeySequence& key : action->shortcuts())
                sequences << key.toString(QKeySequence::NativeText);
            // Takes the mnemonic marks out: "Copy re&sult" becomes "Copy result".
            keys.push_back({QString(action->text()).remove(QLatin1Char('&')), sequences});
        }
    return keys;
}

}  // namespace tryngo
