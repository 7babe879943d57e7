// Any bytes as the slot list: always twelve names, each one a text box could hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzLines.h"
#include "ui/TextUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    constexpr std::size_t slots = 12;
    constexpr std::size_t maxLength = 40;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto names = parseNameList(text, slots, maxLength);
    FUZZ_CHECK(names.size() == slots);
    for (const std::string& name : names) {
        FUZZ_CHECK(name.size() <= maxLength);
        for (const char c : name) {
            FUZZ_CHECK(isAllowedChar(std::string(1, c)));
        }
    }
    return 0;
}
