#include "platform/FramePresenter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// Room kept for a busy frame's vertices from the start.
constexpr std::size_t expectedFrameVertices = 6 * 8192;
// A restful scene shows one frame in this many.
constexpr long restfulShowsOneIn = 4;

}  // namespace

FramePresenter::FramePresenter(FrameDevice& device) : device_(device)
{
    frame_.reserveVertices(expectedFrameVertices);
    shown_.reserveVertices(expectedFrameVertices);
}

void FramePresenter::clear()
{
    drawingOver_ = false;
    frame_.clear();
    over_.clear();
    sentVertices_ = notSent;
    recording_ = true;
}

FrameArea FramePresenter::windowArea(const FrameArea& area, int windowWidth, int windowHeight)
{
    const PicturePlace place = placePicture(windowWidth, windowHeight);
    // At its own size the picture is copied unfiltered, pixel for pixel. Scaled, a window pixel blends the
    // picture's pixels on either side of the place it maps to: one picture pixel more all round, and a
    // window pixel more for the rounding, holds every window pixel that reads from the area.
    const bool filtered = place.width != logicalWidth || place.height != logicalHeight;
    const double scaleX = static_cast<double>(place.width) / logicalWidth;
    const double scaleY = static_cast<double>(place.height) / logicalHeight;
    const int reach = filtered ? 1 : 0;
    const auto low = [&](int edge, double scale, int start) {
        return start + static_cast<int>(std::floor((edge - reach) * scale)) - reach;
    };
    const auto high = [&](int edge, double scale, int start) {
        return start + static_cast<int>(std::ceil((edge + reach) * scale)) + reach;
    };
    FrameArea shown;
    shown.left = std::max(low(area.left, scaleX, place.left), place.left);
    shown.top = std::max(low(area.top, scaleY, place.top), place.top);
    shown.right = std::min(high(area.right, scaleX, place.left), place.left + place.width);
    shown.bottom = std::min(high(area.bottom, scaleY, place.top), place.top + place.height);
    if (shown.pixels() == 0) {
        return FrameArea{};
    }
    return shown;
}

bool FramePresenter::wholeInPicture() const
{
    return sentVertices_ != notSent && sentVertices_ == frame_.vertices().size();
}

FrameFacts FramePresenter::facts(const FrameMoment& moment, std::vector<FrameArea>& areas)
{
    FrameFacts facts;
    facts.forced = forced_;
    facts.texturesChanged = texturesChanged_;
    facts.sizeChanged = moment.width != shownWidth_ || moment.height != shownHeight_;
    facts.nothingSent = sentVertices_ == notSent;
    facts.resting = moment.unseen
                    || (restful_ && moment.frame % restfulShowsOneIn != 0 && moment.pointerX == shownPointerX_
                        && moment.pointerY == shownPointerY_);
    if (facts.resting && facts.nothingSent && !facts.forced && !facts.sizeChanged) {
        // Left unshown whatever it holds: not worth comparing.
        return facts;
    }
    facts.sameBatches = frame_.sameBatchesAs(shown_);
    facts.sameAsShown = facts.sameBatches && frame_.sameAs(shown_);
    if (!facts.sameAsShown && planner_.wantsChangedAreas(facts)) {
        frame_.changedAreas(shown_, areas);
        for (const FrameArea& area : areas) {
            facts.changedPixels += area.pixels();
        }
    }
    return facts;
}

void FramePresenter::sendOverWindow(int width, int height)
{
    if (over_.batches().empty() || width <= 0 || height <= 0) {
        return;
    }
    // The device spreads the logical size over the whole window: the picture's coordinates are brought to
    // the window's pixels (the picture placed in it), then to that.
    const PicturePlace place = placePicture(width, height);
    const float scaleX = static_cast<float>(place.scale * logicalWidth / width);
    const float scaleY = static_cast<float>(place.scale * logicalHeight / height);
    const float offsetX = static_cast<float>(static_cast<double>(place.left) * logicalWidth / width);
    const float offsetY = static_cast<float>(static_cast<double>(place.top) * logicalHeight / height);
    FrameRecord placed;
    for (const FrameRecord::Batch& batch : over_.batches()) {
        placed.use(batch.texture, batch.blend, batch.nearest);
        Vertex* to = placed.reserve(batch.count);
        for (int i = 0; i < batch.count; ++i) {
            Vertex v = over_.vertices()[static_cast<std::size_t>(batch.first + i)];
            v.x = offsetX + v.x * scaleX;
            v.y = offsetY + v.y * scaleY;
            to[i] = v;
        }
    }
    device_.sendOverWindow(placed, width, height);
}

PresentedFrame FramePresenter::present(const FrameMoment& moment)
{
    drawingOver_ = false;
    if (device_.prepareTextures()) {
        texturesChanged_ = true;
    }
    // What goes over the window changed: the frame is shown again with it.
    if (!over_.sameAs(shownOver_)) {
        forced_ = true;
    }
    PresentedFrame presented;
    presented.plan = planner_.plan(facts(moment, presented.areas));
    switch (presented.plan) {
    case FramePlan::Rest:
        presented.areas.clear();
        device_.endFrame();
        return presented;
    case FramePlan::Skip:
        ++counts_.skipped;
        device_.endFrame();
        return presented;
    case FramePlan::DrawAreas:
        // The same drawing with a few triangles changed (an animation frame, a needle, a twinkling star):
        // only the areas they cover, before and after, are cleared and drawn again over the picture.
        assert(!presented.areas.empty());
        for (std::size_t i = 0; i < presented.areas.size(); ++i) {
            device_.clear(DrawTarget::Picture, presented.areas[i]);
            device_.send(frame_, DrawTarget::Picture, presented.areas[i], i > 0);
        }
        ++counts_.partlyDrawn;
        break;
    case FramePlan::IntoPicture:
        if (!wholeInPicture()) {
            device_.clear(DrawTarget::Picture, FrameRecord::wholePicture);
            device_.send(frame_, DrawTarget::Picture, FrameRecord::wholePicture, false);
        }
        break;
    }
    // Areas go with the plan that draws in part, and only with it.
    if (presented.plan != FramePlan::DrawAreas) {
        presented.areas.clear();
    }
    planner_.carriedOut(presented.plan);
    // The window holds the frame shown before, but for the areas: they alone are copied, scaled as the
    // whole picture is, unless something is drawn over the window (drawn again over itself, it would
    // build up).
    presented.inPart = presented.plan == FramePlan::DrawAreas && moment.keepsPicture && moment.width > 0
                       && moment.height > 0 && over_.batches().empty();
    if (presented.inPart) {
        for (const FrameArea& area : presented.areas) {
            const FrameArea shown = windowArea(area, moment.width, moment.height);
            if (shown.pixels() > 0) {
                presented.windowAreas.push_back(shown);
            }
        }
        device_.showAreas(moment.width, moment.height, presented.windowAreas);
    } else if (moment.width > 0 && moment.height > 0) {
        device_.showPicture(moment.width, moment.height);
    }
    sendOverWindow(moment.width, moment.height);
    // What is on the screen now is this frame; the recording is kept to compare the next one with.
    shown_.swap(frame_);
    frame_.clear();
    shownOver_.swap(over_);
    over_.clear();
    sentVertices_ = notSent;
    forced_ = false;
    texturesChanged_ = false;
    shownWidth_ = moment.width;
    shownHeight_ = moment.height;
    shownPointerX_ = moment.pointerX;
    shownPointerY_ = moment.pointerY;
    recording_ = false;
    ++counts_.shown;
    device_.endFrame();
    return presented;
}

void FramePresenter::readPicture(std::vector<uint8_t>& rgb)
{
    drawingOver_ = false;
    // Once a frame is shown the picture holds it: only a frame being recorded may need drawing.
    if (recording_ && !wholeInPicture()) {
        if (device_.prepareTextures()) {
            texturesChanged_ = true;
        }
        device_.clear(DrawTarget::Picture, FrameRecord::wholePicture);
        device_.send(frame_, DrawTarget::Picture, FrameRecord::wholePicture, false);
        sentVertices_ = frame_.vertices().size();
    }
    device_.readBack(DrawTarget::Picture, rgb);
}
