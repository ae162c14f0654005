// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Developer tool: paints a table of cards into a PNG, to look at the card
// painter without starting the game.
//
//   tryngo-render out.png --cards 1111,2222,3333 [--selected 1,3]
//                 [--colors card,background,selected,color1,color2,color3]
//                 [--zoom PERCENT] [--ratio DEVICE_PIXEL_RATIO]
//
// Colours are ColorValues as the settings file holds them (0x00BBGGRR, e.g.
// 0x0000FF is red) or #RRGGBB; the defaults are the game's default colours.
// The PNG holds device pixels: at --ratio 2 it is twice as wide as the table.

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "Colors.h"
#include "FigureBitmaps.h"
#include "GameState.h"
#include "SettingsRecord.h"
#include "TablePainter.h"

using namespace tryngo;

namespace {

// Turns the command line into settings and a game state, lets TablePainter paint the table once
// and saves its back buffer as a PNG. Arguments are checked in stages, so nothing is painted or
// written until all of them are accepted. A rejected argument ends main through Usage with exit
// code 2, while a failed save gives 1.
int Usage(const char* message) {
    std::fprintf(
        stderr,
        "tryngo-render: %s\n"
        "usage: tryngo-render OUT.png --cards CODE,... [--selected SLOT,...]\n"
        "                     [--colors CARD,BACKGROUND,SELECTED,C1,C2,C3] [--zoom PERCENT]\n"
        "                     [--ratio DEVICE_PIXEL_RATIO]\n",
        message);
    return 2;
}

// The card readers index a code's characters without checks of their own, so wrong lengths and
// digits outside 1 to 3 are stopped here: "1203" fails on its 0.
bool ValidCode(const QString& code) {
    if (code.size() != 4) return false;
    for (QChar c : code)
        if (c < u'1' || c > u'3') return false;
    return true;
}

// Writes value only on success. The two notations order their bytes differently: "#FF0000" is red,
// but "FF0000" or "0xFF0000" is blue.
bool ParseColor(const QString& text, ColorValue& value) {
    if (text.startsWith(u'#')) {
        const QColor color = QColor::fromString(text);
        if (!color.isValid()) return false;
        value = FromQColor(color);
        return true;
    }
    QString digits = text;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) digits = digits.mid(2);
    bool ok = false;
    const uint parsed = digits.toUInt(&ok, 16);
    // A non-zero top byte is refused, so "1000000" fails although it is valid hex.
    if (!ok || digits.isEmpty() || parsed > 0xFFFFFF) return false;
    value = parsed;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // No window is shown; the offscreen platform lets this run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt has already taken out the options it handles itself, such as -platform; mid(1) drops the
    // program name.
    const QStringList args = app.arguments().mid(1);

    QString output;
    QStringList cards;
    QStringList selected;
    QStringList colors;
    int zoom = 100;
    qreal ratio = 1;
    // An option takes its value by advancing i. An option standing last has no value, matches no
    // branch and is reported as unexpected, as is a second file name.
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--cards") && hasValue)
            cards = args[++i].split(u',', Qt::SkipEmptyParts);
        else if (arg == QLatin1String("--selected") && hasValue)
            selected = args[++i].split(u',', Qt::SkipEmptyParts);
        else if (arg == QLatin1String("--colors") && hasValue)
            colors = args[++i].split(u',');
        else if (arg == QLatin1String("--zoom") && hasValue) {
            bool ok = false;
            zoom = args[++i].toInt(&ok);
            if (!ok || zoom < 10 || zoom > 1600)
                return Usage("--zoom takes a percentage, 10 to 1600");
        } else if (arg == QLatin1String("--ratio") && hasValue) {
            bool ok = false;
            ratio = args[++i].toDouble(&ok);
            if (!ok || ratio < 1 || ratio > 4) return Usage("--ratio takes a number, 1 to 4");
        } else if (!arg.startsWith(QLatin1String("--")) && output.isEmpty())
            output = arg;
        else
            return Usage(qPrintable(QStringLiteral("unexpected argument '%1'").arg(arg)));
    }
    if (output.isEmpty()) return Usage("no output file given");
    if (cards.size() > kMostSlots) return Usage("at most 21 cards fit on the table");
    for (const QString& code : cards)
        if (!ValidCode(code))
            return Usage(qPrintable(QStringLiteral("'%1' is not a card code").arg(code)));

    SettingsRecord settings;
    DefaultColors(settings);
    if (!colors.isEmpty()) {
        if (colors.size() != 6) return Usage("--colors needs six colours");
        // In the order of the --colors list. Figure colours start at index 1 because a card's
        // colour digit, 1 to 3, is the index.
        ColorValue* targets[6] = {&settings.CardColor,       &settings.BackgroundColor,
                                  &settings.SelectedColor,   &settings.FigureColors[1],
                                  &settings.FigureColors[2], &settings.FigureColors[3]};
        for (int i = 0; i < 6; ++i)
            if (!ParseColor(colors[i].trimmed(), *targets[i]))
                return Usage(qPrintable(QStringLiteral("'%1' is not a colour").arg(colors[i])));
    }

    GameState state;
    state.Table = cards;
    for (const QString& slot : selected) {
        bool ok = false;
        const int n = slot.toInt(&ok);
        if (!ok || n < 1 || n > cards.size())
            return Usage(qPrintable(QStringLiteral("no card in slot '%1'").arg(slot)));
        // Stored in the form the painter looks up, QString::number(slot), so "01" becomes "1" and
        // still selects slot 1.
        state.Selection.append(QString::number(n));
    }

    FigureBitmaps figures;
    // Has to follow the colour parsing, since the bitmaps are built from these settings.
    RebuildFigureBitmaps(figures, settings);
    // The painter keeps references to settings, figures and state, so they must outlive it.
    // Dividing by 100.0 keeps fractions: a zoom of 150 gives 1.5.
    TablePainter painter(settings, figures, state,
                         TableLayout(zoom / 100.0, static_cast<int>(cards.size())));
    // Must come before painting, because a changed ratio replaces the buffer with a blank one.
    painter.SetDevicePixelRatio(ratio);
    painter.PaintTable();
    // The format is named, so the file is a PNG whatever its extension.
    if (!painter.BackBuffer().save(output, "PNG")) {
        std::fprintf(stderr, "tryngo-render: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
