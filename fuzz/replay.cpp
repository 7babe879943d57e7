// Any bytes as a replay script: the reader never crashes, refuses with a message, and every event it
// accepts is written back as a line that reads to the same event.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzLines.h"
#include "platform/InputEvent.h"
#include "platform/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    Replay replay;
    std::string error;
    if (!replay.parse(fuzzLines(data, size), "fuzz", error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    long frame = 0;
    for (const InputEvent& event : replay.events()) {
        FUZZ_CHECK(event.frame >= frame);
        frame = event.frame;
        InputEvent again;
        std::string why;
        FUZZ_CHECK(parseInputEvent(formatInputEvent(event), again, why));
        FUZZ_CHECK(again.kind == event.kind && again.frame == event.frame && again.code == event.code &&
                   again.y == event.y && again.text == event.text);
    }
    return 0;
}
