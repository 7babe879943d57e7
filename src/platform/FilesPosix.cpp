// The desktop's side of the files: what reaches the disk, and where the game's directories are.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"
#include "platform/PlatformInternal.h"

bool fileReachedStorage(std::FILE* stream)
{
    return ::fsync(::fileno(stream)) == 0;
}

bool directoryReachedStorage(const std::string& directory)
{
    // After a rename the directory entry itself must reach the disk too, or a crash may bring back the old
    // file (or none).
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

std::string executableDirectory()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) {
        return "";
    }
    std::string directory = exe.parent_path().string();
    if (directory.empty() || directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

std::string userDataDirectory()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (dataHome != nullptr && dataHome[0] == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] == '\0') {
            // No home at all: the working directory is the only place left.
            return "";
        }
        base = std::string(home) + "/.local/share";
    }
    if (base.back() != '/') {
        base += '/';
    }
    return base + "ovix/";
}

bool allDataArrived()
{
    return true;
}

void awaitAllData() {}

bool dataFileComing(const std::string& /*path*/)
{
    return false;
}
