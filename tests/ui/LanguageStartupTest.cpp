// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A player whose locale is German or French meets every window, the messages
// and the help text in that language from the start.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <memory>

#include "AboutUnit.h"
#include "HelpTexts.h"
#include "HelpUnit.h"
#include "LanguageModules.h"
#include "MainUnit.h"
#include "MessageCatalogue.h"
#include "OptiesUnit.h"
#include "ProgramWindows.h"
#include "Prompts.h"
#include "ScriptedPrompter.h"

using namespace tryngo;

namespace {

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
    const char* languageItems[3];
    // Help window and About box
    const char* helpTitle;
    const char* close;
    const char* firstHeading;
    const char* aboutTitle;
    const char* version;
};

const Expectations kLanguages[] = {
    {"de_DE",
     "Deutsch",
     "&Spiel",
     "&Neues Spiel",
     "&Optionen",
     "&Nachlegen",
     "Tryngo!-Optionen",
     "&Abbrechen",
     "Standardfarben",
     "Farben f\u00fcr &Farbenblinde",
     "Tipps geben (schummeln)",
     {"Automatisch", "Englisch (English)", "Niederl\u00e4ndisch (Nederlands)"},
     "Hilfe zu Tryngo!",
     "&Schlie\u00dfen",
     "Das Spiel:",
     "Informationen \u00fcber Tryngo!",
     "Version"},
    {"fr_FR",
     "Fran\u00e7ais",
     "&Partie",
     "&Nouvelle partie",
     "&Options",
     "A&jouter",
     "Options de Tryngo!",
     "&Annuler",
     "Couleurs par d\u00e9faut",
     "Couleurs pour &daltoniens",
     "Donner des indices (triche)",
     {"Automatique", "Anglais (English)", "N\u00e9erlandais (Nederlands)"},
     "Aide de Tryngo!",
     "&Fermer",
     "Le jeu :",
     "\u00c0 propos de Tryngo!",
     "Version"},
};

QString U(const char* text) { return QString::fromUtf8(text); }

class LanguageStartupTest : public ::testing::TestWithParam<Expectations> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // All four modules beside the program, as an install lays them out.
        const QString exe = dir_.filePath(QStringLiteral("Tryngo"));
        for (const char* abbreviation : {"NL", "EN", "DE", "FR"}) {
            const QString built =
                QStringLiteral(TRYNGO_RUNTIME_DIR "/Tryngo.") + QLatin1String(abbreviation);
            ASSERT_TRUE(QFile::copy(built, ModulePath(exe, QLatin1String(abbreviation))))
                << abbreviation;
        }
        // Start-up: the locale's module first, then the windows.
        ChooseStartupLanguage(exe, QLocale(U(GetParam().locale)));
        windows_ = std::make_unique<ProgramWindows>(dir_.filePath(QStringLiteral("Tryngo.ini")));
    }
    void TearDown() override {
        windows_.reset();
        UnloadLanguageModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    template <typename T>
    T* Child(QWidget* window, const char* name) {
        T* child = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    ScopedPrompter scoped_{prompter_};
    std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace

TEST_P(LanguageStartupTest, EveryWindowSpeaksTheLanguageOfTheLocale) {
    const Expectations& e = GetParam();
    EXPECT_EQ(MessageText(kMsgLanguageName), U(e.languageName));

    EXPECT_EQ(Child<QMenu>(windows_->main.get(), "Spel1")->title(), U(e.gameMenu));
    EXPECT_EQ(windows_->main->findChild<QAction*>(QStringLiteral("Nieuwspel1"))->text(),
              U(e.newGame));
    EXPECT_EQ(windows_->main->findChild<QAction*>(QStringLiteral("Opties1"))->text(), U(e.options));
    EXPECT_EQ(Child<QPushButton>(windows_->main.get(), "Button1")->text(), U(e.addCards));

    EXPECT_EQ(windows_->opties->windowTitle(), U(e.optionsTitle));
    EXPECT_EQ(Child<QPushButton>(windows_->opties.get(), "Button2")->text(), U(e.cancel));
    EXPECT_EQ(Child<QPushButton>(windows_->opties.get(), "Button8")->text(), U(e.restoreColors));
    QToolButton* sets = Child<QToolButton>(windows_->opties.get(), "Button11");
    QMenu* menu = sets->findChild<QMenu*>(QStringLiteral("ColorSetMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[1]->text(), U(e.safeColors));
    EXPECT_EQ(Child<QCheckBox>(windows_->opties.get(), "CheckBox2")->text(), U(e.giveHints));
    // The designed three items, in this language.
    EXPECT_EQ(windows_->opties->findChildren<QRadioButton*>().size(), 3);
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(Child<QRadioButton>(windows_->opties.get(),
                                      QStringLiteral("RadioGroup1Item%1").arg(item).toLatin1())
                      ->text(),
                  U(e.languageItems[item]));

    EXPECT_EQ(windows_->help->windowTitle(), U(e.helpTitle));
    EXPECT_EQ(windows_->help->Button1->text(), U(e.close));
    EXPECT_EQ(windows_->about->windowTitle(), U(e.aboutTitle));
    EXPECT_EQ(windows_->about->Version->text(), U(e.version));
}

TEST_P(LanguageStartupTest, TheHelpTextIsTheModulesOwn) {
    const Expectations& e = GetParam();
    const std::vector<HelpLine> lines = HelpLines();
    EXPECT_NE(HelpTextOfLanguage(), BuiltInHelpText());
    ASSERT_GT(lines.size(), 4u);
    // The same frame as in English: an empty line, the green title, an empty line.
    EXPECT_EQ(lines[1].text, QString(41, QLatin1Char(' ')) + QStringLiteral("Tryngo!"));
    EXPECT_EQ(lines[1].color, 0x008000u);
    EXPECT_EQ(lines[1].height, 20);
    EXPECT_EQ(lines[3].text, U(e.firstHeading));
    EXPECT_TRUE(lines[3].bold);

    // The window shows it, and names the menus as they are captioned.
    const QString shown = windows_->help->RichEdit1->toPlainText();
    EXPECT_TRUE(shown.contains(U(e.firstHeading)));
    for (const char* caption : {e.gameMenu, e.newGame, e.options, e.addCards})
        EXPECT_TRUE(shown.contains(U(caption).remove(QLatin1Char('&')))) << caption;
    EXPECT_FALSE(shown.contains(QLatin1String("<b>")));
}

// Longer words must still fit the designed windows.
TEST_P(LanguageStartupTest, CaptionsFitTheirControls) {
    windows_->opties->show();
    windows_->about->show();
    const auto fits = [](const QWidget* widget, const QString& text, int room) {
        return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width() <= room;
    };
    for (const QPushButton* button : windows_->opties->findChildren<QPushButton*>())
        EXPECT_TRUE(fits(button, button->text(), button->width() - 6))
            << button->text().toStdString();
    for (const QGroupBox* group : windows_->opties->findChildren<QGroupBox*>())
        EXPECT_TRUE(fits(group, group->title(), group->width())) << group->title().toStdString();
    for (const QLabel* label : windows_->about->Panel1->findChildren<QLabel*>())
        EXPECT_LE(label->geometry().right(), windows_->about->Panel1->contentsRect().right())
            << label->text().toStdString();
    QPushButton* addCards = Child<QPushButton>(windows_->main.get(), "Button1");
    EXPECT_TRUE(fits(addCards, addCards->text(), addCards->width() - 6));
    windows_->about->hide();
    windows_->opties->hide();
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, LanguageStartupTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.locale); });
