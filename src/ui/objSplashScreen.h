// Screen 8, the first thing shown: the logo fades in with a spoken jingle, stays, and fades out; any key,
// click or pad button goes straight to the title menu. It is shown once per run and never reset.
#pragma once

#include <memory>

#include "platform/Sprite.h"
#include "ui/objScreens.h"

// The logo, held only while the splash screen is shown.
extern Sprite logoImage;

class objSplashScreen : public objScreens {
public:
    static constexpr int fadingIn = 0;
    static constexpr int holding = 1;
    static constexpr int fadingOut = 2;

    // The logo's opacity.
    float t = 0.0f;
    // Frames the logo has been held at full opacity.
    int counter = 0;
    int mode = fadingIn;

    static std::shared_ptr<objSplashScreen> newScreen();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;
};
