// Any bytes as the slot list: always twelve names, each one a text box could hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzLines.h"
#include "ui/TextUtils.h"
#include "ui/objUI_ListBox.h"
#include "ui/objUI_TextBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // The limits of the load/save screen, which reads the list the same way.
    constexpr std::size_t slots = objUI_ListBox::entryCount;
    constexpr std::size_t maxLength = objUI_TextBox::defaultMaxLength;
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
