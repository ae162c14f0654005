// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The running executable: its language modules and its settings file lie beside it.

#include <QString>

namespace tryngo {

// The running executable, symbolic links resolved, so a launcher link on the
// PATH still finds the files of the real program folder. Needs the
// QCoreApplication.
QString ExecutablePath();

}  // namespace tryngo
