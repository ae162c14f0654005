/*
 * Supplies the help text as plain data, so it can be shown or compared without a window. Two fixed
 * tables hold the rules, one for each language, already broken into lines. A caller asks which
 * language the catalogue in force calls for, passes the answer on and gets a list of lines with
 * colour, height and weight. Heights are in pixels, and a separate conversion turns them into
 * points for the screen at hand. Nothing is stored between calls, so a change of language shows
 * only when the caller asks again.
 */
#include "HelpTexts.h"

#include <span>

#include "MessageCatalogue.h"

namespace tryngo {

namespace {

constexpr ColorValue kBlack = 0x000000;
// Only the middle byte is set, so the value is the same green whether red or blue comes first.
constexpr ColorValue kGreen = 0x008000;
// The view's own format before any is chosen: the window's 11-pixel font.
constexpr int kViewHeight = 11;
constexpr int kTitleHeight = 20;
constexpr int kTextHeight = 14;
// The catalogue entry whose text tells the language apart; it is compared and not shown.
constexpr MessageId kLanguageName = 65315;

// One line of the rules. The text is read as Latin-1, one byte to a character, so an accented
// letter saved as UTF-8 would show as two wrong ones.
struct RuleLine {
    const char* text;
    bool bold;
};

// The help texts are fixed: they do not go through the catalogue or tr().
constexpr RuleLine kEnglish[] = {
    {"The game:", true},
    {"Kwink is a game where 12 cards (out of a total of 81) are lying on a table.", false},
    {"Each card contains 1 to 3 figures with a certain shape, color or filling. The amount,",
     false},
    {"the shape, the color and the filling are the \"characteristics\" of a card.", false},
    {"", false},
    {"The goal is to find 3 cards for which the characteristics are each completely", false},
    {"identical or completely different. This should be done as quick as possible.", false},
    {"Examples are cards with 1 red rectangle, each with a different filling.", false},
    {"In this case the characteristics \"color\", \"shape\" and \"amount\" are the same", false},
    {"and the characteristic \"filling\" is different on each card.", false},
    {"", false},
    {"How to play:", true},
    {"You can start a new game with \"Game\" -> \"New Game\". You can change the options", false},
    {"of the program by going to \"Options\" and selecting the options you want.", false},
    {"", false},
    {"The player can click on a card with the left mousebutton, after which the card is", false},
    {"selected. After selecting the 3rd card, the computer checks if the 3 cards are", false},
    {"indeed a kwink, or not. Double-clicking does not select the card.", false},
    {"By clicking on an already selected card, it becomes deselected.", false},
    {"", false},
    {"If you think there's no kwink on the table, you can click on the \"Add cards\" button,",
     false},
    {"but the program will tell you that you can't if there is a kwink which you haven't seen.",
     false},
};

// Breaks are made by hand, so a changed sentence may need its neighbours broken anew. Quotes
// within a line are escaped.
constexpr RuleLine kDutch[] = {
    {"Het spel:", true},
    {"Kwink is een spel waarbij 12 kaarten (uit een totaal van 81) op tafel worden gelegd.", false},
    {"Elke kaart bevat 1 tot 3 figuren met een bepaalde vorm, kleur en vulling. Het aantal,",
     false},
    {"de vorm, de kleur en de vulling worden de \"kenmerken\" van een kaart genoemd.", false},
    {"", false},
    {"Het doel is zo snel mogelijk 3 kaarten te vinden waarvoor geldt dat elk kenmerk", false},
    {"volledig identiek, of volledig verschillend is. Voorbeelden zijn dus kaarten met", false},
    {"allemaal 1 rode rechthoek, waarbij elke rechthoek een andere vulling heeft. In dit", false},
    {"geval geldt voor de kenmerken \"kleur\", \"vorm\" en \"aantal\" dat ze gelijk zijn, en",
     false},
    {"voor het kenmerk \"vulling\" dat dit voor elke kaart verschillend is.", false},
    {"", false},
    {"Hoe het werkt:", true},
    {"Een nieuw spel wordt gestart met \"Spel\" -> \"Nieuw Spel\". De opties van het programma",
     false},
    {"kunnen gewijzigd worden door naar \"Opties\" te gaan en de gewenste opties te kiezen.",
     false},
    {"", false},
    {"De speler kan met de linker muisknop op een kaart klikken, waarna deze geselecteerd", false},
    {"wordt. Na het selecteren van de 3e kaart, wordt gekeken of dit inderdaad een kwink was,",
     false},
    {"of niet natuurlijk. Dubbelklikken zorgt er niet voor dat de kaart geselecteerd wordt.",
     false},
    {"Door nogmaals op een geselecteerde kaart te klikken, wordt deze gedeselecteerd.", false},
    {"", false},
    {"Als er geen kwink op tafel ligt, kan de speler op \"Bijleggen\" klikken. Als er echter",
     false},
    {"wel een kwink op tafel ligt, wordt dit door het programma gezegd.", false},
};

}  // namespace

HelpLanguage HelpLanguageOfCatalogue() {
    return MessageText(kLanguageName) == QLatin1String("English") ? HelpLanguage::English
                                                                  : HelpLanguage::Dutch;
}

std::vector<HelpLine> HelpLines(HelpLanguage language) {
    // The span hides the length of the table, so the two languages may have different numbers of
    // lines.
    const std::span<const RuleLine> rules =
        language == HelpLanguage::English ? std::span<const RuleLine>(kEnglish) : kDutch;
    std::vector<HelpLine> lines;
    // Three lines come before the rules: with the 22 lines of either table this makes 25.
    lines.reserve(3 + rules.size());
    lines.push_back({QString(), kBlack, kViewHeight, false});
    // The title is set in from the left by 41 spaces and not by alignment, so they are part of the
    // text: 48 characters in all.
    lines.push_back(
        {QString(41, QLatin1Char(' ')) + QLatin1String("Tryngo!"), kGreen, kTitleHeight, false});
    lines.push_back({QString(), kBlack, kTextHeight, false});
    // An empty rule stays in as an empty line and parts the paragraphs.
    for (const RuleLine& rule : rules)
        lines.push_back({QString::fromLatin1(rule.text), kBlack, kTextHeight, rule.bold});
    return lines;
}

// At 96 dpi a height of 14 is 10.5 points and gives 2112 / 192 = 11, while 20 is exactly 15.
// Heights must not be negative, because integer division cuts towards zero and would then round
// the wrong way.
int PixelsToPoints(int pixels, int dpi) {
    if (dpi <= 0) dpi = 96;  // a screen that reports nothing sensible
    // Integer rounding, a half going up: floor((2 * p * 72 + dpi) / (2 * dpi)).
    return (2 * pixels * 72 + dpi) / (2 * dpi);
}

}  // namespace tryngo
