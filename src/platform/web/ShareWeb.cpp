// The browser's clipboard, a run's link and a file's download: the page does them (Module.shareRun), as
// the clipboard and the compression it needs answer only later.
#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Share.h"

namespace {

// The page's answers: 1 waiting, 2 copied, 3 failed.
EM_JS(void, askCopyText, (const char* text), {
    var share = Module['shareRun'];
    Module['copyState'] = 1;
    var asked = share ? share.copyText(UTF8ToString(text)) : Promise.reject(new Error('no page'));
    asked.then(function () { Module['copyState'] = 2; }, function () { Module['copyState'] = 3; });
});

EM_JS(void, askCopyRunLink, (const unsigned char* bytes, int size), {
    var share = Module['shareRun'];
    Module['copyState'] = 1;
    var file = HEAPU8.slice(bytes, bytes + size);
    var asked = share ? share.copyRunLink(file) : Promise.reject(new Error('no page'));
    asked.then(function () { Module['copyState'] = 2; }, function () { Module['copyState'] = 3; });
});

EM_JS(int, copyAnswer, (), { return Module['copyState'] || 0; });

EM_JS(int, askSaveFile, (const unsigned char* bytes, int size, const char* name), {
    var share = Module['shareRun'];
    if (!share) return 0;
    share.saveFile(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name));
    return 1;
});

bool readWhole(const std::string& path, std::vector<unsigned char>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

}  // namespace

void copyText(const std::string& text)
{
    askCopyText(text.c_str());
}

void copyRunLink(const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (!readWhole(path, bytes)) {
        EM_ASM({ Module['copyState'] = 3; });
        return;
    }
    askCopyRunLink(bytes.data(), static_cast<int>(bytes.size()));
}

CopyState copyState()
{
    switch (copyAnswer()) {
    case 1: return CopyState::Waiting;
    case 2: return CopyState::Copied;
    case 3: return CopyState::Failed;
    default: return CopyState::Idle;
    }
}

bool sharesAsLinks()
{
    return true;
}

bool saveFileToDevice(const std::string& path, const std::string& name)
{
    std::vector<unsigned char> bytes;
    return readWhole(path, bytes) && askSaveFile(bytes.data(), static_cast<int>(bytes.size()), name.c_str()) != 0;
}
