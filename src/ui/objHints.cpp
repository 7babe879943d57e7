#include "ui/objHints.h"

#include <algorithm>

#include "base/objLandingPad.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "flight/objPod.h"
#include "flight/objPowerup.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"
#include "ui/objKeyCaps.h"
#include "ui/objMainScreen.h"
#include "ui/objSubtitle.h"
#include "ui/objTouchControls.h"
#include "ui/objUI.h"

objHints gameHints;

namespace {

// A pod is in sight once it has come out from behind the top panel.
constexpr int podInSight = 30;
constexpr int podBelowSight = 540;
// Lower than this over the ground, the pod is coming in to land.
constexpr float approachHeight = 220.0f;
// How far the pod's left edge may be from the pad's for a landing, and some room around it.
constexpr float padLeftMost = -5.0f;
constexpr float padRightMost = 30.0f;
constexpr float steerRoom = 25.0f;
// Packages between these rows are in sight.
constexpr int packageInSight = 40;
constexpr int packageBelowSight = 480;
// The longest the goal, a package's hint and the switch are shown (the others stay until done).
constexpr int goalFrames = 300;
constexpr int packageFrames = 420;
constexpr int switchFrames = 600;
constexpr int boxPadding = 8;
constexpr int lineGap = 3;
// The picture's width: touch controls beyond it sit in the bars.
constexpr float pictureWidth = 800.0f;
// Under the pod the hint steps out of the way.
constexpr float underPodAlpha = 0.3f;

constexpr int firstLevel = 1;

bool podFlying(const std::shared_ptr<objPod>& pod)
{
    return pod && pod->landed == 0;
}

bool podInView(const std::shared_ptr<objPod>& pod)
{
    return podFlying(pod) && pod->screenY >= podInSight && pod->screenY < podBelowSight;
}

// Replaces each "%d" of the text by the next number.
std::string withNumbers(std::string text, const std::vector<int>& numbers)
{
    std::size_t at = 0;
    for (const int number : numbers) {
        at = text.find("%d", at);
        if (at == std::string::npos) {
            break;
        }
        const std::string digits = std::to_string(number);
        text.replace(at, 2, digits);
        at += digits.size();
    }
    return text;
}

// Words of the text, with the caps of the binding where it says "%s".
std::vector<objHints::Piece> piecesOf(const std::string& text, const objKeyCaps::Binding& binding = {})
{
    std::vector<objHints::Piece> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t mark = text.find("%s", start);
        const std::string words = text.substr(start, mark == std::string::npos ? std::string::npos : mark - start);
        std::size_t from = 0;
        while (from < words.size()) {
            const std::size_t blank = words.find(' ', from);
            const std::size_t end = blank == std::string::npos ? words.size() : blank;
            if (end > from) {
                // Words that touch the cap before them stay with it.
                const bool joined = from == 0 && start > 0 && !pieces.empty() && pieces.back().cap;
                pieces.push_back({words.substr(from, end - from), false, joined});
            }
            from = end + 1;
        }
        if (mark == std::string::npos) {
            break;
        }
        const bool touching = !words.empty() && words.back() != ' ' && !pieces.empty();
        for (std::size_t i = 0; i < binding.caps.size(); ++i) {
            pieces.push_back({binding.caps[i], true, i == 0 && touching});
        }
        start = mark + 2;
    }
    return pieces;
}

int pieceWidth(const objHints::Piece& piece)
{
    return piece.cap ? objKeyCaps::capWidth(piece.text) : stringWidth(piece.text);
}

int lineWidth(const std::vector<objHints::Piece>& line)
{
    int width = 0;
    const int blank = stringWidth(" ");
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += (i == 0 || line[i].joined ? 0 : blank) + pieceWidth(line[i]);
    }
    return width;
}

// What a level asks, in a few words.
std::string goalWords(int level)
{
    const objGame::LevelGoal* goal = objGame::goalOf(level);
    if (goal == nullptr) {
        return "";
    }
    const char* supplies = N_("air");
    if (goal->power) {
        supplies = N_("air, water, food and shield");
    } else if (goal->food) {
        supplies = N_("air, water and food");
    } else if (goal->water) {
        supplies = N_("air and water");
    }
    std::string text = withNumbers(_("Level %d: bring the base's %s up to 400."), {level});
    const std::size_t mark = text.find("%s");
    if (mark != std::string::npos) {
        text.replace(mark, 2, translate(supplies));
    }
    if (goal->colonists) {
        return text + " " + withNumbers(_("Have %d men and %d women at the base."), {goal->men, goal->women});
    }
    return text + " " + _("Each air package that lands on the pad brings 40.");
}

}  // namespace

bool objHints::doneNow(int hint) const
{
    return done[static_cast<std::size_t>(hint)];
}

int objHints::longestFrames(int hint) const
{
    switch (hint) {
    case Goal: return goalFrames;
    case Package: return packageFrames;
    case Switch: return switchFrames;
    default: return -1;
    }
}

int objHints::visiblePackageKind() const
{
    int kind = -1;
    powerupList.forEach([&](const std::shared_ptr<objGameElement>& element) {
        const auto* package = dynamic_cast<const objPowerup*>(element.get());
        if (kind >= 0 || package == nullptr || package->pType < 0 || package->pType > 3) {
            return;
        }
        if (package->screenY >= packageInSight && package->screenY < packageBelowSight &&
            !packageTaught[static_cast<std::size_t>(package->pType)]) {
            kind = package->pType;
        }
    });
    return kind;
}

bool objHints::wanted(int hint) const
{
    if (hint < 0 || hint >= hintCount || doneNow(hint)) {
        return false;
    }
    switch (hint) {
    // While the pod comes down behind the top panel: once it is in sight, flying it comes first.
    case Goal: return goalLevel != level && objGame::goalOf(level) != nullptr && !podInView(activePod);
    case Launch: {
        const auto screen = objMainScreen::instance();
        return objMothership::groupIsActive == 0 && podList.size() == 0 && screen && screen->countTicker &&
               screen->countTicker->isActive != 0;
    }
    case Retro:
        // Also behind the top panel while the engine lifts it: there it climbs out of the world unseen.
        return podFlying(activePod) && activePod->isAborting == 0 &&
               (podInView(activePod) || (activePod->retro && activePod->retro->isOn != 0));
    case Steer: {
        if (!podInView(activePod) || !landingPad || activePod->isAborting != 0) {
            return false;
        }
        const float offset = activePod->x - landingPad->x;
        return offset < padLeftMost - steerRoom || offset >= padRightMost + steerRoom;
    }
    case Landing: return podInView(activePod) && activePod->isAborting == 0 && activePod->y < approachHeight;
    case Switch: {
        int flying = 0;
        podList.forEach([&](const std::shared_ptr<objPod>& pod) { flying += pod->landed == 0 ? 1 : 0; });
        return flying >= 2;
    }
    case Package: return packageKind >= 0 ? true : visiblePackageKind() >= 0;
    default: return false;
    }
}

std::vector<objHints::Piece> objHints::compose(int hint) const
{
    const InputDevice device = objLastDevice::device();
    switch (hint) {
    case Goal: return piecesOf(goalWords(level));
    case Launch: {
        const auto screen = objMainScreen::instance();
        const int count = screen && screen->countTicker ? screen->countTicker->getCount() : 1;
        if (device == InputDevice::Touch) {
            return piecesOf(withNumbers(_("Launch pods: tap the big number on the ticker (%d) for that many."), {count}));
        }
        const objKeyCaps::Binding key = objKeyCaps::binding({Action::Launch}, device);
        if (device == InputDevice::Pad) {
            return piecesOf(withNumbers(_("Launch pods: press %s for as many as the ticker's big number (%d)."), {count}), key);
        }
        return piecesOf(withNumbers(_("Launch pods: press %s or click the ticker's big number (%d) for that many."), {count}),
                        key);
    }
    case Retro: {
        const objKeyCaps::Binding retro = objKeyCaps::binding({Action::Retro}, device);
        const bool climbing = activePod && activePod->retro && activePod->retro->isOn != 0 &&
                              activePod->physics->speed.y > 0.0;
        if (climbing) {
            return piecesOf(gameOptions.toggleEngine ? _("Press %s again to stop the retro engine: the pod is climbing.")
                                                     : _("Let go of %s: the pod is climbing, and above the sky it is lost."),
                            retro);
        }
        return piecesOf(gameOptions.toggleEngine
                            ? _("Press %s to start the retro engine, again to stop it: it slows the fall.")
                            : _("Hold %s to fire the retro engine: it slows the fall."),
                        retro);
    }
    case Steer:
        return piecesOf(_("Steer with the side thrusters %s: the landing pad is at the bottom left."),
                        objKeyCaps::binding({Action::PushLeft, Action::PushRight}, device));
    case Landing: return piecesOf(_("To land: DESCENT green, the DRIFT needle in its band, and the pod right over the pad."));
    case Switch:
        return piecesOf(_("More than one pod in flight: %s takes control of the next one."),
                        objKeyCaps::binding({Action::NextPod}, device));
    case Package:
        switch (hint == drawnHint ? drawnKind : packageKind) {
        case objPowerup::type_air:
            return piecesOf(_("Air package: let it land on the pad for the base's air. Caught by a pod, it refills the pod's air."));
        case objPowerup::type_water:
            return piecesOf(_("Water package: the base drinks it once it lands on the pad. Pods cannot catch it, but they can nudge it."));
        case objPowerup::type_food:
            return piecesOf(_("Food package: the colonists eat it once it lands on the pad. Pods cannot catch it, but they can nudge it."));
        case objPowerup::type_fuel:
            return piecesOf(_("Fuel package: catch it with a pod for a full tank and twice the thrust."));
        default: return {};
        }
    default: return {};
    }
}

void objHints::watchPlayer()
{
    const bool retroOn = podFlying(activePod) && activePod->retro && activePod->retro->isOn != 0;
    const bool samePod = activePod && activePod == lastActive.lock();
    if (podInView(activePod)) {
        if (retroOn) {
            ++retroFrames;
        } else if (retroWasOn && samePod && retroFrames >= retroTaught) {
            // Fired long enough in sight, and let go again while the pod still flies: the retro is known.
            done[Retro] = true;
        }
    }
    retroWasOn = retroOn;
    if (podFlying(activePod)) {
        if ((activePod->ACTEngineL && activePod->ACTEngineL->isOn != 0) ||
            (activePod->ACTEngineR && activePod->ACTEngineR->isOn != 0)) {
            ++steerFrames;
        }
    }
    if (steerFrames >= steerTaught) {
        done[Steer] = true;
    }
    if (objMothership::groupIsActive != 0) {
        done[Launch] = true;
    }
    if (mothership) {
        if (mothership->rescuedPod > rescuedSeen) {
            done[Landing] = true;
        }
        rescuedSeen = mothership->rescuedPod;
    }
    // Control moved on while the pod that had it still flies: the player switched.
    const std::shared_ptr<objPod> before = lastActive.lock();
    if (before && activePod && before != activePod && before->landed == 0) {
        bool stillFlying = false;
        podList.forEach([&](const std::shared_ptr<objPod>& pod) { stillFlying = stillFlying || pod == before; });
        if (stillFlying) {
            done[Switch] = true;
        }
    }
    lastActive = activePod;
}

void objHints::endCurrent()
{
    if (current == Goal) {
        goalLevel = level;
    } else if (current == Package && packageKind >= 0 && currentFrames >= leastFrames) {
        packageTaught[static_cast<std::size_t>(packageKind)] = true;
    }
    if (current == Package) {
        packageKind = -1;
    }
    current = none;
    currentFrames = 0;
}

void objHints::choose()
{
    if (current != none) {
        const int longest = longestFrames(current);
        bool keep = wanted(current) && (longest < 0 || currentFrames < longest);
        if (keep && currentFrames >= leastFrames) {
            for (int earlier = 0; earlier < current; ++earlier) {
                if (wanted(earlier)) {
                    keep = false;
                    break;
                }
            }
        }
        if (!keep) {
            endCurrent();
        }
    }
    if (current == none) {
        for (int hint = 0; hint < hintCount; ++hint) {
            if (wanted(hint)) {
                current = hint;
                if (hint == Package) {
                    packageKind = visiblePackageKind();
                }
                break;
            }
        }
    }
    if (current != none) {
        ++currentFrames;
    }
}

void objHints::fade()
{
    const float step = 1.0f / static_cast<float>(fadeFrames);
    if (drawnHint != current || (current == Package && drawnKind != packageKind)) {
        // The hint on the screen goes first, then the next comes.
        alpha = std::max(0.0f, alpha - step);
        if (alpha > 0.0f && drawnHint != none) {
            return;
        }
        if (drawnHint != none && !shownLog.empty()) {
            shownLog.back().to = frameNumber();
        }
        drawnHint = current;
        drawnKind = packageKind;
        drawnPieces.clear();
        if (drawnHint != none) {
            shownLog.push_back({drawnHint, frameNumber(), -1, objLastDevice::device(), -1});
        }
    }
    if (drawnHint == none) {
        return;
    }
    alpha = std::min(1.0f, alpha + step);
    drawnPieces = compose(drawnHint);
    // The control named is the one of the device used last.
    Shown& entry = shownLog.back();
    entry.device = objLastDevice::device();
    entry.code = -1;
    const std::vector<Action> actions = drawnHint == Launch  ? std::vector<Action>{Action::Launch}
                                        : drawnHint == Retro ? std::vector<Action>{Action::Retro}
                                        : drawnHint == Steer ? std::vector<Action>{Action::PushLeft, Action::PushRight}
                                        : drawnHint == Switch ? std::vector<Action>{Action::NextPod}
                                                              : std::vector<Action>{};
    if (!actions.empty() && !(drawnHint == Launch && entry.device == InputDevice::Touch)) {
        entry.code = objKeyCaps::binding(actions, entry.device).code;
    } else if (drawnHint == Package) {
        entry.code = drawnKind;
    }
}

void objHints::update()
{
    objLastDevice::observe();
    // Completing the first level is where a player no longer needs them.
    if (level == firstLevel && currentScreen == ScreenId::Game && !objMainScreen::messagePanelHidden() &&
        objMessagePanel::continueButton && objMessagePanel::continueButton->id == objMainScreen::levelWonId) {
        gameOptions.levelOneCompleted();
    }
    if (currentScreen != ScreenId::Game || isPaused != 0) {
        return;
    }
    if (!gameOptions.hints) {
        if (current != none) {
            endCurrent();
        }
        current = none;
        alpha = 0.0f;
        fade();
        return;
    }
    watchPlayer();
    choose();
    fade();
}

std::vector<std::vector<objHints::Piece>> objHints::layout(const std::vector<Piece>& pieces, int width)
{
    for (const Font* font : {&fontMain, &fontSmall}) {
        setFont(*font);
        if (lineWidth(pieces) <= width) {
            return {pieces};
        }
        // Two lines, broken where the longer of them is shortest, so that no word is left alone.
        std::size_t best = 0;
        int bestWidth = 0;
        for (std::size_t at = 1; at < pieces.size(); ++at) {
            if (pieces[at].joined) {
                continue;
            }
            const int longer = std::max(lineWidth({pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(at)}),
                                        lineWidth({pieces.begin() + static_cast<std::ptrdiff_t>(at), pieces.end()}));
            if (best == 0 || longer < bestWidth) {
                best = at;
                bestWidth = longer;
            }
        }
        if (best != 0 && bestWidth <= width) {
            const auto split = pieces.begin() + static_cast<std::ptrdiff_t>(best);
            return {{pieces.begin(), split}, {split, pieces.end()}};
        }
    }
    // Longer still: as many lines of the small font as it takes.
    std::vector<std::vector<Piece>> lines;
    std::vector<Piece> line;
    for (const Piece& piece : pieces) {
        std::vector<Piece> longer = line;
        longer.push_back(piece);
        if (!line.empty() && lineWidth(longer) > width) {
            lines.push_back(line);
            line = {piece};
        } else {
            line = std::move(longer);
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

void objHints::render() const
{
    if (drawnHint == none || drawnPieces.empty() || alpha <= 0.0f || !gameOptions.hints ||
        currentScreen != ScreenId::Game || isPaused != 0) {
        return;
    }
    // On a screen without bars the touch controls lie over the lower corners: the hint goes between them.
    int left = bandLeft;
    int right = bandRight;
    if (touchControls.shown() && touchControls.box(objTouchControls::Retro).x < pictureWidth) {
        const objTouchControls::Box& thrust = touchControls.box(objTouchControls::ThrustRight);
        left = std::max(left, static_cast<int>(thrust.x + thrust.w) + 6);
        right = std::min(right, static_cast<int>(touchControls.box(objTouchControls::Retro).x) - 6);
    }
    const int widest = right - left - 2 * boxPadding;
    const std::vector<std::vector<Piece>> lines = layout(drawnPieces, widest);
    const int lineHeight = std::max(fontHeight(), objKeyCaps::capHeight) + lineGap;
    int width = 0;
    for (const auto& line : lines) {
        width = std::max(width, lineWidth(line));
    }
    int boxBottom = bottom;
    // Radio subtitles keep their place; the hint stands on them.
    const std::string subtitle = objSubtitle::shown();
    const Font font = currentFont();
    if (!subtitle.empty()) {
        const auto subtitleLines = static_cast<int>(objSubtitle::layout(subtitle).size());
        boxBottom = objSubtitle::bottom - subtitleLines * fontHeight() - 8;
    }
    setFont(font);
    const int height = lineHeight * static_cast<int>(lines.size()) + 2 * boxPadding - lineGap;
    const float boxWidth = static_cast<float>(width + 2 * boxPadding);
    const float boxLeft = static_cast<float>(left + right) / 2.0f - boxWidth / 2.0f;
    const auto top = static_cast<float>(boxBottom - height);
    float shown = alpha;
    if (podFlying(activePod)) {
        const auto podLeft = static_cast<float>(activePod->screenX);
        const auto podTop = static_cast<float>(activePod->screenY);
        const bool underPod = podLeft + 100.0f > boxLeft && podLeft < boxLeft + boxWidth && podTop + 90.0f > top &&
                              podTop < static_cast<float>(boxBottom);
        if (underPod) {
            shown *= underPodAlpha;
        }
    }
    setDrawColor(10, 20, 34);
    setDrawAlpha(0.78f * shown);
    fillRect(boxLeft, top, boxWidth, static_cast<float>(height));
    setDrawColor(224, 122, 30);
    setDrawAlpha(shown);
    fillRect(boxLeft, top, boxWidth, 2.0f);
    const int blank = stringWidth(" ");
    float y = top + static_cast<float>(boxPadding);
    for (const auto& line : lines) {
        float x = boxLeft + static_cast<float>(boxPadding);
        for (const Piece& piece : line) {
            if (piece.joined && &piece != &line.front()) {
                x -= static_cast<float>(blank);
            }
            if (piece.cap) {
                objKeyCaps::drawCap(piece.text, x, y + static_cast<float>(lineHeight - lineGap - objKeyCaps::capHeight) / 2.0f,
                                    shown);
                setFont(font);
            } else {
                setDrawColor(255, 250, 220);
                setDrawAlpha(shown);
                drawString(piece.text, x, y + static_cast<float>(lineHeight - lineGap - fontHeight()) / 2.0f);
            }
            x += static_cast<float>(pieceWidth(piece) + blank);
            setFont(font);
        }
        y += static_cast<float>(lineHeight);
    }
    setDrawColor(255, 255, 255);
    setDrawAlpha(1.0f);
    setFont(fontMain);
}

std::string objHints::drawnText() const
{
    std::string text;
    for (const Piece& piece : drawnPieces) {
        text += (text.empty() || piece.joined ? "" : " ") + (piece.cap ? "[" + piece.text + "]" : piece.text);
    }
    return text;
}

std::vector<double> objHints::logNumbers() const
{
    std::vector<double> numbers;
    for (const Shown& entry : shownLog) {
        numbers.push_back(entry.hint);
        numbers.push_back(static_cast<double>(entry.from));
        numbers.push_back(static_cast<double>(entry.to));
        numbers.push_back(static_cast<double>(entry.device));
        numbers.push_back(entry.code);
    }
    return numbers;
}
