#include "ui/objTouchControls.h"

#include <algorithm>
#include <vector>

#include "core/Assets.h"
#include "core/objGame.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objMainScreen.h"
#include "ui/objPadNavigator.h"
#include "ui/objUI.h"

objTouchControls touchControls;

namespace {

// The controls a finger holds while it stays on them; the others act once, when touched.
bool holdable(int control)
{
    // Relies on the enum's order: the three thrusters and Retro come first, so a control added
    // before Retro becomes holdable too.
    return control <= objTouchControls::Retro;
}

Action actionOf(int control)
{
    switch (control) {
    case objTouchControls::ThrustLeft: return Action::PushLeft;
    case objTouchControls::ThrustDown: return Action::PushDown;
    case objTouchControls::ThrustRight: return Action::PushRight;
    case objTouchControls::Retro: return Action::Retro;
    case objTouchControls::NextPod: return Action::NextPod;
    case objTouchControls::Pause: return Action::Pause;
    // Only LoadSave is left for the default. A new control needs its own case, or controlOf would
    // never find its action.
    default: return Action::LoadSave;
    }
}

int controlOf(Action action)
{
    for (int control = 0; control < objTouchControls::controlCount; ++control) {
        if (actionOf(control) == action) {
            return control;
        }
    }
    // Actions without a touch control end here, and held and presses then answer false and 0.
    return -1;
}

const TouchPoint* findFinger(int touch)
{
    for (const TouchPoint& point : touchPoints()) {
        if (point.touch == touch) {
            return &point;
        }
    }
    // Null means the finger is no longer down, which update uses to notice that it was lifted.
    return nullptr;
}

// The panels' pale blue, see-through: the picture shows through the controls laid over it.
void drawFrame(const objTouchControls::Box& box, bool held)
{
    setDrawColor(120, 190, 255);
    setDrawAlpha(held ? 0.45f : 0.18f);
    fillRect(box.x, box.y, box.w, box.h);
    setDrawAlpha(held ? 0.9f : 0.55f);
    setLineWidth(2.0f);
    drawRectEdges(box.x, box.y, box.w, box.h);
    setLineWidth(1.0f);
}

// A triangle pointing along (dx, dy) in the middle of the box.
void drawArrow(const objTouchControls::Box& box, float dx, float dy, float size)
{
    const float cx = box.x + box.w / 2.0f;
    const float cy = box.y + box.h / 2.0f;
    const float half = size / 2.0f;
    // The tip lies half a size ahead of the centre, the two base corners half a size behind and to
    // either side. For (-1, 0) that is (cx - half, cy), (cx + half, cy - half) and (cx + half, cy
    // + half).
    fillPolygon({cx + dx * half, cy + dy * half, cx - dx * half - dy * half, cy - dy * half + dx * half,
                 cx - dx * half + dy * half, cy - dy * half - dx * half});
}

// A control's word, in the player's language, centred on it.
void drawLabel(const objTouchControls::Box& box, const char* english, float y)
{
    const std::string text = translate(english);
    const float width = static_cast<float>(stringWidth(text));
    drawString(text, box.x + (box.w - width) / 2.0f, y);
}

}  // namespace

void objTouchControls::layOut(int left, int top, int right, int bottom)
{
    const int width = logicalWidth;
    const int height = logicalHeight;
    const int leftBar = -left;
    const int rightBar = right - width;
    if (std::min(leftBar, rightBar) >= leastBarWidth && top >= 0 && bottom <= height) {
        // In the bars, anchored to the screen's edges where the thumbs are.
        const float side = static_cast<float>(std::min(std::min(leftBar, rightBar), 300));
        const float margin = side * 0.04f;
        const float inner = side - 2.0f * margin;
        const float leftX = static_cast<float>(left) + margin;
        const float rightX = static_cast<float>(right) - side + margin;
        const float gap = 4.0f;
        const float thrustWidth = (inner - 2.0f * gap) / 3.0f;
        for (int i = 0; i < 3; ++i) {
            boxes_[ThrustLeft + i] = Box{leftX + i * (thrustWidth + gap), 420.0f, thrustWidth, 160.0f};
        }
        boxes_[LoadSave] = Box{leftX, 20.0f, inner, 70.0f};
        boxes_[Pause] = Box{rightX, 20.0f, inner, 70.0f};
        boxes_[NextPod] = Box{rightX, 180.0f, inner, 105.0f};
        boxes_[Retro] = Box{rightX, 300.0f, inner, 280.0f};
        return;
    }
    // Over the picture's lower corners.
    for (int i = 0; i < 3; ++i) {
        boxes_[ThrustLeft + i] = Box{8.0f + i * 86.0f, 470.0f, 80.0f, 120.0f};
    }
    boxes_[Pause] = Box{8.0f, 405.0f, 123.0f, 55.0f};
    boxes_[LoadSave] = Box{137.0f, 405.0f, 123.0f, 55.0f};
    boxes_[NextPod] = Box{600.0f, 330.0f, 192.0f, 70.0f};
    boxes_[Retro] = Box{600.0f, 410.0f, 192.0f, 180.0f};
}

bool objTouchControls::shown() const
{
    // The message panel's buttons are tapped like any menu's.
    return touchUsed() && currentScreen == ScreenId::Game && objMainScreen::messagePanelHidden();
}

int objTouchControls::controlAt(int x, int y) const
{
    for (int control = 0; control < controlCount; ++control) {
        if (boxes_[control].contains(x, y)) {
            return control;
        }
    }
    return -1;
}

void objTouchControls::update()
{
    // The device's own keyboard comes up for the save-game name.
    wantTextInput(currentScreen == ScreenId::LoadSave);
    if (!touchUsed()) {
        return;
    }
    const ViewArea view = viewArea();
    layOut(view.left, view.top, view.right, view.bottom);
    const bool play = shown();
    if (!play || currentScreen != screen_) {
        presses_.fill(0);
    }
    screen_ = currentScreen;

    // A mouse or pad moved the pointer since a finger last put it: the game's pointer shows again.
    if (pointerIsFinger_ && (pointerX() != fingerX_ + offsetX_ || pointerY() != fingerY_ + offsetY_)) {
        pointerIsFinger_ = false;
    }
    if (releasePointer_) {
        touchPointerButton(false);
        pointerFinger_ = -1;
        releasePointer_ = false;
    }
    for (const TouchPoint& begun : touchesBegun()) {
        if (begun.touch < 0 || begun.touch >= fingerCount) {
            continue;
        }
        const int control = play ? controlAt(begun.x, begun.y) : -1;
        fingerControl_[begun.touch] = control;
        if (control >= 0) {
            ++presses_[control];
            continue;
        }
        if (pointerFinger_ >= 0) {
            // One finger points at a time.
            continue;
        }
        pointerFinger_ = begun.touch;
        // On a menu a finger that lands just beside a button, a knob or the list takes it, and keeps
        // that offset while it moves: menus shown small on a phone have targets smaller than a fingertip.
        offsetX_ = 0;
        offsetY_ = 0;
        if (int targetX = 0, targetY = 0; !play && objPadNavigator::touchTarget(begun.x, begun.y, touchReach, targetX, targetY)) {
            offsetX_ = targetX - begun.x;
            offsetY_ = targetY - begun.y;
        }
        movePointer(begun.x + offsetX_, begun.y + offsetY_);
        touchPointerButton(true);
        pointerIsFinger_ = true;
        fingerX_ = begun.x;
        fingerY_ = begun.y;
        releasePointer_ = findFinger(begun.touch) == nullptr;
    }
    if (pointerFinger_ >= 0 && !releasePointer_) {
        if (const TouchPoint* finger = findFinger(pointerFinger_)) {
            if (finger->x != fingerX_ || finger->y != fingerY_) {
                movePointer(finger->x + offsetX_, finger->y + offsetY_);
                fingerX_ = finger->x;
                fingerY_ = finger->y;
                pointerIsFinger_ = true;
            }
        } else {
            touchPointerButton(false);
            pointerFinger_ = -1;
        }
    }
    held_.fill(false);
    for (int touch = 0; touch < fingerCount; ++touch) {
        const TouchPoint* finger = findFinger(touch);
        if (finger == nullptr) {
            fingerControl_[touch] = -1;
            continue;
        }
        if (!play || fingerControl_[touch] < 0) {
            continue;
        }
        // A thumb slides from one thruster to the next.
        const int under = controlAt(finger->x, finger->y);
        if (under >= 0 && holdable(under) && holdable(fingerControl_[touch])) {
            held_[under] = true;
        }
    }
}

bool objTouchControls::held(Action action) const
{
    const int control = controlOf(action);
    return control >= 0 && held_[control];
}

int objTouchControls::presses(Action action)
{
    const int control = controlOf(action);
    if (control < 0) {
        return 0;
    }
    const int count = presses_[control];
    // Asking uses the presses up: after two taps the first call returns 2 and the next 0, so a
    // second reader in the same frame would get nothing.
    presses_[control] = 0;
    return count;
}

void objTouchControls::render() const
{
    if (!shown()) {
        return;
    }
    setDrawOrigin(0.0f, 0.0f);
    drawOverWindow(true);
    setBlendMode(Blend::Alpha);
    for (int control = 0; control < controlCount; ++control) {
        drawFrame(boxes_[control], held_[control]);
    }
    setDrawColor(220, 240, 255);
    setDrawAlpha(0.8f);
    const float arrow = std::min(boxes_[ThrustLeft].w, boxes_[ThrustLeft].h) * 0.5f;
    drawArrow(boxes_[ThrustLeft], -1.0f, 0.0f, arrow);
    drawArrow(boxes_[ThrustDown], 0.0f, 1.0f, arrow);
    drawArrow(boxes_[ThrustRight], 1.0f, 0.0f, arrow);
    const Box& retro = boxes_[Retro];
    drawArrow(retro, 0.0f, -1.0f, std::min(retro.w, retro.h) * 0.4f);
    setFont(fontLabel);
    // TRANSLATORS: the touch controls' words are short: the narrowest control is about 117 pixels wide
    drawLabel(retro, N_("RETRO"), retro.y + retro.h - 36.0f);
    drawLabel(boxes_[NextPod], N_("NEXT POD"), boxes_[NextPod].y + boxes_[NextPod].h / 2.0f - 10.0f);
    drawLabel(boxes_[Pause], isPaused != 0 ? N_("PLAY") : N_("PAUSE"), boxes_[Pause].y + boxes_[Pause].h / 2.0f - 10.0f);
    drawLabel(boxes_[LoadSave], N_("LOAD/SAVE"), boxes_[LoadSave].y + boxes_[LoadSave].h / 2.0f - 10.0f);
    setFont(fontMain);
    setDrawColor(255, 255, 255);
    setDrawAlpha(1.0f);
    drawOverWindow(false);
}
