// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Language modules that the loader's fuzz target (tests/fuzz) led to.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "ModuleCheck.h"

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
    EXPECT_EQ(MessageText(kMsgLanguageName), QStringLiteral("Nederlands"));
}

// QTranslator follows a module's dependencies with no guard against a cycle: a
// module naming itself recursed until the stack ran out (a crash at start-up).
// A module is exactly the file asked for, so one naming others is refused.
TEST_F(LanguageModuleFindings, AModuleNamingDependenciesIsRefused) {
    const QString other = Place("Other.qm", OneMessageModule());
    const QString self = folder_.filePath(QStringLiteral("Tryngo.NL"));
    for (const QString& dependency : {other, self}) {
        SCOPED_TRACE(dependency.toStdString());
        Place("Tryngo.NL", WithDependency(dependency));
        EXPECT_EQ(LoadLanguageModule(self), ModuleLoad::Invalid);
        EXPECT_TRUE(ActiveLanguageModulePath().isEmpty());
        EXPECT_EQ(MessageText(kMsgLanguageName), BuiltInMessageText(kMsgLanguageName));
    }
}

// QTranslator trusts the lengths inside a message: a module whose message claims a
// source text or context reaching far past its end loads, and the first lookup of
// that message reads wild memory (a crash at the first text shown).
TEST_F(LanguageModuleFindings, AModuleWithAMessagePastItsEndIsRefused) {
    for (const char* field : {"65315", "MessageCatalogue"}) {
        SCOPED_TRACE(field);
        QByteArray bytes = OneMessageModule();
        const qsizetype lengthAt = bytes.indexOf(field) - 4;
        ASSERT_GT(lengthAt, 0);
        qToBigEndian(quint32{0x7FFFFFF0}, bytes.data() + lengthAt);
        EXPECT_EQ(LoadLanguageModule(Place("Tryngo.NL", bytes)), ModuleLoad::Invalid);
        EXPECT_EQ(MessageText(kMsgLanguageName), BuiltInMessageText(kMsgLanguageName));
    }
}

// --- Modules put together field by field, to damage one part at a time ---

QByteArray Be16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Be32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A tag, its 32-bit length and the data: blocks of the module and fields of a message alike.
QByteArray Tagged(int tag, const QByteArray& data) {
    return char(tag) + Be32(static_cast<quint32>(data.size())) + data;
}

QByteArray Utf16(const char16_t* text) {
    QByteArray bytes;
    for (; *text != 0; ++text) bytes += Be16(*text);
    return bytes;
}

// The message of kOneMessageModule: translation, comment, source text, context, end.
QByteArray CatalogueMessage() {
    return Tagged(0x03, Utf16(u"Nederlands")) + Tagged(0x08, "") + Tagged(0x06, "65315") +
           Tagged(0x07, "MessageCatalogue") + char(0x01);
}

constexpr quint32 kCatalogueMessageHash = 0x00398645;  // of "65315" with no comment

// The blocks of a module, written in lrelease's order; an empty one is left out.
class Module {
public:
    Module& Hashes(QByteArray data) { return Set(hashes_, std::move(data)); }
    Module& Messages(QByteArray data) { return Set(messages_, std::move(data)); }
    Module& Contexts(QByteArray data) { return Set(contexts_, std::move(data)); }

    QByteArray Bytes() const {
        QByteArray bytes = OneMessageModule().left(16);
        const std::pair<int, const QByteArray*> blocks[] = {
            {0xa7, &language_}, {0x42, &hashes_},       {0x69, &messages_},
            {0x2f, &contexts_}, {0x88, &numerusRules_},
        };
        for (const auto& [tag, data] : blocks)
            if (!data->isEmpty()) bytes += Tagged(tag, *data);
        return bytes;
    }

private:
    Module& Set(QByteArray& block, QByteArray data) {
        block = std::move(data);
        return *this;
    }

    QByteArray language_ = "nl_NL";
    QByteArray hashes_ = Be32(kCatalogueMessageHash) + Be32(0);
    QByteArray messages_ = CatalogueMessage();
    QByteArray contexts_;
    QByteArray numerusRules_ = QByteArray("\x01\x01", 2);
};

// A contexts block of one chain holding "MessageCatalogue": table size 1, the chain at
// offset 1 (past the unused zero entry), then the names up to a zero length.
QByteArray OneContextTable(const QByteArray& chain) { return Be16(1) + Be16(1) + Be16(0) + chain; }

TEST_F(LanguageModuleFindings, TheBuilderMakesExactlyLreleasesModule) {
    EXPECT_EQ(Module().Bytes(), OneMessageModule());
}

// What the structure check lets through must still work: the modules the build makes
// and the layouts lrelease may write.
TEST_F(LanguageModuleFindings, SoundModulesLoadAndTranslate) {
    for (const char* path : {TRYNGO_DUTCH_MODULE, TRYNGO_ENGLISH_MODULE}) {
        SCOPED_TRACE(path);
        QFile file(QString::fromUtf8(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the language modules first";
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(IsSoundModule(bytes));
        ASSERT_EQ(LoadLanguageModule(file.fileName()), ModuleLoad::Loaded);
        const std::vector<ModuleMessageKey> keys = ModuleMessageKeys(bytes);
        EXPECT_GT(keys.size(), 35u);
        for (const ModuleMessageKey& key : keys) {
            EXPECT_FALSE(QCoreApplication::translate(key.context.constData(),
                                                     key.sourceText.constData(),
                                                     key.comment.constData())
                             .isEmpty())
                << key.context.constData() << " " << key.sourceText.constData();
        }
    }

    const struct {
        const char* what;
        QByteArray bytes;
    } sound[] = {
        {"one message", OneMessageModule()},
        {"with a table of contexts",
         Module().Contexts(OneContextTable("\x10MessageCatalogue" + QByteArray(1, '\0'))).Bytes()},
        // Fields Qt passes over, and a second message whose null translation Qt cannot read.
        {"with an obsolete field and an unreadable second message",
         Module()
             .Hashes(Be32(kCatalogueMessageHash) + Be32(0) + Be32(0xFFFFFFF0) +
                     Be32(static_cast<quint32>(CatalogueMessage().size() + 5)))
             .Messages(char(0x05) + Be32(7) + CatalogueMessage() + char(0x03) + Be32(0xFFFFFFFF) +
                       Tagged(0x06, "x") + char(0x01))
             .Bytes()},
    };
    for (const auto& c : sound) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(IsSoundModule(c.bytes));
        ASSERT_EQ(LoadLanguageModule(Place("Tryngo.NL", c.bytes)), ModuleLoad::Loaded);
        EXPECT_EQ(MessageText(kMsgLanguageName), QStringLiteral("Nederlands"));
    }
}

// Each case damages one part of a module. Most of them QTranslator loads, and a lookup then
// reads outside the module or divides by zero; a few it would only ignore in part (an
// unknown block, bytes after a zero tag). None of them is a module the build writes, so all
// are refused, and the active module stays in force.
TEST_F(LanguageModuleFindings, ModulesWithAnyPartOutOfPlaceAreRefused) {
    const QByteArray good = OneMessageModule();
    const QByteArray message = CatalogueMessage();
    const qsizetype contextLength = message.indexOf("MessageCatalogue") - 4;
    QByteArray contextIntoNextBlock = message;
    qToBigEndian(quint32{16 + 4}, contextIntoNextBlock.data() + contextLength);
    const auto terminated = "\x10MessageCatalogue" + QByteArray(1, '\0');

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"wrong magic", QByteArray(1, '\x3d') + good.mid(1)},
        {"last block cut short", good.chopped(1)},
        {"a block header cut short", good + QByteArray("\x88\x00\x00", 3)},
        {"a block of length zero", good + Tagged(0x2f, "")},
        {"a block of tag zero", good + Tagged(0x00, "x")},
        {"an unknown block", good + Tagged(0x55, "x")},
        {"a second messages block", good + Tagged(0x69, message)},
        // Messages
        {"context reaching into the next block", Module().Messages(contextIntoNextBlock).Bytes()},
        {"message without its end", Module().Messages(message.chopped(1)).Bytes()},
        {"field length cut short", Module().Messages(message + char(0x06) + Be16(0)).Bytes()},
        {"translation past its block",
         Module().Messages(char(0x03) + Be32(0x7FFFFFF0) + message.mid(25)).Bytes()},
        {"translation of an odd length",
         Module().Messages(Tagged(0x03, "abc") + char(0x01)).Bytes()},
        {"comment past its block",
         Module().Messages(message + char(0x08) + Be32(2) + char(0x01)).Bytes()},
        {"unknown field", Module().Messages(char(0x0a) + message).Bytes()},
        {"field of tag zero", Module().Messages(char(0x00) + message).Bytes()},
        // Hashes
        {"hash entry past the messages",
         Module()
             .Hashes(Be32(kCatalogueMessageHash) + Be32(static_cast<quint32>(message.size())))
             .Bytes()},
        {"hash entry inside a message",
         Module().Hashes(Be32(kCatalogueMessageHash) + Be32(1)).Bytes()},
        {"hash entry far away",
         Module().Hashes(Be32(kCatalogueMessageHash) + Be32(0x7FFFFFF0)).Bytes()},
        {"hashes without messages", Module().Messages(QByteArray()).Bytes()},
        {"hashes with half an entry",
         Module()
             .Hashes(Be32(kCatalogueMessageHash) + Be32(0) + Be32(kCatalogueMessageHash))
             .Bytes()},
        // Contexts
        {"context table of size zero", Module().Contexts(Be16(0) + terminated).Bytes()},
        {"context table longer than its block", Module().Contexts(Be16(40) + Be16(1)).Bytes()},
        {"context chain past its block",
         Module().Contexts(Be16(1) + Be16(40) + terminated).Bytes()},
        {"context chain without its zero",
         Module().Contexts(OneContextTable("\x10MessageCatalogue")).Bytes()},
        {"context name past its block",
         Module().Contexts(OneContextTable("\x20MessageCatalogue")).Bytes()},
    };

    ASSERT_EQ(LoadLanguageModule(Place("Good.NL", good)), ModuleLoad::Loaded);
    const QString active = ActiveLanguageModulePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(IsSoundModule(c.bytes));
        EXPECT_TRUE(ModuleMessageKeys(c.bytes).empty());
        EXPECT_EQ(LoadLanguageModule(Place("Tryngo.NL", c.bytes)), ModuleLoad::Invalid);
        EXPECT_EQ(ActiveLanguageModulePath(), active);
        EXPECT_EQ(MessageText(kMsgLanguageName), QStringLiteral("Nederlands"));
    }
}

}  // namespace
