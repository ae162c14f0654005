// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "LanguageModules.h"
#include "MessageCatalogue.h"

using namespace tryngo;

namespace {

// The paths are macros supplied at compile time, so the tests read modules that were built
// beforehand. FixedTextsComeFromModulesOfOtherLanguages tells the languages apart by the addresses
// of these objects, so its table has to point here and not at copies.
const QString kDutch = QStringLiteral(TRYNGO_DUTCH_MODULE);
const QString kEnglish = QStringLiteral(TRYNGO_ENGLISH_MODULE);
const QString kGerman = QStringLiteral(TRYNGO_GERMAN_MODULE);
const QString kFrench = QStringLiteral(TRYNGO_FRENCH_MODULE);
// This module has the language name but lacks other messages and the fixed texts, which lets the
// tests see what a lookup gives when an entry is absent.
const QString kPartial = QStringLiteral(TRYNGO_PARTIAL_MODULE);

// Counts the LanguageChange events that tell every window to re-read its texts.
class LanguageChangeCounter : public QObject {
public:
    // A filter on the application object sees the events of every object in the main thread, so
    // the application has to exist before a counter is made.
    LanguageChangeCounter() { qApp->installEventFilter(this); }
    ~LanguageChangeCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    // Only events sent to the application itself count. Without the check on watched, a change
    // passed on to several windows would be counted once for each of them. Returning false lets
    // every event travel on, so counting does not alter what the program does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LanguageChange) ++count;
        return false;
    }
};

// A folder standing in for the executable's, with copies of built modules in it.
class LanguageModules : public ::testing::Test {
protected:
    // The active module belongs to the whole process and not to the fixture. One left behind by an
    // earlier test would answer lookups here, so the last check stops the test before it can be
    // misled.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QFile::exists(kDutch)) << "build the language modules first";
        ASSERT_TRUE(QFile::exists(kEnglish));
        ASSERT_TRUE(ActiveLanguageModulePath().isEmpty());
    }
    // This also runs after a failed ASSERT in the test body, so a test that stops halfway does not
    // leave its language to the next one.
    void TearDown() override { UnloadLanguageModule(); }

    // No file is ever made at this path. Only its name matters, as ModulePath derives the names of
    // the modules from it: Tryngo with NL gives Tryngo.NL in the same folder.
    QString Exe() const { return folder_.filePath(QStringLiteral("Tryngo")); }
    QString Module(const QString& abbreviation) const { return ModulePath(Exe(), abbreviation); }
    // QFile::copy does not overwrite, so placing the same abbreviation twice in one test fails.
    // The ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    void Place(const QString& abbreviation, const QString& source) {
        ASSERT_TRUE(QFile::copy(source, Module(abbreviation))) << abbreviation.toStdString();
    }
    // Opening for writing empties a file that is already there. The file is closed when the helper
    // returns, so the bytes are on disk before a test loads them.
    void PlaceBytes(const QString& abbreviation, const QByteArray& bytes) {
        QFile file(Module(abbreviation));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened gives an empty array, so callers must check the size before
    // they cut pieces from it.
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The folder is deleted with the fixture, which comes after TearDown, so the module is
    // unloaded before its file disappears.
    QTemporaryDir folder_;
};

}  // namespace

TEST(LanguageNames, AbbreviationsOfLocales) {
    // A bare language gets its usual country from QLocale, so nl counts as nl_NL and en as en_US.
    // For nl_SR the rule outside the table gives NL plus the S of SR, hence NLS. The C locale has
    // no language and gives two empty names.
    const struct {
        const char* locale;
        const char* three;
        const char* two;
    } cases[] = {
        {"nl_NL", "NLD", "NL"},
        {"nl_BE", "NLB", "NL"},
        {"nl", "NLD", "NL"},
        {"en_US", "ENU", "EN"},
        {"en_GB", "ENG", "EN"},
        {"en", "ENU", "EN"},
        {"en_AU", "ENA", "EN"},
        {"de_DE", "DEU", "DE"},
        {"fr_BE", "FRB", "FR"},
        // Locales outside our table: language code and the country's first letter.
        {"nl_SR", "NLS", "NL"},
        {"es_ES", "ESE", "ES"},
        {"C", "", ""},
    };
    for (const auto& c : cases) {
        const LanguageAbbreviation a =
            LanguageAbbreviations(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(a.threeLetter, QLatin1String(c.three)) << c.locale;
        EXPECT_EQ(a.twoLetter, QLatin1String(c.two)) << c.locale;
    }
    // Without a country the overload gives the same pair as nl_NL and en_US do above.
    EXPECT_EQ(LanguageAbbreviations(PrimaryLanguage::Dutch), (LanguageAbbreviation{"NLD", "NL"}));
    EXPECT_EQ(LanguageAbbreviations(PrimaryLanguage::English), (LanguageAbbreviation{"ENU", "EN"}));
}

TEST(LanguageNames, ModulePathReplacesOrAddsTheExtension) {
    // Only the last dot of the file name starts an extension: Tryngo.bin.exe loses .exe and
    // becomes Tryngo.bin.NL. A dot in a folder name does not count, nor does one that begins the
    // file name, so .tryngo becomes .tryngo.EN. Both kinds of slash end a folder, also when mixed
    // in one path. An empty file name or abbreviation gives an empty path.
    const struct {
        const char* exe;
        const char* abbreviation;
        const char* module;
    } cases[] = {
        {"/opt/tryngo/Tryngo", "NLD", "/opt/tryngo/Tryngo.NLD"},
        {"/opt/tryngo/Tryngo.exe", "NLD", "/opt/tryngo/Tryngo.NLD"},
        {"/opt/tryngo/Tryngo.bin.exe", "NL", "/opt/tryngo/Tryngo.bin.NL"},
        {"/opt/try.ngo/Tryngo", "NL", "/opt/try.ngo/Tryngo.NL"},
        {"/opt/tryngo/Tryngo.", "EN", "/opt/tryngo/Tryngo.EN"},
        {"/home/me/.tryngo", "EN", "/home/me/.tryngo.EN"},
        {"Tryngo", "ENU", "Tryngo.ENU"},
        {R"(C:\Games\Tryngo\Tryngo.exe)", "NLD", R"(C:\Games\Tryngo\Tryngo.NLD)"},
        {R"(C:\Games\Try.ngo\Tryngo)", "NL", R"(C:\Games\Try.ngo\Tryngo.NL)"},
        {R"(C:\Games.old/Tryngo)", "NL", R"(C:\Games.old/Tryngo.NL)"},
        // Nothing to name a module after.
        {"/opt/tryngo/", "NLD", ""},
        {"", "NLD", ""},
        {"/opt/tryngo/Tryngo", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModulePath(QString::fromLatin1(c.exe), QString::fromLatin1(c.abbreviation)),
                  QString::fromLatin1(c.module))
            << c.exe << " " << c.abbreviation;
}

TEST_F(LanguageModules, StartupChoiceFollowsTheLocale) {
    // The three-letter name goes before the two-letter one, and no other country's module is
    // tried: nl_BE looks for NLB and NL, so with only NLD present the built-in texts stay.
    const struct {
        const char* locale;
        std::vector<const char*> present;  // Dutch modules beside the executable
        const char* chosen;                // "" for the built-in English texts
    } cases[] = {
        {"nl_NL", {"NLD"}, "NLD"},       {"nl_NL", {"NL"}, "NL"}, {"nl_NL", {"NLD", "NL"}, "NLD"},
        {"nl_BE", {"NLB", "NL"}, "NLB"}, {"nl_BE", {"NL"}, "NL"}, {"nl_BE", {"NLD"}, ""},
        {"en_GB", {"NLD", "NL"}, ""},    {"de_DE", {"NL"}, ""},   {"C", {"NL"}, ""},
    };
    for (const auto& c : cases) {
        // Every row gets its own folder, because a module copied for one row would otherwise be
        // found by the next.
        QTemporaryDir folder;
        const QString exe = folder.filePath(QStringLiteral("Tryngo"));
        for (const char* name : c.present)
            ASSERT_TRUE(QFile::copy(kDutch, ModulePath(exe, QLatin1String(name))));

        ChooseStartupLanguage(exe, QLocale(QString::fromLatin1(c.locale)));

        const bool dutch = *c.chosen != '\0';
        EXPECT_EQ(ActiveLanguageModulePath(), dutch ? ModulePath(exe, QLatin1String(c.chosen)) : "")
            << c.locale << " " << c.chosen;
        EXPECT_EQ(MessageText(kMsgLanguageName), dutch ? "Nederlands" : "English") << c.locale;
        // Rows that expect no module must start without one, or a leftover from the row before
        // would be taken for a choice.
        UnloadLanguageModule();
    }
}

// With all four modules beside the program, as installed: every German and
// French locale finds its language by the two-letter name.
TEST_F(LanguageModules, GermanAndFrenchStartByTheirLocale) {
    Place(QStringLiteral("NL"), kDutch);
    Place(QStringLiteral("EN"), kEnglish);
    Place(QStringLiteral("DE"), kGerman);
    Place(QStringLiteral("FR"), kFrench);
    const struct {
        const char* locale;
        const char* module;
        const char* languageName;  // message 65315
        const char* noKwink;       // message 65322
        const char* addCards;      // the main window's button
    } cases[] = {
        {"de_DE", "DE", "Deutsch", "Das ist KEIN KWINK!", "&Nachlegen"},
        {"de_AT", "DE", "Deutsch", "Das ist KEIN KWINK!", "&Nachlegen"},
        {"de_CH", "DE", "Deutsch", "Das ist KEIN KWINK!", "&Nachlegen"},
        {"fr_FR", "FR", "Fran\u00e7ais", "Ce n\u2019est PAS un KWINK\u202f!", "Ajou&ter"},
        {"fr_BE", "FR", "Fran\u00e7ais", "Ce n\u2019est PAS un KWINK\u202f!", "Ajou&ter"},
        {"fr_CA", "FR", "Fran\u00e7ais", "Ce n\u2019est PAS un KWINK\u202f!", "Ajou&ter"},
        {"nl_NL", "NL", "Nederlands", "Dit is GEEN KWINK!", "&Bijleggen"},
        {"en_GB", "EN", "English", "This is NOT a KWINK!", "&Add cards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ChooseStartupLanguage(Exe(), QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(ActiveLanguageModulePath(), Module(QLatin1String(c.module)));
        // The accented letters are several bytes each in these literals, so they are read as
        // UTF-8; fromLatin1 would turn each byte into a character of its own.
        EXPECT_EQ(MessageText(kMsgLanguageName), QString::fromUtf8(c.languageName));
        EXPECT_EQ(MessageText(kMsgNotAKwink), QString::fromUtf8(c.noKwink));
        // The context and the English source text together are the key, ampersand included. When
        // no module has the key, translate returns the source text itself, so the English row
        // would pass here without a module and relies on the path check above.
        EXPECT_EQ(QCoreApplication::translate("tryngo::MainWindow", "&Add cards"),
                  QString::fromUtf8(c.addCards));
        UnloadLanguageModule();
    }
}

// The program as started from a shell: the locale comes from LANG or LANGUAGE,
// whether or not the system has generated that locale.
TEST_F(LanguageModules, StartupReadsTheLocaleFromTheEnvironment) {
    Place(QStringLiteral("NL"), kDutch);
    Place(QStringLiteral("EN"), kEnglish);
    Place(QStringLiteral("DE"), kGerman);
    Place(QStringLiteral("FR"), kFrench);
    // The probe's line holds the three-letter name, the two-letter name and the language name. In
    // the row with both variables LANGUAGE wins over LANG, so en_US with fr starts in French. The
    // C locale has two empty names, which leaves only blanks before English.
    const struct {
        const char* lang;
        const char* language;  // LANGUAGE, or nullptr
        const char* printed;
    } cases[] = {
        {"de_DE.UTF-8", nullptr, "DEU DE Deutsch"},
        {"de_AT.UTF-8", nullptr, "DEA DE Deutsch"},
        {"fr_FR.UTF-8", nullptr, "FRA FR Fran\u00e7ais"},
        {"fr_CA.UTF-8", nullptr, "FRC FR Fran\u00e7ais"},
        {"nl_BE.UTF-8", nullptr, "NLB NL Nederlands"},
        {"en_US.UTF-8", "fr", "FRA FR Fran\u00e7ais"},
        {"C.UTF-8", nullptr, "  English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // The probe inherits the rest of the tester's environment. The three variables removed
        // below take precedence over LANG and would make the result depend on the machine.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), QLatin1String(c.lang));
        if (c.language) env.insert(QStringLiteral("LANGUAGE"), QLatin1String(c.language));
        // A separate process is needed because the system locale has to be read from an
        // environment that is in place before the program starts.
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(TRYNGO_STARTUP_PROBE), {Exe()});
        // This is also false when the probe could not be started, so a missing probe stops the
        // test here instead of showing up as wrong output.
        ASSERT_TRUE(probe.waitForFinished(60000));
        EXPECT_EQ(probe.exitCode(), 0);
        // Trimming drops the line end, and in the C row the leading blanks on both sides. A name
        // printed there by mistake would still make the texts differ.
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
                  QString::fromUtf8(c.printed).trimmed());
    }
}

TEST_F(LanguageModules, StartupTriesTheTwoLetterNameWhenTheThreeLetterOneIsBroken) {
    // The file exists but holds no module, which must lead on to the second name just as a missing
    // file does.
    PlaceBytes(QStringLiteral("NLD"), "not a language module");
    Place(QStringLiteral("NL"), kDutch);
    ChooseStartupLanguage(Exe(), QLocale(QStringLiteral("nl_NL")));
    EXPECT_EQ(ActiveLanguageModulePath(), Module(QStringLiteral("NL")));
}

// English 1 and Dutch 2 as designed, then the other languages of the build in
// its order; any other value asks for English, 0 for nothing.
TEST_F(LanguageModules, LanguageSettingAsksForItsModule) {
    Place(QStringLiteral("NL"), kDutch);
    Place(QStringLiteral("EN"), kEnglish);
    Place(QStringLiteral("DE"), kGerman);
    Place(QStringLiteral("FR"), kFrench);
    // The order matters, since the setting counts on from Dutch: the first added language is 3 and
    // the second 4. Another order would change the meaning of stored settings.
    EXPECT_EQ(AddedLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
    // The lowest 32-bit value is written as a difference because 2147483648 does not fit in an
    // int.
    const struct {
        std::int32_t language;
        LanguageSwitch result;
        const char* module;
    } cases[] = {
        {2, LanguageSwitch::Switched, "NL"},
        {1, LanguageSwitch::Switched, "EN"},
        {3, LanguageSwitch::Switched, "DE"},
        {4, LanguageSwitch::Switched, "FR"},
        {5, LanguageSwitch::Switched, "EN"},
        {-1, LanguageSwitch::Switched, "EN"},
        {-2147483647 - 1, LanguageSwitch::Switched, "EN"},
        {0, LanguageSwitch::NotAsked, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApplyLanguageSetting(c.language, Exe()), c.result) << c.language;
        EXPECT_EQ(ActiveLanguageModulePath(), *c.module ? Module(QLatin1String(c.module)) : "")
            << c.language;
        // The row for 0 expects no active module, so the one from the row before has to go first.
        UnloadLanguageModule();
    }
    // The options dialog's choice: the same values, but nothing for an unknown one.
    for (const auto& c : cases) {
        // The upper bound is the two designed languages plus the two added ones, and has to grow
        // with AddedLanguages. For 5 ApplyLanguageSetting falls back to English, while
        // SwitchLanguageNow does nothing and reports NotAsked.
        const bool known = c.language >= 0 && c.language <= 4;
        EXPECT_EQ(SwitchLanguageNow(c.language, Exe()), known ? c.result : LanguageSwitch::NotAsked)
            << c.language;
        EXPECT_EQ(ActiveLanguageModulePath(),
                  known && *c.module ? Module(QLatin1String(c.module)) : "")
            << c.language;
        UnloadLanguageModule();
    }
    // A German module that is missing fails and leaves the language in force.
    QFile::remove(Module(QStringLiteral("DE")));
    // French is put in force first so that the failed switch to German has a language to leave
    // alone.
    ASSERT_EQ(SwitchLanguageNow(4, Exe()), LanguageSwitch::Switched);
    EXPECT_EQ(ApplyLanguageSetting(3, Exe()), LanguageSwitch::Failed);
    EXPECT_EQ(ActiveLanguageModulePath(), Module(QStringLiteral("FR")));
}

// The options name each added language as its own module does.
TEST_F(LanguageModules, AddedLanguagesGoByTheNameTheirModulesGive) {
    for (const QString& code : AddedLanguages()) {
        // The path of the Dutch module ends in its two-letter name, so cutting two characters and
        // adding DE or FR gives the sibling module. This holds only while the built modules share
        // a folder and a base name.
        const QString module = QStringLiteral(TRYNGO_DUTCH_MODULE).chopped(2) + code.toUpper();
        ASSERT_EQ(LoadLanguageModule(module), ModuleLoad::Loaded) << module.toStdString();
        EXPECT_EQ(OwnLanguageName(code), MessageText(kMsgLanguageName)) << code.toStdString();
    }
    // The module loaded last is still active here, yet both names come out right: OwnLanguageName
    // answers for the code it is given and not for the language in force.
    EXPECT_EQ(OwnLanguageName(QStringLiteral("fr")), QString::fromUtf8("Fran\u00e7ais"));
    EXPECT_EQ(OwnLanguageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
}

// English and Dutch keep the fixed texts as designed; other modules bring their own.
TEST_F(LanguageModules, FixedTextsComeFromModulesOfOtherLanguages) {
    const struct {
        const QString* module;
        const char* kwinks;
        const char* hint;
        const char* separator;
    } cases[] = {
        {nullptr, "Kwinks: ", "Hint ", ": "},
        {&kEnglish, "Kwinks: ", "Hint ", ": "},
        {&kDutch, "Kwinks: ", "Hint ", ": "},
        {&kGerman, "Kwinks: ", "Tipp ", ": "},
        {&kFrench, "Kwinks\u00a0: ", "Indice ", "\u00a0: "},
    };
    for (const auto& c : cases) {
        // The row with the null pointer tests the built-in texts and loads nothing, which works
        // because no module is active at the start of any row.
        if (c.module) {
            ASSERT_EQ(LoadLanguageModule(*c.module), ModuleLoad::Loaded);
        }
        const std::string name = c.module ? c.module->toStdString() : "built-in";
        EXPECT_EQ(FixedText(kKwinksPrefix), QString::fromUtf8(c.kwinks)) << name;
        EXPECT_EQ(FixedText(kHintPrefix), QString::fromUtf8(c.hint)) << name;
        EXPECT_EQ(FixedText(kHintSeparator), QString::fromUtf8(c.separator)) << name;
        // These are comparisons of addresses, not of paths.
        const bool designed = !c.module || c.module == &kEnglish || c.module == &kDutch;
        if (c.module == &kFrench) {
            EXPECT_EQ(FixedText(kKwinkFound), QString::fromUtf8("      KWINK\u202f!"));
        }
        // Comparing with designed checks both directions: the built-in, English and Dutch rows
        // must show the text unchanged, and German and French must have replaced it.
        EXPECT_EQ(FixedText(kLanguageFailed) == QLatin1String(kLanguageFailed), designed) << name;
        UnloadLanguageModule();
    }
    // A module without them (an older one) shows them as they are.
    ASSERT_EQ(LoadLanguageModule(kPartial), ModuleLoad::Loaded);
    // A fixed text that the module lacks falls back to itself, unlike a numbered message, which
    // then becomes empty (see MissingIdentifierGivesTheEmptyText).
    EXPECT_EQ(FixedText(kHintPrefix), QStringLiteral("Hint "));
}

TEST_F(LanguageModules, AutoKeepsWhatTheStartupChoiceMade) {
    Place(QStringLiteral("NLD"), kDutch);
    Place(QStringLiteral("EN"), kEnglish);
    ChooseStartupLanguage(Exe(), QLocale(QStringLiteral("nl_NL")));
    // The counter is made after the startup choice, so the change events of that choice are not
    // counted.
    LanguageChangeCounter changes;
    EXPECT_EQ(ApplyLanguageSetting(0, Exe()), LanguageSwitch::NotAsked);
    EXPECT_EQ(SwitchLanguageNow(0, Exe()), LanguageSwitch::NotAsked);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(ActiveLanguageModulePath(), Module(QStringLiteral("NLD")));
}

TEST_F(LanguageModules, EnglishWithoutItsModuleFailsAndKeepsTheLanguageInForce) {
    // The window shows this text as it stands, misspelling included.
    EXPECT_STREQ(kLanguageFailed,
                 "Could not change to the appriopriate language, using English...");

    // The built-in texts are English already, but asking for English means asking for its module,
    // so a missing file is still a failure.
    EXPECT_EQ(ApplyLanguageSetting(1, Exe()), LanguageSwitch::Failed);
    EXPECT_TRUE(ActiveLanguageModulePath().isEmpty());

    // The same request is repeated with Dutch active, to show that a failure does not fall back to
    // the built-in texts either.
    Place(QStringLiteral("NLD"), kDutch);
    ChooseStartupLanguage(Exe(), QLocale(QStringLiteral("nl_NL")));
    EXPECT_EQ(ApplyLanguageSetting(1, Exe()), LanguageSwitch::Failed);
    EXPECT_EQ(SwitchLanguageNow(1, Exe()), LanguageSwitch::Failed);
    EXPECT_EQ(ActiveLanguageModulePath(), Module(QStringLiteral("NLD")));
    EXPECT_EQ(MessageText(kMsgNotAKwink), "Dit is GEEN KWINK!");
}

TEST_F(LanguageModules, ModulesAnswerWindowTextsAndMessages) {
    Place(QStringLiteral("NL"), kDutch);
    Place(QStringLiteral("EN"), kEnglish);

    ASSERT_EQ(SwitchLanguageNow(2, Exe()), LanguageSwitch::Switched);
    EXPECT_EQ(QCoreApplication::translate("tryngo::MainWindow", "&Add cards"), "&Bijleggen");
    EXPECT_EQ(QCoreApplication::translate("tryngo::OptionsDialog", "Dutch (Nederlands)"),
              "Nederlands");
    EXPECT_EQ(MessageText(kMsgCardsLeft), "Kaarten over: ");

    ASSERT_EQ(SwitchLanguageNow(1, Exe()), LanguageSwitch::Switched);
    // Source text and translation are the same here, so this shows only that the Dutch module no
    // longer answers.
    EXPECT_EQ(QCoreApplication::translate("tryngo::MainWindow", "&Add cards"), "&Add cards");
    EXPECT_EQ(MessageText(kMsgCardsLeft), "Cards left: ");
    EXPECT_EQ(MessageText(kMsgLanguageName), "English");
}

TEST_F(LanguageModules, QtOwnTextsFollowTheModuleLanguage) {
    const struct {
        const char* abbreviation;
        QString module;
        const char* cancel;  // Qt's own "Cancel" button
    } cases[] = {
        {"NL", kDutch, "Annuleren"},
        {"DE", kGerman, "Abbrechen"},
        {"FR", kFrench, "Annuler"},
    };
    const QDir qtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.abbreviation);
        // Qt names its files by the lower-case language code, so NL leads to qtbase_nl.qm.
        const QString qtFile =
            QStringLiteral("qtbase_%1.qm").arg(QString::fromLatin1(c.abbreviation).toLower());
        // Debian's qt6-translations-l10n, which the package recommends.
        ASSERT_TRUE(qtTexts.exists(qtFile)) << "install qt6-translations-l10n";
        // Nothing is unloaded between the rows, so each load also has to replace the Qt texts of
        // the language before it.
        ASSERT_EQ(LoadLanguageModule(c.module), ModuleLoad::Loaded);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel));
    }
    // French is still active from the last row, so Cancel shows that its Qt texts were taken away.
    // German is then loaded once more to give UnloadLanguageModule something to remove.
    ASSERT_EQ(LoadLanguageModule(kEnglish), ModuleLoad::Loaded);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    ASSERT_EQ(LoadLanguageModule(kGerman), ModuleLoad::Loaded);
    UnloadLanguageModule();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST_F(LanguageModules, SwitchingToTheActiveLanguageReadsItAgain) {
    Place(QStringLiteral("NLD"), kDutch);
    ASSERT_EQ(SwitchLanguageNow(2, Exe()), LanguageSwitch::Switched);
    LanguageChangeCounter changes;
    EXPECT_EQ(SwitchLanguageNow(2, Exe()), LanguageSwitch::Switched);
    // What matters is that the windows are told to read their texts again, not how many events it
    // takes.
    EXPECT_GT(changes.count, 0);
    EXPECT_EQ(ActiveLanguageModulePath(), Module(QStringLiteral("NLD")));
    EXPECT_EQ(MessageText(kMsgNotAKwink), "Dit is GEEN KWINK!");
    EXPECT_EQ(QCoreApplication::translate("tryngo::MainWindow", "&Game"), "&Spel");
}

TEST_F(LanguageModules, MissingIdentifierGivesTheEmptyText) {
    ASSERT_EQ(LoadLanguageModule(kPartial), ModuleLoad::Loaded);
    EXPECT_EQ(MessageText(kMsgLanguageName), "Nederlands");
    EXPECT_EQ(MessageText(kMsgNotAKwink), "");  // not the English "This is NOT a KWINK!"
    // A null QString also equals "", so the comparison above cannot tell the two apart. Null is
    // what BuiltInMessageText gives for an identifier it does not know.
    EXPECT_FALSE(MessageText(kMsgNotAKwink).isNull());
    EXPECT_EQ(MessageText(kMsgOk), "");
}

TEST_F(LanguageModules, BrokenFilesFailAndChangeNothing) {
    const QByteArray dutch = Bytes(kDutch);
    // The cuts below need this much: the zeroed case keeps 20 bytes at either end and fills size
    // minus 40 between them, so 1000 bytes would get 960 zeros. It also catches a file that could
    // not be read.
    ASSERT_GT(dutch.size(), 64);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("[Colors]\nBackground=0\n")},
        {"first half of a module", dutch.left(dutch.size() / 2)},
        {"module header only", dutch.left(16)},
        {"module with its middle zeroed",
         dutch.left(20) + QByteArray(dutch.size() - 40, '\0') + dutch.right(20)},
    };
    Place(QStringLiteral("NLD"), kDutch);
    ASSERT_EQ(LoadLanguageModule(Module(QStringLiteral("NLD"))), ModuleLoad::Loaded);

    for (const auto& c : cases) {
        QFile::remove(Module(QStringLiteral("NL")));
        PlaceBytes(QStringLiteral("NL"), c.bytes);
        // A new counter for each file, made before the load, shows that a refused module does not
        // even make the windows redraw their texts.
        LanguageChangeCounter changes;
        EXPECT_EQ(LoadLanguageModule(Module(QStringLiteral("NL"))), ModuleLoad::Invalid) << c.what;
        EXPECT_EQ(changes.count, 0) << c.what;
        EXPECT_EQ(ActiveLanguageModulePath(), Module(QStringLiteral("NLD"))) << c.what;
        EXPECT_EQ(MessageText(kMsgNotAKwink), "Dit is GEEN KWINK!") << c.what;
    }
    // A file that is not there is Missing; something that is there but cannot be used is Invalid.
    // The folder made below has a module's name and belongs to the second kind.
    EXPECT_EQ(LoadLanguageModule(Module(QStringLiteral("NLB"))), ModuleLoad::Missing);
    QDir(folder_.path()).mkdir(QStringLiteral("Tryngo.ENU"));
    EXPECT_EQ(LoadLanguageModule(Module(QStringLiteral("ENU"))), ModuleLoad::Invalid);
    EXPECT_EQ(ActiveLanguageModulePath(), Module(QStringLiteral("NLD")));
}

TEST_F(LanguageModules, BrokenModuleAtStartupLeavesEnglish) {
    // Both names that nl_NL leads to exist and neither can be loaded, so the choice runs out of
    // candidates. Asking for Dutch by its setting afterwards meets the same files and fails too.
    PlaceBytes(QStringLiteral("NLD"), QByteArray());
    PlaceBytes(QStringLiteral("NL"), QByteArray(4096, '\x3c'));
    ChooseStartupLanguage(Exe(), QLocale(QStringLiteral("nl_NL")));
    EXPECT_TRUE(ActiveLanguageModulePath().isEmpty());
    EXPECT_EQ(MessageText(kMsgNotAKwink), "This is NOT a KWINK!");
    EXPECT_EQ(ApplyLanguageSetting(2, Exe()), LanguageSwitch::Failed);
}

// The compiled modules, not just their sources: every identifier of the built-in
// catalogue, trailing blanks included.
TEST_F(LanguageModules, BuiltModulesHoldTheWholeCatalogue) {
    std::vector<MessageId> ids;
    // A null text marks an identifier outside the catalogue. The counter is an int so that it can
    // pass 0xFFFF and end the loop, which a 16-bit one never would.
    for (int id = 0; id <= 0xFFFF; ++id)
        if (!BuiltInMessageText(static_cast<MessageId>(id)).isNull())
            ids.push_back(static_cast<MessageId>(id));
    // The fixed number keeps the loops below from passing on an empty list, and has to be raised
    // when a message is added to the catalogue.
    ASSERT_EQ(ids.size(), 35u);

    ASSERT_EQ(LoadLanguageModule(kEnglish), ModuleLoad::Loaded);
    // The English module must match the built-in texts to the letter. The other languages can only
    // be checked for their shape.
    for (MessageId id : ids) EXPECT_EQ(MessageText(id), BuiltInMessageText(id)) << id;

    for (const QString& module : {kDutch, kGerman, kFrench}) {
        SCOPED_TRACE(module.toStdString());
        ASSERT_EQ(LoadLanguageModule(module), ModuleLoad::Loaded);
        for (MessageId id : ids) {
            EXPECT_FALSE(MessageText(id).trimmed().isEmpty()) << id;
            // A translation must have %s exactly when the built-in text has it, or the value meant
            // for it would have no place to go.
            EXPECT_EQ(MessageText(id).contains(QLatin1String("%s")),
                      BuiltInMessageText(id).contains(QLatin1String("%s")))
                << id;
        }
        // These texts end in a blank that is part of the message, as in "Cards left: ", and a
        // translation that loses it would run into whatever follows.
        for (MessageId id : {65316, 65317, 65318, 65319})
            EXPECT_TRUE(MessageText(id).endsWith(QLatin1Char(' '))) << id;
        EXPECT_NE(MessageText(kMsgLanguageName), "English");
    }
}
