// Settings files that the loader's fuzz target (tests/fuzz) led to.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "SettingsFile.h"
#include "SettingsRecord.h"

using namespace tryngo;

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A section header without its ']' makes the INI reader file the keys after it under
// a section named by the rest of the text up to the '=', line breaks included. Saving
// writes that name out as a header, which reads back as yet another such section: the
// key moves and the file gains a line at every save. Disabled until the settings file
// keeps such lines as they were.
TEST(SettingsFileFindings, DISABLED_AHeaderWithoutItsBracketSurvivesSavingUnchanged) {
    static constexpr const char* kFiles[] = {
        "[Window\nLeft=10\n",
        "[Window\r\nLeft=10\r\n",
        "[C \r\td=",  // as the fuzzer found it: a lone CR ends the header's line
        "[Colors\nCards=255\n[Options]\nQuiet=1\n",
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kSettingsFileName));
    for (const char* content : kFiles) {
        SCOPED_TRACE(content);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();

        SettingsRecord record;
        DefaultColors(record);
        ASSERT_TRUE(LoadSettings(path, record).ok);
        ASSERT_TRUE(SaveSettings(path, record).ok);
        const std::string once = ReadBytes(path).toStdString();
        ASSERT_TRUE(SaveSettings(path, record).ok);
        EXPECT_EQ(ReadBytes(path).toStdString(), once)
            << "a second save of the same record changed the file";
        for (const QByteArray& line : QByteArray(content).split('\n')) {
            const std::string key = line.trimmed().toStdString();
            if (!key.starts_with('[') && key.find('=') != std::string::npos) {
                EXPECT_NE(once.find(key), std::string::npos) << key;
            }
        }
    }
}

}  // namespace
