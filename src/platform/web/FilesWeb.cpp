// The browser's side of the files: the save folder lives in the browser's IndexedDB (emscripten's IDBFS),
// read in by the page before start-up; a written file is reported done only once the folder is back in IndexedDB.
// A browser that blocks storage gets a folder that lasts as long as the page, and a notice saying so.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/Files.h"
#include "platform/PlatformInternal.h"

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

}  // namespace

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
