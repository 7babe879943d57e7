#include "TestGame.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "app/Boot.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objChildPrograms.h"
#include "core/objControls.h"
#include "core/objRecordChecks.h"
#include "core/objGame.h"
#include "core/objImage.h"

namespace {

// Starts no program: every watch or check is one that cannot be run here.
class RefusingPrograms : public objChildPrograms {
public:
    int start(const std::vector<std::string>& /*arguments*/, bool /*shown*/) override { return 0; }
    int status(int /*handle*/) override { return 1; }
    void stop(int /*handle*/) override {}
    int run(const std::vector<std::string>& /*arguments*/) override { return -1; }
};

RefusingPrograms& refusingPrograms()
{
    static RefusingPrograms programs;
    return programs;
}

}  // namespace

TestGame::TestGame()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "ovix-test-XXXXXX").string();
    directory = std::string(mkdtemp(pattern.data())) + "/";
    savePath = directory;
    dataPath = buildPaths::dataDir;
    startSoundManager();
    game = std::make_shared<objGame>();
    musicVolume = 0.5f;
    sfxVolume = 0.5f;
    voiceVolume = 0.5f;
    isFullscreen = 0;
    isPaused = 0;
    isMuted = 0;
    isSuspended = 0;
    controls.restoreDefaults();
    // This program is the tests' own: a watch or a recording's check would run the tests again.
    objChildPrograms::use(&refusingPrograms());
    objRecordChecks::instance().forget();
}

TestGame::~TestGame()
{
    imageList.clear();
    game.reset();
    soundMan.reset();
    // The channel list is a static member, not owned by the soundMan pointer, so it is emptied
    // separately for the next test.
    objSoundMan::channels.clear();
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

void TestGame::writeFile(const std::string& name, const std::string& text) const
{
    std::ofstream(directory + name, std::ios::binary) << text;
}

// A missing file gives an empty string, which lets a test check that nothing was written.
std::string TestGame::readFile(const std::string& name) const
{
    std::ifstream in(directory + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
