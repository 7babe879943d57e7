// Any bytes as controls.ini: every action ends with a key that can be bound or none, no key drives two
// actions, and what is then written reads back to the same bindings without a damaged line.
#include <cstddef>
#include <cstdint>
#include <set>

#include "FuzzLines.h"
#include "core/objControls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    objControls read;
    read.read(fuzzLines(data, size));
    std::set<int> seen;
    for (const int key : read.keys) {
        if (key == objControls::noKey) {
            continue;
        }
        FUZZ_CHECK(objControls::bindable(key));
        FUZZ_CHECK(seen.insert(key).second);
    }
    objControls again;
    again.keys.fill(objControls::noKey);
    FUZZ_CHECK(again.read(read.lines()).size() == 0);
    FUZZ_CHECK(again.keys == read.keys);
    return 0;
}
