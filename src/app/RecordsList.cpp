#include "app/RecordsList.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "core/Assets.h"
#include "core/objGameRecorder.h"
#include "core/objRecords.h"
#include "platform/Files.h"
#include "platform/Platform.h"

int printVerifiedRecords(const LaunchOptions& options)
{
    savePath = options.saveDir.empty() ? userDataDirectory() : options.saveDir;
    if (!savePath.empty() && savePath.back() != '/') {
        savePath += '/';
    }
    objRecords records;
    records.load();
    const auto started = std::chrono::steady_clock::now();
    // A recording that makes several records is checked once.
    std::map<std::string, bool> holds;
    for (const std::string& file : records.files()) {
        std::vector<std::string> arguments{"--verify", objGameRecorder::folder() + file, "--save-dir", savePath};
        if (!options.dataDir.empty()) {
            arguments.insert(arguments.end(), {"--data-dir", options.dataDir});
        }
        holds[file] = runThisProgram(arguments) == 0;
    }
    int shown = 0;
    for (const objRecords::Record& record : records.backedRecords()) {
        if (holds[record.file]) {
            std::printf("%s %s %ld %s\n", record.scope.c_str(), objRecords::kindName(record.kind), record.value,
                        record.file.c_str());
            ++shown;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "OVIX: %d of %zu records hold; %zu recordings checked in %.1f s\n", shown,
                 records.records.size(), holds.size(), seconds);
    std::fflush(stdout);
    return 0;
}
