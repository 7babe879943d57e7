// Text file streams and directories.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TextFileData;
using TextFile = std::shared_ptr<TextFileData>;

// Null on failure. A file opened for writing goes to a temporary name and replaces the target only when
// closed, so a crash never leaves half a file.
TextFile openForReading(const std::string& path);
TextFile openForWriting(const std::string& path);
// Reads up to a line feed, a zero byte or the end of the file; carriage returns are dropped.
std::string readTextLine(const TextFile& file);
// One byte per character, then CR LF.
void writeTextLine(const TextFile& file, const std::string& line);
bool atEnd(const TextFile& file);
// Reads at most `maxBytes` bytes of the file at `path` into `text`, at once; `whole` tells whether that was
// all of it. False when the file cannot be opened or read. A file of any size costs no more than maxBytes.
bool readFileStart(const std::string& path, std::size_t maxBytes, std::string& text, bool& whole);
// Returns false when the data could not be written and moved into place.
bool closeFile(const TextFile& file);

// True for a file that is there, and in the browser for a data file still on its way (it is awaited when
// opened).
bool fileExists(const std::string& path);
// Creates the directory and its parents; true when it exists afterwards.
bool makeDirectories(const std::string& path);
// The names of the plain files in a directory, sorted; empty when it cannot be read.
std::vector<std::string> listDirectory(const std::string& path);
// Deletes a file; true when it is gone afterwards.
bool removeFile(const std::string& path);
// Directory of the running executable, with a trailing slash.
std::string executableDirectory();
// The user's data directory for the game: $XDG_DATA_HOME/ovix/ or ~/.local/share/ovix/.
std::string userDataDirectory();

// Whether every file of the data directory is there. The desktop has them all from the start; the browser
// starts with what the splash and the title menu need and fetches the rest behind them.
bool allDataArrived();
// Returns once every file of the data directory is there: at once on the desktop; in the browser the page
// shows a small progress note meanwhile (and retries a failed download) while no frame runs.
void awaitAllData();
