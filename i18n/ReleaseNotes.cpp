// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool for what gettext's own tools do not do: the release notes (NEWS.md)
// become the metainfo's releases and the Debian changelog, and the metainfo's
// list of languages gets their own names once msgfmt has merged the translations.
//   tryngo_release_notes releases <release notes> <version> <package> <maintainer>
//                        <metainfo template> <metainfo out> <changelog out>
//   tryngo_release_notes languages <merged metainfo> <code>...
// Release notes without the project's version on top fail the build.

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "LanguageModules.h"

namespace {

// The metainfo's list item that names the languages, in every language.
constexpr char kLanguagesPlaceholder[] = "%1";

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "tryngo_release_notes: %s\n", qUtf8Printable(why));
    std::exit(1);
}

QString ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read ") + path);
    return QString::fromUtf8(file.readAll());
}

void Write(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        Fail(QStringLiteral("cannot write ") + path);
}

struct Release {
    QString version;
    QDate date;
    QStringList items;
};

// "## 1.5.0 (2026-12-16)" starts a release, "- " an item, a line indented by
// two blanks goes on with the item; whatever stands before the first release
// is the file's own introduction.
QList<Release> ReadReleaseNotes(const QString& path) {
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
            const QDate date = QDate::fromString(match.captured(2), Qt::ISODate);
            if (!date.isValid()) fail("no such date");
            releases.append({match.captured(1), date, {}});
        } else if (releases.isEmpty() || line.trimmed().isEmpty()) {
            continue;
        } else if (line.startsWith(QLatin1String("- "))) {
            releases.last().items.append(line.mid(2).trimmed());
        } else if (line.startsWith(QLatin1String("  ")) && !releases.last().items.isEmpty()) {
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
// English; msgfmt then adds each item's translations.
QString WithReleases(const QString& templateText, const QList<Release>& releases) {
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
            for (const QString& item : release.items)
                out.append(indent + step.repeated(4) + QStringLiteral("<li>") +
                           item.toHtmlEscaped() + QStringLiteral("</li>"));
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
            QString line = QStringLiteral("  *");
            for (const QString& word : item.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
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
        out.append(QStringLiteral(" -- %1  %2, %3 00:00:00 +0000")
                       .arg(maintainer, c.dayName(release.date.dayOfWeek(), QLocale::ShortFormat),
                            c.toString(release.date, QStringLiteral("dd MMM yyyy"))));
        out.append(QString());
    }
    return out.join(QLatin1Char('\n'));
}

int Releases(const QStringList& args) {
    if (args.size() != 7)
        Fail(
            QStringLiteral("usage: releases <release notes> <version> <package> <maintainer>"
                           " <metainfo template> <metainfo out> <changelog out>"));
    const QList<Release> releases = ReadReleaseNotes(args[0]);
    if (releases.isEmpty() || releases.first().version != args[1])
        Fail(args[0] + QStringLiteral(" does not begin with the notes of ") + args[1] +
             QStringLiteral(", the project's version"));
    Write(args[5], WithReleases(ReadAll(args[4]), releases));
    Write(args[6], DebianChangelog(releases, args[2], args[3]));
    return 0;
}

// English first, then the others as the build lists them.
int Languages(const QStringList& args) {
    if (args.size() < 2) Fail(QStringLiteral("usage: languages <metainfo> <code>..."));
    QStringList names{tryngo::OwnLanguageName(QStringLiteral("en"))};
    for (const QString& code : args.mid(1))
        if (code != QLatin1String("en")) names.append(tryngo::OwnLanguageName(code));
    QString text = ReadAll(args[0]);
    if (!text.contains(QLatin1String(kLanguagesPlaceholder)))
        Fail(args[0] + QStringLiteral(" has no list of languages"));
    text.replace(QLatin1String(kLanguagesPlaceholder),
                 names.join(QStringLiteral(", ")).toHtmlEscaped());
    Write(args[0], text);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.first() == QLatin1String("releases")) return Releases(args.mid(1));
    if (!args.isEmpty() && args.first() == QLatin1String("languages"))
        return Languages(args.mid(1));
    Fail(QStringLiteral("usage: releases ... | languages ..."));
}
