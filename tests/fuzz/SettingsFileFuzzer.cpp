// The settings file from arbitrary bytes: loading must give a sound record, and
// saving over a file of foreign content must neither crash nor lose the record
// nor the player's other keys, and a second save must give the same file.

#include <strings.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "FuzzSupport.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"

// The same reader the loader uses, to see the file as the loader does.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

using namespace tryngo;
using namespace tryngo::fuzz;

namespace {

void Parse(const QByteArray& bytes, CSimpleIniA& ini) {
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetQuotes(false);
    TRYNGO_FUZZ_CHECK(ini.LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) >= 0);
}

bool IsOurs(const char* section, const char* key) {
    const auto in = [key](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (strcasecmp(key, name) == 0) return true;
        return false;
    };
    if (strcasecmp(section, "Colors") == 0)
        return in({"1", "2", "3", "BackGround", "Cards", "Selected"});
    if (strcasecmp(section, "Options") == 0)
        return in({"Quiet", "Sounds", "Hints", "SimpleGame", "HintSpeed", "Language"});
    return false;
}

// Every key of before that is not the record's has the same value in after.
void CheckOtherKeysKept(const QByteArray& before, const QByteArray& after) {
    CSimpleIniA old;
    CSimpleIniA now;
    Parse(before, old);
    Parse(after, now);
    CSimpleIniA::TNamesDepend sections;
    old.GetAllSections(sections);
    for (const auto& section : sections) {
        // SimpleIni alone files the keys after a header without its ']' under a name that
        // runs over the line break; the loader keeps those lines as they were instead, which
        // CheckBrokenHeadersKept sees to.
        if (std::strpbrk(section.pItem, "\r\n") != nullptr) continue;
        CSimpleIniA::TNamesDepend keys;
        old.GetAllKeys(section.pItem, keys);
        for (const auto& key : keys) {
            if (IsOurs(section.pItem, key.pItem)) continue;
            const char* was = old.GetValue(section.pItem, key.pItem);
            const char* is = now.GetValue(section.pItem, key.pItem);
            TRYNGO_FUZZ_CHECK(is != nullptr && std::strcmp(was, is) == 0);
        }
    }
}

// The text as SimpleIni's lines (a CR, an LF or both end one), as far as it reads them (up to a
// NUL) and without a UTF-8 signature.
QList<QByteArray> Lines(QByteArray text) {
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0) text.truncate(nul);
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    return text.replace("\r\n", "\n").replace('\r', '\n').split('\n');
}

// Every line holding a section header without its ']' is in the saved file as it was.
void CheckBrokenHeadersKept(const QByteArray& before, const QByteArray& after) {
    const QList<QByteArray> saved = Lines(after);
    const auto skipBlanks = [](const QByteArray& line, qsizetype at) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        return at;
    };
    for (const QByteArray& line : Lines(before)) {
        qsizetype at = skipBlanks(line, 0);
        if (at == line.size() || line[at] != '[' || line.contains(']')) continue;
        // With nothing after the '[', the name starts on a later line and may end in ']'.
        if (skipBlanks(line, at + 1) == line.size()) continue;
        TRYNGO_FUZZ_CHECK(saved.contains(line));
    }
}

QList<QByteArray> NonBlankLines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.isEmpty(); });
    return lines;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    TRYNGO_FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QString loaded = ScratchFile(kSettingsFileName);
    static const QString saved = ScratchFile("Copy.ini");
    WriteFile(loaded, bytes);

    SettingsRecord record;
    DefaultColors(record);
    const SettingsFileResult load = LoadSettings(loaded, record);
    TRYNGO_FUZZ_CHECK(load.path == loaded);
    TRYNGO_FUZZ_CHECK(load.ok || !load.error.isEmpty());
    TRYNGO_FUZZ_CHECK(record.HintSpeed >= 0 && record.HintSpeed <= 2);

    // The player's own keys are kept around ours; whatever they are, what was
    // saved must read back as it was.
    WriteFile(saved, bytes);
    const SettingsFileResult save = SaveSettings(saved, record);
    TRYNGO_FUZZ_CHECK(save.ok || !save.error.isEmpty());
    if (save.ok) {
        SettingsRecord reread;
        DefaultColors(reread);
        TRYNGO_FUZZ_CHECK(LoadSettings(saved, reread).ok);
        TRYNGO_FUZZ_CHECK(reread == record);
        const QByteArray once = ReadFile(saved);
        CheckOtherKeysKept(bytes, once);
        CheckBrokenHeadersKept(bytes, once);
        // Saving what was saved moves or adds no line. SimpleIni may still shift blank lines
        // once (a comment it hung on "[]" becomes the next section's), then the file settles.
        TRYNGO_FUZZ_CHECK(SaveSettings(saved, record).ok);
        const QByteArray twice = ReadFile(saved);
        TRYNGO_FUZZ_CHECK(NonBlankLines(twice) == NonBlankLines(once));
        TRYNGO_FUZZ_CHECK(SaveSettings(saved, record).ok);
        TRYNGO_FUZZ_CHECK(ReadFile(saved) == twice);
    }
    return 0;
}
