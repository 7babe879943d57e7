// The browser's side of the files: the save folder lives in the browser's IndexedDB (emscripten's IDBFS),
// read in by the page before start-up; a written file is reported done only once the folder is back in IndexedDB.
// A browser that blocks storage gets a folder that lasts as long as the page, and a notice saying so.
#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/Files.h"
#include "platform/PlatformInternal.h"
#include "platform/web/WebInternal.h"

namespace {

constexpr const char* saveFolder = "/save/";

// The page mounted IndexedDB at the save folder and read it in before start-up (0: storage is blocked).
EM_JS(int, saveFolderLasts, (), {
    return Module['saveFolderLasts'] ? 1 : 0;
});

// Writes the save folder back to IndexedDB; 0 when that failed.
EM_ASYNC_JS(int, storeIndexedDb, (), {
    return await new Promise(function(resolve) {
        try {
            FS.syncfs(false, function(error) { resolve(error ? 0 : 1); });
        } catch (e) {
            resolve(0);
        }
    });
});

// The page fetches the second data package behind the title (see index.html): set once all of it is in
// the data folder.
EM_JS(int, restOfDataArrived, (), {
    return Module['restArrived'] === false ? 0 : 1;
});

// Waits for the second package; the page shows a small note with its progress meanwhile and says so when
// a download failed and is tried again.
EM_ASYNC_JS(void, waitForRestOfData, (), {
    if (Module['restArrived'] !== false) return;
    if (Module['showDataWait']) Module['showDataWait'](true);
    await Module['restArrival'];
    if (Module['showDataWait']) Module['showDataWait'](false);
});

constexpr const char* indexFile = "/data/rest-index.txt";
constexpr const char* dataFolder = "/data/";

// The files of the second package by their path, read from the index once.
const std::map<std::string, AwaitedFile>& awaitedFiles()
{
    static std::map<std::string, AwaitedFile> files;
    static bool read = false;
    if (read) {
        return files;
    }
    read = true;
    std::ifstream in(indexFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string name;
        AwaitedFile facts;
        fields >> kind >> name;
        if (kind == "picture") {
            int opaque = 0;
            fields >> facts.width >> facts.height >> opaque;
            facts.picture = true;
            facts.opaque = opaque != 0;
        } else if (kind == "sound") {
            fields >> facts.samples >> facts.rate >> facts.channels;
        }
        if (!name.empty() && fields) {
            files[dataFolder + name] = facts;
        }
    }
    return files;
}

bool arrived = false;

}  // namespace

bool allDataArrived()
{
    arrived = arrived || restOfDataArrived() != 0;
    return arrived;
}

void awaitAllData()
{
    if (!allDataArrived()) {
        waitForRestOfData();
        arrived = true;
    }
}

bool awaitedFile(const std::string& path, AwaitedFile& facts)
{
    if (allDataArrived()) {
        return false;
    }
    std::string key = path;
    // The data path may come as "/data/NAME", "data/NAME" or "//data/NAME".
    const std::size_t at = key.find("data/");
    if (at != std::string::npos) {
        key = dataFolder + key.substr(at + 5);
    }
    const auto& files = awaitedFiles();
    const auto found = files.find(key);
    if (found == files.end()) {
        return false;
    }
    facts = found->second;
    return true;
}

bool fileReachedStorage(std::FILE* /*stream*/)
{
    // The file is in the page's memory once flushed; the folder goes to IndexedDB after the rename.
    return true;
}

bool directoryReachedStorage(const std::string& directory)
{
    if (saveFolderLasts() == 0 || directory.rfind("/save", 0) != 0) {
        return true;
    }
    return storeIndexedDb() != 0;
}

std::string executableDirectory()
{
    // The game's data is packed at /data/.
    return "/";
}

std::string userDataDirectory()
{
    return saveFolder;
}

bool dataFileComing(const std::string& path)
{
    AwaitedFile facts;
    return awaitedFile(path, facts);
}
