// Any bytes as options.ini: every option ends with one of its values, and what is then written reads back
// to the same options without a damaged line.
#include <cstddef>
#include <cstdint>

#include "FuzzLines.h"
#include "core/objOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    objOptions read;
    read.read(fuzzLines(data, size));
    FUZZ_CHECK(read.shake == Shake::Full || read.shake == Shake::Reduced || read.shake == Shake::Off);
    objOptions again;
    FUZZ_CHECK(again.read(read.lines()).size() == 0);
    FUZZ_CHECK(again.lines() == read.lines());
    for (int option = 0; option < objOptions::count; ++option) {
        objOptions stepped = read;
        stepped.cycle(option, 1);
        FUZZ_CHECK(stepped.value(option) != read.value(option));
    }
    return 0;
}
