// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A player whose locale is German or French meets every window, the messages
// and the help text in that language from the start.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <memory>

#include "AboutBox.h"
#include "HelpTexts.h"
#include "HelpWindow.h"
#include "LanguageModules.h"
#include "MainWindow.h"
#include "MessageCatalogue.h"
#include "OptionsDialog.h"
#include "ProgramWindows.h"
#include "Prompts.h"
#include "ScriptedPrompter.h"
#include "StatisticsDialog.h"

using namespace tryngo;

namespace {

// One row per language, the parameter of every test below. The strings are UTF-8 and are read
// through U(); captions keep their & mnemonic, so the tests compare the shortcut letter as well as
// the word.
struct Expectations {
    const char* locale;
    const char* languageName;  // message 65315
    // Main window
    const char* gameMenu;
    const char* newGame;
    const char* options;
    const char* addCards;
    // Options dialog
    const char* optionsTitle;
    const char* cancel;
    const char* restoreColors;
    const char* safeColors;
    const char* giveHints;
    // Indexed by the number at the end of the radio button's object name: entry 3, "Deutsch", is
    // compared with LanguageItem3. A new language needs a larger array, an entry in both rows and
    // new counts in the first test.
    const char* languageItems[5];
    // Help window and About box
    const char* helpTitle;
    const char* close;
    const char* firstHeading;
    const char* aboutTitle;
    const char* version;
    // Words this language shares with the English texts, rightly.
    const char* sharedWords;
};

// The last string of a row is split by Words(), so it is a list parted by spaces and must be in
// lower case, as the words it is compared with are. An entry belongs there only if the translation
// really uses that word: "options" stands in the French row for "&Options", but not in the German
// one, which has "&Optionen".
const Expectations kLanguages[] = {
    {"de_DE",
     "Deutsch",
     "&Spiel",
     "&Neues Spiel",
     "&Optionen",
     "&Nachlegen",
     "Tryngo!-Optionen",
     "&Abbrechen",
     "Farben zur\u00fccksetzen",
     "Farben f\u00fcr &Farbenblinde",
     "Tipps geben (schummeln)",
     {"Automatisch", "Englisch (English)", "Niederl\u00e4ndisch (Nederlands)", "Deutsch",
      "Fran\u00e7ais"},
     "Hilfe zu Tryngo!",
     "&Schlie\u00dfen",
     "Das Spiel:",
     "Informationen \u00fcber Tryngo!",
     "Version",
     "tryngo zq nr version ok kwink kwinks english nederlands deutsch fran\u00e7ais normal oval "
     "in computer pause"},
    {"fr_FR",
     "Fran\u00e7ais",
     "&Partie",
     "&Nouvelle partie",
     "&Options",
     "Ajou&ter",
     "Options de Tryngo!",
     "&Annuler",
     "Couleurs par d\u00e9faut",
     "Couleurs pour &daltoniens",
     "Donner des indices (triche)",
     {"Automatique", "Anglais (English)", "N\u00e9erlandais (Nederlands)", "Deutsch",
      "Fran\u00e7ais"},
     "Aide de Tryngo!",
     "&Fermer",
     "Le jeu\u00a0:",
     "\u00c0 propos de Tryngo!",
     "Version",
     "tryngo zq nr version ok kwink kwinks english nederlands deutsch fran\u00e7ais normal oval "
     "but date double figure figures long message messages options possible rectangle table "
     "total pause"},
};

QString U(const char* text) { return QString::fromUtf8(text); }

// Every text a window shows: its title, captions, items, headers, tooltips and contents.
QStringList ShownTexts(QWidget* window) {
    // findChildren() leaves out the window itself, so its own title and tooltip are taken first.
    QStringList texts{window->windowTitle(), window->toolTip()};
    // The search goes down through all levels and finds hidden widgets too, so a window need not
    // be shown to be read.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->toolTip();
        // QAbstractButton is the common base of push buttons, tool buttons, radio buttons and
        // check boxes, so this one cast covers them all.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
        if (auto* edit = qobject_cast<QTextEdit*>(widget)) texts << edit->toPlainText();
        if (auto* list = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        // horizontalHeaderItem() gives null for a column without a header item, so each column of
        // a table read here must have one.
        if (auto* table = qobject_cast<QTableWidget*>(widget))
            for (int i = 0; i < table->columnCount(); ++i)
                texts << table->horizontalHeaderItem(i)->text();
        // Actions are not widgets and so are not met by the outer loop; their texts have to be
        // fetched through the menu.
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            texts << menu->title();
            for (const QAction* action : menu->actions()) texts << action->text();
        }
    }
    return texts;
}

// Plays until hints have been shown, and gathers the status bar each time.
QStringList StatusBarDuringPlay(MainWindow& main) {
    main.ChangeSettings().Set(Setting::Hints, true);
    main.NewGame();
    QStringList texts;
    for (int hint = 0; hint < 5; ++hint) {
        // With the countdown put at 1 before each Tick(), a hint falls due without waiting out the
        // real interval. The panels are read after every tick, since a later one may replace their
        // text; repeats do no harm, as Words() gathers a set.
        main.Play().ArrangeForTest().HintCountdown = 1;
        main.Tick();
        for (int panel = 0; panel < MainWindow::kPanelCount; ++panel)
            texts << main.StatusPanelText(panel);
    }
    return texts;
}

// What the message boxes and the status bar say, in the language in force.
QStringList MessageTexts() {
    QStringList texts;
    // Both ends are included, which makes 69 messages, the language name 65315 among them. A
    // message added outside this range is not checked until the bounds are moved.
    for (MessageId id = 65296; id <= 65364; ++id) texts << MessageText(id);
    for (const char* fixed :
         {kKwinksPrefix, kHintPrefix, kHintSeparator, kKwinkFound, kLanguageFailed})
        texts << FixedText(fixed);
    // Context and source text must match those in the program to the letter: translate() hands
    // back the English source when it finds no entry, and its words would then be reported as left
    // in English. The %1 marks may stay unfilled, as Words() skips digits and signs.
    texts << QCoreApplication::translate("GameRecorder", "New best time: %1!")
          << QCoreApplication::translate(
                 "tryngo::StatisticsDialog",
                 "The records file %1 could not be read. It is left as it is; new games are "
                 "recorded in %2.")
          << QCoreApplication::translate("tryngo::StatisticsDialog",
                                         "Do you want to erase the records of all games?");
    return texts;
}

// The program's windows, a game with hints, the statistics window and every message.
QStringList EverythingShown(ProgramWindows& windows) {
    // Made here, so its captions are in the language in force at the call. It is a local with the
    // main window as parent, so it is destroyed on return, before its parent.
    StatisticsDialog statistics(windows.main->Records(), windows.main.get());
    QStringList texts = StatusBarDuringPlay(*windows.main);
    // The list type is spelled out because the pointers are of different classes, from which no
    // common type could be deduced.
    for (QWidget* window :
         std::initializer_list<QWidget*>{windows.main.get(), windows.options.get(),
                                         windows.help.get(), windows.about.get(), &statistics})
        texts << ShownTexts(window);
    return texts << MessageTexts();
}

// Reduces texts to their distinct words in lower case. A word is a run of two or more letters, so
// digits, signs and single letters drop out, and an & inside a word parts it: "Ajou&ter" gives
// "ajou" and "ter".
QSet<QString> Words(const QStringList& texts) {
    static const QRegularExpression word(QStringLiteral("[\\p{L}]{2,}"));
    QSet<QString> words;
    for (const QString& text : texts)
        for (auto it = word.globalMatch(text); it.hasNext();)
            words.insert(it.next().captured().toLower());
    return words;
}

// Gives each test a fresh directory with the language modules, the language of the row's locale in
// force, and a full set of windows built under it. Prompts go to the scripted prompter.
class LanguageStartupTest : public ::testing::TestWithParam<Expectations> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() skips the test body, but TearDown() still runs; resetting the
        // empty windows_ does nothing then.
        ASSERT_TRUE(dir_.isValid());
        // All four modules beside the program, as an install lays them out.
        const QString exe = dir_.filePath(QStringLiteral("Tryngo"));
        // The path in exe only tells where the modules lie; no program file is put there.
        for (const char* abbreviation : {"NL", "EN", "DE", "FR"}) {
            const QString built =
                QStringLiteral(TRYNGO_RUNTIME_DIR "/Tryngo.") + QLatin1String(abbreviation);
            // copy() gives false for a missing source and does not overwrite an existing target,
            // so a module that was not built stops the test here, by its abbreviation.
            ASSERT_TRUE(QFile::copy(built, ModulePath(exe, QLatin1String(abbreviation))))
                << abbreviation;
        }
        // Start-up: the locale's module first, then the windows.
        ChooseStartupLanguage(exe, QLocale(U(GetParam().locale)));
        // The directory is new, so there is no settings file yet and no saved language to compete
        // with the locale.
        windows_ = std::make_unique<ProgramWindows>(dir_.filePath(QStringLiteral("Tryngo.ini")));
    }
    void TearDown() override {
        // The windows go before the module whose texts they show, the reverse of SetUp().
        windows_.reset();
        UnloadLanguageModule();
        // A null receiver means every object: language changes still queued are delivered now
        // instead of during the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    template <typename T>
    T* Child(QWidget* window, const char* name) {
        // EXPECT_NE rather than ASSERT_NE, which compiles only in a function returning void.
        T* child = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Members are destroyed from the last to the first, so scoped_ must stay below the prompter_
    // it refers to, and dir_ above everything that uses its files.
    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    ScopedPrompter scoped_{prompter_};
    std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace

TEST_P(LanguageStartupTest, EveryWindowSpeaksTheLanguageOfTheLocale) {
    const Expectations& e = GetParam();
    // Checked first: if this fails, the module was not loaded, and the caption failures after it
    // only follow from that.
    EXPECT_EQ(MessageText(kMsgLanguageName), U(e.languageName));

    EXPECT_EQ(Child<QMenu>(windows_->main.get(), "gameMenu")->title(), U(e.gameMenu));
    EXPECT_EQ(windows_->main->findChild<QAction*>(QStringLiteral("newGame"))->text(), U(e.newGame));
    EXPECT_EQ(windows_->main->findChild<QAction*>(QStringLiteral("options"))->text(), U(e.options));
    EXPECT_EQ(Child<QPushButton>(windows_->main.get(), "addCardsButton")->text(), U(e.addCards));

    EXPECT_EQ(windows_->options->windowTitle(), U(e.optionsTitle));
    EXPECT_EQ(Child<QPushButton>(windows_->options.get(), "CancelButton")->text(), U(e.cancel));
    EXPECT_EQ(Child<QPushButton>(windows_->options.get(), "RestoreColorsButton")->text(),
              U(e.restoreColors));
    QToolButton* sets = Child<QToolButton>(windows_->options.get(), "ColorSetsButton");
    QMenu* menu = sets->findChild<QMenu*>(QStringLiteral("ColorSetMenu"));
    ASSERT_NE(menu, nullptr);
    // Fatal, because the next line takes the second action by index. actions() counts separators
    // as well, so adding one changes this number.
    ASSERT_EQ(menu->actions().size(), 7);
    EXPECT_EQ(menu->actions()[1]->text(), U(e.safeColors));
    EXPECT_EQ(Child<QCheckBox>(windows_->options.get(), "HintsCheck")->text(), U(e.giveHints));
    // The designed three items in this language, then every added language by its own name.
    EXPECT_EQ(windows_->options->findChildren<QRadioButton*>().size(), 5);
    for (int item = 0; item < 5; ++item)
        EXPECT_EQ(Child<QRadioButton>(windows_->options.get(),
                                      QStringLiteral("LanguageItem%1").arg(item).toLatin1())
                      ->text(),
                  U(e.languageItems[item]));

    EXPECT_EQ(windows_->help->windowTitle(), U(e.helpTitle));
    EXPECT_EQ(windows_->help->CloseButton()->text(), U(e.close));
    EXPECT_EQ(windows_->about->windowTitle(), U(e.aboutTitle));
    EXPECT_EQ(windows_->about->VersionCaption()->text(), U(e.version));
}

TEST_P(LanguageStartupTest, TheHelpTextIsTheModulesOwn) {
    const Expectations& e = GetParam();
    const std::vector<HelpLine> lines = HelpLines();
    // Equal texts would mean that the language has fallen back to the built-in help.
    EXPECT_NE(HelpTextOfLanguage(), BuiltInHelpText());
    // Fatal, as the lines up to index 3 are read below.
    ASSERT_GT(lines.size(), 4u);
    // The same frame as in English: an empty line, the green title, an empty line.
    EXPECT_EQ(lines[1].text, QString(41, QLatin1Char(' ')) + QStringLiteral("Tryngo!"));
    EXPECT_EQ(lines[1].color, 0x008000u);
    EXPECT_EQ(lines[1].height, 20);
    EXPECT_EQ(lines[3].text, U(e.firstHeading));
    EXPECT_TRUE(lines[3].bold);

    // The window shows it, and names the menus as they are captioned.
    const QString shown = windows_->help->HelpText()->toPlainText();
    // The view gives a no-break space back as a plain one.
    EXPECT_TRUE(shown.contains(U(e.firstHeading).replace(QChar(0x00A0), QLatin1Char(' '))));
    // The help writes the captions without mnemonics, so the & is taken out first: "Ajou&ter" is
    // looked for as "Ajouter".
    for (const char* caption : {e.gameMenu, e.newGame, e.options, e.addCards})
        EXPECT_TRUE(shown.contains(U(caption).remove(QLatin1Char('&')))) << caption;
    // Bold marks in the source text must arrive as formatting, not as characters the player can
    // read.
    EXPECT_FALSE(shown.contains(QLatin1String("<b>")));
}

// Longer words must still fit the designed windows.
TEST_P(LanguageStartupTest, CaptionsFitTheirControls) {
    // Qt applies the style's fonts and activates layouts when a window is first shown, so sizes
    // are measured only after this.
    windows_->options->show();
    windows_->about->show();
    // TextShowMnemonic keeps the & out of the measured width. Buttons give up 6 pixels for their
    // frame: one 80 pixels wide may hold a caption of at most 74.
    const auto fits = [](const QWidget* widget, const QString& text, int room) {
        return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width() <= room;
    };
    for (const QPushButton* button : windows_->options->findChildren<QPushButton*>())
        EXPECT_TRUE(fits(button, button->text(), button->width() - 6))
            << button->text().toStdString();
    for (const QGroupBox* group : windows_->options->findChildren<QGroupBox*>())
        EXPECT_TRUE(fits(group, group->title(), group->width())) << group->title().toStdString();
    // Here the label's place counts, not its text. geometry() is in the coordinates of the label's
    // parent, so the comparison holds for labels placed directly on the panel.
    for (const QLabel* label : windows_->about->LogoPanel()->findChildren<QLabel*>())
        EXPECT_LE(label->geometry().right(), windows_->about->LogoPanel()->contentsRect().right())
            << label->text().toStdString();
    QPushButton* addCards = Child<QPushButton>(windows_->main.get(), "addCardsButton");
    EXPECT_TRUE(fits(addCards, addCards->text(), addCards->width() - 6));
    windows_->about->hide();
    windows_->options->hide();
}

// Nothing on any window, panel or message box is left in English, the hint
// line included; only the words the language shares with English may show.
TEST_P(LanguageStartupTest, NoEnglishWordIsLeftAnywhere) {
    const QSet<QString> shown = Words(EverythingShown(*windows_));

    // The translated words are already gathered, so the windows can go. The order matters: the
    // module is unloaded and the queued changes delivered before the English windows are built.
    windows_.reset();
    UnloadLanguageModule();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // A directory of its own, so that settings or records of the first set of windows do not reach
    // the second.
    QTemporaryDir englishDir;
    ProgramWindows english(englishDir.filePath(QStringLiteral("Tryngo.ini")));
    const QSet<QString> englishWords = Words(EverythingShown(english));
    // Proves that the second set really is English; against a wrong or empty set, the search below
    // would find nothing and pass.
    ASSERT_TRUE(englishWords.contains(QStringLiteral("hint")));

    // Words() ends a word at a digit, so a text such as "GPLv3" yields "gplv", which is alike in
    // every language.
    const QSet<QString> shared =
        Words({U(GetParam().sharedWords)}) | QSet<QString>{QStringLiteral("gplv")};
    QStringList left;
    // Keeps what both sets contain and the row does not allow: "version" is found in both but
    // listed, while an untranslated "Cancel" would be left over as "cancel".
    for (const QString& w : shown)
        if (englishWords.contains(w) && !shared.contains(w)) left << w;
    // The order of a QSet is not fixed, so sorting keeps the failure message the same from run to
    // run.
    left.sort();
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

// The locale becomes the end of the test's name, as in /de_DE. GoogleTest accepts only letters,
// digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(GermanAndFrench, LanguageStartupTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.locale); });
