// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <vector>

#include "AboutBox.h"
#include "AssembledWindow.h"
#include "Colors.h"
#include "FeaturesWindow.h"
#include "HelpTexts.h"
#include "HelpWindow.h"
#include "LanguageModules.h"
#include "MapMessageSource.h"
#include "MessageCatalogue.h"
#include "OptionsDialog.h"
#include "WindowFont.h"

using namespace tryngo;

// Readable failure messages for texts.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Stands in for a language module's window texts.
class FakeTranslator : public QTranslator {
public:
    // The map is keyed by context and source text together, so the same source word can have
    // different translations in two windows.
    explicit FakeTranslator(std::map<std::pair<QString, QString>, QString> texts)
        : texts_(std::move(texts)) {}
    // The base class reports empty while no translation file is loaded, and Qt then installs the
    // translator without announcing a language change. Returning false makes installTranslator
    // send the event that the windows wait for.
    bool isEmpty() const override { return false; }
    // Looks up the exact pair, ampersands included; the disambiguation and the plural count are
    // ignored. A missing entry gives a null string, which Qt takes as "not translated here", so it
    // goes on to the other translators and at last to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        auto it = texts_.find({QLatin1String(context), QLatin1String(source)});
        return it == texts_.end() ? QString() : it->second;
    }

private:
    std::map<std::pair<QString, QString>, QString> texts_;
};

// Keeps a translator installed for the life of a scope. It does not own the translator, so the
// translator must be declared first and thereby outlive it.
struct InstalledTranslator {
    // The windows hear of the change through posted events, as in the running program.
    explicit InstalledTranslator(QTranslator* t) : translator(t) {
        QCoreApplication::installTranslator(translator);
        // Only the waiting LanguageChange events are delivered, to whatever object they were
        // posted to. Without this the test would look at the windows before they had retranslated
        // themselves, as no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Removing the translator is a language change too. Delivering its events here means that a
    // window which outlives the scope is back in the earlier language on the very next line of the
    // test.
    ~InstalledTranslator() {
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    QTranslator* translator;
};

// The expected English text, one entry for each line of the help. Expected() makes entries 0 and
// 11 bold, so a line added or taken away above "How to play:" moves that heading and must be
// matched there.
const char* const kEnglishRules[] = {
    "The game:",
    "Kwink is a game where 12 cards (out of a total of 81) are lying on a table.",
    "Each card contains 1 to 3 figures with a certain shape, color or filling. The amount,",
    "the shape, the color and the filling are the \"characteristics\" of a card.",
    "",
    "The goal is to find 3 cards for which the characteristics are each completely",
    "identical or completely different. This should be done as quick as possible.",
    "Examples are cards with 1 red rectangle, each with a different filling.",
    "In this case the characteristics \"color\", \"shape\" and \"amount\" are the same",
    "and the characteristic \"filling\" is different on each card.",
    "",
    "How to play:",
    "You can start a new game with \"Game\" -> \"New Game\". You can change the options",
    "of the program by going to \"Options\" and selecting the options you want.",
    "",
    "The player can click on a card with the left mousebutton, after which the card is",
    "selected. After selecting the 3rd card, the computer checks if the 3 cards are",
    "indeed a kwink, or not. Double-clicking does not select the card.",
    "By clicking on an already selected card, it becomes deselected.",
    "",
    "If you think there's no kwink on the table, you can click on the \"Add cards\" button,",
    "but the program will tell you that you can't if there is a kwink which you haven't seen.",
};

// The Dutch text has the same 22 entries as the English one, with its headings also at 0 and 11.
// That is why Expected() can serve both languages with one rule for bold lines.
const char* const kDutchRules[] = {
    "Het spel:",
    "Kwink is een spel waarbij 12 kaarten (uit een totaal van 81) op tafel worden gelegd.",
    "Elke kaart bevat 1 tot 3 figuren met een bepaalde vorm, kleur en vulling. Het aantal,",
    "de vorm, de kleur en de vulling worden de \"kenmerken\" van een kaart genoemd.",
    "",
    "Het doel is zo snel mogelijk 3 kaarten te vinden waarvoor geldt dat elk kenmerk",
    "volledig identiek, of volledig verschillend is. Voorbeelden zijn dus kaarten met",
    "allemaal 1 rode rechthoek, waarbij elke rechthoek een andere vulling heeft. In dit",
    "geval geldt voor de kenmerken \"kleur\", \"vorm\" en \"aantal\" dat ze gelijk zijn, en",
    "voor het kenmerk \"vulling\" dat dit voor elke kaart verschillend is.",
    "",
    "Hoe het werkt:",
    "Een nieuw spel wordt gestart met \"Spel\" -> \"Nieuw Spel\". De opties van het programma",
    "kunnen gewijzigd worden door naar \"Opties\" te gaan en de gewenste opties te kiezen.",
    "",
    "De speler kan met de linker muisknop op een kaart klikken, waarna deze geselecteerd",
    "wordt. Na het selecteren van de 3e kaart, wordt gekeken of dit inderdaad een kwink was,",
    "of niet natuurlijk. Dubbelklikken zorgt er niet voor dat de kaart geselecteerd wordt.",
    "Door nogmaals op een geselecteerde kaart te klikken, wordt deze gedeselecteerd.",
    "",
    "Als er geen kwink op tafel ligt, kan de speler op \"Bijleggen\" klikken. Als er echter",
    "wel een kwink op tafel ligt, wordt dit door het programma gezegd.",
};

// Every rule line is black at 14 pixels; only the two headings are bold.
std::vector<HelpLine> Expected(const char* const (&rules)[22]) {
    // The title is set towards the middle by 41 leading spaces, so these are part of the compared
    // text. The empty lines matter as well, because their heights of 11 and 14 pixels set the
    // spacing around the title.
    std::vector<HelpLine> lines = {
        {QString(), 0x000000, 11, false, {}},
        {QString(41, QLatin1Char(' ')) + QStringLiteral("Tryngo!"), 0x008000, 20, false, {}},
        {QString(), 0x000000, 14, false, {}},
    };
    for (int i = 0; i < 22; ++i)
        lines.push_back({QLatin1String(rules[i]), 0x000000, 14, i == 0 || i == 11, {}});
    return lines;
}

// Compares text, colour, height and whole-line boldness. Bold runs inside a line are not looked at
// here; the tests on markup and on bold runs deal with those.
void ExpectLines(const std::vector<HelpLine>& actual, const std::vector<HelpLine>& expected) {
    // Unequal lengths end this helper before the loop can index past the shorter list. The
    // assertion returns only from the helper, so the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].text, expected[i].text) << "line " << i;
        EXPECT_EQ(actual[i].color, expected[i].color) << "line " << i;
        EXPECT_EQ(actual[i].height, expected[i].height) << "line " << i;
        EXPECT_EQ(actual[i].bold, expected[i].bold) << "line " << i;
    }
}

// What the view holds, read back as help lines (heights as point sizes).
struct ViewLine {
    QString text;
    QColor color;
    double points;
    bool bold;
};

// Reads the document block by block, one block for each help line, and takes the format that the
// characters really have. It works from the widget's document, so it checks what HelpWindow built
// and not what the parser returned.
std::vector<ViewLine> ViewLines(const HelpWindow& form) {
    std::vector<ViewLine> lines;
    for (QTextBlock block = form.HelpText()->document()->begin(); block.isValid();
         block = block.next()) {
        // An empty line only has the block's format; a line with text is one run.
        QTextCharFormat format = block.charFormat();
        if (!block.text().isEmpty()) {
            const auto runs = block.textFormats();
            // This has to be an EXPECT, since an ASSERT cannot return from a function that gives
            // back a value. More than one run means that the format changes within the line, and
            // then only the first run's format is reported.
            EXPECT_EQ(runs.size(), 1) << block.text().toStdString();
            format = runs.front().format;
        }
        lines.push_back({block.text(), format.foreground().color(), format.fontPointSize(),
                         format.fontWeight() == QFont::Bold});
    }
    return lines;
}

// Checks a window against help lines whose heights are in pixels. The expected point size is
// worked out with the view's own dpi, so the check holds on screens of different density: 14
// pixels is 11 points at 96 dpi and 8 at 120.
void ExpectView(const HelpWindow& form, const std::vector<HelpLine>& expected) {
    const int dpi = form.HelpText()->logicalDpiY();
    const std::vector<ViewLine> view = ViewLines(form);
    ASSERT_EQ(view.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(view[i].text, expected[i].text) << "line " << i;
        // Help lines hold their colour as 0x00BBGGRR, so it has to go through ToQColor before it
        // can be compared with the colour of the text.
        EXPECT_EQ(view[i].color, ToQColor(expected[i].color)) << "line " << i;
        EXPECT_EQ(view[i].points, PixelsToPoints(expected[i].height, dpi)) << "line " << i;
        EXPECT_EQ(view[i].bold, expected[i].bold) << "line " << i;
    }
}

}  // namespace

// Makes a built language module active for the life of the object.
struct ActiveModule {
    // A constructor cannot use ASSERT, so a module that fails to load is reported and the test
    // runs on with whatever texts are then in force.
    explicit ActiveModule(const char* path) {
        EXPECT_EQ(LoadLanguageModule(QString::fromUtf8(path)), ModuleLoad::Loaded) << path;
    }
    // Unloads without delivering posted LanguageChange events, unlike InstalledTranslator. A test
    // that looks at a window's retranslated texts around a module switch has to call
    // sendPostedEvents itself.
    ~ActiveModule() { UnloadLanguageModule(); }
};

TEST(HelpTexts, EnglishAndDutchLineByLine) {
    ExpectLines(HelpLines(), Expected(kEnglishRules));  // built-in texts
    ExpectLines(ParseHelpText(BuiltInHelpText()), Expected(kEnglishRules));
    {
        // The inner block unloads the English module before the Dutch one is loaded. Unloading
        // names no module, so overlapping lifetimes would leave it unclear which one a destructor
        // ends.
        ActiveModule english(TRYNGO_ENGLISH_MODULE);
        ExpectLines(HelpLines(), Expected(kEnglishRules));
    }
    ActiveModule dutch(TRYNGO_DUTCH_MODULE);
    ExpectLines(HelpLines(), Expected(kDutchRules));
}

// Whatever message 65315 says: a module brings its own help text, and one
// without a help text gets the English one.
TEST(HelpTexts, EachModuleBringsItsOwnHelpOrGetsTheEnglishOne) {
    // No module is loaded here; only the message catalogue says "Nederlands". The help must stay
    // English, which shows that it is not chosen by that message.
    MapSource dutchCatalogue({{65315, QStringLiteral("Nederlands")}});
    ActiveSource active(&dutchCatalogue);
    ExpectLines(HelpLines(), Expected(kEnglishRules));

    // The whole built-in help text is the source key in the context "HelpText", so a module
    // translates the help as one string. A changed built-in text is therefore a new key, and an
    // entry under the old one is no longer found.
    FakeTranslator own(
        {{{"HelpText", BuiltInHelpText()}, QStringLiteral("{#0000FF}Eigen\n<b>Kop</b>")}});
    {
        InstalledTranslator installed(&own);
        const std::vector<HelpLine> lines = HelpLines();
        ASSERT_EQ(lines.size(), 2u);
        // The markup's #0000FF is blue as red, green, blue and turns into 0xFF0000 in the
        // 0x00BBGGRR order. No height was given, so the line gets 14 pixels.
        EXPECT_EQ(lines[0], (HelpLine{QStringLiteral("Eigen"), 0xFF0000, 14, false, {}}));
        // The colour set on the first line does not carry over: the second line starts again from
        // black at 14 pixels. Its bold tags enclose the whole line and so set the line's flag
        // instead of leaving a run.
        EXPECT_EQ(lines[1], (HelpLine{QStringLiteral("Kop"), 0x000000, 14, true, {}}));
    }
    // A translation made only of spaces and line breaks counts as no help text, so the English
    // text is used rather than an empty window.
    FakeTranslator blank({{{"HelpText", BuiltInHelpText()}, QStringLiteral(" \n ")}});
    InstalledTranslator installed(&blank);
    ExpectLines(HelpLines(), Expected(kEnglishRules));
}

TEST(HelpTexts, MarkupGivesColoursHeightsAndBoldRuns) {
    // Each case is one line of markup with the line it must give. Runs are a start and a length in
    // the text after the tags are gone: in "Press Add or New." the word "Add" starts at 6 and
    // "New" at 13, both 3 long. Bold over the full line gives the flag and no runs.
    const struct {
        const char* markup;
        HelpLine line;
    } cases[] = {
        {"plain", {"plain", 0x000000, 14, false, {}}},
        {"{#008000 20px}   title", {"   title", 0x008000, 20, false, {}}},
        {"{20px #FF8000}x", {"x", 0x0080FF, 20, false, {}}},  // #rrggbb into 0x00BBGGRR
        {"{11px}", {"", 0x000000, 11, false, {}}},
        {"<b>all bold</b>", {"all bold", 0x000000, 14, true, {}}},
        {"<b>open to the end", {"open to the end", 0x000000, 14, true, {}}},
        {"Press <b>Add</b> or <b>New</b>.", {"Press Add or New.", 0, 14, false, {{6, 3}, {13, 3}}}},
        {"<b></b>empty run", {"empty run", 0x000000, 14, false, {}}},
        // What the markup does not understand stays as it is or is left out.
        {"{#12345 0px -3px 999px big}kept", {"kept", 0x000000, 14, false, {}}},
        {"{no end", {"{no end", 0x000000, 14, false, {}}},
        {" {not at the start}", {" {not at the start}", 0x000000, 14, false, {}}},
        {"</b>stray", {"</b>stray", 0x000000, 14, false, {}}},
        {"a < b", {"a < b", 0x000000, 14, false, {}}},
    };
    for (const auto& c : cases) {
        const std::vector<HelpLine> lines = ParseHelpText(QString::fromUtf8(c.markup));
        // A single line is required before lines[0] is read. The markup in the failure message
        // tells which case it was.
        ASSERT_EQ(lines.size(), 1u) << c.markup;
        EXPECT_EQ(lines[0], c.line) << c.markup;
    }
    // A carriage return with its line feed is one break, and a break at the very end still opens a
    // line: "one", "two" and an empty one make 3.
    EXPECT_EQ(ParseHelpText(QStringLiteral("one\r\ntwo\n")).size(), 3u) << "a last empty line";
}

TEST(HelpTexts, PixelHeightsBecomeRoundedPointSizes) {
    // The size in points is pixels times 72 divided by dpi, rounded to the nearest whole point
    // with halves going up. So 14 pixels at 96 dpi is 10.5 and becomes 11, while 11 pixels is 8.25
    // and becomes 8.
    const struct {
        int pixels, dpi, points;
    } cases[] = {
        {20, 96, 15}, {14, 96, 11},   // 10.5 goes up
        {11, 96, 8},  {13, 144, 7},   // 6.5 goes up
        {14, 120, 8}, {20, 120, 12},  // 8.4 goes down
        {11, 72, 11}, {20, 0, 15},    // no usable dpi: as at 96
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelsToPoints(c.pixels, c.dpi), c.points) << c.pixels << " px at " << c.dpi;
}

TEST(HelpWindow, ShowsTheTextOfTheModuleInForceWhenCreated) {
    HelpWindow english(nullptr);
    ExpectView(english, Expected(kEnglishRules));
    // Taken while no module is loaded. The list holds the English lines by value, so loading the
    // Dutch module afterwards does not change it.
    const std::vector<HelpLine> atStart = HelpLines();

    ActiveModule dutchModule(TRYNGO_DUTCH_MODULE);
    HelpWindow dutch(nullptr);
    ExpectView(dutch, Expected(kDutchRules));
    // A window built before the switch keeps its text.
    ExpectView(english, Expected(kEnglishRules));
    // So does one built after it from the lines taken before, as the start-up does.
    HelpWindow madeLater(nullptr, atStart);
    // Dutch is in force when this window is built, yet it shows English: lines handed to the
    // constructor win over those of the active module.
    ExpectView(madeLater, Expected(kEnglishRules));
}

TEST(HelpWindow, BoldRunsWithinALine) {
    FakeTranslator own({{{"HelpText", BuiltInHelpText()}, QStringLiteral("Click <b>Add</b> now")}});
    InstalledTranslator installed(&own);
    HelpWindow form(nullptr);
    // The translated help is a single line, so the first block is the whole text.
    const QTextBlock block = form.HelpText()->document()->begin();
    EXPECT_EQ(block.text(), QStringLiteral("Click Add now"));
    const auto runs = block.textFormats();
    // The tags split "Click Add now" into three runs: 0 to 5 normal, 6 to 8 bold and the rest
    // normal. The count is asserted because the checks below index up to runs[2].
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[1].start, 6);
    EXPECT_EQ(runs[1].length, 3);
    EXPECT_EQ(runs[0].format.fontWeight(), QFont::Normal);
    EXPECT_EQ(runs[1].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(runs[2].format.fontWeight(), QFont::Normal);
}

// A screen reader reads the rules line by line as the caret moves.
TEST(HelpWindow, TheArrowKeysMoveACaretThroughTheRules) {
    HelpWindow form;
    form.show();
    // Qt gives keyboard focus only within the active window, so the window is made active before
    // the help text asks for focus.
    QApplication::setActiveWindow(&form);
    form.HelpText()->setFocus();
    const QString text = form.HelpText()->toPlainText();
    ASSERT_EQ(form.HelpText()->textCursor().blockNumber(), 0);
    // The caret starts in block 0 and each Down key must take it one block further. Caret lines
    // and help lines agree only as long as these first lines do not wrap.
    for (int line = 1; line <= 3; ++line) {
        QTest::keyClick(form.HelpText(), Qt::Key_Down);
        EXPECT_EQ(form.HelpText()->textCursor().blockNumber(), line);
    }
    // A caret could mean that the text has become editable, so a letter is typed and the text
    // compared with the copy taken before.
    QTest::keyClick(form.HelpText(), Qt::Key_X);
    EXPECT_EQ(form.HelpText()->toPlainText(), text) << "still read-only";
}

TEST(HelpWindow, ControlsAsDesigned) {
    HelpWindow form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Help about Tryngo!"));
    EXPECT_EQ(form.size(), QSize(547, 513));
    // Equal minimum and maximum sizes are what keep the player from resizing the window, so the
    // fixed positions checked below stay right.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.font().pixelSize(), 11);

    EXPECT_EQ(form.HelpText()->geometry(), QRect(6, 8, 535, 465));
    EXPECT_TRUE(form.HelpText()->isReadOnly());
    // Wrapping at the widget's width goes together with the hidden horizontal bar: a line that is
    // too wide continues below instead of running out of reach on the right.
    EXPECT_EQ(form.HelpText()->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(form.HelpText()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The button is centred in the window, as 236 on either side plus its width of 75 makes 547.
    // It starts 8 pixels below the view, which ends at 473.
    EXPECT_EQ(form.CloseButton()->geometry(), QRect(236, 481, 75, 25));
    EXPECT_EQ(form.CloseButton()->text(), QStringLiteral("&Close"));

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Focus starts on the Close button although the text stands above it; one Tab then leads into
    // the text.
    EXPECT_EQ(QApplication::focusWidget(), form.CloseButton());
    QTest::keyClick(form.CloseButton(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.HelpText());
    // Where the narrow face is missing the lines wrap and the text no longer
    // fits: the player must still be able to reach its end.
    const bool overflows =
        form.HelpText()->document()->size().height() > form.HelpText()->viewport()->height();
    EXPECT_EQ(form.HelpText()->verticalScrollBar()->isVisible(), overflows);
    QTest::mouseClick(form.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// The lines are hard-wrapped for the designed face: at their designed size
// every one fits the view's width, so the view never wraps them again. That
// holds for the help of every module.
TEST(HelpWindow, EveryLineFitsTheViewWithoutWrapping) {
    // The line breaks in the help texts suit this narrow face alone, so the family is checked
    // before anything is measured.
    EXPECT_EQ(HelpTextFontFamily(), QStringLiteral("Liberation Sans Narrow"));
    int widest = 0;
    int room = 0;
    for (const char* module :
         {TRYNGO_ENGLISH_MODULE, TRYNGO_DUTCH_MODULE, TRYNGO_GERMAN_MODULE, TRYNGO_FRENCH_MODULE}) {
        SCOPED_TRACE(module);
        // Declared before the window, so that on each round the window is gone before its module
        // is unloaded. HelpLines() below therefore gives the same language as the window shows.
        ActiveModule active(module);
        HelpWindow form(nullptr);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const int dpi = form.HelpText()->logicalDpiY();
        // The width left for text is the viewport less the document's margin on both sides. The
        // margin may be a fraction and is rounded up, so the limit errs on the narrow side.
        room = form.HelpText()->viewport()->width() -
               2 * qCeil(form.HelpText()->document()->documentMargin());
        for (const HelpLine& line : HelpLines()) {
            // Repeats the font that the view uses for this line: same family, the height turned
            // into points at this screen's dpi, and bold where the whole line is bold, since bold
            // letters are wider.
            QFont font = form.HelpText()->font();
            font.setPointSize(PixelsToPoints(line.height, dpi));
            font.setBold(line.bold);
            // QFont only holds what was asked for, while QFontInfo tells which face was really
            // found. A substitute face would make the measured widths meaningless.
            EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans Narrow"));
            const int width = QFontMetrics(font).horizontalAdvance(line.text);
            widest = std::max(widest, width);
            EXPECT_LE(width, room) << line.text.toStdString();
        }
        // And the view itself lays every line out on one line.
        EXPECT_FALSE(form.HelpText()->verticalScrollBar()->isVisible());
        // Measuring alone could miss a difference between the metrics and the layout, so the
        // finished layout is asked too. It has line counts only once the text is laid out, which
        // is why the window was shown first.
        for (QTextBlock block = form.HelpText()->document()->begin(); block.isValid();
             block = block.next())
            EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    // Guards the test itself: with a face or size that is far too small, every width check would
    // pass. With room for 500 pixels, for instance, the widest line of the four modules must
    // exceed 450.
    EXPECT_GT(widest, room * 9 / 10) << "the longest lines nearly fill the view";
}

TEST(HelpWindow, LanguageSwitchRenamesTheWindowButKeepsTheText) {
    HelpWindow form(nullptr);
    FakeTranslator dutch({
        {{"tryngo::HelpWindow", "Help about Tryngo!"}, QStringLiteral("Help over Tryngo!")},
        {{"tryngo::HelpWindow", "&Close"}, QStringLiteral("&Sluiten")},
    });
    {
        // The window was built before the translator was installed, so the new title and caption
        // can only come from its handling of the LanguageChange event.
        InstalledTranslator installed(&dutch);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Help over Tryngo!"));
        EXPECT_EQ(form.CloseButton()->text(), QStringLiteral("&Sluiten"));
        ExpectView(form, Expected(kEnglishRules));
    }
    // Leaving the block removed the translator and delivered the events, so the source text has to
    // be back without a new window.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Help about Tryngo!"));
}

TEST(AboutBox, VersionWordsAsFourDecimalNumbers) {
    // Each 32-bit word holds two numbers of 16 bits, the high half first. 0x000A0064 gives 10 and
    // 100, and 0x03E8000C gives 1000 and 12. The cases with the top bit set make sure that 0x8000
    // is written as 32768 and not as a negative number.
    const struct {
        std::uint32_t ms, ls;
        const char* text;
    } cases[] = {
        {0x00010005, 0x00000000, "1.5.0.0"},
        {0x00000000, 0x00000000, "0.0.0.0"},
        {0x000A0064, 0x03E8000C, "10.100.1000.12"},
        {0x00100000, 0x00000010, "16.0.0.16"},
        {0x00000001, 0x00010000, "0.1.1.0"},
        {0xFFFFFFFF, 0xFFFF0000, "65535.65535.65535.0"},
        {0x80000001, 0x0000FFFF, "32768.1.0.65535"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFileVersion({c.ms, c.ls}), QLatin1String(c.text)) << c.text;

    // The program's own version is 1.6.0.0. This check and the text expected after showing the
    // about box have to change along with it.
    const FileVersion program = ProgramFileVersion();
    EXPECT_EQ(program.ms, 0x00010006u);
    EXPECT_EQ(program.ls, 0x00000000u);
}

TEST(AboutBox, ControlsAsDesignedAndTheVersionAtShowing) {
    AboutBox box(nullptr);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Information about Tryngo!"));
    EXPECT_EQ(box.size(), QSize(244, 162));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());

    EXPECT_EQ(box.LogoPanel()->geometry(), QRect(8, 8, 225, 113));
    // The icon is a child of the panel, so its position below counts from the panel's corner and
    // not from the window's.
    EXPECT_EQ(box.ProgramIcon()->parentWidget(), box.LogoPanel());
    EXPECT_EQ(box.ProgramIcon()->geometry(), QRect(16, 8, 65, 57));
    // The picture is 32 by 32 pixels and the label 65 by 57, so without scaling the logo would
    // fill only part of its place.
    EXPECT_TRUE(box.ProgramIcon()->hasScaledContents());
    // The logo comes from the embedded JPEG through libjpeg.
    const QPixmap logo = box.ProgramIcon()->pixmap();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(32, 32));

    EXPECT_EQ(box.ProductName()->text(), QStringLiteral("Tryngo! (ZQ)"));
    EXPECT_TRUE(box.ProductName()->font().bold());
    EXPECT_EQ(box.ProductName()->pos(), QPoint(120, 16));
    EXPECT_EQ(box.VersionCaption()->text(), QStringLiteral("Version"));
    EXPECT_EQ(box.VersionCaption()->pos(), QPoint(120, 48));
    EXPECT_FALSE(box.VersionCaption()->font().bold());
    EXPECT_EQ(box.VersionNumber()->pos(), QPoint(163, 48));
    // Before the first showing the label still has its designed text "Nr"; the real number is
    // filled in when the box is shown, as checked further down.
    EXPECT_EQ(box.VersionNumber()->text(), QStringLiteral("Nr"));
    EXPECT_EQ(box.Notice()->pos(), QPoint(16, 87));
    EXPECT_FALSE(box.Notice()->text().isEmpty());
    // contentsRect leaves out the panel's frame, so a label that runs over the border fails too.
    // The labels are the panel's children, which lets the two rectangles be compared directly.
    for (QLabel* label : {box.ProductName(), box.VersionCaption(), box.Notice()})
        EXPECT_LE(label->geometry().right(), box.LogoPanel()->contentsRect().right())
            << label->objectName().toStdString() << " stays inside the panel";

    EXPECT_EQ(box.OkButton()->geometry(), QRect(87, 132, 75, 25));
    EXPECT_EQ(box.OkButton()->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(box.OkButton()->isDefault());

    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.VersionNumber()->text(), QStringLiteral("1.6.0.0"));
    EXPECT_GE(box.VersionNumber()->width(), box.VersionNumber()->sizeHint().width())
        << "grows to fit";
    // Enter presses the default button.
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, LanguageSwitchRetranslatesTheTexts) {
    AboutBox box(nullptr);
    FakeTranslator dutch({
        {{"tryngo::AboutBox", "Information about Tryngo!"},
         QStringLiteral("Informatie over Tryngo!")},
        {{"tryngo::AboutBox", "Version"}, QStringLiteral("Versie nummer")},
    });
    InstalledTranslator installed(&dutch);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Informatie over Tryngo!"));
    EXPECT_EQ(box.VersionCaption()->text(), QStringLiteral("Versie nummer"));
    // The Dutch caption is longer than "Version", so the label has to be resized after the text
    // changes and not only when the box is built.
    EXPECT_GE(box.VersionCaption()->width(), box.VersionCaption()->sizeHint().width())
        << "grows to fit";
}

// The one-line notice names the program's licence, in either language, and
// stays on its line inside the panel.
TEST(AboutBox, NoticeNamesTheLicenceInEitherLanguage) {
    AboutBox box(nullptr);
    // Used once for each language on the same box, so it also shows that a longer notice leaves
    // the label where it was and inside the panel.
    const auto expectNotice = [&box](const QString& text) {
        EXPECT_EQ(box.Notice()->text(), text);
        EXPECT_EQ(box.Notice()->pos(), QPoint(16, 87));
        EXPECT_LE(box.Notice()->geometry().right(), box.LogoPanel()->contentsRect().right());
        // Allows one line and some padding but not two lines: with a font height of 13 the limit
        // is 25, and two lines would need 26.
        EXPECT_LE(box.Notice()->height(), 2 * box.Notice()->fontMetrics().height() - 1)
            << "one line";
    };
    expectNotice(QString::fromUtf8("\u00a9 the Tryngo developers, GPLv3+"));
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_DUTCH_MODULE)), ModuleLoad::Loaded);
    // Loading the module by hand leaves the LanguageChange events waiting. They are delivered here
    // so that the box, which is already built, changes its notice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    expectNotice(QString::fromUtf8("\u00a9 de makers van Tryngo, GPLv3+"));
    UnloadLanguageModule();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Built with their real parent, as the program builds them, and with the main
// window away from the middle of the screen: Qt would centre them on it.
TEST(Dialogs, CentredOnTheScreenFirstThenWhereTheyWereLeft) {
    // Gives the main window a settings file of its own, so neither the player's settings nor
    // another test can influence the positions. Declared before the window, the directory is
    // removed only after the window is gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AssembledWindow main(dir.filePath(QStringLiteral("Tryngo.ini")));
    main.move(0, 0);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    AboutBox about(&main);
    OptionsDialog options(main.ChangeSettings(), {}, &main);
    HelpWindow help(&main);
    // The three dialogs are of different classes, so the list needs its element type spelled out;
    // it cannot be deduced from the pointers.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&help, &about, &options}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        const QRect screen = dialog->screen()->availableGeometry();
        const QRect frame = dialog->frameGeometry();
        // The frame, title bar included, is compared with the usable part of the screen. One pixel
        // of difference is allowed because centring an odd size in an even one cannot come out
        // exactly.
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);

        // The move goes 37 pixels left and 23 down from the centre, so a dialog that is centred
        // again at the next showing fails in both directions.
        const QPoint left = dialog->pos() + QPoint(-37, 23);
        dialog->move(left);
        dialog->hide();
        // The main window moves while the dialog is hidden. A dialog that is placed relative to
        // its parent at each showing would end up somewhere else.
        main.move(300, 200);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(dialog->pos(), left);
        dialog->hide();
        // Back to the corner, so that the next dialog also has its first showing with the main
        // window away from the middle.
        main.move(0, 0);
    }
}

// Enter presses no button but the one that has the focus; the help window has
// no default button.
TEST(HelpWindow, EnterClosesOnlyThroughTheFocusedButton) {
    HelpWindow form(nullptr);
    EXPECT_FALSE(form.CloseButton()->isDefault());
    // Qt makes push buttons in a dialog auto-default unless told otherwise, and such a button can
    // become the default one and take Enter from elsewhere. Both properties must therefore be off.
    EXPECT_FALSE(form.CloseButton()->autoDefault());
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.HelpText()->setFocus();
    // Return and the Enter key of the number pad are separate key codes in Qt, so both are tried.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(form.HelpText(), key);
        EXPECT_TRUE(form.isVisible()) << "Enter in the help text";
    }
    form.CloseButton()->setFocus();
    QTest::keyClick(form.CloseButton(), Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// What came beyond the rules has a page of its own, after the designed items of the Help
// menu, in the language in force: the keys as the menus show them, the pause, the zoom, deal
// numbers, coming back to a game and the statistics. A read-only page with a caret, for
// screen readers.
TEST(FeaturesPage, OpensFromTheHelpMenuInEveryLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AssembledWindow form(dir.filePath(QStringLiteral("Tryngo.ini")));
    auto* menu = form.findChild<QMenu*>(QStringLiteral("helpMenu"));
    QStringList names;
    // Compares object names and not captions, because those stay the same in every language. The
    // order of the list is the order in the menu.
    for (const QAction* action : menu->actions()) names << action->objectName();
    EXPECT_EQ(names, (QStringList{"help", "about", "keysAndFeatures"}));
    QAction* item = form.findChild<QAction*>(QStringLiteral("keysAndFeatures"));

    // The first entry has no module and stands for the built-in English texts. It must come first,
    // since the loop loads modules but does not unload one between rounds.
    const struct {
        const char* module;
        const char* item;
        const char* title;
        std::vector<const char*> headings;
    } languages[] = {
        {nullptr,
         "&Keys and features",
         "Keys and features",
         {"Keys", "Playing with the keyboard", "Pause", "Zoom and full screen", "Deal numbers",
          "Coming back to a game", "Statistics"}},
        {TRYNGO_DUTCH_MODULE,
         "&Toetsen en mogelijkheden",
         "Toetsen en mogelijkheden",
         {"Toetsen", "Spelen met het toetsenbord", "Pauze", "Zoom en volledig scherm",
          "Spelnummers", "Een spel voortzetten", "Statistieken"}},
        {TRYNGO_GERMAN_MODULE,
         "&Tasten und Funktionen",
         "Tasten und Funktionen",
         {"Tasten", "Spielen mit der Tastatur", "Pause", "Zoom und Vollbild", "Spielnummern",
          "Ein Spiel fortsetzen", "Statistik"}},
        {TRYNGO_FRENCH_MODULE,
         "&Touches et fonctions",
         "Touches et fonctions",
         {"Touches", "Jouer au clavier", "Pause", "Zoom et plein écran", "Numéros de donne",
          "Reprendre une partie", "Statistiques"}},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.title);
        if (language.module) {
            // Each module is loaded straight over the one before, so the test also covers going
            // from one language to another without English in between.
            ASSERT_EQ(LoadLanguageModule(QString::fromUtf8(language.module)), ModuleLoad::Loaded);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The action was looked up once before the loop, so the same object has to take on the new
        // caption in each language.
        EXPECT_EQ(item->text(), QString::fromUtf8(language.item));
        QStringList lines;
        // Stays false unless the code in the timer reaches its check, so a page that did not open
        // fails below instead of passing unseen.
        bool readable = false;
        // Triggering the item opens a modal page and does not return until that page is closed.
        // The checks are therefore queued beforehand and run inside the page's own event loop.
        QTimer::singleShot(0, [&] {
            auto* page = qobject_cast<FeaturesWindow*>(QApplication::activeModalWidget());
            // Returns only from the lambda. With no page found, readable stays false and lines
            // stays empty, and the checks after the trigger fail as well.
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->windowTitle(), QString::fromUtf8(language.title));
            readable = page->Page()->isReadOnly() &&
                       (page->Page()->textInteractionFlags() & Qt::TextSelectableByKeyboard) &&
                       page->focusWidget() == page->Page();
            lines = page->PlainText().split(u'\n');
            // Closing the page ends its event loop and lets trigger() return. Without it the test
            // would hang.
            page->CloseButton()->click();
        });
        item->trigger();
        EXPECT_TRUE(readable) << "read-only, with a caret that has the keys";
        for (const char* heading : language.headings)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(heading))) << heading;
        // Each item with keys has its line, named as its menu names it.
        for (const char* name : {"newGame", "exit", "help", "pause", "fullScreen"}) {
            const QAction* action = form.findChild<QAction*>(QLatin1String(name));
            // The ampersand only marks the menu's access key and does not appear in the page's
            // text, so it is dropped before searching.
            const QString caption = QString(action->text()).remove(u'&');
            const QString first = action->shortcut().toString(QKeySequence::NativeText);
            // The caption alone may also turn up in the running text, so the line must hold the
            // first shortcut as well. Both are read from the action, so they follow the language
            // and the platform.
            const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& l) {
                return l.contains(caption) && l.contains(first);
            });
            // Stops before the end iterator is used in the loop below.
            ASSERT_NE(line, lines.cend()) << name;
            // An action may have several shortcuts, and the page must give all of them on the one
            // line found above.
            for (const QKeySequence& key : action->shortcuts())
                EXPECT_TRUE(line->contains(key.toString(QKeySequence::NativeText)))
                    << line->toStdString();
        }
    }
    // The last language is still loaded after the loop. Unloading it brings later tests in this
    // program back to the built-in texts.
    UnloadLanguageModule();
}
