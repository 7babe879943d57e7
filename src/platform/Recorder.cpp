// Recording of input transitions in the replay format.
#include "platform/Recorder.h"

#include "platform/Replay.h"

// Writes input events and options as text lines to one stream, held from open to close. record and
// recordOption leave their line in the stream's buffer and mark it; flush pushes out marked lines
// only. With no stream open these calls do nothing.
Recorder::~Recorder()
{
    close();
}

bool Recorder::open(const std::string& path, uint32_t clockStart, std::string& error)
{
    // Ends an earlier recording first, whose stream would otherwise be lost.
    close();
    stream = std::fopen(path.c_str(), "w");
    if (stream == nullptr) {
        error = "recording file \"" + path + "\": cannot be created";
        return false;
    }
    std::fprintf(stream, "%s\n# FRAME EVENT ARGUMENTS, one input transition per line\nclock %u\n", Replay::header,
                 static_cast<unsigned>(clockStart));
    // flush skips an unmarked stream, so the header is marked to reach the file at once.
    unflushed = true;
    flush();
    return true;
}

void Recorder::record(const InputEvent& event)
{
    if (stream == nullptr) {
        return;
    }
    const std::string line = formatInputEvent(event);
    std::fprintf(stream, "%s\n", line.c_str());
    unflushed = true;
}

void Recorder::recordOption(const std::string& name, const std::string& value)
{
    if (stream == nullptr) {
        return;
    }
    std::fprintf(stream, "option %s %s\n", name.c_str(), value.c_str());
    unflushed = true;
}

void Recorder::flush()
{
    if (stream != nullptr && unflushed) {
        std::fflush(stream);
        unflushed = false;
    }
}

void Recorder::close()
{
    if (stream != nullptr) {
        std::fclose(stream);
        stream = nullptr;
        unflushed = false;
    }
}
