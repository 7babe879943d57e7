// The real binary in a window under Xvfb, whose display goes away in the middle of play: the window is
// killed from another client (as a crashing window manager or a dropped remote session does), or the X
// server itself stops. The game must end at once with one line on standard error, exit status 1, no
// sanitizer report, and the settings file as the player left it. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RunGame.h"
#include "BuildPaths.h"

namespace {

bool haveTool(const std::string& name)
{
    return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

// Starts a private X server (it picks a free display number), runs the game in a window on it, waits for
// the window and a second of play, then takes the display away as MODE says. Writes the game's standard
// error and exit status into the run directory.
const char* const lostDisplayScript = R"script(
dir=$1; mode=$2
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$dir/display" 2>/dev/null &
server=$!
for i in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$dir/display")"
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null timeout -s KILL 90 "$OVIX" --windowed --data-dir "$DATA" --save-dir "$dir" \
    > "$dir/stdout" 2> "$dir/stderr" &
game=$!
window=$(timeout 60 xdotool search --sync --name '^OVIX$' | head -n 1)
sleep 2
case $mode in
  window) xdotool windowkill "$window" ;;
  server) kill "$server" ;;
esac
wait "$game"; echo $? > "$dir/status"
kill "$server" 2>/dev/null
exit 0
)script";

struct Case {
    const char* mode;
    const char* reason;
};

}  // namespace

TEST(LostDisplay, GameEndsCleanlyAndKeepsItsSettings)
{
    if (!haveTool("Xvfb") || !haveTool("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    const std::string settings =
        "fullscreen:0\r\nmusicVolume:0.250000000\r\nsfxVolume:0.750000000\r\nvoiceVolume:0.125000000\r\n";
    const Case cases[] = {{"window", "the connection to the X server was closed"},
                          {"server", "the connection to the X server was closed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RunGame game;
        game.writeFile("ovix.ini", settings);
        game.writeFile("lost.sh", lostDisplayScript);
        const std::string command = std::string("LANGUAGE=en OVIX='") + buildPaths::game + "' DATA='" + buildPaths::dataDir + "' sh '"
                                    + game.directory() + "lost.sh' '" + game.directory() + "' " + c.mode;
        ASSERT_EQ(std::system(command.c_str()), 0);
        GameRun run;
        run.directory = game.directory();
        const std::string errors = run.file("stderr");
        ASSERT_TRUE(run.exists("status")) << errors;
        EXPECT_EQ(run.file("status"), "1\n") << errors;
        EXPECT_EQ(errors, std::string("OVIX: the display was lost (") + c.reason
                              + "); the game ends, settings kept\n");
        EXPECT_EQ(run.file("ovix.ini"), settings);
    }
}
