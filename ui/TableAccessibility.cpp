// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableAccessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "GamePlay.h"
#include "TableKeyboard.h"

namespace tryngo {
namespace {

// Every text passed here is marked with QT_TRANSLATE_NOOP in this context, so
// lupdate finds it wherever it is written.
QString Translate(const char* text) {
    return QCoreApplication::translate("TableAccessibility", text);
}

struct KnownColor {
    ColorValue value;
    const char* name;
};

// Colours as 0x00BBGGRR; the first six are those the game uses by default or
// names itself, the others the common ones a colour picker offers.
constexpr KnownColor kKnownColors[] = {
    {0x0000FF, QT_TRANSLATE_NOOP("TableAccessibility", "red")},
    {0x008000, QT_TRANSLATE_NOOP("TableAccessibility", "green")},
    {0x800080, QT_TRANSLATE_NOOP("TableAccessibility", "purple")},
    {0x000000, QT_TRANSLATE_NOOP("TableAccessibility", "black")},
    {0xFFFFFF, QT_TRANSLATE_NOOP("TableAccessibility", "white")},
    {0x808000, QT_TRANSLATE_NOOP("TableAccessibility", "teal")},
    {0x00FFFF, QT_TRANSLATE_NOOP("TableAccessibility", "yellow")},
    {0xFF0000, QT_TRANSLATE_NOOP("TableAccessibility", "blue")},
    {0x00FF00, QT_TRANSLATE_NOOP("TableAccessibility", "lime")},
    {0x800000, QT_TRANSLATE_NOOP("TableAccessibility", "navy")},
    {0x000080, QT_TRANSLATE_NOOP("TableAccessibility", "maroon")},
    {0x008080, QT_TRANSLATE_NOOP("TableAccessibility", "olive")},
    {0x808080, QT_TRANSLATE_NOOP("TableAccessibility", "gray")},
    {0xC0C0C0, QT_TRANSLATE_NOOP("TableAccessibility", "silver")},
    {0xFF00FF, QT_TRANSLATE_NOOP("TableAccessibility", "fuchsia")},
    {0xFFFF00, QT_TRANSLATE_NOOP("TableAccessibility", "aqua")},
    {0x00A5FF, QT_TRANSLATE_NOOP("TableAccessibility", "orange")},
    // The default card colour.
    {0xE1FFFF, QT_TRANSLATE_NOOP("TableAccessibility", "light yellow")},
    // The colour-blind-safe set: Okabe-Ito blue and vermilion (black is above).
    {0xB27200, QT_TRANSLATE_NOOP("TableAccessibility", "blue")},
    {0x005ED5, QT_TRANSLATE_NOOP("TableAccessibility", "orange")},
    // The dark table (TableColorSets.cpp): the designed hues, darker or lighter.
    {0x72722A, QT_TRANSLATE_NOOP("TableAccessibility", "teal")},
    {0x121212, QT_TRANSLATE_NOOP("TableAccessibility", "black")},
    {0xF2F2F2, QT_TRANSLATE_NOOP("TableAccessibility", "white")},
    {0x6B6BFF, QT_TRANSLATE_NOOP("TableAccessibility", "red")},
    {0x4CC94C, QT_TRANSLATE_NOOP("TableAccessibility", "green")},
    {0xFF8CC5, QT_TRANSLATE_NOOP("TableAccessibility", "purple")},
    // High contrast: its frame and its dark red and blue (black and white are above).
    {0xFF901E, QT_TRANSLATE_NOOP("TableAccessibility", "blue")},
    {0x002F9E, QT_TRANSLATE_NOOP("TableAccessibility", "red")},
    {0x9A4000, QT_TRANSLATE_NOOP("TableAccessibility", "blue")},
};

// Indexed by shape digit - 1, then amount digit - 1. Whole phrases, so that a
// language can give every count its own plural.
constexpr const char* kFigures[3][3] = {
    {QT_TRANSLATE_NOOP("TableAccessibility", "one rectangle"),
     QT_TRANSLATE_NOOP("TableAccessibility", "two rectangles"),
     QT_TRANSLATE_NOOP("TableAccessibility", "three rectangles")},
    {QT_TRANSLATE_NOOP("TableAccessibility", "one oval"),
     QT_TRANSLATE_NOOP("TableAccessibility", "two ovals"),
     QT_TRANSLATE_NOOP("TableAccessibility", "three ovals")},
    {QT_TRANSLATE_NOOP("TableAccessibility", "one wave"),
     QT_TRANSLATE_NOOP("TableAccessibility", "two waves"),
     QT_TRANSLATE_NOOP("TableAccessibility", "three waves")},
};

constexpr const char* kPanelNames[] = {
    QT_TRANSLATE_NOOP("TableAccessibility", "Finds"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Misses"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Cards left"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Hint"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Playing time"),
};

// Which widget is whose table, and which label is which panel. The interfaces
// look their table up here at every call, so that one outliving its table
// (Qt drops cached interfaces only after the widget's children are gone)
// finds nothing rather than a deleted object.
QHash<const QObject*, TableAccessibility*>& Tables() {
    static QHash<const QObject*, TableAccessibility*> tables;
    return tables;
}

QHash<const QObject*, int>& Panels() {
    static QHash<const QObject*, int> panels;
    return panels;
}

class TableInterface : public QAccessibleWidget {
public:
    explicit TableInterface(QWidget* table) : QAccessibleWidget(table, QAccessible::List) {}

    QString text(QAccessible::Text t) const override {
        const TableAccessibility* table = Model();
        // A paused table says so, for a screen reader that looks at it later.
        if (table && table->Paused()) {
            if (t == QAccessible::Name)
                return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "Paused"));
            if (t == QAccessible::Description)
                return Translate(QT_TRANSLATE_NOOP(
                    "TableAccessibility",
                    "The game is paused and the cards are hidden. P, the Pause key or a click "
                    "on the table resumes it."));
        }
        if (t == QAccessible::Name)
            return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "Cards on the table"));
        // The keys, in the player's language: the help text has only two.
        if (t == QAccessible::Description)
            return Translate(QT_TRANSLATE_NOOP(
                "TableAccessibility",
                "Arrow keys move between the cards, Space selects or deselects one. "
                "When you see no KWINK, Tab leads to Add cards: Enter there deals three more."));
        return QAccessibleWidget::text(t);
    }
    int childCount() const override {
        const TableAccessibility* table = Model();
        return table ? table->Cards() : 0;
    }
    QAccessibleInterface* child(int index) const override {
        TableAccessibility* table = Model();
        return table && table->Holds(index + 1) ? table->Item(index + 1) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const TableAccessibility* table = Model();
        const int slot = table ? table->SlotOfItem(child) : 0;
        return table && table->Holds(slot) ? slot - 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        TableAccessibility* table = Model();
        if (!table) return nullptr;
        const int slot = table->SlotAt(widget()->mapFromGlobal(QPoint(x, y)));
        return slot ? table->Item(slot) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        TableAccessibility* table = Model();
        if (!table) return nullptr;
        for (int slot = 1; slot <= table->Cards(); ++slot)
            if (table->Focused(slot)) return table->Item(slot);
        return nullptr;
    }

private:
    TableAccessibility* Model() const { return Tables().value(object(), nullptr); }
};

class SlotInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SlotInterface(TableAccessibility& table, int slot) : table_(table), slot_(slot) {}

    bool isValid() const override { return table_.Holds(slot_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_.Table().window()->windowHandle(); }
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
    QRect rect() const override {
        const QRect card = table_.Layout().CardRect(slot_);
        return QRect(table_.Table().mapToGlobal(card.topLeft()), card.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        if (!isValid()) {
            state.invisible = true;
            return state;
        }
        state.selected = table_.Selected(slot_);
        state.focused = table_.Focused(slot_);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) table_.Toggle(slot_);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == toggleAction()) return {QStringLiteral("Space")};
        return {};
    }

private:
    TableAccessibility& table_;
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

QHash<const QObject*, QAccessible::Role>& StatusParts() {
    static QHash<const QObject*, QAccessible::Role> parts;
    return parts;
}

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
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace

QString ColorName(ColorValue value, int colorNumber) {
    for (const KnownColor& known : kKnownColors)
        if (known.value == (value & 0xFFFFFF)) return Translate(known.name);
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "color %1")).arg(colorNumber);
}

QString SpokenColorName(ColorValue value) {
    for (const KnownColor& known : kKnownColors)
        if (known.value == (value & 0xFFFFFF)) return Translate(known.name);
    return QStringLiteral("#%1%2%3")
        .arg(value & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString CardDescription(const CardCode& code, const SettingsRecord& settings) {
    const int colour = CodeDigit(code, 0);
    const int amount = CodeDigit(code, 1);
    const int filling = CodeDigit(code, 2);
    const int shape = CodeDigit(code, 3);
    if (!colour || !amount || !filling || !shape) return code;
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "%1, %2, %3"))
        .arg(Translate(kFigures[shape - 1][amount - 1]),
             ColorName(settings.FigureColors[colour], colour), FillingName(code));
}

QString SlotName(int slot, const GameState& state, const SettingsRecord& settings) {
    if (slot < 1 || slot > state.Table.size()) return QString();
    const QString name =
        Translate(QT_TRANSLATE_NOOP("TableAccessibility", "Slot %1: %2"))
            .arg(QString::number(slot), CardDescription(state.Table.at(slot - 1), settings));
    if (!state.Selection.contains(QString::number(slot))) return name;
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "%1, selected")).arg(name);
}

QString NewCardsNews(const QList<int>& dealt, const GameState& state,
                     const SettingsRecord& settings) {
    QStringList cards;
    for (int slot : dealt) {
        if (slot < 1 || slot > state.Table.size()) continue;
        cards << Translate(QT_TRANSLATE_NOOP("TableAccessibility", "Slot %1: %2"))
                     .arg(QString::number(slot),
                          CardDescription(state.Table.at(slot - 1), settings));
    }
    if (cards.isEmpty()) return QString();
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "New cards: %1"))
        .arg(cards.join(QStringLiteral("; ")));
}

QString GameResultNews(const GameState& state) {
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility",
                                       "Game over: %1 found, %2 missed, playing time %3"))
        .arg(QString::number(state.FoundCount), QString::number(state.MissCount),
             FormatPlayingTime(state.PlayingTimeMs));
}

QString StatusPanelName(int panel) {
    if (panel < 0 || panel >= static_cast<int>(std::size(kPanelNames))) return QString();
    return Translate(kPanelNames[panel]);
}

TableAccessibility::TableAccessibility(TableKeyboard& keyboard, const GameState& state,
                                       const SettingsRecord& settings,
                                       std::function<void(int)> toggle)
    : QObject(&keyboard),
      table_(keyboard.Table()),
      keyboard_(keyboard),
      state_(state),
      settings_(settings),
      toggle_(std::move(toggle)) {
    setObjectName(QStringLiteral("TableAccessibility"));
    InstallFactoryOnce();
    Tables().insert(&table_, this);
    table_.installEventFilter(this);
    // The keyboard tells of every change of the table's cards, selection and focus.
    connect(&keyboard, &TableKeyboard::Changed, this, &TableAccessibility::Refresh);
    connect(&keyboard, &TableKeyboard::StayedPut, this, &TableAccessibility::TellFocusedCard);
    Refresh();
}

TableAccessibility::~TableAccessibility() {
    Tables().remove(&table_);
    for (QAccessible::Id id : items_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

void TableAccessibility::SetEventListener(std::function<void(QAccessibleEvent*)> listener) {
    Listener() = std::move(listener);
}

bool TableAccessibility::Listening() { return Listener() || QAccessible::isActive(); }

void TableAccessibility::Announce(QAccessibleEvent& event) {
    if (Listener())
        Listener()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

void DescribeStatusBar(QWidget& bar, const QList<QLabel*>& panels, QLabel& notice) {
    InstallFactoryOnce();
    const auto forget = [](QObject* object) {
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
    notice.setText(text);
    // Showing it is what screen readers hear ("showing" on a notification);
    // the same news twice must be heard twice, so it goes away first.
    notice.hide();
    notice.show();
}

QWidget& TableAccessibility::Table() const { return table_; }

int TableAccessibility::Cards() const {
    // No card is there to read while the game is paused.
    if (state_.Paused) return 0;
    return static_cast<int>(std::min<qsizetype>(state_.Table.size(), kSlots));
}

QString TableAccessibility::Name(int slot) const { return SlotName(slot, state_, settings_); }

bool TableAccessibility::Selected(int slot) const {
    return Holds(slot) && state_.Selection.contains(QString::number(slot));
}

bool TableAccessibility::Focused(int slot) const {
    return Holds(slot) && Table().hasFocus() && keyboard_.FocusSlot() == slot;
}

QAccessibleInterface* TableAccessibility::Item(int slot) {
    if (slot < 1 || slot > kSlots) return nullptr;
    // Qt owns a registered interface and deletes it by its id.
    if (!items_[slot])
        items_[slot] = QAccessible::registerAccessibleInterface(new SlotInterface(*this, slot));
    return QAccessible::accessibleInterface(items_[slot]);
}

int TableAccessibility::SlotOfItem(const QAccessibleInterface* item) const {
    if (!item) return 0;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (items_[slot] && QAccessible::accessibleInterface(items_[slot]) == item) return slot;
    return 0;
}

const TableLayout& TableAccessibility::Layout() const { return keyboard_.Layout(); }

int TableAccessibility::SlotAt(QPoint p) const { return Layout().SlotAt(p, Cards()); }

void TableAccessibility::Toggle(int slot) {
    // A screen reader asks from inside its own call; the game may open a
    // modal box, so it runs once that call has returned.
    QPointer<TableAccessibility> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, slot] {
            if (!self || !self->Holds(slot) || !self->toggle_) return;
            // The game tells of the change, and the keyboard passes it on.
            self->toggle_(slot);
        },
        Qt::QueuedConnection);
}

bool TableAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &Table()) return false;
    if (event->type() == QEvent::LanguageChange) {
        if (Listening()) {
            QAccessibleEvent tableName(&Table(), QAccessible::NameChanged);
            Announce(tableName);
        }
        Refresh();
    } else if (event->type() == QEvent::FocusIn) {
        FocusCardAfterTable();
    }
    return false;
}

void TableAccessibility::FocusCardAfterTable() {
    // Qt tells of the table's own focus only after this FocusIn has been
    // handled, and the last focus told is the one screen readers speak: the
    // card's focus is told again once Qt is done.
    QPointer<TableAccessibility> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self || !Listening()) return;
            self->Refresh();
            const int slot = self->keyboard_.FocusSlot();
            if (!self->Focused(slot)) return;
            QAccessibleEvent event(self->Item(slot), QAccessible::Focus);
            Announce(event);
        },
        Qt::QueuedConnection);
}

void TableAccessibility::TellFocusedCard() {
    // An arrow that leaves the focus where it was (the first one, which only
    // shows the mark, or one against the table's edge) moves no focus a
    // screen reader would speak: the card is told as news instead.
    const int slot = keyboard_.FocusSlot();
    if (Focused(slot)) emit News(Name(slot));
}

void TableAccessibility::Refresh() {
    // Without a screen reader nothing listens: keep track, build nothing.
    const bool announce = Listening();
    if (state_.Paused != toldPaused_) {
        toldPaused_ = state_.Paused;
        if (announce) {
            QAccessibleEvent name(&Table(), QAccessible::NameChanged);
            Announce(name);
            QAccessibleEvent description(&Table(), QAccessible::DescriptionChanged);
            Announce(description);
        }
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        Told now;
        now.present = Holds(slot);
        if (now.present) {
            now.selected = Selected(slot);
            now.focused = Focused(slot);
            now.name = Name(slot);
        }
        Told& was = told_[slot];
        if (announce) {
            // Interfaces are made only for slots there is something to say about.
            const auto send = [this, slot](QAccessible::Event type) {
                QAccessibleEvent event(Item(slot), type);
                Announce(event);
            };
            if (now.present != was.present) {
                send(now.present ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
            } else if (now.present) {
                if (now.name != was.name) send(QAccessible::NameChanged);
                QAccessible::State changed;
                changed.selected = now.selected != was.selected;
                changed.focused = now.focused != was.focused;
                if (changed.selected || changed.focused) {
                    QAccessibleStateChangeEvent event(Item(slot), changed);
                    Announce(event);
                }
                // Screen readers speak "selected" from these, not from the
                // state change above, which Qt's bridge passes on only for
                // some states.
                if (changed.selected)
                    send(now.selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
            }
            if (now.focused && !(was.present && was.focused)) send(QAccessible::Focus);
        }
        was = now;
    }
}

}  // namespace tryngo
