// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LanguageModules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <memory>

#include "MessageCatalogue.h"
#include "ModuleCheck.h"

namespace tryngo {
namespace {

// A real module is a few kilobytes; anything this large is not one of ours.
constexpr qint64 kMaxModuleSize = 16 * 1024 * 1024;

struct KnownAbbreviation {
    QLocale::Language language;
    QLocale::Territory territory;
    const char* name;
};

// The names players know from other programs, where the country letter is not
// simply the first letter of the country code.
constexpr KnownAbbreviation kKnown[] = {
    {QLocale::Dutch, QLocale::Netherlands, "NLD"},
    {QLocale::Dutch, QLocale::Belgium, "NLB"},
    {QLocale::English, QLocale::UnitedStates, "ENU"},
    {QLocale::English, QLocale::UnitedKingdom, "ENG"},
    {QLocale::English, QLocale::Australia, "ENA"},
    {QLocale::English, QLocale::Canada, "ENC"},
    {QLocale::English, QLocale::NewZealand, "ENZ"},
    {QLocale::English, QLocale::Ireland, "ENI"},
    {QLocale::English, QLocale::SouthAfrica, "ENS"},
    {QLocale::English, QLocale::Jamaica, "ENJ"},
    {QLocale::English, QLocale::Belize, "ENL"},
    {QLocale::English, QLocale::TrinidadAndTobago, "ENT"},
    {QLocale::English, QLocale::Zimbabwe, "ENW"},
    {QLocale::English, QLocale::Philippines, "ENP"},
    {QLocale::English, QLocale::India, "ENN"},
    {QLocale::English, QLocale::Malaysia, "ENM"},
    {QLocale::English, QLocale::Singapore, "ENE"},
    {QLocale::German, QLocale::Germany, "DEU"},
    {QLocale::German, QLocale::Austria, "DEA"},
    {QLocale::German, QLocale::Switzerland, "DES"},
    {QLocale::German, QLocale::Luxembourg, "DEL"},
    {QLocale::German, QLocale::Liechtenstein, "DEC"},
    {QLocale::French, QLocale::France, "FRA"},
    {QLocale::French, QLocale::Belgium, "FRB"},
    {QLocale::French, QLocale::Canada, "FRC"},
    {QLocale::French, QLocale::Switzerland, "FRS"},
    {QLocale::French, QLocale::Luxembourg, "FRL"},
    {QLocale::French, QLocale::Monaco, "FRM"},
};

// Answers MessageText from a module's catalogue context.
class TranslatorSource : public MessageSource {
public:
    explicit TranslatorSource(const QTranslator& translator) : translator_(translator) {}
    // A message worded by count gives its form for 2 without one, as the table lists
    // it: "All cards have %s figures".
    QString Lookup(MessageId id) const override { return LookupCount(id, 2); }
    // A message without forms by count answers only without a count.
    QString LookupCount(MessageId id, int count) const override {
        const QByteArray key = QByteArray::number(id);
        const QString counted =
            translator_.translate(kCatalogueContext, key.constData(), nullptr, count);
        return counted.isNull() ? translator_.translate(kCatalogueContext, key.constData())
                                : counted;
    }
    QString LookupFixed(const char* fixed) const override {
        return translator_.translate(kFixedTextsContext, fixed);
    }

private:
    const QTranslator& translator_;
};

// QTranslator::load(fileName) would also try "<name>.qm" and shortened names; a
// module must be exactly the file asked for, so it is loaded from its bytes,
// which the translator reads in place for as long as it lives.
struct LoadedModule {
    QString path;
    QByteArray bytes;
    QTranslator translator;
    TranslatorSource source{translator};
};

struct ActiveState {
    std::unique_ptr<LoadedModule> module;
    std::unique_ptr<QTranslator> qtTexts;  // Qt's own translation for the module's language
    const QCoreApplication* cleanupHookedFor = nullptr;
};

ActiveState& State() {
    static ActiveState state;
    return state;
}

// Translators must leave before the application object does.
void HookCleanup() {
    ActiveState& state = State();
    if (state.cleanupHookedFor == QCoreApplication::instance()) return;
    qAddPostRoutine(UnloadLanguageModule);
    state.cleanupHookedFor = QCoreApplication::instance();
}

void RemoveQtTexts() {
    ActiveState& state = State();
    if (!state.qtTexts) return;
    QCoreApplication::removeTranslator(state.qtTexts.get());
    state.qtTexts.reset();
}

// English needs none: Qt's built-in texts are English.
void FollowWithQtTexts(const QString& moduleLanguage) {
    RemoveQtTexts();
    if (moduleLanguage.isEmpty()) return;
    const QLocale locale(moduleLanguage);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return;
    auto qtTexts = std::make_unique<QTranslator>();
    if (!qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(qtTexts.get());
    State().qtTexts = std::move(qtTexts);
}

void Activate(std::unique_ptr<LoadedModule> next) {
    ActiveState& state = State();
    HookCleanup();
    std::unique_ptr<LoadedModule> previous = std::move(state.module);
    state.module = std::move(next);
    // The catalogue first: windows handling LanguageChange may fetch messages.
    SetActiveMessageSource(&state.module->source);
    QCoreApplication::installTranslator(&state.module->translator);
    if (previous) QCoreApplication::removeTranslator(&previous->translator);
    FollowWithQtTexts(state.module->translator.language());
}

bool TryModules(const QString& exePath, const LanguageAbbreviation& abbreviation) {
    for (const QString& name : {abbreviation.threeLetter, abbreviation.twoLetter}) {
        const QString path = ModulePath(exePath, name);
        if (!path.isEmpty() && LoadLanguageModule(path) == ModuleLoad::Loaded) return true;
    }
    return false;
}

// The added language of a Language value, or an empty text.
QString AddedLanguageOf(std::int32_t language) {
    const QStringList added = AddedLanguages();
    const std::int64_t index = std::int64_t{language} - kFirstAddedLanguage;
    return index >= 0 && index < added.size() ? added.at(static_cast<qsizetype>(index)) : QString();
}

// Loads the module of an added language, as the locale of that language finds it.
bool LoadAddedLanguage(const QString& code, const QString& exePath) {
    return TryModules(exePath, LanguageAbbreviations(QLocale(code)));
}

}  // namespace

QStringList AddedLanguages() {
    QStringList added = QStringLiteral(TRYNGO_BUILT_LANGUAGES).split(QLatin1Char(','));
    added.removeAll(QStringLiteral("en"));
    added.removeAll(QStringLiteral("nl"));
    return added;
}

QString OwnLanguageName(const QString& code) {
    const QLocale locale(code);
    // Qt names English after its default country ("American English").
    if (locale.language() == QLocale::English) return QStringLiteral("English");
    QString name = locale.nativeLanguageName();
    // Some languages write their own name in small letters ("français"); in a list
    // of choices it starts with a capital, as the language's own texts have it.
    if (!name.isEmpty()) name.replace(0, 1, name.at(0).toUpper());
    return name;
}

LanguageAbbreviation LanguageAbbreviations(const QLocale& locale) {
    const QLocale::Language language = locale.language();
    if (language == QLocale::AnyLanguage || language == QLocale::C) return {};
    const QString iso = QLocale::languageToCode(language, QLocale::ISO639Part1).toUpper();
    if (iso.size() != 2) return {};

    QLocale::Territory territory = locale.territory();
    if (territory == QLocale::AnyTerritory) territory = QLocale(language).territory();
    const auto* known = std::find_if(std::begin(kKnown), std::end(kKnown), [&](const auto& k) {
        return k.language == language && k.territory == territory;
    });
    if (known != std::end(kKnown)) return {QString::fromLatin1(known->name), iso};

    const QString country = QLocale::territoryToCode(territory);
    if (country.isEmpty()) return {iso, iso};
    return {iso + country.left(1).toUpper(), iso};
}

LanguageAbbreviation LanguageAbbreviations(PrimaryLanguage language) {
    return language == PrimaryLanguage::Dutch
               ? LanguageAbbreviations(QLocale(QLocale::Dutch, QLocale::Netherlands))
               : LanguageAbbreviations(QLocale(QLocale::English, QLocale::UnitedStates));
}

QString ModulePath(const QString& exePath, const QString& abbreviation) {
    if (abbreviation.isEmpty()) return {};
    const qsizetype nameStart =
        std::max(exePath.lastIndexOf(QLatin1Char('/')), exePath.lastIndexOf(QLatin1Char('\\'))) + 1;
    if (nameStart >= exePath.size()) return {};
    const qsizetype dot = exePath.lastIndexOf(QLatin1Char('.'));
    // A dot that starts the name marks a hidden file, not an extension.
    if (dot > nameStart) return exePath.left(dot + 1) + abbreviation;
    return exePath + QLatin1Char('.') + abbreviation;
}

QLocale UserInterfaceLocale() {
    // The message language (LANGUAGE, LC_MESSAGES) rather than number formats.
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale::system() : QLocale(languages.first());
}

namespace {

// The module in modulePath, read and checked but not made active; null with
// what was wrong in outcome.
std::unique_ptr<LoadedModule> ReadModule(const QString& modulePath, ModuleLoad& outcome) {
    outcome = ModuleLoad::Missing;
    if (modulePath.isEmpty()) return nullptr;
    const QFileInfo info(modulePath);
    if (!info.exists()) return nullptr;
    outcome = ModuleLoad::Invalid;
    if (!QCoreApplication::instance() || !info.isFile() || info.size() > kMaxModuleSize)
        return nullptr;

    QFile file(modulePath);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    // The bytes stay for as long as the module is active: exactly the file, no more.
    const qint64 size = file.size();
    if (size > kMaxModuleSize) return nullptr;
    auto module = std::make_unique<LoadedModule>();
    module->path = modulePath;
    module->bytes = file.read(size);
    if (module->bytes.size() != size || file.error() != QFileDevice::NoError) return nullptr;
    // QTranslator would accept lengths and offsets running out of the file, and
    // follow dependencies to other files: the structure is checked first.
    if (!IsSoundModule(module->bytes)) return nullptr;
    // An empty translation would be installed to no effect and answer every
    // message with the empty text: not a module.
    if (!module->translator.load(reinterpret_cast<const uchar*>(module->bytes.constData()),
                                 static_cast<int>(module->bytes.size())) ||
        module->translator.isEmpty())
        return nullptr;
    outcome = ModuleLoad::Loaded;
    return module;
}

}  // namespace

ModuleLoad LoadLanguageModule(const QString& modulePath) {
    ModuleLoad outcome = ModuleLoad::Missing;
    std::unique_ptr<LoadedModule> module = ReadModule(modulePath, outcome);
    if (!module) return outcome;
    Activate(std::move(module));
    return ModuleLoad::Loaded;
}

QStringList TextInEveryLanguage(const char* context, const char* source, const QString& exePath) {
    QStringList texts{QString::fromUtf8(source)};
    const auto add = [&texts](const QString& text) {
        if (!text.isEmpty() && !texts.contains(text)) texts.append(text);
    };
    // The language in force, even when its module lies elsewhere.
    add(QCoreApplication::translate(context, source));
    for (const QString& code : QStringLiteral(TRYNGO_BUILT_LANGUAGES).split(QLatin1Char(','))) {
        ModuleLoad outcome = ModuleLoad::Missing;
        const std::unique_ptr<LoadedModule> module =
            ReadModule(ModulePath(exePath, code.toUpper()), outcome);
        if (module) add(module->translator.translate(context, source));
    }
    return texts;
}

bool LoadLanguage(PrimaryLanguage language, const QString& exePath) {
    return TryModules(exePath, LanguageAbbreviations(language));
}

void ChooseStartupLanguage(const QString& exePath, const QLocale& locale) {
    TryModules(exePath, LanguageAbbreviations(locale));
}

LanguageSwitch ApplyLanguageSetting(std::int32_t language, const QString& exePath) {
    if (language == 0) return LanguageSwitch::NotAsked;
    if (const QString added = AddedLanguageOf(language); !added.isEmpty())
        return LoadAddedLanguage(added, exePath) ? LanguageSwitch::Switched
                                                 : LanguageSwitch::Failed;
    const PrimaryLanguage wanted =
        language == 2 ? PrimaryLanguage::Dutch : PrimaryLanguage::English;
    return LoadLanguage(wanted, exePath) ? LanguageSwitch::Switched : LanguageSwitch::Failed;
}

LanguageSwitch SwitchLanguageNow(int index, const QString& exePath) {
    if (const QString added = AddedLanguageOf(index); !added.isEmpty())
        return LoadAddedLanguage(added, exePath) ? LanguageSwitch::Switched
                                                 : LanguageSwitch::Failed;
    if (index != 1 && index != 2) return LanguageSwitch::NotAsked;
    const PrimaryLanguage wanted = index == 2 ? PrimaryLanguage::Dutch : PrimaryLanguage::English;
    return LoadLanguage(wanted, exePath) ? LanguageSwitch::Switched : LanguageSwitch::Failed;
}

QLocale LanguageInForceLocale() {
    const ActiveState& state = State();
    const QLocale language(state.module ? state.module->translator.language()
                                        : QStringLiteral("en_US"));
    const QLocale system = QLocale::system();
    return system.language() == language.language() ? system : language;
}

QString ActiveLanguageModulePath() {
    const ActiveState& state = State();
    return state.module ? state.module->path : QString();
}

void UnloadLanguageModule() {
    ActiveState& state = State();
    RemoveQtTexts();
    if (!state.module) return;
    SetActiveMessageSource(nullptr);
    QCoreApplication::removeTranslator(&state.module->translator);
    state.module.reset();
}

}  // namespace tryngo
