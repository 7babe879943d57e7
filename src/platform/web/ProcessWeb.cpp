// The browser runs the game again as the page again, in a frame of this page (see index.html: the page's
// child mode). The frame gets the arguments and the bytes of the files they name, its save folder lives in
// memory, and it reports its exit status here.
#include <emscripten.h>

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace {

// The page's frames (Module.startChild, Module.childStatus, Module.stopChild in index.html); words are
// passed as one string, each ended by a zero byte.
EM_JS(int, startChildPage, (const char* words, int length, int shown), {
    if (!Module['startChild']) return 0;
    var text = new TextDecoder('utf-8').decode(HEAPU8.slice(words, words + length));
    var list = text.split(String.fromCharCode(0));
    // Each word ends with a zero byte: nothing follows the last.
    list.pop();
    return Module['startChild'](list, shown !== 0);
});

EM_JS(int, childPageStatus, (int handle), {
    return Module['childStatus'] ? Module['childStatus'](handle) : 1;
});

EM_JS(void, stopChildPage, (int handle), {
    if (Module['stopChild']) Module['stopChild'](handle);
});

}  // namespace

// The blocking form cannot wait in the page: the browser's event loop must go on for the frame to run.
int runThisProgram(const std::vector<std::string>& /*arguments*/)
{
    return -1;
}

int startThisProgram(const std::vector<std::string>& arguments, bool shown)
{
    std::string words;
    for (const std::string& argument : arguments) {
        words += argument;
        words += '\0';
    }
    return startChildPage(words.data(), static_cast<int>(words.size()), shown ? 1 : 0);
}

int programStatus(int handle)
{
    return handle <= 0 ? 1 : childPageStatus(handle);
}

void stopProgram(int handle)
{
    if (handle > 0) {
        stopChildPage(handle);
    }
}
