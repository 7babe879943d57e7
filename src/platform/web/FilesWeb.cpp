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

// Writes the save folder back to IndexedDB; 0 when that failed, with the reason on the console.
// Emscripten's IDBFS (3.1.6) passes on neither kind of failure a full or refused storage gives: a write
// refused by the store is taken for done, and a transaction the browser aborts when it commits (the quota)
// is never answered, which would leave the game waiting for ever. So its transactions are watched while the
// folder is stored: any error or abort makes the store a failure. IndexedDB stores each file whole or not
// at all, so a failed store leaves every file in the browser's storage as it was.
// While a store is under way the page asks before it is closed (Module.savingNow).
EM_ASYNC_JS(int, storeIndexedDb, (), {
    return await new Promise(function(resolve) {
        var openTransaction = IDBDatabase.prototype.transaction;
        var failure = '';
        var settled = false;
        function settle(error) {
            if (settled) return;
            settled = true;
            IDBDatabase.prototype.transaction = openTransaction;
            Module['savingNow'] = false;
            if (error && !failure) failure = String(error.message || error.name || error);
            if (failure) console.error('OVIX: the save folder could not be stored in the browser (' + failure + ')');
            resolve(failure ? 0 : 1);
        }
        IDBDatabase.prototype.transaction = function() {
            var transaction = openTransaction.apply(this, arguments);
            transaction.addEventListener('error', function(event) {
                var error = event.target && event.target.error;
                if (!failure) failure = error ? error.name + ': ' + error.message : 'a write was refused';
            });
            transaction.addEventListener('abort', function() {
                var error = transaction.error;
                settle(error ? error.name + ': ' + error.message : 'the write was cut off');
            });
            return transaction;
        };
        Module['savingNow'] = true;
        try {
            FS.syncfs(false, function(error) { settle(error); });
        } catch (e) {
            settle(e);
        }
    });
});

// After a failed store: the save folder read back from IndexedDB, so the game sees what the browser kept
// (the old file, whole) and not the one it could not store.
EM_ASYNC_JS(void, reloadFromIndexedDb, (), {
    await new Promise(function(resolve) {
        try {
            FS.syncfs(true, function() { resolve(); });
        } catch (e) {
            resolve();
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
    if (storeIndexedDb() != 0) {
        return true;
    }
    reloadFromIndexedDb();
    return false;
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
