// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: writes the desktop entry and the metainfo with every language's
// texts, taken from the DesktopEntry context of the tryngo_<code>.ts files, and
// the Debian changelog; the metainfo's releases and the changelog both come
// from the release notes (NEWS.md).
//   tryngo_desktop_texts <desktop template> <metainfo template> <release notes>
//                        <desktop out> <metainfo out> <changelog out>
//                        <package> <version> <maintainer> <tryngo_en.ts> <tryngo_nl.ts> ...
// A template holds the English texts; each translatable one stands on a line of
// its own. A language that lacks one of them fails the build, as an unfinished
// .ts does; so do release notes without the project's version on top.

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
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

// Carries the English texts of two templates, line by line, into the languages given. main reads
// the release notes and checks the top version, loads each .ts file into a Language and only then
// writes the three outputs. WithReleases puts the notes into the metainfo template as English li
// lines before Metainfo runs, so that their items are translated in the same pass as the rest.
// Translations are found by the exact English text, so what the templates escape or join
// differently is first brought to the plain form. Errors found on the way end in Fail, which stops
// the program instead of returning to the caller.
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
    // The code comes from the file name alone: tryngo_de.ts gives "de", while a name with capitals
    // or a second underscore does not match.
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
        // Skipped before the texts are read, because readElementText reports a child element as an
        // error: plural forms in other contexts do no harm, but in this one they end in Fail.
        if (context != QLatin1String(kContext)) continue;
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") language.texts.insert(source, xml.readElementText());
    }
    // atEnd is true after an error as well, so the end of the loop alone does not tell a whole
    // file from a broken one.
    if (xml.hasError()) Fail(path + QStringLiteral(": ") + xml.errorString());
    return language;
}

QString Translation(const Language& language, const QString& english) {
    // A missing key gives an empty string, so an absent text and an empty one fail alike.
    const QString text = language.texts.value(english);
    if (text.isEmpty())
        Fail(QStringLiteral("tryngo_%1.ts has no %2 text for \"%3\"")
                 .arg(language.code, QLatin1String(kContext), english));
    return text;
}

QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

struct Release {
    QString version;
    QDate date;
    QStringList items;
};

// "## 1.5.0 (2026-12-16)" starts a release, "- " an item, a line indented by
// two blanks goes on with the item; whatever stands before the first release
// is the file's own introduction.
QList<Release> ReadReleaseNotes(const QString& path) {
    // Only a dated heading counts: "## 1.5.0" alone is skipped before the first release and is an
    // error after it.
    static const QRegularExpression heading(
        QStringLiteral("^## (\\d+(?:\\.\\d+)*) \\((\\d{4}-\\d{2}-\\d{2})\\)$"));
    QList<Release> releases;
    int number = 0;
    for (const QString& line : ReadAll(path).split(QLatin1Char('\n'))) {
        ++number;
        const auto fail = [&](const char* why) {
            Fail(QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(QLatin1String(why)));
        };
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            // The pattern checks digits only; a day such as 2026-02-30 comes out invalid here.
            const QDate date = QDate::fromString(match.captured(2), Qt::ISODate);
            if (!date.isValid()) fail("no such date");
            releases.append({match.captured(1), date, {}});
        } else if (releases.isEmpty() || line.trimmed().isEmpty()) {
            // A blank line does not close an item: an indented line after it still joins the item
            // before.
            continue;
        } else if (line.startsWith(QLatin1String("- "))) {
            releases.last().items.append(line.mid(2).trimmed());
        } else if (line.startsWith(QLatin1String("  ")) && !releases.last().items.isEmpty()) {
            // Joined with one blank into a single line, since Metainfo matches an element only
            // when it stands whole on its line, and looks it up by that text.
            releases.last().items.last() += QLatin1Char(' ') + line.trimmed();
        } else {
            fail("neither a release, an item nor its continuation");
        }
    }
    for (const Release& release : releases)
        if (release.items.isEmpty())
            Fail(path + QStringLiteral(": release ") + release.version +
                 QStringLiteral(" has no items"));
    return releases;
}

// The metainfo's <releases/> line becomes the releases with their notes, in
// English; the notes' items are then translated as the description's are.
QString WithReleases(const QString& templateText, const QList<Release>& releases) {
    // The blanks before the placeholder become the indent of the whole block; a template without
    // the placeholder passes unchanged, with no releases in it.
    static const QRegularExpression placeholder(QStringLiteral("^(\\s*)<releases/>$"));
    QStringList out;
    for (const QString& line : templateText.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = placeholder.match(line);
        if (!match.hasMatch()) {
            out.append(line);
            continue;
        }
        const QString indent = match.captured(1);
        const QString step = QStringLiteral("  ");
        out.append(indent + QStringLiteral("<releases>"));
        for (const Release& release : releases) {
            out.append(
                QStringLiteral("%1<release version=\"%2\" date=\"%3\">")
                    .arg(indent + step, release.version, release.date.toString(Qt::ISODate)));
            out.append(indent + step + step + QStringLiteral("<description>"));
            out.append(indent + step.repeated(3) + QStringLiteral("<ul>"));
            // Escaped here and unescaped again in Metainfo: "A & B" stands as "A &amp; B" in the
            // line but is looked up as "A & B".
            for (const QString& item : release.items)
                out.append(indent + step.repeated(4) + QStringLiteral("<li>") + XmlEscaped(item) +
                           QStringLiteral("</li>"));
            out.append(indent + step.repeated(3) + QStringLiteral("</ul>"));
            out.append(indent + step + step + QStringLiteral("</description>"));
            out.append(indent + step + QStringLiteral("</release>"));
        }
        out.append(indent + QStringLiteral("</releases>"));
    }
    return out.join(QLatin1Char('\n'));
}

// Debian's changelog format: an entry per release, its items as "  * " lines
// wrapped short of 80 columns, and the signature with the release's date.
QString DebianChangelog(const QList<Release>& releases, const QString& package,
                        const QString& maintainer) {
    constexpr int kWidth = 78;
    QStringList out;
    for (const Release& release : releases) {
        out.append(
            QStringLiteral("%1 (%2) unstable; urgency=medium").arg(package, release.version));
        out.append(QString());
        for (const QString& item : release.items) {
            // Three characters, like the three blanks that start a continuation below; each word
            // brings its own blank, so the text begins in the fifth column on every line.
            QString line = QStringLiteral("  *");
            for (const QString& word : item.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // Counts the blank before the word: a line of 70 characters takes a word of 7 and
                // reaches 78, while a word of 8 would make 79 and opens a new line.
                if (line.size() + 1 + word.size() > kWidth) {
                    out.append(line);
                    line = QStringLiteral("   ");
                }
                line += QLatin1Char(' ') + word;
            }
            out.append(line);
        }
        out.append(QString());
        // RFC 5322 in English whatever the locale: "Wed, 16 Dec 2026 00:00:00 +0000".
        const QLocale c = QLocale::c();
        // The format wants exactly two blanks between the maintainer and the date.
        out.append(QStringLiteral(" -- %1  %2, %3 00:00:00 +0000")
                       .arg(maintainer, c.dayName(release.date.dayOfWeek(), QLocale::ShortFormat),
                            c.toString(release.date, QStringLiteral("dd MMM yyyy"))));
        // Separates the entries; after the last one it makes the joined text end with a line end.
        out.append(QString());
    }
    return out.join(QLatin1Char('\n'));
}

QString XmlUnescaped(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // Has to come last: done first, "&amp;lt;" would become "&lt;" and then "<", though it stands
    // for the text "&lt;".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// "cards;KWINK;" <-> "cards, KWINK": the translator writes a plain list.
QString KeywordList(const QString& desktopValue) {
    // The closing ';' would leave an empty last word, which SkipEmptyParts drops.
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
        // The English line goes out first and untouched, and the translated ones follow it:
        // "Keywords=cards;KWINK;", then for instance "Keywords[de]=Karten;KWINK;".
        out.append(line);
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) continue;
        const QString key = match.captured(1);
        const bool keywords = key == QLatin1String("Keywords");
        const QString english = keywords ? KeywordList(match.captured(2)) : match.captured(2);
        for (const Language& language : languages) {
            const QString text = Translation(language, english);
            // arg with several strings fills the places in one pass, so a %1 inside a translation
            // is not replaced.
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
    // The \2 asks for the closing tag of the same name on the same line; a line without it passes
    // through untranslated.
    static const QRegularExpression element(
        QStringLiteral("^(\\s*)<(summary|p|li|caption)>(.*)</\\2>$"));
    static const QRegularExpression keyword(QStringLiteral("^(\\s*)<keyword>(.*)</keyword>$"));
    QStringList out;
    QStringList englishKeywords;
    QString keywordIndent;
    for (const QString& line : templateText.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = keyword.match(line); match.hasMatch()) {
            // Only collects the word; the line itself goes out further down, where the other
            // pattern does not match it.
            keywordIndent = match.captured(1);
            englishKeywords.append(XmlUnescaped(match.captured(2)));
        } else if (line.trimmed() == QLatin1String("</keywords>")) {
            // The keywords form one text, joined as KeywordList joins them, so equal lists in both
            // templates share one translation. This runs before the closing tag is written, which
            // keeps the new lines inside the list, and a language may have more or fewer words
            // than English.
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
        // Compared and looked up with %1 still in place; the names go in only afterwards, into the
        // English text and each translation alike.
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

// QSaveFile replaces the target only in commit, so a write that fails leaves an earlier output as
// it was.
void Write(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        Fail(QStringLiteral("cannot write ") + path);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name, nine fixed arguments and at least one .ts file make eleven, so the
    // .ts files start at index 10.
    if (args.size() < 11)
        Fail(
            QStringLiteral("usage: <desktop.in> <metainfo.in> <release notes> <desktop> <metainfo>"
                           " <changelog> <package> <version> <maintainer> <ts>..."));
    const QList<Release> releases = ReadReleaseNotes(args[3]);
    const QString& version = args[8];
    // Tested before anything is written, with isEmpty ahead of first(), which needs an element.
    if (releases.isEmpty() || releases.first().version != version)
        Fail(args[3] + QStringLiteral(" does not begin with the notes of ") + version +
             QStringLiteral(", the project's version"));
    // English first, then the others as the build lists them.
    QStringList names{tryngo::OwnLanguageName(QStringLiteral("en"))};
    QList<Language> languages;
    for (const QString& ts : args.mid(10)) {
        Language language = ReadTs(ts);
        // The English texts stand in the templates and the English name already heads the list;
        // the file has still been read, so a broken one fails.
        if (language.code == QLatin1String("en")) continue;
        // The names keep the order of the arguments; the sorting below moves only the languages.
        names.append(tryngo::OwnLanguageName(language.code));
        languages.append(std::move(language));
    }
    // Translations in the order of their codes, as desktop files usually have them.
    std::sort(languages.begin(), languages.end(),
              [](const Language& a, const Language& b) { return a.code < b.code; });
    // The text is complete before Write opens the file, so a missing translation leaves this
    // output untouched.
    Write(args[4], Desktop(ReadAll(args[1]), languages));
    Write(args[5], Metainfo(WithReleases(ReadAll(args[2]), releases), languages,
                            names.join(QStringLiteral(", "))));
    Write(args[6], DebianChangelog(releases, args[7], args[9]));
    return 0;
}
