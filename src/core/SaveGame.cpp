/*
 * Turns a save game into lines of text and back again. One field list, saveFields::fields, is run
 * with a LineWriter to produce the lines or with a FieldReader to check and store them, so both
 * classes offer the same calls and the order of that list is the order of the file. Reading goes
 * in stages: the text is split and its bytes checked, the fields are taken line by line through a
 * LineReader, and then the records are checked against each other. The first failure ends the
 * reading with a message, and the object being loaded changes only after every stage has passed.
 */
#include "core/SaveGame.h"

#include <cmath>
#include <string>

#include "core/FileNumbers.h"
#include "core/SaveGameFields.h"

namespace {

using saveFields::Label;
using Limits = SaveGame;

// Splits the text into lines (LF or CR LF) and checks every byte: printable ASCII only, no line longer
// than the limit.
bool splitLines(std::string_view text, std::vector<std::string_view>& lines, std::string& why)
{
    // Tested before any splitting, so the size of the line list is bounded too.
    if (text.size() > SaveGame::maxFileBytes) {
        why = "the file is larger than a save game can be";
        return false;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line feed ends at the end of the text. With "a\nb" the second line
        // has start 2 and end 3, and start then becomes 4, which ends the loop.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // Takes off one carriage return only; a second one stays in the line and fails the byte
        // check below.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The current line is not in the list yet, so its number, counted from 1, is the size plus
        // one.
        const std::string where = "line " + std::to_string(lines.size() + 1) + ": ";
        if (line.size() > SaveGame::maxLineBytes) {
            why = where + "the line is too long";
            return false;
        }
        for (const char c : line) {
            // The cast gives bytes above 127 their values from 128 to 255 even where char is
            // signed. A tab, 9, is refused like the other control characters.
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 32 || byte > 126) {
                why = where + "the line holds a byte that is not text";
                return false;
            }
        }
        // The views point into the caller's text, which has to outlive them.
        lines.push_back(line);
        start = end + 1;
    }
    // Blank lines after the last section are harmless.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return true;
}

// Reads the lines one after the other; the first failure stops the reading and says where and why.
class LineReader {
public:
    // Keeps a reference to the list, so the list must live as long as the reader.
    explicit LineReader(const std::vector<std::string_view>& lines) : lines(lines) {}

    const std::string& error() const { return why; }
    bool finished() const { return next == lines.size(); }
    // The count of lines taken so far, which is also the number, from 1, of the line taken last.
    std::size_t lineNumber() const { return next; }

    bool fail(const std::string& reason)
    {
        if (why.empty()) {
            why = "line " + std::to_string(next) + ": " + reason;
        }
        return false;
    }

    // A section header: starts with asterisks. The station's header may also be written as ":" alone.
    // Headers carry nothing the game needs; the number some of them name is kept when it is there.
    bool header(const char* what, bool mayBeBare = false, int* named = nullptr)
    {
        std::string_view line;
        if (!take(line, what)) {
            return false;
        }
        // The test for an empty line comes first because front() needs at least one character.
        if ((line.empty() || line.front() != '*') && !(mayBeBare && line == ":")) {
            return fail(std::string("expected the header of ") + what);
        }
        if (named != nullptr) {
            // The number stands between the first "=" and the next ":", or the end of the line: "*
            // x=12: y" gives 12. A missing, unreadable or out-of-range number is no error and
            // leaves *named as it was.
            const std::size_t equals = line.find('=');
            long long number = 0;
            const std::string_view rest =
                equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
            if (readWholeNumber(rest.substr(0, rest.find(':')), number) && number >= 0 && number <= SaveGame::anyCount) {
                *named = static_cast<int>(number);
            }
        }
        return true;
    }

    // The part after the first ":" of a value line.
    bool value(std::string_view& text, const char* what)
    {
        std::string_view line;
        if (!take(line, what)) {
            return false;
        }
        // Only the first colon divides the line; "a:b:c" gives "b:c". The label before it is not
        // compared with anything, so lines with full labels and lines with a bare ":" read alike.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            return fail(std::string(what) + " has no \":\"");
        }
        text = line.substr(colon + 1);
        return true;
    }

    template <typename Int>
    bool integer(Int& field, long long low, long long high, const char* what)
    {
        std::string_view text;
        if (!value(text, what)) {
            return false;
        }
        return checkedInt(text, field, low, high, what);
    }

    // Also serves the lists, where one line holds several numbers. The range is tested while the
    // number is still a long long, so the cast cannot change it as long as low and high fit the
    // field's type. A failure leaves the field untouched.
    template <typename Int>
    bool checkedInt(std::string_view text, Int& field, long long low, long long high, const char* what)
    {
        long long number = 0;
        if (!readWholeNumber(text, number)) {
            return fail(std::string(what) + " is not a whole number");
        }
        if (number < low || number > high) {
            return fail(std::string(what) + " is out of range");
        }
        field = static_cast<Int>(number);
        return true;
    }

    // A whole-number field that the game stores as a decimal number; truncated toward zero.
    bool truncated(int& field, long long low, long long high, const char* what)
    {
        double number = 0.0;
        if (!decimal(number, what)) {
            return false;
        }
        // Truncation comes before the range test, so -0.5 passes a lower limit of 0 and 10.9
        // passes an upper limit of 10. The test must precede the cast, since converting a double
        // that does not fit an int is undefined.
        number = std::trunc(number);
        if (number < static_cast<double>(low) || number > static_cast<double>(high)) {
            return fail(std::string(what) + " is out of range");
        }
        field = static_cast<int>(number);
        return true;
    }

    bool real(float& field, float low, float high, const char* what)
    {
        double number = 0.0;
        if (!decimal(number, what)) {
            return false;
        }
        // Rounded to float first, so the value tested is exactly the value stored. The negated
        // test also refuses a NaN, for which every comparison is false.
        const auto single = static_cast<float>(number);
        if (!(single >= low && single <= high)) {
            return fail(std::string(what) + " is out of range");
        }
        field = single;
        return true;
    }

    bool real(double& field, double low, double high, const char* what)
    {
        double number = 0.0;
        if (!decimal(number, what)) {
            return false;
        }
        if (!(number >= low && number <= high)) {
            return fail(std::string(what) + " is out of range");
        }
        field = number;
        return true;
    }

private:
    bool take(std::string_view& line, const char* what)
    {
        if (next >= lines.size()) {
            ++next;
            return fail(std::string("the file ends before ") + what);
        }
        line = lines[next];
        ++next;
        return true;
    }

    bool decimal(double& number, const char* what)
    {
        std::string_view text;
        if (!value(text, what)) {
            return false;
        }
        if (!readFiniteNumber(text, number)) {
            return fail(std::string(what) + " is not a finite number");
        }
        return true;
    }

    const std::vector<std::string_view>& lines;
    // Index of the line to be taken next.
    std::size_t next = 0;
    // Empty as long as nothing has failed.
    std::string why;
};

// What a label names in the reader's messages: the label without its ":".
std::string nameOf(const char* label)
{
    std::string name = label;
    if (!name.empty() && name.back() == ':') {
        name.pop_back();
    }
    return name;
}

// Writes each listed field as its line.
class LineWriter {
public:
    // The parameters without a name in the methods below are limits and messages for the reader.
    // Nothing is range-checked on writing.
    LineWriter(std::vector<std::string>& out, bool withLabels) : out(out), withLabels(withLabels) {}

    void header(const char* text, const char*, Label rule) { out.push_back(label(text, rule)); }
    void numberedHeader(const char* prefix, int number, const char* suffix, const char*)
    {
        out.push_back(prefix + std::to_string(number) + suffix);
    }
    void version(const char* name, float version) { out.push_back(name + formatFloat(version)); }
    template <typename Int>
    void integer(const char* name, Label rule, Int value, long long, long long)
    {
        out.push_back(label(name, rule) + std::to_string(value));
    }
    // The field is already whole here, so truncating it on reading gives the same number back.
    void truncated(const char* name, Label rule, int value, long long, long long) { integer(name, rule, value, 0, 0); }
    void real(const char* name, Label rule, float value, float, float)
    {
        out.push_back(label(name, rule) + formatFloat(value));
    }
    void real(const char* name, Label rule, double value, double, double)
    {
        out.push_back(label(name, rule) + formatDouble(value));
    }
    // The count comes from the list itself, so it matches the number of records held.
    template <typename Record>
    void count(const char* name, Label rule, const std::vector<Record>& records, int)
    {
        integer(name, rule, static_cast<int>(records.size()), 0, 0);
    }
    void again(const char* name, int value, int, int, const char*) { integer(name, Label::always, value, 0, 0); }
    // Zero stands for an empty pad and is written as a blank, not as a digit. With the name
    // "pod:", number 7 gives "pod:7" and number 0 gives "pod: ".
    void podOnPad(const char* name, int objID)
    {
        out.push_back(objID != 0 ? name + std::to_string(objID) : std::string(name) + " ");
    }
    void clipOfPod(const char* name, int rows, bool hasPod) { integer(name, Label::always, hasPod ? rows : 0, 0, 0); }
    // Every number is followed by a comma, the last one too: the marks (3,-4) and (5,6) give
    // "3,-4,5,6," after the label. No marks give the label alone.
    void marks(const char* name, Label rule, const std::vector<SaveGame::DamageMark>& marks)
    {
        std::string text = label(name, rule);
        for (const SaveGame::DamageMark& mark : marks) {
            text += std::to_string(mark.x) + "," + std::to_string(mark.y) + ",";
        }
        out.push_back(text);
    }
    template <std::size_t n>
    void values(const char* name, const std::array<int, n>& values, int, int)
    {
        std::string text = name;
        for (const int value : values) {
            text += std::to_string(value) + ",";
        }
        out.push_back(text);
    }

private:
    // As saveLabel, for either kind of file.
    std::string label(const char* text, Label rule) const
    {
        // The colon stays even without labels because the reader looks for it to find the value.
        return rule == Label::always || withLabels ? std::string(text) : std::string(":");
    }

    std::vector<std::string>& out;
    const bool withLabels;
};

// Reads and checks each listed field from its line; after the first failure it reads nothing more.
class FieldReader {
public:
    FieldReader(LineReader& in, float appVersion) : in(in), appVersion(appVersion) {}

    bool ok() const { return good; }

    // The bare ":" is accepted only for a header whose label may be left out.
    void header(const char*, const char* what, Label rule)
    {
        step(good && in.header(what, rule == Label::rule));
    }
    void numberedHeader(const char*, int& number, const char*, const char* what)
    {
        step(good && in.header(what, false, &number));
    }
    void version(const char*, float& field)
    {
        // Compared as a float on purpose. 1.01f is slightly below 1.01, so a file saying 1.01 held
        // as a double would count as newer than a program of version 1.01f. The local copy keeps
        // the field unchanged when the version is refused.
        float version = 0.0f;
        if (!step(good && in.real(version, -Limits::maxSupply, Limits::maxSupply, "the version"))) {
            return;
        }
        if (version > appVersion) {
            step(in.fail("the game was saved by a newer version"));
        } else if (version < 1.0f) {
            step(in.fail("the version is not one the game ever wrote"));
        } else {
            field = version;
        }
    }
    template <typename Int>
    void integer(const char* name, Label, Int& field, long long low, long long high)
    {
        // The temporary name lives until the end of the whole statement, so the pointer stays
        // valid during the call. Once a read has failed, the && keeps the reader from taking
        // another line.
        step(good && in.integer(field, low, high, nameOf(name).c_str()));
    }
    void truncated(const char* name, Label, int& field, long long low, long long high)
    {
        step(good && in.truncated(field, low, high, nameOf(name).c_str()));
    }
    template <typename Real>
    void real(const char* name, Label, Real& field, Real low, Real high)
    {
        step(good && in.real(field, low, high, nameOf(name).c_str()));
    }
    // The counts are bounded above, so these records are all the memory a file can ask for.
    template <typename Record>
    void count(const char* name, Label rule, std::vector<Record>& records, int max)
    {
        int number = 0;
        integer(name, rule, number, 0, max);
        // After a failure the list is emptied, so no records remain for the field list to go
        // through. Otherwise it gets that many default records.
        records.assign(good ? static_cast<std::size_t>(number) : 0, Record());
    }
    // Reads a value that the file holds a second time and refuses the file when the two differ.
    void again(const char* name, int field, int low, int high, const char* why)
    {
        int second = 0;
        integer(name, Label::always, second, low, high);
        if (good && second != field) {
            step(in.fail(why));
        }
    }
    // An empty pad is written "pod: ".
    void podOnPad(const char* name, int& objID)
    {
        std::string_view text;
        if (!step(good && in.value(text, nameOf(name).c_str()))) {
            return;
        }
        // Set first, so that a blank value leaves the pad empty.
        objID = 0;
        if (!trimBlanks(text).empty()) {
            step(in.checkedInt(text, objID, 0, Limits::anyCount, nameOf(name).c_str()));
        }
    }
    // The depth of no pod means nothing.
    void clipOfPod(const char* name, int& rows, bool hasPod)
    {
        // The number must be in range even without a pod, although it is then dropped.
        integer(name, Label::always, rows, 0, objLandingPad::liftRows);
        if (!hasPod) {
            rows = 0;
        }
    }
    void marks(const char* name, Label, std::vector<SaveGame::DamageMark>& marks)
    {
        std::string_view list;
        if (!step(good && in.value(list, nameOf(name).c_str()))) {
            return;
        }
        // The marks are stored only after the whole list has passed, so a bad list leaves none
        // behind.
        marks.clear();
        std::vector<int> numbers;
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            int number = 0;
            if (!step(in.checkedInt(list.substr(0, comma), number, -Limits::maxDamageOffset, Limits::maxDamageOffset,
                                    "a damage mark"))) {
                return;
            }
            numbers.push_back(number);
            // Each mark takes two numbers. Testing inside the loop stops a long list at the first
            // number too many.
            if (numbers.size() > 2 * static_cast<std::size_t>(Limits::maxDamageMarks)) {
                step(in.fail("more damage marks than the station can show"));
                return;
            }
            // Goes on after the comma. With "3,-4," the rest is empty after the second number, so
            // the closing comma adds no third one.
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
        if (numbers.size() % 2 != 0) {
            step(in.fail("a damage mark lacks its y"));
            return;
        }
        // The count is even by now, so i + 1 is always within the list.
        for (std::size_t i = 0; i < numbers.size(); i += 2) {
            marks.push_back({numbers[i], numbers[i + 1]});
        }
    }
    template <std::size_t n>
    void values(const char* name, std::array<int, n>& values, int low, int high)
    {
        std::string_view text;
        if (!step(good && in.value(text, nameOf(name).c_str()))) {
            return;
        }
        const std::string what = "a " + nameOf(name) + " value";
        for (int& slot : values) {
            const std::size_t comma = text.find(',');
            // With three slots, "1,2," runs out at the third and is refused as too few.
            if (text.empty()) {
                step(in.fail(nameOf(name) + " has fewer than " + std::to_string(n) + " values"));
                return;
            }
            if (!step(in.checkedInt(text.substr(0, comma), slot, low, high, what.c_str()))) {
                return;
            }
            text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        }
        // A comma after the last value is optional and blanks may follow it; anything else counts
        // as an extra value.
        if (!trimBlanks(text).empty()) {
            step(in.fail(nameOf(name) + " has more than " + std::to_string(n) + " values"));
        }
    }

private:
    // Once good is false it stays false. Every later read tests it first, so the field list can
    // run to its end without checking for errors itself.
    bool step(bool passed)
    {
        good = good && passed;
        return good;
    }

    LineReader& in;
    const float appVersion;
    bool good = true;
};

// What no single field shows: every record must be one the game can have made.
bool consistent(const SaveGame& save, std::string& why)
{
    // Pods and packages share one set of numbers, so both go into the same list.
    std::vector<int> ids;
    for (const SaveGame::Pod& pod : save.mothership.pods) {
        if (pod.manCount + pod.womanCount + pod.childCount > Limits::maxCrew) {
            why = "a pod carries more than ten colonists";
            return false;
        }
        ids.push_back(pod.objID);
    }
    for (const SaveGame::Package& package : save.mothership.packages) {
        ids.push_back(package.objID);
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Starting at i + 1 compares each pair once and never an entry with itself.
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            if (ids[i] == ids[j]) {
                why = "two objects share the number " + std::to_string(ids[i]);
                return false;
            }
        }
    }
    const SaveGame::LandingPad& pad = save.pad;
    // parkedPod looks among the mothership's pods, so a null here means the pad names one that is
    // not in the list.
    if (pad.pod != 0 && save.parkedPod() == nullptr) {
        why = "the landing pad holds pod " + std::to_string(pad.pod) + ", which the file does not hold";
        return false;
    }
    if (pad.pod == 0 && pad.state != 0) {
        why = "the landing pad is parking without a pod";
        return false;
    }
    if (pad.pod != 0) {
        // A parked pod is always on its way down; a timer outside its phase would stop the lift for good.
        const bool landedWait =
            pad.state == objLandingPad::landed && pad.timer >= 1 && pad.timer <= objLandingPad::settleFrames;
        const bool liftWait =
            pad.state == objLandingPad::startParking && pad.timer >= 1 && pad.timer <= objLandingPad::liftStartFrames;
        if (!landedWait && !liftWait) {
            why = "the landing pad's parking state does not match its timer";
            return false;
        }
    }
    return true;
}

}  // namespace

// Goes by the global writeSaveLabels, whereas LineWriter uses the flag it was given.
std::string saveLabel(const std::string& label)
{
    return writeSaveLabels ? label : std::string(":");
}

// Null when the pad is empty or no pod has its number. The pointer leads into mothership.pods and
// is no longer valid once that list is reallocated or replaced.
const SaveGame::Pod* SaveGame::parkedPod() const
{
    if (pad.pod == 0) {
        return nullptr;
    }
    for (const Pod& pod : mothership.pods) {
        if (pod.objID == pad.pod) {
            return &pod;
        }
    }
    return nullptr;
}

// Writes whatever the object holds. A value outside its limits gives a file that parse refuses.
std::vector<std::string> SaveGame::lines(bool withLabels) const
{
    std::vector<std::string> out;
    LineWriter writer(out, withLabels);
    saveFields::fields(writer, *this);
    return out;
}

// On failure the object keeps its old contents and why holds the reason; on success why is left
// alone.
bool SaveGame::parse(std::string_view text, float appVersion, std::string& why)
{
    std::vector<std::string_view> all;
    if (!splitLines(text, all, why)) {
        return false;
    }
    SaveGame read;
    LineReader in(all);
    FieldReader reader(in, appVersion);
    saveFields::fields(reader, read);
    if (!reader.ok()) {
        why = in.error();
        return false;
    }
    if (!in.finished()) {
        why = "line " + std::to_string(in.lineNumber() + 1) + ": more lines than a save game has";
        return false;
    }
    // Has to wait until all fields are read, since it compares the pad with the list of pods.
    if (!consistent(read, why)) {
        return false;
    }
    *this = std::move(read);
    return true;
}
