// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file on disk from arbitrary bytes: loading reads what the editor reads in
// memory (fuzz_ini_file checks that), and one save over the file leaves exactly the bytes the
// editor gives, with nothing beside it but the file itself.

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"

using namespace tryngo;
using namespace tryngo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QString path = ScratchFile(kSettingsFileName);
    WriteFile(path, bytes);

    SettingsRecord loaded;
    DefaultColors(loaded);
    const SettingsFileResult load = LoadSettings(path, loaded);
    TRYNGO_FUZZ_CHECK(load.ok && load.path == path);
    SettingsRecord inMemory;
    DefaultColors(inMemory);
    ReadSettings(bytes, inMemory);
    TRYNGO_FUZZ_CHECK(loaded == inMemory);

    SettingsRecord changed = loaded;
    changed.Sounds = !changed.Sounds;
    changed.SelectedColor ^= static_cast<ColorValue>(size);
    const SettingsFileResult save = SaveSettings(path, changed);
    TRYNGO_FUZZ_CHECK(save.ok && save.path == path);
    QFile file(path);
    TRYNGO_FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    TRYNGO_FUZZ_CHECK(file.readAll() == SettingsBytes(bytes, changed));
    // Neither the temporary file nor the lock is left behind.
    TRYNGO_FUZZ_CHECK(QDir(ScratchFolder()).entryList(QDir::Files | QDir::Hidden) ==
                      QStringList{QString::fromLatin1(kSettingsFileName)});
    return 0;
}
