// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableAccessibleInterfaces.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "SpokenTexts.h"

namespace tryngo {
namespace {

// Which widget is whose table, and which label is which panel. The interfaces
// look their table up here at every call, so that one outliving its table
// (Qt drops cached interfaces only after the widget's children are gone)
// finds nothing rather than a deleted object.
QHash<const QObject*, AccessibleTable*>& Tables() {
    // Built at the first call and shared by the whole file. The key only serves as an address to
    // compare and is never followed, so looking up an object that is gone does no harm.
    static QHash<const QObject*, AccessibleTable*> tables;
    return tables;
}

// The value is the panel's place in the list given to DescribeStatusBar, the number
// StatusPanelName takes.
QHash<const QObject*, int>& Panels() {
    static QHash<const QObject*, int> panels;
    return panels;
}

// Shows the table as a list with one child per card. It keeps no pointer to the model: once the
// entry in Tables() is gone, it reports no children and no focus.
class TableInterface : public QAccessibleWidget {
public:
    explicit TableInterface(QWidget* table) : QAccessibleWidget(table, QAccessible::List) {}

    // Without a model the table counts as not paused.
    QString text(QAccessible::Text t) const override {
        const AccessibleTable* table = Model();
        const bool paused = table && table->Paused();
        if (t == QAccessible::Name) return TableName(paused);
        if (t == QAccessible::Description) return TableDescription(paused);
        return QAccessibleWidget::text(t);
    }
    int childCount() const override {
        const AccessibleTable* table = Model();
        return table ? table->Cards() : 0;
    }
    // Children count from 0, slots from 1. With 12 cards, index 0 is slot 1 and index 11 is slot
    // 12, while index 12 would be slot 13, which Holds refuses; index -1 becomes slot 0 and is
    // refused too.
    QAccessibleInterface* child(int index) const override {
        AccessibleTable* table = Model();
        return table && table->Holds(index + 1) ? table->Item(index + 1) : nullptr;
    }
    // The inverse of child(). A foreign interface has slot 0, which Holds refuses, and so has an
    // item whose card went: slot 15 with 12 cards gives -1, not 14.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const AccessibleTable* table = Model();
        const int slot = table ? table->SlotOfItem(child) : 0;
        return table && table->Holds(slot) ? slot - 1 : -1;
    }
    // Qt passes screen coordinates, whereas SlotAt wants a point on the table. Slot 0 means no
    // card there.
    QAccessibleInterface* childAt(int x, int y) const override {
        AccessibleTable* table = Model();
        if (!table) return nullptr;
        const int slot = table->SlotAt(widget()->mapFromGlobal(QPoint(x, y)));
        return slot ? table->Item(slot) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        AccessibleTable* table = Model();
        if (!table) return nullptr;
        for (int slot = 1; slot <= table->Cards(); ++slot)
            if (table->Focused(slot)) return table->Item(slot);
        return nullptr;
    }

private:
    // Gives null for an unregistered table, so each caller checks before use.
    AccessibleTable* Model() const { return Tables().value(object(), nullptr); }
};

// Stands for a slot, not for a certain card: whatever card lies there is read at each call. No
// widget or QObject is behind it, so the table's geometry, window and parent serve instead.
class SlotInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SlotInterface(AccessibleTable& table, int slot) : table_(table), slot_(slot) {}

    // Follows the number of cards, so it can change back: slot 14 is invalid with 12 cards and
    // valid again with 15.
    bool isValid() const override { return table_.Holds(slot_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_.Table().window()->windowHandle(); }
    // Qt's cache answers with the table's one interface, so no new parent is made per call.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&table_.Table());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && isValid()) return table_.Name(slot_);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // CardRect is in table coordinates; only the corner needs moving to the screen, as the size
    // stays.
    QRect rect() const override {
        const QRect card = table_.Layout().CardRect(slot_);
        return QRect(table_.Table().mapToGlobal(card.topLeft()), card.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        // Selection and focus are asked only of a slot that holds a card; an emptied one reports
        // itself invisible.
        if (!isValid()) {
            state.invisible = true;
            return state;
        }
        state.selected = table_.Selected(slot_);
        state.focused = table_.Focused(slot_);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the pointer turns into void*: the action base lies at another
        // address than the first base, and void* cannot correct that later.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& action) override {
        // Press is accepted as well, though actionNames lists only toggle; other names do nothing.
        if (action == toggleAction() || action == pressAction()) table_.Toggle(slot_);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == toggleAction()) return {QStringLiteral("Space")};
        return {};
    }

private:
    // A plain reference, not looked up in Tables(), so the model must outlive its slot interfaces.
    AccessibleTable& table_;
    const int slot_;
};

// A status panel reads as what it shows ("Kwinks: 3"); what it counts is its
// description. QLabel itself reports every change of its text as a name change.
class PanelInterface : public QAccessibleWidget {
public:
    PanelInterface(QLabel* label, int panel)
        : QAccessibleWidget(label, QAccessible::StaticText), panel_(panel) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                // Read from the label at every call, so the name follows its text. The cast holds
                // because Factory makes this class only for entries of Panels(), which are
                // QLabels.
                return static_cast<QLabel*>(widget())->text();
            case QAccessible::Description:
                return StatusPanelName(panel_);
            default:
                return QAccessibleWidget::text(t);
        }
    }

private:
    const int panel_;
};

// News for screen readers: named by its text. Screen readers speak a
// notification when it shows, wherever the focus is, and keep it in their
// history of notifications.
class NoticeInterface : public QAccessibleWidget {
public:
    explicit NoticeInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

std::function<void(QAccessibleEvent*)>& Listener() {
    static std::function<void(QAccessibleEvent*)> listener;
    return listener;
}

// The bar and the notice, by role. Panels have their own map because they need a number instead.
QHash<const QObject*, QAccessible::Role>& StatusParts() {
    static QHash<const QObject*, QAccessible::Role> parts;
    return parts;
}

// Decides by the object alone and ignores the class name. Null for an unregistered object lets Qt
// go on to its other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (Tables().contains(object)) return new TableInterface(static_cast<QWidget*>(object));
    if (const auto panel = Panels().constFind(object); panel != Panels().constEnd())
        return new PanelInterface(static_cast<QLabel*>(object), *panel);
    if (const auto part = StatusParts().constFind(object); part != StatusParts().constEnd()) {
        if (*part == QAccessible::Notification)
            return new NoticeInterface(static_cast<QLabel*>(object));
        return new QAccessibleWidget(static_cast<QWidget*>(object), *part);
    }
    return nullptr;
}

void InstallFactoryOnce() {
    // The static's initializer runs once, so every registering function may call this first.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace

void RegisterTable(QWidget& table, AccessibleTable* model) {
    InstallFactoryOnce();
    // Register before anything asks Qt for the table's interface: Qt caches the first answer and
    // would not call Factory again. The map holds a raw pointer, so the model has to live until
    // its entry is removed.
    Tables().insert(&table, model);
}

void UnregisterTable(QWidget& table) { Tables().remove(&table); }

QAccessibleInterface* NewSlotInterface(AccessibleTable& model, int slot) {
    return new SlotInterface(model, slot);
}

void SetAccessibilityListener(std::function<void(QAccessibleEvent*)> listener) {
    // An empty function clears the listener and sends events to Qt again.
    Listener() = std::move(listener);
}

bool AccessibilityListening() { return Listener() || QAccessible::isActive(); }

void AnnounceAccessibility(QAccessibleEvent& event) {
    if (Listener())
        Listener()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

void DescribeStatusBar(QWidget& bar, const QList<QLabel*>& panels, QLabel& notice) {
    InstallFactoryOnce();
    const auto forget = [](QObject* object) {
        // By the time destroyed arrives, only the QObject part is left, so the pointer serves
        // merely as a key. Without the removal, a new object at the same address would be taken
        // for the old one. Removing from a map that lacks the key does nothing.
        QObject::connect(object, &QObject::destroyed, [object] {
            Panels().remove(object);
            StatusParts().remove(object);
        });
    };
    StatusParts().insert(&bar, QAccessible::StatusBar);
    forget(&bar);
    for (int panel = 0; panel < panels.size(); ++panel) {
        Panels().insert(panels.at(panel), panel);
        forget(panels.at(panel));
    }
    StatusParts().insert(&notice, QAccessible::Notification);
    forget(&notice);
    // Nothing to see: it takes no room and no clicks, and stays hidden until
    // the first news.
    notice.setTextFormat(Qt::PlainText);
    notice.setGeometry(0, 0, 0, 0);
    notice.setAttribute(Qt::WA_TransparentForMouseEvents);
    notice.hide();
}

void AnnounceNews(QLabel& notice, const QString& text) {
    // The text goes in first, so that the notice already bears the new name when it shows.
    notice.setText(text);
    // Showing it is what screen readers hear ("showing" on a notification);
    // the same news twice must be heard twice, so it goes away first.
    notice.hide();
    notice.show();
}

}  // namespace tryngo
