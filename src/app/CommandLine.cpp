#include "app/CommandLine.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "app/WatchViewer.h"

#include "core/SaveGame.h"
#include "core/objDailyMission.h"

namespace {

bool parseCount(std::string_view text, long& value)
{
    value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value > 0;
}

}  // namespace

std::string usageText()
{
    return "usage: ovix [--help] [--version] [--windowed | --fullscreen] [--data-dir DIR] [--save-dir DIR]\n"
           "            [--headless] [--video=gl|null] [--frames N] [--screenshot N:FILE]... [--record FILE]\n"
           "            [--replay FILE] [--watch FILE [--watch-controls LIST] | --verify FILE] [--records] [--daily DATE]\n"
           "            [--level N] [--dump-state FILE] [--check-invariants] [--frame-times] [--write-level-saves [--force]]\n";
}

bool parseCommandLine(int argc, const char* const* argv, LaunchOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Options that take a value read it from the next argument.
        const bool hasValue = i + 1 < argc;
        auto value = [&]() -> std::string_view { return argv[++i]; };
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--version") {
            options.showVersion = true;
        } else if (arg == "--windowed") {
            options.displayMode = 0;
        } else if (arg == "--fullscreen") {
            options.displayMode = 1;
        } else if (arg == "--headless") {
            options.platform.headless = true;
        } else if (arg.starts_with("--video=")) {
            const std::string_view kind = arg.substr(8);
            if (kind != "gl" && kind != "null") {
                error = "--video must be gl or null, not '" + std::string(kind) + "'";
                return false;
            }
            options.platform.nullVideo = kind == "null";
        } else if (arg == "--frame-times") {
            options.platform.frameTimes = true;
        } else if (arg == "--check-invariants") {
            options.checkInvariants = true;
        } else if (arg == "--write-level-saves") {
            options.writeLevelSaves = true;
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--dump-state" && hasValue) {
            options.dumpStateFile = value();
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = value();
        } else if (arg == "--save-dir" && hasValue) {
            options.saveDir = value();
        } else if (arg == "--frames" && hasValue) {
            const std::string_view text = value();
            if (!parseCount(text, options.platform.frames)) {
                error = "--frames needs a positive number, not '" + std::string(text) + "'";
                return false;
            }
        } else if (arg == "--screenshot" && hasValue) {
            const std::string_view text = value();
            const std::size_t colon = text.find(':');
            Screenshot shot;
            if (colon == std::string_view::npos || !parseCount(text.substr(0, colon), shot.frame) ||
                colon + 1 == text.size()) {
                error = "--screenshot needs FRAME:FILE, not '" + std::string(text) + "'";
                return false;
            }
            shot.path = std::string(text.substr(colon + 1));
            options.platform.screenshots.push_back(shot);
        } else if (arg == "--record" && hasValue) {
            options.platform.recordFile = value();
        } else if (arg == "--replay" && hasValue) {
            options.platform.replayFile = value();
        } else if (arg == "--watch" && hasValue) {
            options.watchFile = value();
        } else if (arg == "--watch-controls" && hasValue) {
            options.watchControls = value();
            std::vector<WatchViewer::Scripted> script;
            if (!WatchViewer::parseScript(options.watchControls, script)) {
                error = "--watch-controls needs FRAME:pause, FRAME:faster, FRAME:leave, FRAME:share, FRAME:save, "
                        "FRAME:click:X:Y or FRAME:tap:X:Y separated by commas, not '" +
                        options.watchControls + "'";
                return false;
            }
        } else if (arg == "--records") {
            options.listRecords = true;
        } else if (arg == "--verify" && hasValue) {
            options.watchFile = value();
            options.verify = true;
            options.platform.nullVideo = true;
        } else if (arg == "--daily" && hasValue) {
            const std::string_view text = value();
            objDailyMission::Date date;
            if (!objDailyMission::parseDate(std::string(text), date)) {
                error = "--daily needs a date as YYYY-MM-DD, not '" + std::string(text) + "'";
                return false;
            }
            options.dailyDate = std::string(text);
        } else if (arg == "--level" && hasValue) {
            const std::string_view text = value();
            long level = 0;
            if (!parseCount(text, level) || level > SaveGame::maxLevel) {
                error = "--level needs a level from 1 to " + std::to_string(SaveGame::maxLevel) + ", not '" + std::string(text) + "'";
                return false;
            }
            options.startLevel = static_cast<int>(level);
        } else {
            const bool knownWithValue = arg == "--data-dir" || arg == "--save-dir" || arg == "--frames" ||
                                        arg == "--screenshot" || arg == "--record" || arg == "--replay" || arg == "--watch" || arg == "--watch-controls" || arg == "--verify" || arg == "--daily" || arg == "--level" ||
                                        arg == "--dump-state";
            error = knownWithValue ? std::string(arg) + " needs a value" : "unknown option '" + std::string(arg) + "'";
            return false;
        }
    }
    if (!options.watchFile.empty() && (!options.platform.replayFile.empty() || !options.platform.recordFile.empty() ||
                                       options.writeLevelSaves || !options.dailyDate.empty() || options.startLevel != 0)) {
        error = std::string(options.verify ? "--verify" : "--watch") +
                " goes with none of --replay, --record, --daily, --level and --write-level-saves";
        return false;
    }
    if (options.startLevel != 0 && (!options.dailyDate.empty() || options.writeLevelSaves)) {
        error = "--level goes with neither --daily nor --write-level-saves";
        return false;
    }
    if (!options.watchControls.empty() && (options.watchFile.empty() || options.verify)) {
        error = "--watch-controls only goes with --watch";
        return false;
    }
    if (options.force && !options.writeLevelSaves) {
        error = "--force only goes with --write-level-saves";
        return false;
    }
    if (options.platform.nullVideo && !options.platform.screenshots.empty()) {
        error = "--screenshot needs a picture, and --video=null draws none";
        return false;
    }
    return true;
}
