// Any bytes given to the save-game reader: it never crashes, every field of a file it accepts lies within
// the bounds its field list gives, and such a file is one the writer reproduces, line for line, and that
// reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzLines.h"
#include "core/SaveGame.h"
#include "core/SaveGameFields.h"

namespace {

// Walks a record's field list and checks each value against the bounds listed with it.
struct WithinBounds {
    void header(const char*, const char*, saveFields::Label) {}
    void numberedHeader(const char*, int, const char*, const char*) {}
    void version(const char*, float value) { FUZZ_CHECK(value >= 1.0f && value <= appVersion); }
    void integer(const char*, saveFields::Label, long long value, long long low, long long high)
    {
        FUZZ_CHECK(value >= low && value <= high);
    }
    void truncated(const char*, saveFields::Label, long long value, long long low, long long high)
    {
        FUZZ_CHECK(value >= low && value <= high);
    }
    template <typename Real>
    void real(const char*, saveFields::Label, Real value, Real low, Real high)
    {
        FUZZ_CHECK(value >= low && value <= high);
    }
    template <typename Record>
    void count(const char*, saveFields::Label, const std::vector<Record>& records, int max)
    {
        FUZZ_CHECK(records.size() <= static_cast<std::size_t>(max));
    }
    void again(const char*, int, int, int, const char*) {}
    void podOnPad(const char*, int objID) { FUZZ_CHECK(objID >= 0); }
    void clipOfPod(const char*, int rows, bool hasPod) { FUZZ_CHECK(rows >= 0 && (hasPod || rows == 0)); }
    void marks(const char*, saveFields::Label, const std::vector<SaveGame::DamageMark>& marks)
    {
        FUZZ_CHECK(marks.size() <= static_cast<std::size_t>(SaveGame::maxDamageMarks));
    }
    template <std::size_t n>
    void values(const char*, const std::array<int, n>& values, int low, int high)
    {
        for (const int value : values) {
            FUZZ_CHECK(value >= low && value <= high);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveGame save;
    std::string why;
    if (!save.parse(text, appVersion, why)) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    WithinBounds bounds;
    saveFields::fields(bounds, save);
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
