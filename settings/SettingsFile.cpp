#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AtomicFile.h"
#include "MessageCatalogue.h"

// The packaged SimpleIni keeps its code behind SI_IMPLEMENTATION; compiling it here keeps the
// library header-only for us. Values are bytes as stored: no character conversion.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace tryngo {
namespace {

constexpr MessageId kUnableToWrite = 65331;

// --- Section headers without their ']' ---
// SimpleIni reads a '[' line without its ']' as a section whose name runs on over the next
// lines up to the next key's '='; a save writes that name out as yet another broken header,
// so the keys move and the file grows at every save. Such a header, with the comments just
// before it and all that follows it up to the next sound header, is therefore kept out of
// SimpleIni's sight and written back byte for byte in front of that header (or at the end).

// Lines kept aside, and the section whose header came next (none: the end of the file).
struct KeptLines {
    QByteArray bytes;
    std::optional<QByteArray> beforeSection;
};

struct SplitText {
    QByteArray sound;  // what SimpleIni reads
    std::vector<KeptLines> kept;
};

bool IsIniBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// An entry as SimpleIni's reader (FindEntry) meets it, at the first non-blank of a line.
struct IniEntry {
    enum Kind { Comment, Header, BrokenHeader, Other } kind = Other;
    qsizetype lineStart = 0;
    QByteArray name;  // a header's section
};

// Read as SimpleIni reads: blanks and line breaks between entries; ';' or '#' opens a comment
// line; '[' a header, whose name starts after any blanks (line breaks included) and ends at
// ']', broken when a line break or the end comes first; anything else is a key line.
std::vector<IniEntry> ReadEntries(QByteArrayView text, qsizetype from) {
    std::vector<IniEntry> entries;
    const qsizetype size = text.size();
    qsizetype at = from;
    const auto skipToLineEnd = [&] {
        while (at < size && !IsLineBreak(text[at])) ++at;
    };
    for (;;) {
        while (at < size && IsIniBlank(text[at])) ++at;
        if (at == size) break;
        IniEntry entry;
        entry.lineStart = at;
        while (entry.lineStart > from && !IsLineBreak(text[entry.lineStart - 1])) --entry.lineStart;
        if (text[at] == ';' || text[at] == '#') {
            entry.kind = IniEntry::Comment;
            skipToLineEnd();
        } else if (text[at] == '[') {
            ++at;
            while (at < size && IsIniBlank(text[at])) ++at;
            const qsizetype nameStart = at;
            while (at < size && text[at] != ']' && !IsLineBreak(text[at])) ++at;
            if (at < size && text[at] == ']') {
                qsizetype nameEnd = at;
                while (nameEnd > nameStart && IsIniBlank(text[nameEnd - 1])) --nameEnd;
                entry.kind = IniEntry::Header;
                entry.name = text.sliced(nameStart, nameEnd - nameStart).toByteArray();
                skipToLineEnd();
            } else {
                entry.kind = IniEntry::BrokenHeader;
            }
        } else {
            skipToLineEnd();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

SplitText SplitOffBrokenHeaders(const QByteArray& bytes) {
    // SimpleIni reads no further than a NUL, and a save keeps nothing after one.
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArrayView text(bytes.constData(), nul < 0 ? bytes.size() : nul);
    const std::vector<IniEntry> entries =
        ReadEntries(text, text.startsWith("\xEF\xBB\xBF") ? 3 : 0);

    SplitText split;
    qsizetype soundFrom = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].kind != IniEntry::BrokenHeader) continue;
        // The comments in front of the header go with it: SimpleIni would hang them on the
        // next entry, and with none left they would be lost.
        std::size_t first = i;
        while (first > 0 && entries[first - 1].kind == IniEntry::Comment) --first;
        std::size_t next = i + 1;
        while (next < entries.size() && entries[next].kind != IniEntry::Header) ++next;

        const qsizetype start = entries[first].lineStart;
        const qsizetype end = next < entries.size() ? entries[next].lineStart : text.size();
        split.sound += text.sliced(soundFrom, start - soundFrom);
        KeptLines kept{text.sliced(start, end - start).toByteArray(), std::nullopt};
        if (next < entries.size()) kept.beforeSection = entries[next].name;
        split.kept.push_back(std::move(kept));
        soundFrom = end;
        i = next;
    }
    split.sound += text.sliced(soundFrom);
    return split;
}

// Section names as SimpleIni compares them: ASCII letters without regard to case.
std::string SectionKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// SimpleIni writes each section once, its header a line "[name]"; no other line it writes
// starts with '['. The sections' order may differ from the file's (a section given twice is
// written as one), so kept lines go by the name of the header they preceded. Lines that
// preceded the unnamed section "[]", whose keys come first without a header, go in front of
// the first header.
std::string PutBackKeptLines(const std::string& saved, const std::vector<KeptLines>& kept) {
    if (kept.empty()) return saved;
    std::unordered_map<std::string, std::vector<std::size_t>> waiting;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const auto& before = kept[k].beforeSection;
        if (before) waiting[SectionKey(before->toStdString())].push_back(k);
    }
    std::vector<bool> placed(kept.size(), false);
    std::string out;
    const auto put = [&](std::size_t k) {
        out.append(kept[k].bytes.constData(), static_cast<std::size_t>(kept[k].bytes.size()));
        placed[k] = true;
    };

    std::size_t at = std::string_view(saved).starts_with("\xEF\xBB\xBF") ? 3 : 0;
    out.append(saved, 0, at);
    bool firstHeader = true;
    while (at < saved.size()) {
        const std::size_t lineBreak = saved.find('\n', at);
        const std::size_t end = lineBreak == std::string::npos ? saved.size() : lineBreak + 1;
        std::string_view line(saved.data() + at, end - at);
        if (line.starts_with('[')) {
            if (line.ends_with('\n')) line.remove_suffix(1);
            if (line.ends_with(']')) line.remove_suffix(1);
            std::vector<std::size_t> here;
            for (const std::string& name : {SectionKey(line.substr(1)), std::string()}) {
                if (name.empty() && !firstHeader) continue;
                const auto found = waiting.find(name);
                if (found == waiting.end()) continue;
                here.insert(here.end(), found->second.begin(), found->second.end());
                waiting.erase(found);
            }
            std::sort(here.begin(), here.end());  // in the file's order
            for (std::size_t k : here) put(k);
            firstHeader = false;
        }
        out.append(saved, at, end - at);
        at = end;
    }
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (!placed[k]) put(k);
    return out;
}

// CSimpleIniA compares section and key names without regard to case.
class IniDocument {
public:
    IniDocument() {
        ini_.SetSpaces(false);  // key=value, as the file has always been written
        ini_.SetMultiKey(false);
        ini_.SetMultiLine(false);
        ini_.SetQuotes(false);
    }

    // False leaves the document empty.
    bool Parse(const QByteArray& bytes) {
        SplitText split = SplitOffBrokenHeaders(bytes);
        if (ini_.LoadData(split.sound.constData(), static_cast<size_t>(split.sound.size())) >= 0) {
            kept_ = std::move(split.kept);
            return true;
        }
        ini_.Reset();
        return false;
    }

    std::int32_t ReadInteger(const char* section, const char* key,
                             std::int32_t defaultValue) const {
        const char* value = ini_.GetValue(section, key, nullptr);
        return value == nullptr ? defaultValue : ParseIniInteger(value, defaultValue);
    }

    ColorValue ReadColor(const char* section, const char* key, ColorValue defaultValue) const {
        return static_cast<ColorValue>(
            ReadInteger(section, key, static_cast<std::int32_t>(defaultValue)));
    }

    bool ReadBool(const char* section, const char* key, bool defaultValue) const {
        return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
    }

    bool WriteInteger(const char* section, const char* key, std::int32_t value) {
        return ini_.SetValue(section, key, std::to_string(value).c_str()) >= 0;
    }

    bool WriteColor(const char* section, const char* key, ColorValue value) {
        return WriteInteger(section, key, static_cast<std::int32_t>(value));
    }

    bool WriteBool(const char* section, const char* key, bool value) {
        return WriteInteger(section, key, value ? 1 : 0);
    }

    bool Serialize(std::string& out) {
        DropEmptyUnnamedSection();
        // A file that came with a UTF-8 signature keeps it; a new file gets none.
        std::string saved;
        if (ini_.Save(saved, true) < 0) return false;
        out = PutBackKeptLines(saved, kept_);
        // A first key whose name starts with the signature's bytes would read back as a
        // signature and a shorter name; a line break in front keeps the name whole.
        if (!ini_.IsUnicode() && std::string_view(out).starts_with("\xEF\xBB\xBF"))
            out.insert(out.begin(), '\n');
        return true;
    }

private:
    // "[]" names the part before the first header. With neither keys nor comment SimpleIni
    // still writes it, as the blank lines that part sections, at the top of the file; read
    // back, it is gone, and the next save would differ from this one.
    void DropEmptyUnnamedSection() {
        if (ini_.GetSectionSize("") != 0) return;
        CSimpleIniA::TNamesDepend sections;
        ini_.GetAllSections(sections);
        const bool commented = std::any_of(sections.begin(), sections.end(), [](const auto& s) {
            return *s.pItem == '\0' && s.pComment != nullptr;
        });
        if (!commented) ini_.Delete("", nullptr);
    }

    CSimpleIniA ini_;
    std::vector<KeptLines> kept_;
};

bool WriteRecord(IniDocument& ini, const SettingsRecord& s) {
    // Sounds before Hints: the order a new file has always had.
    return ini.WriteColor("Colors", "1", s.FigureColors[1]) &&
           ini.WriteColor("Colors", "2", s.FigureColors[2]) &&
           ini.WriteColor("Colors", "3", s.FigureColors[3]) &&
           ini.WriteColor("Colors", "BackGround", s.BackgroundColor) &&
           ini.WriteColor("Colors", "Cards", s.CardColor) &&
           ini.WriteColor("Colors", "Selected", s.SelectedColor) &&
           ini.WriteBool("Options", "Quiet", s.Quiet) &&
           ini.WriteBool("Options", "Sounds", s.Sounds) &&
           ini.WriteBool("Options", "Hints", s.Hints) &&
           ini.WriteBool("Options", "SimpleGame", s.SimpleGame) &&
           ini.WriteInteger("Options", "HintSpeed", s.HintSpeed) &&
           ini.WriteInteger("Options", "Language", s.Language);
}

int DigitValue(char c, int base) {
    int digit = -1;
    if (c >= '0' && c <= '9') {
        digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
    }
    return digit < base ? digit : -1;
}

SettingsFileResult WriteFailure(const QString& path) {
    return {.ok = false, .error = SettingsWriteErrorText(path), .path = path};
}

SettingsFileResult Save(const QString& basePath, const QString& path,
                        const SettingsRecord& settings, bool createFolder) {
    IniDocument ini;
    QByteArray existing;
    QString why;
    FileRead read = ReadWholeFile(path, existing, why);
    // Rewriting a file whose content we cannot see would throw away the player's other keys.
    if (read == FileRead::Unreadable) return WriteFailure(path);
    if (read == FileRead::Read && !ini.Parse(existing)) return WriteFailure(path);
    // A new user copy starts from the file beside the executable; that one is never touched, so
    // when it cannot be read the copy simply starts empty.
    if (read == FileRead::Missing && basePath != path &&
        ReadWholeFile(basePath, existing, why) == FileRead::Read) {
        ini.Parse(existing);
    }

    std::string text;
    if (!WriteRecord(ini, settings) || !ini.Serialize(text)) return WriteFailure(path);

    if (!WriteFileAtomically(path, text, createFolder)) return WriteFailure(path);
    return {.ok = true, .error = {}, .path = path};
}

}  // namespace

QString SettingsPath(const QString& exePath) {
    const bool posix = exePath.startsWith(QLatin1Char('/'));
    const auto isSlash = [posix](QChar c) {
        return c == QLatin1Char('/') || (!posix && c == QLatin1Char('\\'));
    };
    const auto isDelimiter = [&](QChar c) {
        return isSlash(c) || (!posix && c == QLatin1Char(':'));
    };

    qsizetype end = exePath.size();
    while (end > 0 && !isDelimiter(exePath[end - 1])) --end;
    QString folder = exePath.left(end);
    // A slash closing the folder goes, unless it is a root ("C:\", "/", "\\").
    if (folder.size() > 1 && isSlash(folder.back()) && !isDelimiter(folder[folder.size() - 2])) {
        folder.chop(1);
    }
    const QString name = QString::fromLatin1(kSettingsFileName);
    if (folder.isEmpty() || isDelimiter(folder.back())) return folder + name;

    QChar slash = QLatin1Char(posix ? '/' : '\\');
    if (!posix && !exePath.contains(QLatin1Char('\\'))) slash = QLatin1Char('/');
    return folder + slash + name;
}

std::int32_t ParseIniInteger(std::string_view text, std::int32_t defaultValue) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) return defaultValue;

    // Hexadecimal spells a 32-bit pattern; decimal must fit a signed 32-bit number.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) return defaultValue;
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) return defaultValue;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

SettingsFileResult LoadSettings(const QString& path, SettingsRecord& settings) {
    SettingsFileResult result{.ok = true, .error = {}, .path = path};
    IniDocument ini;
    QByteArray bytes;
    QString why;
    switch (ReadWholeFile(path, bytes, why)) {
        case FileRead::Missing:
            break;
        case FileRead::Read:
            if (!ini.Parse(bytes)) {
                result = {
                    .ok = false, .error = path + QStringLiteral(": unreadable"), .path = path};
            }
            break;
        case FileRead::Unreadable:
            result = {.ok = false, .error = path + QStringLiteral(": ") + why, .path = path};
            break;
    }

    settings.FigureColors[1] = ini.ReadColor("Colors", "1", settings.FigureColors[1]);
    settings.FigureColors[2] = ini.ReadColor("Colors", "2", settings.FigureColors[2]);
    settings.FigureColors[3] = ini.ReadColor("Colors", "3", settings.FigureColors[3]);
    settings.BackgroundColor = ini.ReadColor("Colors", "BackGround", 0x808000);
    settings.CardColor = ini.ReadColor(
        "Colors", "Cards", static_cast<ColorValue>(ParseIniInteger(kDefaultCardColorText, 0)));
    settings.SelectedColor = ini.ReadColor("Colors", "Selected", 0);
    settings.Quiet = ini.ReadBool("Options", "Quiet", false);
    settings.Hints = ini.ReadBool("Options", "Hints", false);
    settings.Sounds = ini.ReadBool("Options", "Sounds", true);
    settings.SimpleGame = ini.ReadBool("Options", "SimpleGame", false);
    settings.HintSpeed = ini.ReadInteger("Options", "HintSpeed", 1);
    settings.Language = ini.ReadInteger("Options", "Language", 0);

    if (settings.HintSpeed < 0 || settings.HintSpeed > 2) settings.HintSpeed = 1;
    return result;
}

SettingsFileResult SaveSettings(const QString& path, const SettingsRecord& settings) {
    return Save(path, path, settings, false);
}

SettingsFileResult SaveSettingsFrom(const QString& basePath, const QString& path,
                                    const SettingsRecord& settings) {
    return Save(basePath, path, settings, true);
}

QString SettingsWriteErrorText(const QString& path) {
    QString text = MessageText(kUnableToWrite);
    // An error box must never come up empty, even under a module that lacks the message.
    if (text.isEmpty()) text = BuiltInMessageText(kUnableToWrite);
    const qsizetype at = text.indexOf(QStringLiteral("%s"));
    if (at >= 0) text.replace(at, 2, path);
    // The platform's error box closes a sentence that ends after '.' in the character order.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    return text;
}

}  // namespace tryngo
