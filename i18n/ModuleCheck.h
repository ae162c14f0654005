// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The structure of a compiled translation (.qm), checked before QTranslator sees its bytes.
// QTranslator trusts every length and offset inside a module: a damaged one loads, and the
// first lookup then reads far outside the file.

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace tryngo {

// True for a module laid out the way lrelease writes one, every part inside the file: the
// magic, then Language, Hashes, Messages, Contexts and NumerusRules blocks, each at most once,
// that exactly fill the rest; messages whose fields end inside their block; hash entries that
// point at the start of a message; context chains that end inside their block. A module that
// names dependencies (other files Qt would go on to load) is never sound.
[[nodiscard]] bool IsSoundModule(QByteArrayView bytes);

// A message's key as the module stores it; a field the module leaves out stays empty.
struct ModuleMessageKey {
    QByteArray context;
    QByteArray sourceText;
    QByteArray comment;
};

// The key of every message of a sound module, in the module's order; none for any other.
std::vector<ModuleMessageKey> ModuleMessageKeys(QByteArrayView bytes);

}  // namespace tryngo
