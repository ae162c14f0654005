// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: writes the desktop entry and the metainfo with every language's
// texts, taken from the DesktopEntry context of the tryngo_<code>.ts files.
//   tryngo_desktop_texts <desktop template> <metainfo template>
//                        <desktop out> <metainfo out> <tryngo_en.ts> <tryngo_nl.ts> ...
// A template holds the English texts; each translatable one stands on a line of
// its own. A language that lacks one of them fails the build, as an unfinished
// .ts does.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "LanguageModules.h"

namespace {

constexpr char kContext[] = "DesktopEntry";
// The metainfo's line that lists the languages; %1 becomes their own names.
constexpr char kLanguagesItem[] = "Languages: %1";

struct Language {
    QString code;                  // "de"
    QMap<QString, QString> texts;  // English text -> translation
};

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "tryngo_desktop_texts: %s\n", qUtf8Printable(why));
    std::exit(1);
}

QString ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read ") + path);
    return QString::fromUtf8(file.readAll());
}

Language ReadTs(const QString& path) {
    static const QRegularExpression name(QStringLiteral("^tryngo_([a-z]+)\\.ts$"));
    const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
    if (!match.hasMatch()) Fail(path + QStringLiteral(" is no tryngo_<code>.ts"));
    Language language{match.captured(1), {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read ") + path);
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        if (context != QLatin1String(kContext)) continue;
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") language.texts.insert(source, xml.readElementText());
    }
    if (xml.hasError()) Fail(path + QStringLiteral(": ") + xml.errorString());
    return language;
}

QString Translation(const Language& language, const QString& english) {
    const QString text = language.texts.value(english);
    if (text.isEmpty())
        Fail(QStringLiteral("tryngo_%1.ts has no %2 text for \"%3\"")
                 .arg(language.code, QLatin1String(kContext), english));
    return text;
}

QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

QString XmlUnescaped(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// "cards;KWINK;" <-> "cards, KWINK": the translator writes a plain list.
QString KeywordList(const QString& desktopValue) {
    QStringList words = desktopValue.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return words.join(QStringLiteral(", "));
}
QStringList Keywords(const QString& list) {
    QStringList words;
    for (const QString& word : list.split(QLatin1Char(',')))
        if (!word.trimmed().isEmpty()) words.append(word.trimmed());
    return words;
}

QString Desktop(const QString& templateText, const QList<Language>& languages) {
    static const QRegularExpression entry(QStringLiteral("^(GenericName|Comment|Keywords)=(.*)$"));
    QStringList out;
    for (const QString& line : templateText.split(QLatin1Char('\n'))) {
        out.append(line);
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) continue;
        const QString key = match.captured(1);
        const bool keywords = key == QLatin1String("Keywords");
        const QString english = keywords ? KeywordList(match.captured(2)) : match.captured(2);
        for (const Language& language : languages) {
            const QString text = Translation(language, english);
            out.append(QStringLiteral("%1[%2]=%3")
                           .arg(key, language.code,
                                keywords ? Keywords(text).join(QLatin1Char(';')) + QLatin1Char(';')
                                         : text));
        }
    }
    return out.join(QLatin1Char('\n'));
}

QString Metainfo(const QString& templateText, const QList<Language>& languages,
                 const QString& languageNames) {
    static const QRegularExpression element(QStringLiteral("^(\\s*)<(summary|p|li)>(.*)</\\2>$"));
    static const QRegularExpression keyword(QStringLiteral("^(\\s*)<keyword>(.*)</keyword>$"));
    QStringList out;
    QStringList englishKeywords;
    QString keywordIndent;
    for (const QString& line : templateText.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = keyword.match(line); match.hasMatch()) {
            keywordIndent = match.captured(1);
            englishKeywords.append(XmlUnescaped(match.captured(2)));
        } else if (line.trimmed() == QLatin1String("</keywords>")) {
            const QString english = englishKeywords.join(QStringLiteral(", "));
            for (const Language& language : languages)
                for (const QString& word : Keywords(Translation(language, english)))
                    out.append(QStringLiteral("%1<keyword xml:lang=\"%2\">%3</keyword>")
                                   .arg(keywordIndent, language.code, XmlEscaped(word)));
        }
        const QRegularExpressionMatch match = element.match(line);
        if (!match.hasMatch()) {
            out.append(line);
            continue;
        }
        const QString indent = match.captured(1);
        const QString tag = match.captured(2);
        const QString english = XmlUnescaped(match.captured(3));
        const bool listsLanguages = english == QLatin1String(kLanguagesItem);
        const auto filled = [&](const QString& text) {
            return listsLanguages ? text.arg(languageNames) : text;
        };
        out.append(QStringLiteral("%1<%2>%3</%2>").arg(indent, tag, XmlEscaped(filled(english))));
        for (const Language& language : languages)
            out.append(QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(indent, tag, language.code,
                                XmlEscaped(filled(Translation(language, english)))));
    }
    return out.join(QLatin1Char('\n'));
}

void Write(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        Fail(QStringLiteral("cannot write ") + path);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6)
        Fail(QStringLiteral("usage: <desktop.in> <metainfo.in> <desktop> <metainfo> <ts>..."));
    // English first, then the others as the build lists them.
    QStringList names{tryngo::OwnLanguageName(QStringLiteral("en"))};
    QList<Language> languages;
    for (const QString& ts : args.mid(5)) {
        Language language = ReadTs(ts);
        if (language.code == QLatin1String("en")) continue;
        names.append(tryngo::OwnLanguageName(language.code));
        languages.append(std::move(language));
    }
    // Translations in the order of their codes, as desktop files usually have them.
    std::sort(languages.begin(), languages.end(),
              [](const Language& a, const Language& b) { return a.code < b.code; });
    Write(args[3], Desktop(ReadAll(args[1]), languages));
    Write(args[4], Metainfo(ReadAll(args[2]), languages, names.join(QStringLiteral(", "))));
    return 0;
}
