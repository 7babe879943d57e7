// A compiled gettext catalog (.mo), read whole into memory: what gettext itself would answer for each
// message, for the places where the C library has no gettext (the browser).
#pragma once

#include <string>
#include <unordered_map>

class MoCatalog {
public:
    // Reads a catalog file; false, with the reason, when it cannot be read or is not a catalog. A failed
    // load leaves the catalog empty.
    bool load(const std::string& path, std::string& error);
    // Parses the bytes of a catalog (either byte order).
    bool parse(const std::string& bytes, std::string& error);
    // The translation of a message, or null when there is none. Fuzzy and empty entries are never in a
    // compiled catalog; the header (the empty message) is not returned.
    const char* find(const char* english) const;
    const std::unordered_map<std::string, std::string>& messages() const { return messages_; }
    std::size_t size() const { return messages_.size(); }
    void clear() { messages_.clear(); }

private:
    std::unordered_map<std::string, std::string> messages_;
};
