// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Push buttons of a window that has no default button: Enter anywhere else in
// the window does nothing, and Enter on a focused button presses that button.

class QWidget;

namespace tryngo {

// Takes the default and auto-default role from every push button inside window.
void MakeNoButtonDefault(QWidget& window);

}  // namespace tryngo
