// Language modules that the loader's fuzz target (tests/fuzz) led to.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "LanguageModules.h"
#include "MessageCatalogue.h"

using namespace tryngo;

namespace {

// lrelease's output for one nl_NL message: "Nederlands" for message 65315.
constexpr unsigned char kOneMessageModule[] = {
    0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95, 0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd,
    0xdd, 0xa7, 0x00, 0x00, 0x00, 0x05, 0x6e, 0x6c, 0x5f, 0x4e, 0x4c, 0x42, 0x00, 0x00, 0x00,
    0x08, 0x00, 0x39, 0x86, 0x45, 0x00, 0x00, 0x00, 0x00, 0x69, 0x00, 0x00, 0x00, 0x3e, 0x03,
    0x00, 0x00, 0x00, 0x14, 0x00, 0x4e, 0x00, 0x65, 0x00, 0x64, 0x00, 0x65, 0x00, 0x72, 0x00,
    0x6c, 0x00, 0x61, 0x00, 0x6e, 0x00, 0x64, 0x00, 0x73, 0x08, 0x00, 0x00, 0x00, 0x00, 0x06,
    0x00, 0x00, 0x00, 0x05, 0x36, 0x35, 0x33, 0x31, 0x35, 0x07, 0x00, 0x00, 0x00, 0x10, 0x4d,
    0x65, 0x73, 0x73, 0x61, 0x67, 0x65, 0x43, 0x61, 0x74, 0x61, 0x6c, 0x6f, 0x67, 0x75, 0x65,
    0x01, 0x88, 0x00, 0x00, 0x00, 0x02, 0x01, 0x01};

QByteArray OneMessageModule() {
    return QByteArray(reinterpret_cast<const char*>(kOneMessageModule), sizeof kOneMessageModule);
}

// The module above with a dependencies block (tag 0x96) naming another catalogue,
// which QTranslator goes on to load by that name.
QByteArray WithDependency(const QString& name) {
    QByteArray names;
    QDataStream out(&names, QIODevice::WriteOnly);
    out << name;
    QByteArray length(4, '\0');
    qToBigEndian(static_cast<quint32>(names.size()), length.data());
    return OneMessageModule() + char(0x96) + length + names;
}

class LanguageModuleFindings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(ActiveLanguageModulePath().isEmpty());
    }
    void TearDown() override { UnloadLanguageModule(); }

    QString Place(const char* name, const QByteArray& bytes) {
        const QString path = folder_.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    QTemporaryDir folder_;
};

// Without this the refusals below would prove nothing.
TEST_F(LanguageModuleFindings, TheOneMessageModuleLoads) {
    const QString module = Place("Tryngo.NL", OneMessageModule());
    ASSERT_EQ(LoadLanguageModule(module), ModuleLoad::Loaded);
    EXPECT_EQ(MessageText(65315), QStringLiteral("Nederlands"));
}

// QTranslator follows a module's dependencies with no guard against a cycle: a
// module naming itself recursed until the stack ran out (a crash at start-up).
// A module is exactly the file asked for, so one naming others is refused.
// Disabled until LoadLanguageModule refuses such modules: today it crashes the run.
TEST_F(LanguageModuleFindings, DISABLED_AModuleNamingDependenciesIsRefused) {
    const QString other = Place("Other.qm", OneMessageModule());
    const QString self = folder_.filePath(QStringLiteral("Tryngo.NL"));
    for (const QString& dependency : {other, self}) {
        SCOPED_TRACE(dependency.toStdString());
        Place("Tryngo.NL", WithDependency(dependency));
        EXPECT_EQ(LoadLanguageModule(self), ModuleLoad::Invalid);
        EXPECT_TRUE(ActiveLanguageModulePath().isEmpty());
        EXPECT_EQ(MessageText(65315), BuiltInMessageText(65315));
    }
}

// QTranslator trusts the lengths inside a message: a module whose message claims a
// source text or context reaching far past its end loads, and the first lookup of
// that message reads wild memory (a crash at the first text shown). Disabled until
// LoadLanguageModule checks a module's messages before accepting it.
TEST_F(LanguageModuleFindings, DISABLED_AModuleWithAMessagePastItsEndIsRefused) {
    for (const char* field : {"65315", "MessageCatalogue"}) {
        SCOPED_TRACE(field);
        QByteArray bytes = OneMessageModule();
        const qsizetype lengthAt = bytes.indexOf(field) - 4;
        ASSERT_GT(lengthAt, 0);
        qToBigEndian(quint32{0x7FFFFFF0}, bytes.data() + lengthAt);
        EXPECT_EQ(LoadLanguageModule(Place("Tryngo.NL", bytes)), ModuleLoad::Invalid);
        EXPECT_EQ(MessageText(65315), BuiltInMessageText(65315));
    }
}

}  // namespace
