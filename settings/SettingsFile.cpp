#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <string>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "MessageCatalogue.h"

// The packaged SimpleIni keeps its code behind SI_IMPLEMENTATION; compiling it here keeps the
// library header-only for us. Values are bytes as stored: no character conversion.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace tryngo {
namespace {

constexpr MessageId kUnableToWrite = 65331;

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
        if (ini_.LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) >= 0) return true;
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

    bool Serialize(std::string& out) const {
        // A file that came with a UTF-8 signature keeps it; a new file gets none.
        return ini_.Save(out, true) >= 0;
    }

private:
    CSimpleIniA ini_;
};

enum class FileRead { Missing, Read, Unreadable };

FileRead ReadWholeFile(const QString& path, QByteArray& bytes, QString& why) {
    QFile file(path);
    if (!QFileInfo::exists(path)) return FileRead::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return FileRead::Unreadable;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return FileRead::Unreadable;
    }
    return FileRead::Read;
}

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

    if (createFolder && !QDir().mkpath(QFileInfo(path).absolutePath())) return WriteFailure(path);
    // The new content goes to a temporary file that replaces the old one only once it is
    // complete, so a failed save never leaves half a file. Only a folder that cannot take a
    // new file makes QSaveFile write over the existing file directly.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // Unbuffered: a buffered QSaveFile reports a write cut short (a full disk) as success at
    // commit, and the old file would be replaced by the stump.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WriteFailure(path);
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) return WriteFailure(path);
#ifdef Q_OS_UNIX
    // On the disk before it takes the old file's name.
    if (::fsync(file.handle()) != 0) return WriteFailure(path);
#endif
    if (!file.commit()) return WriteFailure(path);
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
