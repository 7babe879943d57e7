// Any bytes as the lines of a level recording, with its check sum made to fit (else nearly every input would
// stop there): the reader never crashes, refuses with one line, and what it accepts is written back to lines
// that read to the same recording.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzLines.h"
#include "core/objLevelRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines = fuzzLines(data, size);
    lines.push_back("check " + objLevelRecording::checkSum(lines));
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    objLevelRecording recording;
    std::string error;
    if (!recording.parse(text, "fuzz", error)) {
        FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos);
        return 0;
    }
    std::string again;
    for (const std::string& line : recording.lines()) {
        again += line + "\n";
    }
    objLevelRecording reread;
    FUZZ_CHECK(reread.parse(again, "fuzz", error));
    FUZZ_CHECK(reread.lines() == recording.lines());
    return 0;
}
