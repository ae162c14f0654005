// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "AboutBox.h"
#include "Deal.h"

namespace tryngo {

// Turns the argument list into one CommandLine and leaves printing and exiting to the caller. The
// checks run in a fixed order and the first that applies returns: a parse error, then help,
// version, a stray argument and last a bad deal number. So "--help --deal x" still gives the help.
// What passes them all keeps the default action Play, with deal set only if --deal was given.
CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tryngo: find KWINKs, groups of three cards whose four attributes are "
                       "each all equal or all different."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and quits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and quits."));
    const QCommandLineOption deal(
        QStringLiteral("deal"),
        QStringLiteral("Starts with deal <number> on the table, 1 to 4294967295: the same "
                       "number deals the same cards everywhere."),
        QStringLiteral("number"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(deal);

    // first() needs a non-empty list, hence the fallback name; "/usr/bin/tryngo" is shortened to
    // "tryngo".
    const QString program =
        arguments.isEmpty() ? QStringLiteral("Tryngo") : QFileInfo(arguments.first()).fileName();
    CommandLine line;
    // parse() only reports failure, where process() would print the error and end the program
    // itself.
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Refuse;
        // Both texts go into one arg() call, so a "%1" typed by the user is not replaced in turn.
        line.output = QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, parser.errorText());
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::PrintHelp;
        // Without an application object Qt cannot tell the program's name.
        line.output = parser.helpText().replace(QStringLiteral("<executable_name>"), program);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::PrintVersion;
        line.output = QStringLiteral("Tryngo %1\n").arg(FormatFileVersion(ProgramFileVersion()));
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.action = CommandLine::Action::Refuse;
        line.output = QStringLiteral("%1: unexpected argument '%2'\nTry '%1 --help'.\n")
                          .arg(program, parser.positionalArguments().first());
        return line;
    }
    // A --deal without its number has already failed in parse(), so last() finds a value.
    if (parser.isSet(deal)) {
        // The last --deal counts, as with most programs' options.
        const QString value = parser.values(deal).last();
        // Earlier values go unchecked: "--deal x --deal 5" plays deal 5.
        const ParsedDeal parsed = ParseDealNumber(value);
        if (parsed.kind != DealInput::Number) {
            line.action = CommandLine::Action::Refuse;
            // Set on this refusal alone, so main can answer it on its first pass.
            line.badDeal = true;
            line.output = QStringLiteral(
                              "%1: '%2' is not a deal number; deal numbers are whole numbers "
                              "from 1 to 4294967295.\n")
                              .arg(program, value);
            return line;
        }
        line.deal = parsed.deal;
    }
    return line;
}

}  // namespace tryngo
