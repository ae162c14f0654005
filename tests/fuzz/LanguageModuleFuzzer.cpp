// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A language module from arbitrary bytes: loading it either fails cleanly or
// makes it the active module, whose texts the windows and messages then read,
// every message of it included.

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "ModuleCheck.h"

using namespace tryngo;
using namespace tryngo::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Modules are installed on the application; it lives for the whole run.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Named like a module beside the executable: Tryngo.NL.
    static const QString module = ScratchFile("Tryngo.NL");
    WriteFile(module,
              QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const ModuleLoad load = LoadLanguageModule(module);
    if (load != ModuleLoad::Loaded) {
        TRYNGO_FUZZ_CHECK(load == ModuleLoad::Invalid);
        TRYNGO_FUZZ_CHECK(ActiveLanguageModulePath().isEmpty());
        return 0;
    }
    TRYNGO_FUZZ_CHECK(ActiveLanguageModulePath() == module);
    // A few messages, a message the module may lack, and window texts by context.
    for (const MessageId id : {MessageId{65296}, MessageId{65315}, MessageId{65331},
                               MessageId{65364}, MessageId{1}, MessageId{65535}}) {
        TRYNGO_FUZZ_CHECK(MessageText(id).size() <= 1023);
    }
    (void)QCoreApplication::translate("tryngo::MainWindow", "&New game");
    (void)QCoreApplication::translate("tryngo::OptionsDialog", "Colors");
    (void)QCoreApplication::translate("tryngo::AboutBox", "OK");
    // Every message by its own key, so that each is read to its end, in each plural form.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const ModuleMessageKey& key : ModuleMessageKeys(bytes)) {
        for (const int n : {-1, 1, 2, 5, 21, 1000}) {
            (void)QCoreApplication::translate(key.context.constData(), key.sourceText.constData(),
                                              key.comment.constData(), n);
        }
    }
    UnloadLanguageModule();
    TRYNGO_FUZZ_CHECK(ActiveLanguageModulePath().isEmpty());
    return 0;
}
