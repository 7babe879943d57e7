#include "ui/objPadNavigator.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/Helpers.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "ui/objControlsScreen.h"
#include "ui/objMainScreen.h"
#include "ui/objUI.h"

namespace {

constexpr int shiftKey = 16;

struct Step {
    int button;
    int key;
    int dx;
    int dy;
};

constexpr Step steps[] = {
    {Pad::DpadUp, Key::Up, 0, -1},
    {Pad::DpadDown, Key::Down, 0, 1},
    {Pad::DpadLeft, Key::Left, -1, 0},
    {Pad::DpadRight, Key::Right, 1, 0},
};

// The keys of the menus; presses of them made in play are dropped when a menu appears.
constexpr int menuKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Tab, Key::Return, Key::Space};

std::vector<std::weak_ptr<objUIbase>> enrolled;

bool menusShown()
{
    return currentScreen != ScreenId::Game || !objMainScreen::messagePanelHidden();
}

// The screen and whether the message panel shows, as one number.
int menuState()
{
    return currentScreen * 2 + (objMainScreen::messagePanelHidden() ? 0 : 1);
}

// The Controls screen waits for the new key of an action: every key is its.
bool keysTakenByScreen()
{
    const auto controlsScreen = objControlsScreen::instance();
    return currentScreen == ScreenId::Controls && controlsScreen && controlsScreen->waitingFor >= 0;
}

int centreX(const objUIbase& element)
{
    const objUIbase::Box box = element.focusBox();
    return box.x + box.w / 2;
}

int centreY(const objUIbase& element)
{
    const objUIbase::Box box = element.focusBox();
    return box.y + box.h / 2;
}

// The elements of the current screen the focus can stop at, in the order they were made.
std::vector<std::shared_ptr<objUIbase>> candidates()
{
    std::vector<std::shared_ptr<objUIbase>> found;
    const objScreens* current = screens[static_cast<std::size_t>(currentScreen)].get();
    std::erase_if(enrolled, [](const std::weak_ptr<objUIbase>& element) { return element.expired(); });
    for (const std::weak_ptr<objUIbase>& link : enrolled) {
        auto element = link.lock();
        if (element && current != nullptr && element->focusScreen() == current && element->canFocus()) {
            found.push_back(std::move(element));
        }
    }
    return found;
}

// The nearest candidate in the direction (dx, dy) from `from`: the distance along the direction counts
// once and the distance across it twice, so the focus keeps to its row or column.
std::shared_ptr<objUIbase> nextInDirection(const std::vector<std::shared_ptr<objUIbase>>& elements,
                                           const objUIbase& from, int dx, int dy)
{
    const int x = centreX(from);
    const int y = centreY(from);
    std::shared_ptr<objUIbase> best;
    long bestScore = std::numeric_limits<long>::max();
    for (const auto& element : elements) {
        if (element.get() == &from) {
            continue;
        }
        const long along = static_cast<long>(centreX(*element) - x) * dx + static_cast<long>(centreY(*element) - y) * dy;
        if (along <= 0) {
            continue;
        }
        const long across = std::labs(static_cast<long>(centreX(*element) - x) * dy) +
                            std::labs(static_cast<long>(centreY(*element) - y) * dx);
        const long score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = element;
        }
    }
    return best;
}

}  // namespace

bool objPadNavigator::touchTarget(int x, int y, int reach, int& targetX, int& targetY)
{
    long best = static_cast<long>(reach) * reach + 1;
    for (const std::shared_ptr<objUIbase>& element : candidates()) {
        const objUIbase::Box box = element->touchBox();
        if (box.w < 3 || box.h < 3) {
            continue;
        }
        // The nearest point strictly inside, where the element's own test takes it.
        const int insideX = std::clamp(x, box.x + 1, box.x + box.w - 1);
        const int insideY = std::clamp(y, box.y + 1, box.y + box.h - 1);
        if (insideX == x && insideY == y) {
            return false;
        }
        const long distance = static_cast<long>(insideX - x) * (insideX - x) + static_cast<long>(insideY - y) * (insideY - y);
        if (distance < best) {
            best = distance;
            targetX = insideX;
            targetY = insideY;
        }
    }
    return best <= static_cast<long>(reach) * reach;
}

void objPadNavigator::enrol(const std::shared_ptr<objUIbase>& element)
{
    enrolled.push_back(element);
}

// The element the focus is on, shown or not, while it is still one of this screen's.
std::shared_ptr<objUIbase> objPadNavigator::current() const
{
    auto element = focus.lock();
    const objScreens* screen = screens[static_cast<std::size_t>(currentScreen)].get();
    if (!element || screen == nullptr || element->focusScreen() != screen || !element->canFocus()) {
        return nullptr;
    }
    return element;
}

std::shared_ptr<objUIbase> objPadNavigator::focused() const
{
    auto element = current();
    if (!inUse || !element) {
        return nullptr;
    }
    // The focus shows only while the pointer rests where it was put.
    const objUIbase::Box box = element->focusBox();
    if (!(box.x < pointerX() && pointerX() < box.x + box.w && box.y < pointerY() && pointerY() < box.y + box.h)) {
        return nullptr;
    }
    return element;
}

// A screen just shown starts on the element it names, or its first; shown at once while the keys are in use.
void objPadNavigator::startScreen(bool back)
{
    chosenFor = menuState();
    focus.reset();
    const std::vector<std::shared_ptr<objUIbase>> elements = candidates();
    if (elements.empty()) {
        return;
    }
    // Back from the screen this one opened: the focus is where it was.
    if (const auto element = leftAt[static_cast<std::size_t>(currentScreen)].lock();
        back && element && std::find(elements.begin(), elements.end(), element) != elements.end()) {
        if (inUse) {
            show(element);
        } else {
            focus = element;
        }
        return;
    }
    const int wanted = screens[static_cast<std::size_t>(currentScreen)]->firstFocus();
    const auto named = std::find_if(elements.begin(), elements.end(),
                                    [wanted](const std::shared_ptr<objUIbase>& element) { return element->id == wanted; });
    const std::shared_ptr<objUIbase>& first = wanted != 0 && named != elements.end() ? *named : elements.front();
    if (inUse) {
        show(first);
    } else {
        focus = first;
    }
}

void objPadNavigator::show(const std::shared_ptr<objUIbase>& element)
{
    focus = element;
    inUse = true;
    placedX = centreX(*element);
    placedY = centreY(*element);
    movePointer(placedX, placedY);
}

void objPadNavigator::arrow(int key, int dx, int dy)
{
    const std::shared_ptr<objUIbase> element = current();
    // The first use shows where the focus is.
    if (!inUse || !focused()) {
        if (element) {
            show(element);
        } else if (const auto elements = candidates(); !elements.empty()) {
            show(elements.front());
        }
        return;
    }
    if (element->focusKey(key)) {
        // A list's row or a knob may have moved: the pointer goes with it.
        show(element);
        return;
    }
    const std::vector<std::shared_ptr<objUIbase>> elements = candidates();
    // The screen may name the element an arrow leads to; otherwise the nearest in its direction.
    if (const int wanted = screens[static_cast<std::size_t>(currentScreen)]->focusNeighbour(element->id, key); wanted != 0) {
        const auto named = std::find_if(elements.begin(), elements.end(),
                                        [wanted](const std::shared_ptr<objUIbase>& other) { return other->id == wanted; });
        if (named != elements.end()) {
            show(*named);
            return;
        }
    }
    if (const std::shared_ptr<objUIbase> next = nextInDirection(elements, *element, dx, dy)) {
        show(next);
    }
}

void objPadNavigator::tab(bool backwards)
{
    std::vector<std::shared_ptr<objUIbase>> elements = candidates();
    // In the order the screen names, the others after them as they were made.
    const std::vector<int> order = screens[static_cast<std::size_t>(currentScreen)]->tabOrder();
    const auto rank = [&order](const std::shared_ptr<objUIbase>& element) {
        return static_cast<long>(std::find(order.begin(), order.end(), element->id) - order.begin());
    };
    std::stable_sort(elements.begin(), elements.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    const std::shared_ptr<objUIbase> element = current();
    if (elements.empty()) {
        return;
    }
    if (!element || !focused()) {
        show(element ? element : elements.front());
        return;
    }
    const auto at = std::find(elements.begin(), elements.end(), element);
    const auto index = static_cast<long>(at - elements.begin());
    const long size = static_cast<long>(elements.size());
    show(elements[static_cast<std::size_t>(((index + (backwards ? -1 : 1)) % size + size) % size)]);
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
        wasMenus = false;
        // The next menu starts afresh, even the same message panel again.
        chosenFor = -1;
        return;
    }
    if (!wasMenus) {
        // Keys pressed in play (the arrows fly, Space changes pods) do nothing on the menu that follows.
        for (const int key : menuKeys) {
            keyPresses(key);
        }
        wasMenus = true;
    }
    // The mouse took over: the frame goes until the keys are used again. Seen before a new screen picks its
    // focus, so a click made as the screen appears lands where the mouse is, not on that focus.
    if (inUse && (pointerX() != placedX || pointerY() != placedY)) {
        inUse = false;
    }
    if (chosenFor != menuState()) {
        // The screen shown before (the game's when the menus were away), unless only the panel changed.
        const int before = chosenFor >= 0 ? chosenFor / 2 : ScreenId::Game;
        bool back = false;
        if (before != currentScreen) {
            if (chosenFor >= 0) {
                leftAt[static_cast<std::size_t>(before)] = focus;
            }
            back = openedFrom[static_cast<std::size_t>(before)] == currentScreen;
            // The title is where every way starts, never a screen opened from another: going from it
            // to the one that led to it (Quit on the slots, then Load Game) opens that one afresh.
            if (!back && currentScreen != ScreenId::Title) {
                openedFrom[static_cast<std::size_t>(currentScreen)] = before;
            }
        }
        startScreen(back);
    }
    if (padPresses(Pad::B) > 0) {
        pressKeyFromPad(Key::Escape);
    }
    aHeldFromBefore = aHeldFromBefore && isPadDown(Pad::A);
    holdPointerButton(isPadDown(Pad::A) && !aHeldFromBefore);
    for (const Step& step : steps) {
        for (int n = padPresses(step.button); n > 0; --n) {
            arrow(step.key, step.dx, step.dy);
        }
    }
    // The shoulders go round the screen as Tab and Shift+Tab do, past sliders that take left and right.
    for (int n = padPresses(Pad::RightShoulder); n > 0; --n) {
        tab(false);
    }
    for (int n = padPresses(Pad::LeftShoulder); n > 0; --n) {
        tab(true);
    }
    if (keysTakenByScreen()) {
        return;
    }
    for (const Step& step : steps) {
        for (int n = keyPresses(step.key); n > 0; --n) {
            arrow(step.key, step.dx, step.dy);
        }
    }
    for (int n = keyPresses(Key::Tab); n > 0; --n) {
        tab(isKeyDown(shiftKey));
    }
    // Where a name is typed, Space is a letter of it.
    const std::vector<std::shared_ptr<objUIbase>> elements = candidates();
    const bool typing = std::any_of(elements.begin(), elements.end(),
                                    [](const std::shared_ptr<objUIbase>& element) { return element->takesTyping(); });
    const int presses = keyPresses(Key::Return) + (typing ? 0 : keyPresses(Key::Space));
    if (presses > 0) {
        if (const std::shared_ptr<objUIbase> element = current()) {
            objScreens* const screen = screens[static_cast<std::size_t>(currentScreen)].get();
            show(element);
            element->press();
            // The screen may take the focus on (a picked slot to its name box); the screen shown now is
            // still the one that was pressed.
            if (const int next = screen->pressedByKey(element->id);
                next != 0 && screen == screens[static_cast<std::size_t>(currentScreen)].get()) {
                const std::vector<std::shared_ptr<objUIbase>> now = candidates();
                const auto named = std::find_if(now.begin(), now.end(),
                                                [next](const std::shared_ptr<objUIbase>& other) { return other->id == next; });
                if (named != now.end()) {
                    show(*named);
                }
            }
        }
    }
}

void objPadNavigator::render() const
{
    if (!menusShown()) {
        return;
    }
    const std::shared_ptr<objUIbase> element = focused();
    if (!element) {
        return;
    }
    const objUIbase::Box box = element->focusBox();
    setDrawColor(255, 255, 0);
    drawBox(box.x - 2, box.y - 2, box.w + 3, box.h + 3, 2);
    setDrawColor(255, 255, 255);
}
