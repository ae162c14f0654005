// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: --deal N, --help and --version.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace tryngo {

struct CommandLine {
    enum class Action {
        Play,
        PrintHelp,     // output goes to standard output, exit 0
        PrintVersion,  // likewise
        Refuse,        // output goes to standard error, exit 1
    };
    Action action = Action::Play;
    // The deal to start with; none starts at an empty table as ever.
    std::optional<std::uint32_t> deal;
    QString output;
    // The refusal is of --deal's value, which no option of Qt's own explains:
    // it holds before Qt has taken those out of the arguments.
    bool badDeal = false;
};

// arguments as QCoreApplication::arguments() gives them, the program first.
// Needs no application object, so --help works without a display.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace tryngo
