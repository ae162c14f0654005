#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <map>
#include <utility>

#include "LanguageModules.h"
#include "MessageCatalogue.h"

using namespace tryngo;

namespace {

using Key = std::pair<QString, QString>;  // context, source text

struct TsFile {
    std::map<Key, QString> translations;
    std::vector<std::string> problems;  // unfinished, empty or duplicate entries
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
    bool haveTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") context = xml.readElementText();
            if (xml.name() == u"message") {
                source.clear();
                haveTranslation = false;
            }
            if (xml.name() == u"source") source = xml.readElementText();
            if (xml.name() == u"translation") {
                type = xml.attributes().value(QLatin1String("type")).toString();
                translation = xml.readElementText();
                haveTranslation = true;
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            const std::string where = (context + " / " + source).toStdString();
            if (!haveTranslation || translation.isEmpty())
                ts.problems.push_back("untranslated: " + where);
            else if (!type.isEmpty())
                ts.problems.push_back(type.toStdString() + ": " + where);
            if (!ts.translations.emplace(Key{context, source}, translation).second)
                ts.problems.push_back("duplicate: " + where);
        }
    }
    if (xml.hasError()) ts.error = xml.errorString();
    return ts;
}

class TranslationSources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dutch_ = ReadTs(QStringLiteral(TRYNGO_DUTCH_TS));
        english_ = ReadTs(QStringLiteral(TRYNGO_ENGLISH_TS));
    }
    static QString Dutch(const char* context, const char* source) {
        const auto it = dutch_.translations.find({QLatin1String(context), QLatin1String(source)});
        return it == dutch_.translations.end() ? QString() : it->second;
    }
    static inline TsFile dutch_;
    static inline TsFile english_;
};

}  // namespace

TEST_F(TranslationSources, EveryEntryIsFinished) {
    for (const TsFile* ts : {&dutch_, &english_}) {
        ASSERT_TRUE(ts->error.isEmpty()) << ts->error.toStdString();
        EXPECT_FALSE(ts->translations.empty());
        for (const auto& problem : ts->problems) ADD_FAILURE() << problem;
    }
}

TEST_F(TranslationSources, DutchHoldsEveryEntryOfEnglish) {
    for (const auto& [key, text] : english_.translations)
        EXPECT_TRUE(dutch_.translations.count(key))
            << key.first.toStdString() << " / " << key.second.toStdString();
    EXPECT_EQ(dutch_.translations.size(), english_.translations.size());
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
            ++catalogueEntries;
        } else {
            // The windows' own texts are the English source texts themselves.
            EXPECT_EQ(text, source) << context.toStdString();
            EXPECT_TRUE(context == "TMainForm" || context == "TOptiesForm" ||
                        context == "THelpForm" || context == "TAboutBox" ||
                        context == "TableAccessibility" || context == "TStatistiekForm" ||
                        context == "GameRecorder")
                << context.toStdString();
        }
    }
    EXPECT_EQ(catalogueEntries, 35);  // thirty program texts and five toolkit texts
}

TEST_F(TranslationSources, DutchKeepsPlaceholdersBlanksAndTheHelpTextNames) {
    EXPECT_TRUE(Dutch("MessageCatalogue", "65296").contains("%s"));
    EXPECT_TRUE(Dutch("MessageCatalogue", "65331").contains("%s"));
    for (const char* id : {"65316", "65317", "65318", "65319"})
        EXPECT_TRUE(Dutch("MessageCatalogue", id).endsWith(' ')) << id;
    EXPECT_NE(Dutch("MessageCatalogue", "65315"), "English");
    // The Dutch help text calls them "Spel", "Nieuw Spel", "Opties" and "Bijleggen".
    EXPECT_EQ(Dutch("TMainForm", "&Game"), "&Spel");
    EXPECT_EQ(Dutch("TMainForm", "&New game"), "&Nieuw Spel");
    EXPECT_EQ(Dutch("TMainForm", "&Options"), "&Opties");
    EXPECT_EQ(Dutch("TMainForm", "&Add cards"), "&Bijleggen");
}

TEST_F(TranslationSources, MnemonicsSurviveTranslation) {
    for (const auto& [key, text] : english_.translations) {
        if (key.first == QLatin1String(kCatalogueContext)) continue;
        const QString dutch = dutch_.translations[key];
        EXPECT_EQ(dutch.count('&'), key.second.count('&')) << key.second.toStdString();
    }
}

TEST_F(TranslationSources, ModulesHoldExactlyTheTextsTheWindowsTranslate) {
#ifndef TRYNGO_WINDOW_TEXTS_TS
    GTEST_SKIP() << "no window sources";
#else
    const TsFile windows = ReadTs(QStringLiteral(TRYNGO_WINDOW_TEXTS_TS));
    ASSERT_TRUE(windows.error.isEmpty()) << windows.error.toStdString();
    ASSERT_FALSE(windows.translations.empty());
    for (const auto& [key, unused] : windows.translations)
        EXPECT_TRUE(english_.translations.count(key))
            << "missing from the modules: " << key.first.toStdString() << " / "
            << key.second.toStdString();
    for (const auto& [key, unused] : english_.translations) {
        if (key.first == QLatin1String(kCatalogueContext)) continue;
        EXPECT_TRUE(windows.translations.count(key))
            << "no window asks for: " << key.first.toStdString() << " / "
            << key.second.toStdString();
    }
#endif
}
