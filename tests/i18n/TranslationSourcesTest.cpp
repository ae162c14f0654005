// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <utility>

#include "CountedText.h"
#include "EnglishCatalogue.h"
#include "LanguageModules.h"
#include "MessageCatalogue.h"

using namespace tryngo;

namespace {

using Key = std::pair<QString, QString>;  // context, source text

struct TsFile {
    // A text with forms by count stands here as its last form, the plural of these
    // languages ("All cards have %s figures"); forms holds every form of it.
    std::map<Key, QString> translations;
    std::map<Key, QStringList> forms;
    std::vector<std::string> problems;  // unfinished, empty or duplicate entries
    QString language;                   // the <TS> element's language, e.g. "de_DE"
    QString error;
};

TsFile ReadTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = "cannot open " + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context, source, translation, type;
    QStringList numerusForms;
    bool haveTranslation = false;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"TS")
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            if (xml.name() == u"name") context = xml.readElementText();
            if (xml.name() == u"message") {
                source.clear();
                numerusForms.clear();
                haveTranslation = false;
                numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            }
            if (xml.name() == u"source") source = xml.readElementText();
            if (xml.name() == u"translation") {
                type = xml.attributes().value(QLatin1String("type")).toString();
                if (!numerus) translation = xml.readElementText();
                haveTranslation = true;
            }
            if (xml.name() == u"numerusform") {
                numerusForms.append(xml.readElementText());
                translation = numerusForms.last();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            const std::string where = (context + " / " + source).toStdString();
            if (!haveTranslation || translation.isEmpty() || numerusForms.contains(QString()) ||
                numerus != !numerusForms.isEmpty())
                ts.problems.push_back("untranslated: " + where);
            else if (!type.isEmpty())
                ts.problems.push_back(type.toStdString() + ": " + where);
            if (!ts.translations.emplace(Key{context, source}, translation).second)
                ts.problems.push_back("duplicate: " + where);
            if (numerus) ts.forms.emplace(Key{context, source}, numerusForms);
        }
    }
    if (xml.hasError()) ts.error = xml.errorString();
    return ts;
}

// Every translation beside the English texts: each tryngo_<code>.ts of i18n/,
// so that a language added there is checked like the others.
std::map<std::string, QString> TranslationFiles() {
    std::map<std::string, QString> files;
    const QDir folder(QStringLiteral(TRYNGO_I18N_DIR));
    for (const QString& name :
         folder.entryList({QStringLiteral("tryngo_*.ts")}, QDir::Files, QDir::Name)) {
        const QString code = name.mid(7, name.size() - 10);
        if (code != QLatin1String("en")) files.emplace(code.toStdString(), folder.filePath(name));
    }
    return files;
}

// Placeholders in order of appearance: %s, %1, %2...
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%(s|[0-9]+)"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found.append(it.next().captured());
    found.sort();
    return found;
}

// The letter after a single '&', or nothing.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

class TranslationSources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        english_ = ReadTs(QStringLiteral(TRYNGO_ENGLISH_TS));
        for (const auto& [code, path] : TranslationFiles())
            translations_.emplace(code, ReadTs(path));
    }
    static QString Text(const TsFile& ts, const char* context, const char* source) {
        const auto it = ts.translations.find({QLatin1String(context), QLatin1String(source)});
        return it == ts.translations.end() ? QString() : it->second;
    }
    static QString Dutch(const char* context, const char* source) {
        return Text(translations_["nl"], context, source);
    }
    static inline TsFile english_;
    static inline std::map<std::string, TsFile> translations_;
};

}  // namespace

// A .ts file that the build does not make into a module, or a module without
// its file, is a language half added.
TEST_F(TranslationSources, EveryTranslationIsBuiltIntoAModule) {
    QStringList built = QStringLiteral(TRYNGO_LANGUAGES).split(QLatin1Char(','));
    built.removeAll(QStringLiteral("en"));
    built.sort();
    QStringList files;
    for (const auto& [code, ts] : translations_) files.append(QString::fromStdString(code));
    EXPECT_EQ(files.join(QLatin1Char(' ')).toStdString(),
              built.join(QLatin1Char(' ')).toStdString());
    for (const char* code : {"nl", "de", "fr"}) EXPECT_TRUE(translations_.count(code)) << code;
    EXPECT_EQ(english_.language, QStringLiteral("en_US"));
    // Qt's own texts follow the language the module declares.
    for (const auto& [code, ts] : translations_)
        EXPECT_EQ(QLocale(ts.language).name().left(2).toStdString(), code)
            << ts.language.toStdString();
}

TEST_F(TranslationSources, EveryEntryIsFinished) {
    ASSERT_TRUE(english_.error.isEmpty()) << english_.error.toStdString();
    for (const auto& problem : english_.problems) ADD_FAILURE() << "English " << problem;
    for (const auto& [name, ts] : translations_) {
        ASSERT_TRUE(ts.error.isEmpty()) << name << ": " << ts.error.toStdString();
        EXPECT_FALSE(ts.translations.empty()) << name;
        for (const auto& problem : ts.problems) ADD_FAILURE() << name << " " << problem;
    }
}

TEST_F(TranslationSources, EveryLanguageHoldsEveryEntryOfEnglish) {
    for (const auto& [name, ts] : translations_) {
        for (const auto& [key, text] : english_.translations)
            EXPECT_TRUE(ts.translations.count(key))
                << name << ": " << key.first.toStdString() << " / " << key.second.toStdString();
        EXPECT_EQ(ts.translations.size(), english_.translations.size()) << name;
    }
}

TEST_F(TranslationSources, EnglishCatalogueIsTheBuiltInOne) {
    int catalogueEntries = 0;
    for (const auto& [key, text] : english_.translations) {
        const auto& [context, source] = key;
        if (context == QLatin1String(kCatalogueContext)) {
            bool isNumber = false;
            const uint id = source.toUInt(&isNumber);
            ASSERT_TRUE(isNumber && id <= 0xFFFF) << source.toStdString();
            EXPECT_EQ(text, BuiltInMessageText(static_cast<MessageId>(id))) << id;
            if (const auto forms = english_.forms.find(key); forms != english_.forms.end()) {
                EXPECT_EQ(forms->second,
                          (QStringList{BuiltInMessageText(static_cast<MessageId>(id), 1),
                                       BuiltInMessageText(static_cast<MessageId>(id), 2)}))
                    << id;
            }
            ++catalogueEntries;
        } else {
            // The windows' own texts and the help text are the English source texts themselves;
            // a text with a count has the singular and the plural the program makes of it
            // without a module ("one miss", "the game before"; "%n misses").
            if (const auto forms = english_.forms.find(key); forms != english_.forms.end()) {
                const QByteArray context8 = context.toUtf8(), source8 = source.toUtf8();
                for (const int n : {1, 2, 21}) {
                    const QString form = forms->second.value(n == 1 ? 0 : 1);
                    EXPECT_EQ(CountedText(context8.constData(), source8.constData(), n),
                              QString(form).replace(QStringLiteral("%n"), QString::number(n)))
                        << source.toStdString() << " for " << n;
                }
            } else {
                EXPECT_EQ(text, source) << context.toStdString();
            }
            EXPECT_TRUE(context == "tryngo::MainWindow" || context == "tryngo::OptionsDialog" ||
                        context == "tryngo::HelpWindow" || context == "tryngo::AboutBox" ||
                        context == "HelpText" || context == "TableAccessibility" ||
                        context == "tryngo::StatisticsDialog" || context == "GameRecorder" ||
                        context == "tryngo::DealNumberDialog" || context == "ProgressTexts" ||
                        context == "DailyTexts" || context == "tryngo::ProgressChart" ||
                        context == "ResultSharing" || context == "GameKeeping" ||
                        context == "tryngo::FeaturesWindow" || context == kFixedTextsContext ||
                        context == "DesktopEntry")
                << context.toStdString();
        }
    }
    EXPECT_EQ(catalogueEntries, 35);  // thirty program texts and five toolkit texts
}

TEST_F(TranslationSources, EnglishSourceAndModuleHoldTheExactEnglishTexts) {
    for (const EnglishMessage& message : kEnglishCatalogue) {
        const auto it = english_.translations.find(
            {QLatin1String(kCatalogueContext), QString::number(message.id)});
        ASSERT_NE(it, english_.translations.end()) << message.id;
        EXPECT_EQ(it->second, QString::fromLatin1(message.text)) << message.id;
    }
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_ENGLISH_MODULE)), ModuleLoad::Loaded);
    for (const EnglishMessage& message : kEnglishCatalogue)
        EXPECT_EQ(MessageText(message.id), QString::fromLatin1(message.text)) << message.id;
    UnloadLanguageModule();
}

// Callers fill in placeholders and append values after trailing blanks: a
// translation must keep both, and its mnemonics, exactly as the English text has them.
TEST_F(TranslationSources, TranslationsKeepPlaceholdersBlanksAndMnemonics) {
    for (const auto& [name, ts] : translations_) {
        for (const auto& [key, english] : english_.translations) {
            const auto it = ts.translations.find(key);
            if (it == ts.translations.end()) continue;  // reported above
            const std::string where =
                name + ": " + key.first.toStdString() + " / " + key.second.toStdString();
            // A text with forms by count has them in every language, each with the count; the
            // singular form may say "the game before" instead of "the 1 game before".
            const auto forms = ts.forms.find(key);
            ASSERT_EQ(forms != ts.forms.end(), english_.forms.count(key) == 1) << where;
            const QStringList texts =
                forms != ts.forms.end() ? forms->second : QStringList{it->second};
            for (qsizetype form = 0; form < texts.size(); ++form) {
                const QString& text = texts[form];
                EXPECT_EQ(Placeholders(text), Placeholders(english)) << where;
                // The singular form may word its count ("the game before"); the others show it.
                if (form > 0 || forms == ts.forms.end()) {
                    EXPECT_EQ(text.contains("%n"), english.contains("%n")) << where;
                }
                EXPECT_EQ(text.endsWith(' '), english.endsWith(' ')) << where;
                EXPECT_EQ(text.startsWith(' '), english.startsWith(' ')) << where;
                EXPECT_EQ(Mnemonic(text).isNull(), Mnemonic(english).isNull()) << where;
                EXPECT_EQ(text.count('&'), english.count('&')) << where;
            }
        }
        EXPECT_NE(Text(ts, "MessageCatalogue", "65315"), "English") << name;
    }
    for (const char* id : {"65316", "65317", "65318", "65319"})
        EXPECT_TRUE(Text(english_, "MessageCatalogue", id).endsWith(' ')) << id;
    EXPECT_TRUE(Dutch("MessageCatalogue", "65296").contains("%s"));
}

// A count of one reads as words in every language: the singular form of a counted text
// either has no number at all ("one miss", "the game before") or, where it keeps "%n",
// no article before it ("the 1 game before", "das 1 Spiel davor").
TEST_F(TranslationSources, ASingularFormPutsNoArticleBeforeItsCount) {
    const std::map<std::string, const char*> articles = {
        {"en", "the|a|an"},
        {"de", "der|die|das|den|dem|des|ein|eine|einen|einem|einer|eines"},
        {"fr", "le|la|les|l\u2019|l'|un|une|des|du"},
        {"nl", "de|het|een|\u00e9\u00e9n"},
    };
    std::map<std::string, const TsFile*> files{{"en", &english_}};
    for (const auto& [name, ts] : translations_) files.emplace(name, &ts);
    ASSERT_GE(files.size(), 4u);
    for (const auto& [name, ts] : files) {
        const auto words = articles.find(name);
        ASSERT_NE(words, articles.end()) << name << ": name its articles here";
        const QRegularExpression articleBeforeCount(
            QStringLiteral("(^|[\\s(\u00a0])(%1)\\s*%n").arg(QString::fromUtf8(words->second)),
            QRegularExpression::CaseInsensitiveOption);
        for (const auto& [key, forms] : ts->forms) {
            ASSERT_FALSE(forms.isEmpty());
            EXPECT_FALSE(articleBeforeCount.match(forms.first()).hasMatch())
                << name << ": " << key.second.toStdString() << ": " << forms.first().toStdString();
        }
    }
    // The check itself finds what it is for.
    const QRegularExpression german(QStringLiteral("(^|[\\s(\u00a0])(das|ein)\\s*%n"),
                                    QRegularExpression::CaseInsensitiveOption);
    EXPECT_TRUE(german.match(QStringLiteral("%1 schneller als das %n Spiel davor.")).hasMatch());
    EXPECT_FALSE(german.match(QStringLiteral("%1 schneller als das Spiel davor.")).hasMatch());
}

// Alt and a letter must reach one control: within the menu bar with the window's
// button, within each menu, within each dialog.
TEST_F(TranslationSources, MnemonicsAreUniqueWhereTheyMeet) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> groups = {
        {"tryngo::MainWindow", {"&Game", "&Help", "&Add cards"}},
        {"tryngo::MainWindow", {"&New game", "&Options", "&Exit"}},
        {"tryngo::MainWindow", {"&Help", "&About", "&Keys and features"}},
        {"tryngo::OptionsDialog", {"&OK", "&Cancel", "&Save"}},
        {"tryngo::OptionsDialog", {"&Classic colors", "Colors for color-&blind players"}},
        {"MessageCatalogue", {"65362", "65363"}},
    };
    std::vector<std::pair<std::string, const TsFile*>> all = {{"English", &english_}};
    for (const auto& [name, ts] : translations_) all.emplace_back(name, &ts);
    for (const auto& [name, ts] : all) {
        for (const auto& [context, sources] : groups) {
            std::map<QChar, std::string> seen;
            for (const char* source : sources) {
                const QChar letter = Mnemonic(Text(*ts, context, source));
                EXPECT_FALSE(letter.isNull()) << name << ": " << source;
                const auto [it, fresh] = seen.emplace(letter, source);
                EXPECT_TRUE(fresh) << name << ": " << source << " and " << it->second
                                   << " share Alt+" << QString(letter).toStdString();
            }
        }
    }
}

// The help text names menus and buttons as the windows of its language caption them.
TEST_F(TranslationSources, HelpTextsNameTheCaptions) {
    std::vector<std::pair<std::string, const TsFile*>> all = {{"English", &english_}};
    for (const auto& [name, ts] : translations_) all.emplace_back(name, &ts);
    for (const auto& [name, ts] : all) {
        QString help;
        for (const auto& [key, text] : ts->translations)
            if (key.first == QLatin1String("HelpText")) help = text;
        ASSERT_FALSE(help.isEmpty()) << name;
        for (const char* caption : {"&Game", "&New game", "&Options", "&Add cards"}) {
            const QString shown = Text(*ts, "tryngo::MainWindow", caption).remove('&');
            // The English text, as it always was, writes "New Game" for "&New game".
            EXPECT_TRUE(help.contains(shown, Qt::CaseInsensitive))
                << name << " help lacks \"" << shown.toStdString() << "\"";
        }
    }
    // The Dutch help text calls them "Spel", "Nieuw Spel", "Opties" and "Bijleggen".
    EXPECT_EQ(Dutch("tryngo::MainWindow", "&Game"), "&Spel");
    EXPECT_EQ(Dutch("tryngo::MainWindow", "&New game"), "&Nieuw Spel");
    EXPECT_EQ(Dutch("tryngo::MainWindow", "&Options"), "&Opties");
    EXPECT_EQ(Dutch("tryngo::MainWindow", "&Add cards"), "&Bijleggen");
}

TEST_F(TranslationSources, ModulesHoldExactlyTheTextsTheWindowsTranslate) {
    const TsFile windows = ReadTs(QStringLiteral(TRYNGO_WINDOW_TEXTS_TS));
    ASSERT_TRUE(windows.error.isEmpty()) << windows.error.toStdString();
    ASSERT_FALSE(windows.translations.empty());
    for (const auto& [key, unused] : windows.translations)
        EXPECT_TRUE(english_.translations.count(key))
            << "missing from the modules: " << key.first.toStdString() << " / "
            << key.second.toStdString();
    for (const auto& [key, unused] : english_.translations) {
        // Looked up by identifier, by the fixed text, and by the build (DesktopEntry).
        if (key.first == QLatin1String(kCatalogueContext) ||
            key.first == QLatin1String(kFixedTextsContext) || key.first == "DesktopEntry")
            continue;
        EXPECT_TRUE(windows.translations.count(key))
            << "no window asks for: " << key.first.toStdString() << " / "
            << key.second.toStdString();
    }
}

// The fixed texts stay exactly as designed in English and Dutch; the other
// languages carry their own.
TEST_F(TranslationSources, FixedTextsAreTheProgramsOwn) {
    const char* const fixed[] = {kKwinksPrefix, kHintPrefix, kHintSeparator, kKwinkFound,
                                 kLanguageFailed};
    QStringList sources;
    for (const auto& [key, text] : english_.translations)
        if (key.first == QLatin1String(kFixedTextsContext)) sources.append(key.second);
    QStringList wanted;
    for (const char* text : fixed) wanted.append(QLatin1String(text));
    sources.sort();
    wanted.sort();
    EXPECT_EQ(sources, wanted);
    for (const char* text : fixed) {
        EXPECT_EQ(Text(english_, kFixedTextsContext, text), QLatin1String(text));
        EXPECT_EQ(Dutch(kFixedTextsContext, text), QLatin1String(text));
    }
    for (const auto& [name, ts] : translations_) {
        if (name != "nl") {
            EXPECT_NE(Text(ts, kFixedTextsContext, kHintPrefix), QLatin1String(kHintPrefix))
                << name << " shows the English \"Hint \"";
        }
    }
}

namespace {

bool IsNoBreakSpace(QChar c) { return c == QChar(0x00A0) || c == QChar(0x202F); }

// What French typography asks that a text breaks: a no-break space before
// ; ? ! and :, and inside « ». The program's name keeps its own "!".
std::vector<std::string> FrenchSpacingFaults(QString text) {
    text.replace(QStringLiteral("Tryngo!"), QStringLiteral("Tryngo"));
    std::vector<std::string> faults;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool before = c == ';' || c == '?' || c == '!' || c == ':' || c == QChar(0x00BB);
        if (before && (i == 0 || !IsNoBreakSpace(text[i - 1])))
            faults.push_back("no no-break space before '" + QString(c).toStdString() + "' in \"" +
                             text.toStdString() + "\"");
        if (c == QChar(0x00AB) && (i + 1 == text.size() || !IsNoBreakSpace(text[i + 1])))
            faults.push_back("no no-break space after '\u00ab' in \"" + text.toStdString() + "\"");
    }
    return faults;
}

}  // namespace

TEST_F(TranslationSources, FrenchTextsKeepFrenchSpacing) {
    const TsFile& french = translations_["fr"];
    ASSERT_FALSE(french.translations.empty());
    for (const auto& [key, text] : french.translations) {
        // The menu entry's search words end each in ';', a separator and no punctuation.
        if (key.first == "DesktopEntry" && key.second.endsWith(';')) {
            EXPECT_FALSE(text.contains(' ')) << text.toStdString();
            continue;
        }
        for (const std::string& fault : FrenchSpacingFaults(text))
            ADD_FAILURE() << key.first.toStdString() << " / " << key.second.toStdString() << ": "
                          << fault;
    }
    // The check itself: what it must find, and what it must let pass.
    EXPECT_EQ(FrenchSpacingFaults(QStringLiteral("Erreurs : ")).size(), 1u);
    EXPECT_EQ(FrenchSpacingFaults(QStringLiteral("Pas de KWINK!")).size(), 1u);
    EXPECT_EQ(FrenchSpacingFaults(QString::fromUtf8("\u00ab Partie \u00bb")).size(), 2u);
    EXPECT_TRUE(FrenchSpacingFaults(QString::fromUtf8("Redémarrez Tryngo!")).empty());
    EXPECT_TRUE(FrenchSpacingFaults(QString::fromUtf8("Erreurs\u00a0: 3\u202f?")).empty());
}

// Each language quotes with its own marks („“, « »), never with the typewriter's.
TEST_F(TranslationSources, GermanAndFrenchQuoteWithTheirOwnMarks) {
    QString germanHelp;
    for (const char* name : {"de", "fr"}) {
        for (const auto& [key, text] : translations_[name].translations) {
            EXPECT_FALSE(text.contains(QLatin1Char('"')))
                << name << ": " << key.first.toStdString() << " / " << key.second.toStdString();
            if (name == std::string("de") && key.first == "HelpText") germanHelp = text;
        }
    }
    EXPECT_TRUE(germanHelp.contains(QString::fromUtf8("\u201eNachlegen\u201c")));
}

namespace {

QString FileText(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first release of NEWS.md: "## 1.6.0 (2026-12-18)", then "- " items whose longer
// ones go on over indented lines.
struct NewestRelease {
    QString version, date;
    QStringList items;
};
NewestRelease NewestReleaseNotes() {
    static const QRegularExpression heading(QStringLiteral("^## (\\S+) \\((\\S+)\\)$"));
    NewestRelease release;
    for (const QString& line : FileText(TRYNGO_RELEASE_NOTES).split(QLatin1Char('\n'))) {
        if (const auto match = heading.match(line); match.hasMatch()) {
            if (!release.version.isEmpty()) break;
            release.version = match.captured(1);
            release.date = match.captured(2);
        } else if (release.version.isEmpty()) {
            continue;
        } else if (line.startsWith(QLatin1String("- "))) {
            release.items.append(line.mid(2).trimmed());
        } else if (line.startsWith(QLatin1String("  ")) && !release.items.isEmpty()) {
            release.items.last() += QLatin1Char(' ') + line.trimmed();
        }
    }
    return release;
}

}  // namespace

// The menu entry and the software centre speak every language of the build,
// with the texts of its .ts file.
TEST_F(TranslationSources, DesktopEntryAndMetainfoCarryEveryLanguage) {
    const QString desktop = FileText(TRYNGO_DESKTOP_FILE);
    const QString metainfo = FileText(TRYNGO_METAINFO_FILE);
    ASSERT_FALSE(desktop.isEmpty());
    ASSERT_FALSE(metainfo.isEmpty());
    const QStringList lines = desktop.split(QLatin1Char('\n'));
    ASSERT_GE(translations_.size(), 3u);
    for (const auto& [name, ts] : translations_) {
        SCOPED_TRACE(name);
        const QString code = QString::fromStdString(name);
        const auto entry = [&](const char* source) { return Text(ts, "DesktopEntry", source); };
        EXPECT_TRUE(lines.contains("GenericName[" + code + "]=" + entry("Card Game")));
        EXPECT_TRUE(lines.contains(
            "Comment[" + code +
            "]=" + entry("Find three cards that agree or differ in every attribute")));
        EXPECT_TRUE(lines.contains("Name[" + code + "]=" + entry("Tryngo")));
        const QString keywords = entry("cards;KWINK;pattern;puzzle;");
        EXPECT_TRUE(lines.contains("Keywords[" + code + "]=" + keywords));

        const QString lang = "xml:lang=\"" + code + "\"";
        EXPECT_TRUE(metainfo.contains(
            "<summary " + lang + ">" +
            entry("Find three cards that agree or differ in every attribute").toHtmlEscaped() +
            "</summary>"));
        // Every paragraph, list item (release notes too) and screenshot caption,
        // and every search word.
        EXPECT_EQ(metainfo.count("<p " + lang + ">"), metainfo.count(QStringLiteral("<p>")));
        EXPECT_EQ(metainfo.count("<li " + lang + ">"), metainfo.count(QStringLiteral("<li>")));
        EXPECT_EQ(metainfo.count("<caption " + lang + ">"),
                  metainfo.count(QStringLiteral("<caption>")));
        EXPECT_EQ(metainfo.count("<keyword " + lang + ">"),
                  keywords.split(';', Qt::SkipEmptyParts).size());
        EXPECT_TRUE(metainfo.contains("<name " + lang + ">" + entry("Tryngo") + "</name>"));
        for (const auto& [key, text] : ts.translations) {
            if (key.first == "DesktopEntry" && key.second.startsWith(QStringLiteral("Tryngo is"))) {
                EXPECT_TRUE(metainfo.contains(text.toHtmlEscaped())) << text.toStdString();
            }
        }
    }
    // The newest release's notes, in English and in every language.
    const NewestRelease newest = NewestReleaseNotes();
    ASSERT_FALSE(newest.items.isEmpty());
    EXPECT_TRUE(metainfo.contains("<release version=\"" + newest.version + "\" date=\"" +
                                  newest.date + "\">"));
    for (const QString& item : newest.items) {
        EXPECT_TRUE(metainfo.contains("<li>" + item.toHtmlEscaped() + "</li>"))
            << item.toStdString();
        for (const auto& [name, ts] : translations_) {
            const QString text = Text(ts, "DesktopEntry", item.toUtf8().constData());
            EXPECT_FALSE(text.isEmpty()) << name << ": " << item.toStdString();
            EXPECT_TRUE(metainfo.contains("<li xml:lang=\"" + QString::fromStdString(name) + "\">" +
                                          text.toHtmlEscaped() + "</li>"))
                << name << ": " << text.toStdString();
        }
    }
    // The list of languages names each by its own name.
    EXPECT_TRUE(metainfo.contains(
        QString::fromUtf8("<li>Languages: English, Nederlands, Deutsch, Fran\u00e7ais</li>")));
    EXPECT_FALSE(metainfo.contains(QStringLiteral("%1")));
}

// The Debian package's changelog opens with the newest release and all its notes.
TEST_F(TranslationSources, ChangelogOpensWithTheNewestRelease) {
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral(TRYNGO_CHANGELOG)});
    ASSERT_TRUE(gzip.waitForFinished());
    ASSERT_EQ(gzip.exitCode(), 0) << gzip.readAllStandardError().toStdString();
    const QString changelog = QString::fromUtf8(gzip.readAllStandardOutput());
    const NewestRelease newest = NewestReleaseNotes();
    ASSERT_FALSE(newest.items.isEmpty());
    EXPECT_TRUE(changelog.startsWith("tryngo (" + newest.version + ") unstable; urgency=medium\n"))
        << changelog.left(80).toStdString();
    // Up to the first signature, the items wrap over lines: compare them word by word.
    const QString first = changelog.left(changelog.indexOf(QLatin1String("\n -- ")));
    QString words = first.simplified();
    for (const QString& item : newest.items) {
        const QString entry = "* " + item.simplified();
        EXPECT_TRUE(words.contains(entry)) << item.toStdString();
    }
    EXPECT_EQ(first.count(QLatin1String("\n  * ")), newest.items.size());
    for (const QString& line : first.split(QLatin1Char('\n'))) EXPECT_LT(line.size(), 80);
}
