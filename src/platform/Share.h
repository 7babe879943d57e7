// Handing a watched run to the player: a text put on the clipboard, and in the browser the run's link and
// its file downloaded.
#pragma once

#include <string>

// What became of the last copy asked for: the browser's clipboard answers a moment later.
enum class CopyState { Idle, Waiting, Copied, Failed };

// Puts the text on the system clipboard. A headless run leaves the clipboard alone and prints the text on
// standard output instead ("OVIX: copied TEXT"), so that tests can see it.
void copyText(const std::string& text);
// The browser: the page's link that watches the recording file at `path` is put on the clipboard; when the
// browser refuses, the link is put in the page's address bar instead (Failed). The desktop has no link.
void copyRunLink(const std::string& path);
CopyState copyState();
// Runs are shared as links and files are downloaded: the browser.
bool sharesAsLinks();
// The browser downloads the file at `path` under the name `name`; false when it cannot be read.
bool saveFileToDevice(const std::string& path, const std::string& name);
