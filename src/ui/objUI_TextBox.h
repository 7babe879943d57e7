// A one-line text box for a save-game name: takes one typed character per frame (letters, digits, spaces
// and code 150), erases with backspace, holds at most maxLength characters and shows a blinking bar.
#pragma once

#include <memory>
#include <string>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objUI_TextBox : public objUIbase {
public:
    objScreens* screen = nullptr;
    std::string value;
    // The cursor bar is shown.
    uint8_t blink = 1;
    // Drawn frames until the bar toggles.
    int blinkTimer = 15;
    // The text changed since getValue was last called.
    uint8_t changed = 0;
    // The longest text a box holds unless told otherwise; save-slot names are held to it.
    static constexpr std::size_t defaultMaxLength = 40;
    std::size_t maxLength = defaultMaxLength;
    Sprite img;
    // The value stands for no name (an empty slot's): it is shown as `placeholderShown`, marked as
    // selected, and the first key typed replaces it (Backspace clears it). Cleared by setValue.
    bool placeholder = false;
    std::string placeholderShown;

    static std::shared_ptr<objUI_TextBox> createNew(objScreens* screen, int x, int y, const Sprite& img);

    void render() override;
    void update() override;
    void setValue(const std::string& s);
    // The value `s`, shown as `shown`, for the player to type over.
    void setPlaceholder(const std::string& s, const std::string& shown);

    objScreens* focusScreen() const override { return screen; }
    bool takesTyping() const override { return visibility != 0; }
    // Return or the pad's A in the box: the screen hears the box's id.
    void press() override;
    std::string getValue();
};
