#include "ui/objPadNavigator.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include "core/Helpers.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "ui/objMainScreen.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

namespace {

struct Step {
    int button;
    int dx;
    int dy;
};

constexpr Step steps[] = {
    {Pad::DpadUp, 0, -1},
    {Pad::DpadDown, 0, 1},
    {Pad::DpadLeft, -1, 0},
    {Pad::DpadRight, 1, 0},
};

bool menusShown()
{
    return currentScreen != ScreenId::Game || !objMainScreen::messagePanelHidden();
}

int centreX(const objUI_button& button)
{
    return button.x + button.width / 2;
}

int centreY(const objUI_button& button)
{
    return button.y + button.height / 2;
}

// The buttons of the current screen the focus can stop at, in the order they were made.
std::vector<std::shared_ptr<objUI_button>> candidates()
{
    std::vector<std::shared_ptr<objUI_button>> found;
    const objScreens* current = screens[static_cast<std::size_t>(currentScreen)].get();
    for (auto& button : objUI_button::allButtons()) {
        if (button->screen == current && button->focusable && button->visibility != 0) {
            found.push_back(button);
        }
    }
    return found;
}

// The nearest candidate in the direction (dx, dy) from (x, y): the distance along the direction counts
// once and the distance across it twice, so the focus keeps to its row or column.
std::shared_ptr<objUI_button> nextInDirection(const std::vector<std::shared_ptr<objUI_button>>& buttons,
                                              const objUI_button* from, int x, int y, int dx, int dy)
{
    std::shared_ptr<objUI_button> best;
    long bestScore = std::numeric_limits<long>::max();
    for (const auto& button : buttons) {
        if (button.get() == from) {
            continue;
        }
        const long along = static_cast<long>(centreX(*button) - x) * dx + static_cast<long>(centreY(*button) - y) * dy;
        if (along <= 0) {
            continue;
        }
        const long across = std::labs(static_cast<long>(centreX(*button) - x) * dy) +
                            std::labs(static_cast<long>(centreY(*button) - y) * dx);
        const long score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    return best;
}

}  // namespace

std::shared_ptr<objUI_button> objPadNavigator::focused() const
{
    auto button = focus.lock();
    // The focus stays only while the pointer rests on its button and the button is shown on this screen.
    if (!button || button->visibility == 0 || button->screen != screens[static_cast<std::size_t>(currentScreen)].get() ||
        !(button->x < pointerX() && pointerX() < button->x + button->width && button->y < pointerY() &&
          pointerY() < button->y + button->height)) {
        return nullptr;
    }
    return button;
}

void objPadNavigator::update()
{
    if (!menusShown()) {
        // In flight these buttons mean nothing; presses made now must not act once a menu shows.
        holdPointerButton(false);
        // A held now (the retro engine) was pressed for the flight: it presses nothing in a menu that
        // shows before it is let go.
        aHeldFromBefore = isPadDown(Pad::A);
        padPresses(Pad::B);
        for (const Step& step : steps) {
            padPresses(step.button);
        }
        return;
    }
    if (padPresses(Pad::B) > 0) {
        pressKeyFromPad(Key::Escape);
    }
    aHeldFromBefore = aHeldFromBefore && isPadDown(Pad::A);
    holdPointerButton(isPadDown(Pad::A) && !aHeldFromBefore);
    for (const Step& step : steps) {
        if (padPresses(step.button) == 0) {
            continue;
        }
        const std::vector<std::shared_ptr<objUI_button>> buttons = candidates();
        if (buttons.empty()) {
            continue;
        }
        const std::shared_ptr<objUI_button> current = focused();
        std::shared_ptr<objUI_button> next;
        if (!current) {
            // The first press picks the screen's first button.
            next = buttons.front();
        } else {
            next = nextInDirection(buttons, current.get(), centreX(*current), centreY(*current), step.dx, step.dy);
        }
        if (next) {
            focus = next;
            movePointer(centreX(*next), centreY(*next));
        }
    }
}

void objPadNavigator::render() const
{
    if (!menusShown()) {
        return;
    }
    const std::shared_ptr<objUI_button> button = focused();
    if (!button) {
        return;
    }
    setDrawColor(255, 255, 0);
    drawBox(button->x - 2, button->y - 2, button->width + 3, button->height + 3, 2);
    setDrawColor(255, 255, 255);
}
