#include "platform/FramePlanner.h"

#include <ostream>

FramePlan FramePlanner::plan(const FrameFacts& facts) const
{
    const bool mustShow = facts.forced || facts.sizeChanged;
    if (facts.resting && facts.nothingSent && !mustShow) {
        return FramePlan::Rest;
    }
    if (!mustShow && !facts.texturesChanged && facts.sameAsShown) {
        return FramePlan::Skip;
    }
    if (wantsChangedAreas(facts) && facts.changedPixels > 0 && facts.changedPixels <= mostPartlyDrawnPixels) {
        return FramePlan::DrawAreas;
    }
    // Drawn whole, into the picture: the window never shows a frame the picture lacks.
    return FramePlan::IntoPicture;
}

bool FramePlanner::wantsChangedAreas(const FrameFacts& facts) const
{
    return !facts.forced && !facts.sizeChanged && !facts.texturesChanged && facts.nothingSent
           && picture_ == PictureHolds::ShownFrame;
}

void FramePlanner::carriedOut(FramePlan plan)
{
    switch (plan) {
    case FramePlan::Skip:
    case FramePlan::Rest:
        break;
    case FramePlan::DrawAreas:
    case FramePlan::IntoPicture:
        picture_ = PictureHolds::ShownFrame;
        break;
    }
}

std::ostream& operator<<(std::ostream& out, FramePlan plan)
{
    switch (plan) {
    case FramePlan::Skip:
        return out << "Skip";
    case FramePlan::Rest:
        return out << "Rest";
    case FramePlan::DrawAreas:
        return out << "DrawAreas";
    case FramePlan::IntoPicture:
        return out << "IntoPicture";
    }
    return out << "?";
}
