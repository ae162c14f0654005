// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's accessibility interfaces for the table, its cards and the status bar:
// what a screen reader finds when it asks Qt about them, and the way events
// reach it. The table's interface reads its model, TableAccessibility.

#include <QAccessible>
#include <QList>
#include <functional>

class QLabel;
class QWidget;

namespace tryngo {

class TableAccessibility;

// The interfaces of table read model; until UnregisterTable, or the table's end.
void RegisterTable(QWidget& table, TableAccessibility* model);
void UnregisterTable(QWidget& table);
// The interface of one slot of the model's table, for the model to register.
QAccessibleInterface* NewSlotInterface(TableAccessibility& model, int slot);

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
