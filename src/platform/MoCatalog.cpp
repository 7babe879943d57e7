/*
 * Reads a binary gettext catalog into memory and looks up translations by their English text. The
 * whole file is loaded as bytes, checked for its magic number and byte order, and then walked
 * through two parallel tables, originals and translations, to fill messages_. Loading empties
 * messages_ first and a failure leaves it empty, so lookups then find nothing.
 */
#include "platform/MoCatalog.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swappedMagic = 0xde120495;

}  // namespace

bool MoCatalog::load(const std::string& path, std::string& error)
{
    messages_.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!parse(bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool MoCatalog::parse(const std::string& bytes, std::string& error)
{
    messages_.clear();
    bool swapped = false;
    // Reads four bytes, lowest first unless swapped is set. Subtracting in the bounds test avoids
    // the wrap-around that at + 4 could suffer.
    auto word = [&](std::size_t at, std::uint32_t& value) {
        if (at > bytes.size() || bytes.size() - at < 4) {
            return false;
        }
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]));
            value |= swapped ? byte << (8 * (3 - i)) : byte << (8 * i);
        }
        return true;
    };
    std::uint32_t first = 0;
    if (!word(0, first) || (first != magic && first != swappedMagic)) {
        error = "not a gettext catalog";
        return false;
    }
    // The magic number was read lowest byte first, so finding it reversed means the file is
    // big-endian. The lambda holds swapped by reference, so this changes the reads that follow.
    swapped = first == swappedMagic;
    std::uint32_t revision = 0;
    std::uint32_t count = 0;
    std::uint32_t originals = 0;
    std::uint32_t translations = 0;
    // The upper 16 bits are the major revision; 0 and 1 are accepted, with any minor one.
    if (!word(4, revision) || !word(8, count) || !word(12, originals) || !word(16, translations) ||
        (revision >> 16) > 1) {
        error = "not a catalog of a known revision";
        return false;
    }
    // A string entry: its length and offset; the string must lie inside the file.
    auto text = [&](std::uint32_t table, std::uint32_t index, std::string& out) {
        std::uint32_t length = 0;
        std::uint32_t offset = 0;
        const std::size_t at = static_cast<std::size_t>(table) + static_cast<std::size_t>(index) * 8;
        if (!word(at, length) || !word(at + 4, offset) || offset > bytes.size() || bytes.size() - offset < length) {
            return false;
        }
        out.assign(bytes, offset, length);
        return true;
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string english;
        std::string translated;
        if (!text(originals, i, english) || !text(translations, i, translated)) {
            messages_.clear();
            error = "message " + std::to_string(i) + " lies outside the file";
            return false;
        }
        // Plural forms and contexts carry a zero byte or an EOT; the game uses neither, so the first form
        // stands for the message.
        const std::size_t end = english.find('\0');
        // A singular and plural pair "file\0files" is stored under "file", with its first
        // translated form.
        if (end != std::string::npos) {
            english.resize(end);
            translated.resize(translated.find('\0') == std::string::npos ? translated.size() : translated.find('\0'));
        }
        // The entry with an empty original is gettext's header, not a message.
        if (!english.empty()) {
            messages_[english] = translated;
        }
    }
    return true;
}

// Null means no translation. The pointer refers to text inside messages_, so it must not be kept
// across another load or parse.
const char* MoCatalog::find(const char* english) const
{
    const auto found = messages_.find(english);
    return found == messages_.end() ? nullptr : found->second.c_str();
}
