// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's accessibility interfaces for the table, its cards and the status bar:
// what a screen reader finds when it asks Qt about them, and the way events
// reach it. The interfaces read the table through AccessibleTable, which its
// model (TableAccessibility) carries out.

#include <QAccessible>
#include <QList>
#include <QPoint>
#include <QString>
#include <functional>

#include "TableLayout.h"

class QLabel;
class QWidget;

namespace tryngo {

// What the interfaces read of the table, by slot (1 to kMostSlots).
class AccessibleTable {
public:
    virtual ~AccessibleTable() = default;

    virtual QWidget& Table() const = 0;
    virtual bool Paused() const = 0;
    // The slots that hold a card to read.
    virtual int Cards() const = 0;
    bool Holds(int slot) const { return slot >= 1 && slot <= Cards(); }
    virtual QString Name(int slot) const = 0;
    virtual bool Selected(int slot) const = 0;
    virtual bool Focused(int slot) const = 0;
    virtual QAccessibleInterface* Item(int slot) = 0;
    // The slot of one of this table's items, 0 for any other interface.
    virtual int SlotOfItem(const QAccessibleInterface* item) const = 0;
    virtual const TableLayout& Layout() const = 0;
    virtual int SlotAt(QPoint tablePoint) const = 0;
    virtual void Toggle(int slot) = 0;
};

// The interfaces of table read model; until UnregisterTable, or the table's end.
void RegisterTable(QWidget& table, AccessibleTable* model);
void UnregisterTable(QWidget& table);
// The interface of one slot of the model's table, for the model to register.
QAccessibleInterface* NewSlotInterface(AccessibleTable& model, int slot);

// Makes bar a status bar for screen readers, panels[i] named by its text and
// described by StatusPanelName(i), and notice (a child of bar) the hidden
// notification that AnnounceNews shows.
void DescribeStatusBar(QWidget& bar, const QList<QLabel*>& panels, QLabel& notice);
// Tells screen readers text as news: notice takes it and shows anew.
void AnnounceNews(QLabel& notice, const QString& text);

// Accessibility events go to Qt's screen-reader bridge, or only to listener
// while one is set (a test's: off screen no bridge runs).
void SetAccessibilityListener(std::function<void(QAccessibleEvent*)> listener);
// Whether anyone hears events: a bridge is active or a listener is set.
bool AccessibilityListening();
void AnnounceAccessibility(QAccessibleEvent& event);

}  // namespace tryngo
