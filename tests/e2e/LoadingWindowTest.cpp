// The real binary on a private Xvfb server, watched by the test acting as the window manager: every window
// the game maps waits for the test's consent, so what each window shows can be read at a known moment,
// whatever the speed of the machine. A windowed start shows the loading picture in a window of its own
// before the game's window exists; the game's window takes its place, and only then is the loading window
// closed. Headless runs and runs without video never open one. Skipped where Xvfb is missing.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DrawnText.h"
#include "BuildPaths.h"
#include "RunGame.h"

namespace {

constexpr const char* loadingTitle = "OVIX loading";
constexpr const char* gameTitle = "OVIX";
// Only a guard against a run that hangs: every wait below ends on an event long before.
constexpr auto patience = std::chrono::seconds(120);

bool haveTool(const std::string& name)
{
    return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int ignoreXErrors(Display* /*connection*/, XErrorEvent* /*error*/)
{
    return 0;
}

// Runs the game in the background; its process id, standard error and exit status land in the directory.
// The pid and status files appear whole (written aside, then renamed): the test takes a file that exists
// as written.
const char* const runScript = R"script(
dir=$1; shift
"$OVIX" "$@" > "$dir/stdout" 2> "$dir/stderr" &
echo $! > "$dir/pid.part"; mv "$dir/pid.part" "$dir/pid"
wait $!; echo $? > "$dir/status.part"; mv "$dir/status.part" "$dir/status"
)script";

struct MappedWindow {
    Window id = 0;
    std::string title;
    XWindowAttributes attributes{};
    // What it asks of a window manager: its kind, and its state (out of the task bar, ...).
    std::vector<std::string> types;
    std::vector<std::string> states;
};

// A private X server and a connection to it that manages its windows: a window is mapped only when the
// test says so, and the test hears of every window made, mapped and destroyed.
class ManagedServer {
public:
    explicit ManagedServer(const std::string& directory) : directory_(directory)
    {
        const std::string start = "Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>'" + directory
                                  + "display' 2>/dev/null & echo $! > '" + directory + "server'";
        if (std::system(start.c_str()) != 0) {
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (readFile(directory + "display").find('\n') == std::string::npos
               && std::chrono::steady_clock::now() < until) {
            poll(nullptr, 0, 20);
        }
        std::string number = readFile(directory + "display");
        number = number.substr(0, number.find('\n'));
        if (number.empty()) {
            return;
        }
        name_ = ":" + number;
        connection_ = XOpenDisplay(name_.c_str());
        if (connection_ == nullptr) {
            return;
        }
        XSetErrorHandler(ignoreXErrors);
        XSelectInput(connection_, DefaultRootWindow(connection_), SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(connection_, False);
    }

    ~ManagedServer()
    {
        if (connection_ != nullptr) {
            XCloseDisplay(connection_);
        }
        const std::string pid = readFile(directory_ + "server");
        if (!pid.empty()) {
            std::system(("kill " + pid.substr(0, pid.find('\n')) + " 2>/dev/null").c_str());
        }
    }

    bool ready() const { return connection_ != nullptr; }
    Display* connection() const { return connection_; }
    const std::string& name() const { return name_; }

    // The next event, or false once the deadline passed.
    bool next(XEvent& event, std::chrono::steady_clock::time_point deadline)
    {
        while (XPending(connection_) == 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd watch{ConnectionNumber(connection_), POLLIN, 0};
            poll(&watch, 1, static_cast<int>(std::min<long>(left.count(), 100)));
        }
        XNextEvent(connection_, &event);
        // Size and place are the game's to choose.
        if (event.type == ConfigureRequest) {
            const XConfigureRequestEvent& request = event.xconfigurerequest;
            XWindowChanges changes{};
            changes.x = request.x;
            changes.y = request.y;
            changes.width = request.width;
            changes.height = request.height;
            changes.border_width = request.border_width;
            changes.sibling = request.above;
            changes.stack_mode = request.detail;
            XConfigureWindow(connection_, request.window, static_cast<unsigned int>(request.value_mask), &changes);
        }
        return true;
    }

    MappedWindow describe(Window id) const
    {
        MappedWindow window;
        window.id = id;
        XTextProperty title{};
        if (XGetWMName(connection_, id, &title) != 0 && title.value != nullptr) {
            window.title.assign(reinterpret_cast<const char*>(title.value), title.nitems);
            XFree(title.value);
        }
        XGetWindowAttributes(connection_, id, &window.attributes);
        window.types = atomProperty(id, "_NET_WM_WINDOW_TYPE");
        window.states = atomProperty(id, "_NET_WM_STATE");
        return window;
    }

    // The atoms a window property of atoms holds, by name.
    std::vector<std::string> atomProperty(Window id, const char* property) const
    {
        std::vector<std::string> names;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(connection_, id, XInternAtom(connection_, property, False), 0, 64, False, XA_ATOM,
                               &type, &format, &count, &after, &data) == Success && data != nullptr) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            for (unsigned long i = 0; i < count; ++i) {
                char* atomName = XGetAtomName(connection_, atoms[i]);
                if (atomName != nullptr) {
                    names.emplace_back(atomName);
                    XFree(atomName);
                }
            }
            XFree(data);
        }
        return names;
    }

    // The window's picture as 0xRRGGBB values, rows top-down; empty if it cannot be read.
    std::vector<uint32_t> picture(Window id, int width, int height) const
    {
        std::vector<uint32_t> pixels;
        XImage* image = XGetImage(connection_, id, 0, 0, static_cast<unsigned int>(width),
                                  static_cast<unsigned int>(height), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return pixels;
        }
        pixels.reserve(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
            }
        }
        XDestroyImage(image);
        return pixels;
    }

private:
    std::string directory_;
    std::string name_;
    Display* connection_ = nullptr;
};

// Starts the game on the server in the background.
void startGame(const RunGame& run, const ManagedServer& server, const std::vector<std::string>& arguments)
{
    run.writeFile("run.sh", runScript);
    std::string command = "DISPLAY='" + server.name() + "' SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null LANGUAGE=en "
                          "OVIX='" + buildPaths::game + "' sh '" + run.directory() + "run.sh' '"
                          + run.directory() + "' --data-dir '" + buildPaths::dataDir + "' --save-dir '" + run.directory() + "'";
    for (const std::string& argument : arguments) {
        command += " '" + argument + "'";
    }
    ASSERT_EQ(std::system((command + " &").c_str()), 0);
}

bool finished(const RunGame& run)
{
    return std::filesystem::exists(run.directory() + "status");
}

void stopGame(const RunGame& run)
{
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!std::filesystem::exists(run.directory() + "pid") && std::chrono::steady_clock::now() < until) {
        poll(nullptr, 0, 20);
    }
    const std::string pid = readFile(run.directory() + "pid");
    if (!pid.empty() && !finished(run)) {
        std::system(("kill " + pid.substr(0, pid.find('\n')) + " 2>/dev/null").c_str());
    }
    while (!finished(run) && std::chrono::steady_clock::now() < until) {
        poll(nullptr, 0, 20);
    }
}

// How many pixels of two pictures differ.
int differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int count = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        count += a[i] != b[i] ? 1 : 0;
    }
    return count + static_cast<int>(std::max(a.size(), b.size()) - std::min(a.size(), b.size()));
}

}  // namespace

TEST(LoadingWindow, ShowsTheLoadingPictureUntilTheGameWindowHasItsFirstFrame)
{
    if (!haveTool("Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    // What the game's first frame holds: "Loading..." in the main font.
    std::string error;
    const std::vector<uint32_t> loadingPicture = drawnText("fonts/GenBasB.ttf", 20, "Loading...", 350, 300, error);
    ASSERT_EQ(loadingPicture.size(), 800u * 600u) << error;

    RunGame game;
    ManagedServer server(game.directory());
    ASSERT_TRUE(server.ready()) << "no private X server";
    startGame(game, server, {"--windowed"});

    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::map<Window, std::string> titles;
    std::vector<std::string> happenings;
    MappedWindow loading;
    MappedWindow window;
    std::vector<uint32_t> loadingShown;
    std::vector<uint32_t> windowShown;
    XEvent event{};
    auto handle = [&](const XEvent& happened) {
        if (happened.type == MapRequest) {
            const MappedWindow asked = server.describe(happened.xmaprequest.window);
            titles[asked.id] = asked.title;
            happenings.push_back("map " + asked.title);
            if (asked.title == loadingTitle) {
                loading = asked;
            } else if (asked.title == gameTitle && loading.id != 0) {
                // The game waits for its window: the loading window has had its picture for a while.
                window = asked;
                loadingShown = server.picture(loading.id, 800, 600);
            }
            XMapWindow(server.connection(), asked.id);
        } else if (happened.type == DestroyNotify && titles.count(happened.xdestroywindow.window) != 0) {
            happenings.push_back("destroy " + titles[happened.xdestroywindow.window]);
        }
    };
    // Until the game's window shows something else than the loading picture: the title.
    while (windowShown.empty() && !finished(game) && std::chrono::steady_clock::now() < deadline) {
        if (server.next(event, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(50)))) {
            handle(event);
        }
        if (window.id != 0) {
            const std::vector<uint32_t> shown = server.picture(window.id, 800, 600);
            if (differingPixels(shown, loadingPicture) > 800 * 600 / 50) {
                windowShown = shown;
            }
        }
    }
    // What happened on the server before that picture was read has reached this connection by now.
    while (XPending(server.connection()) != 0) {
        XNextEvent(server.connection(), &event);
        handle(event);
    }
    stopGame(game);
    SCOPED_TRACE(readFile(game.directory() + "stderr"));

    ASSERT_NE(loading.id, 0u) << "no loading window was mapped";
    ASSERT_NE(window.id, 0u) << "the game's window was never mapped";
    const std::vector<std::string> expected = {std::string("map ") + loadingTitle, std::string("map ") + gameTitle,
                                               std::string("destroy ") + loadingTitle};
    EXPECT_EQ(happenings, expected);
    // Where the game's picture will be, and out of the way of a window manager's task bar.
    EXPECT_EQ(loading.attributes.width, 800);
    EXPECT_EQ(loading.attributes.height, 600);
    EXPECT_EQ(loading.attributes.x, window.attributes.x);
    EXPECT_EQ(loading.attributes.y, window.attributes.y);
    EXPECT_EQ(loading.types, std::vector<std::string>{"_NET_WM_WINDOW_TYPE_SPLASH"});
    EXPECT_NE(std::find(loading.states.begin(), loading.states.end(), "_NET_WM_STATE_SKIP_TASKBAR"), loading.states.end());
    // The game's window is an ordinary one.
    EXPECT_EQ(window.types, std::vector<std::string>{"_NET_WM_WINDOW_TYPE_NORMAL"});
    // Read before the loading window was closed (the loop above stops listening once the title shows).
    EXPECT_EQ(differingPixels(loadingShown, loadingPicture), 0) << "the loading window does not show the loading picture";
    EXPECT_FALSE(windowShown.empty()) << "the game's window never showed the title";
}

TEST(LoadingWindow, NeverOpensInHeadlessRunsNorWithoutVideo)
{
    if (!haveTool("Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    struct Case {
        const char* mode;
        // Whether the game maps a window of its own (a headless run on an X server still has one).
        bool gameWindow;
    };
    const Case cases[] = {{"--headless", true}, {"--video=null", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RunGame game;
        ManagedServer server(game.directory());
        ASSERT_TRUE(server.ready()) << "no private X server";
        startGame(game, server, {c.mode, "--frames", "30"});
        std::vector<std::string> mapped;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        XEvent event{};
        while (!finished(game) && std::chrono::steady_clock::now() < deadline) {
            if (server.next(event, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(100)))
                && event.type == MapRequest) {
                mapped.push_back(server.describe(event.xmaprequest.window).title);
                XMapWindow(server.connection(), event.xmaprequest.window);
            }
        }
        stopGame(game);
        EXPECT_EQ(readFile(game.directory() + "status"), "0\n") << readFile(game.directory() + "stderr");
        const std::vector<std::string> expected = c.gameWindow ? std::vector<std::string>{gameTitle}
                                                               : std::vector<std::string>{};
        EXPECT_EQ(mapped, expected);
    }
}

TEST(LoadingWindow, DisplayLostWhileItShowsEndsTheGameCleanly)
{
    if (!haveTool("Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    const std::string settings =
        "fullscreen:0\r\nmusicVolume:0.250000000\r\nsfxVolume:0.750000000\r\nvoiceVolume:0.125000000\r\n";
    // The game's connection is cut by another client, or the server stops.
    const char* const modes[] = {"client", "server"};
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        RunGame game;
        game.writeFile("ovix.ini", settings);
        auto server = std::make_unique<ManagedServer>(game.directory());
        ASSERT_TRUE(server->ready()) << "no private X server";
        startGame(game, *server, {"--windowed"});
        // The game's own window is never mapped: the game waits for it with the loading window up.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        Window loading = 0;
        bool waiting = false;
        XEvent event{};
        while (!waiting && server->next(event, deadline)) {
            if (event.type != MapRequest) {
                continue;
            }
            const MappedWindow asked = server->describe(event.xmaprequest.window);
            if (asked.title == loadingTitle) {
                loading = asked.id;
                XMapWindow(server->connection(), asked.id);
            } else {
                waiting = true;
            }
        }
        ASSERT_NE(loading, 0u) << "no loading window was mapped";
        ASSERT_TRUE(waiting) << "the game's window was never asked for";
        if (std::string(mode) == "client") {
            XKillClient(server->connection(), loading);
            XSync(server->connection(), False);
        } else {
            server.reset();
        }
        const auto until = std::chrono::steady_clock::now() + patience;
        while (!finished(game) && std::chrono::steady_clock::now() < until) {
            poll(nullptr, 0, 20);
        }
        stopGame(game);
        EXPECT_EQ(readFile(game.directory() + "status"), "1\n");
        EXPECT_EQ(readFile(game.directory() + "stderr"),
                  "OVIX: the display was lost (the connection to the X server was closed); the game ends, settings kept\n");
        EXPECT_EQ(readFile(game.directory() + "ovix.ini"), settings);
    }
}
