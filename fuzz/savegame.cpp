// Any bytes given to the save-game reader: it never crashes, and a file it accepts is one the writer
// reproduces, line for line, and that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzLines.h"
#include "core/SaveGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    constexpr float appVersion = 1.01f;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveGame save;
    std::string why;
    if (!save.parse(text, appVersion, why)) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    for (const bool labels : {false, true}) {
        std::string written;
        for (const std::string& line : save.lines(labels)) {
            written += line + "\r\n";
        }
        SaveGame again;
        FUZZ_CHECK(again.parse(written, appVersion, why));
        FUZZ_CHECK(again == save);
    }
    return 0;
}
