// Every game is recorded as it is played, level by level, into the save folder's recordings/: a level's
// recording starts where the level starts (the briefing's Start, or a game loaded from a slot) and ends when
// the level ends: completed or lost, in the frame its panel shows, so that it can be watched at once. A level
// left before its end (another game, the end of the run) is written as it stands then. The newest games are
// kept, and every recording a record names.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/objLevelRecording.h"

class objGameRecorder {
public:
    // Games whose recordings are kept (besides those records name).
    static constexpr std::size_t keptGames = 20;
    // The folder under the save folder.
    static constexpr const char* folderName = "recordings/";

    static objGameRecorder& instance();

    // Off in runs that record nothing; on by default.
    void setEnabled(bool on);
    // A recording is watched: its level is measured from frame `startFrame` on as a played one would be,
    // and nothing is written, until the next watch or game.
    void watchBegins(bool fromBriefing, long startFrame);
    // What was measured of the level under way or last left (completed, colonists, pods lost, frames).
    const objLevelRecording& measured() const { return level; }
    // The outcome of what was measured as it stands.
    objLevelRecording::Outcome outcomeSoFar() const;
    bool enabled() const { return on; }
    // A level begins in this frame: from its briefing, or from a game loaded in the middle of one.
    void levelBegins(bool fromBriefing);
    // At the end of each frame's work, before it is shown: starts the recording of a level begun in it,
    // writes the recording of a level that ended (its panel shows) or was left.
    void frameDone();
    // The run ends: the level under way is written as it stands.
    void finish();

    // The folder of the recordings (with its trailing slash).
    static std::string folder();
    // The file of the level recorded last (written or under way), empty for none; the end of a level offers
    // to watch it again.
    const std::string& lastFile() const { return lastPath; }
    // The file of the level that ended last (completed or lost), written whole; empty once another level
    // begins, or when it could not be written. The completed panel and the lost and win screens offer it.
    const std::string& endedFile() const { return endedPath; }
    // Deletes the files of all but the newest `keptGames` games, leaving every name in `kept` and every file
    // not named as the recorder names its own.
    static void prune(const std::set<std::string>& kept);
    // The names the recorder gives, and the game a name belongs to (false for any other name).
    static bool gameOfFile(const std::string& file, std::string& game);

private:
    objGameRecorder() = default;

    void start();
    void write();
    static void heardInput(const struct InputEvent& event);
    static void heardClock(const ClockReading& reading);

    bool on = true;
    // Measuring a watched level: nothing is listened to or written.
    bool dry = false;
    bool beginning = false;
    bool beginsFromBriefing = true;
    bool recording = false;
    // The current game: its name, given when its first level begins from a briefing or when it is loaded.
    std::string gameName;
    objLevelRecording level;
    std::string path;
    std::string lastPath;
    std::string endedPath;
    // The last write reached the disk.
    bool written = false;
    // The counts at the level's start, and whether the game has been told the level was lost.
    int startMen = 0;
    int startWomen = 0;
    int startChildren = 0;
    int startCrashed = 0;
    bool failed = false;
};
