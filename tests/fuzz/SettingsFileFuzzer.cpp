// The settings file from arbitrary bytes: loading must give a sound record, and
// saving over a file of foreign content must neither crash nor lose the record.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"

using namespace tryngo;
using namespace tryngo::fuzz;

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
    }
    return 0;
}
