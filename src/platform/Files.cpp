// Text file streams over stdio, written through a temporary file that replaces the target only when
// everything reached the disk; directories of the game.
#include "platform/Files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/PlatformInternal.h"

namespace {

// A line longer than this is cut; the rest of it is skipped so a damaged file cannot take all memory.
constexpr std::size_t maxLineBytes = 64 * 1024;

// Only forward slashes separate: "saves/a.txt" gives "saves", "/a.txt" gives "/" and a bare
// "a.txt" gives ".", so the result is never empty.
std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

}  // namespace

class TextFileData {
public:
    TextFileData(std::FILE* stream, std::string target, std::string temporary)
        : stream(stream), target(std::move(target)), temporary(std::move(temporary))
    {
    }
    TextFileData(const TextFileData&) = delete;
    TextFileData& operator=(const TextFileData&) = delete;

    // A writer dropped without closeFile never replaces its target: the old file stays as it was.
    ~TextFileData()
    {
        // closeFile leaves the stream null, so after a proper close nothing is closed twice or
        // removed here.
        if (stream != nullptr) {
            std::fclose(stream);
            if (isWriter()) {
                std::remove(temporary.c_str());
            }
        }
    }

    bool isWriter() const { return !temporary.empty(); }

    // Makes sure a reader has unread bytes in `block`, reading the next block when all were handed out;
    // false at the end of the file.
    bool fill()
    {
        if (next < block.size()) {
            return true;
        }
        block.resize(blockBytes);
        block.resize(std::fread(block.data(), 1, blockBytes, stream));
        next = 0;
        return !block.empty();
    }

    static constexpr std::size_t blockBytes = 64 * 1024;
    std::FILE* stream = nullptr;
    // A reader's last block read from the stream, handed out from `next` on.
    std::string block;
    std::size_t next = 0;
    std::string target;
    // Empty for a file opened for reading.
    std::string temporary;
    // Stays set after the first failed write, so closeFile refuses to replace the target even if
    // later writes succeed.
    bool failed = false;
};

TextFile openForReading(const std::string& path)
{
    // On Linux fopen can open a directory for reading and only the reads fail, so directories are
    // turned away first.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return nullptr;
    }
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        return nullptr;
    }
    return std::make_shared<TextFileData>(stream, path, std::string());
}

TextFile openForWriting(const std::string& path)
{
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error)) {
        return nullptr;
    }
    // The temporary file sits beside its target, which keeps the final rename within one
    // directory.
    std::string temporary = path + ".tmp";
    std::FILE* stream = std::fopen(temporary.c_str(), "wb");
    if (stream == nullptr) {
        return nullptr;
    }
    return std::make_shared<TextFileData>(stream, path, std::move(temporary));
}

std::string readTextLine(const TextFile& file)
{
    std::string line;
    if (!file || file->stream == nullptr || file->isWriter()) {
        return line;
    }
    // A block at a time: the bytes past the cap are skipped as fast as they are read.
    while (file->fill()) {
        const char* start = file->block.data() + file->next;
        const std::size_t left = file->block.size() - file->next;
        const void* newline = std::memchr(start, '\n', left);
        const std::size_t toNewline = newline != nullptr ? static_cast<const char*>(newline) - start : left;
        const void* zero = std::memchr(start, '\0', toNewline);
        const std::size_t length = zero != nullptr ? static_cast<const char*>(zero) - start : toNewline;
        for (std::size_t i = 0; i < length && line.size() < maxLineBytes; ++i) {
            if (start[i] != '\r') {
                line.push_back(start[i]);
            }
        }
        file->next += length;
        if (length < left) {
            ++file->next;  // the line feed or zero byte that ends the line
            break;
        }
    }
    return line;
}

void writeTextLine(const TextFile& file, const std::string& line)
{
    if (!file || file->stream == nullptr || !file->isWriter()) {
        return;
    }
    // A failure is only recorded here; the caller learns of it from closeFile.
    if (std::fwrite(line.data(), 1, line.size(), file->stream) != line.size() ||
        std::fwrite("\r\n", 1, 2, file->stream) != 2) {
        file->failed = true;
    }
}

bool atEnd(const TextFile& file)
{
    if (!file || file->stream == nullptr) {
        return true;
    }
    if (file->isWriter()) {
        return false;
    }
    return !file->fill();
}

bool readFileStart(const std::string& path, std::size_t maxBytes, std::string& text, bool& whole)
{
    text.clear();
    whole = false;
    const TextFile file = openForReading(path);
    if (!file) {
        return false;
    }
    // One byte more than asked for tells whether anything follows.
    text.resize(maxBytes + 1);
    const std::size_t got = std::fread(text.data(), 1, text.size(), file->stream);
    // A short read is normal for a small file, so the error flag decides; it has to be read before
    // the stream is closed.
    const bool failed = std::ferror(file->stream) != 0;
    closeFile(file);
    if (failed) {
        text.clear();
        return false;
    }
    // With maxBytes 100 the buffer holds 101: getting 101 bytes means more follows, while 100 or
    // fewer is the whole file. The extra byte is then cut off.
    whole = got <= maxBytes;
    text.resize(std::min(got, maxBytes));
    return true;
}

bool closeFile(const TextFile& file)
{
    if (!file || file->stream == nullptr) {
        return false;
    }
    std::FILE* stream = file->stream;
    // Cleared before closing, so that neither the destructor nor a second closeFile closes the
    // stream again.
    file->stream = nullptr;
    if (!file->isWriter()) {
        return std::fclose(stream) == 0;
    }
    // The order matters: buffered data is flushed and confirmed while the stream is open, then the
    // stream is closed, and only then does the rename put the file in place of the old one.
    bool ok = !file->failed && std::fflush(stream) == 0 && fileReachedStorage(stream);
    // fclose stands first so that it runs even when an earlier step failed.
    ok = std::fclose(stream) == 0 && ok;
    if (ok) {
        ok = std::rename(file->temporary.c_str(), file->target.c_str()) == 0;
    }
    if (!ok) {
        std::remove(file->temporary.c_str());
        return false;
    }
    // The target is already replaced at this point, so false from here does not mean that the old
    // file is still there.
    return directoryReachedStorage(directoryOf(file->target));
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error) || dataFileComing(path);
}

std::vector<std::string> listDirectory(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) {
            names.push_back(it->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool removeFile(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
    return !std::filesystem::exists(path, error);
}

bool makeDirectories(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories returns false for a directory that already existed, so the answer comes
    // from looking afterwards.
    return std::filesystem::is_directory(path, error);
}

