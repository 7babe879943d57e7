#include "platform/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

Blend blendFromMode(int mode)
{
    switch (mode) {
    case 1:
        return Blend::Mask;
    case 2:
        return Blend::Solid;
    case 4:
        return Blend::Light;
    case 5:
        return Blend::Shade;
    default:
        return Blend::Alpha;
    }
}

void FrameRecord::clear()
{
    vertices_.clear();
    batches_.clear();
    occluders_.clear();
    covers_.clear();
}

void FrameRecord::use(TextureKey texture, Blend blend, bool nearest)
{
    texture_ = texture;
    blend_ = blend;
    nearest_ = nearest;
}

Vertex* FrameRecord::reserve(int count)
{
    if (batches_.empty() || batches_.back().texture != texture_ || batches_.back().blend != blend_
        || batches_.back().nearest != nearest_) {
        batches_.push_back(Batch{texture_, blend_, nearest_, static_cast<int>(vertices_.size()), 0});
    }
    batches_.back().count += count;
    const std::size_t start = vertices_.size();
    vertices_.resize(start + static_cast<std::size_t>(count));
    return vertices_.data() + start;
}

void FrameRecord::noteOpaqueRows(float top, float bottom)
{
    if (batches_.empty()) {
        return;
    }
    // Rows whose pixel centres the band covers.
    const int first = std::clamp(static_cast<int>(std::ceil(top - 0.5f)), 0, logicalHeight);
    const int last = std::clamp(static_cast<int>(std::ceil(bottom - 0.5f)), 0, logicalHeight);
    if (first < last) {
        occluders_.push_back(Occluder{batches_.size() - 1, first, last});
    }
}

void FrameRecord::noteOpaqueArea(float left, float top, float right, float bottom)
{
    if (batches_.empty() || !(left < right) || !(top < bottom)) {
        return;
    }
    // Columns and rows whose pixel centres the rectangle covers.
    const auto edge = [](float at, int size) { return std::clamp(static_cast<int>(std::ceil(at - 0.5f)), 0, size); };
    const FrameArea area{edge(left, logicalWidth), edge(top, logicalHeight), edge(right, logicalWidth),
                         edge(bottom, logicalHeight)};
    if (area.left == 0 && area.right == logicalWidth) {
        if (area.top < area.bottom) {
            occluders_.push_back(Occluder{batches_.size() - 1, area.top, area.bottom});
        }
    } else if (area.pixels() >= fewestCoverPixels) {
        covers_.push_back(Cover{batches_.size() - 1, area});
    }
}

bool FrameRecord::sameAs(const FrameRecord& other) const
{
    return batches_ == other.batches_ && vertices_.size() == other.vertices_.size()
           && (vertices_.empty()
               || std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0);
}

void FrameRecord::changedAreas(const FrameRecord& shown, std::vector<FrameArea>& areas) const
{
    areas.clear();
    // Areas closer than this are drawn as one: each area drawn costs a pass over every triangle.
    constexpr int joinWithin = 24;
    constexpr std::size_t mostAreas = 8;
    // Beyond this many areas they are not joined pair by pair (the cost grows as the cube of their number).
    constexpr std::size_t mostJoinedOneByOne = 48;
    const auto near = [](const FrameArea& a, const FrameArea& b) {
        return a.left <= b.right + joinWithin && b.left <= a.right + joinWithin && a.top <= b.bottom + joinWithin
               && b.top <= a.bottom + joinWithin;
    };
    // Adds the area the triangle at `first` covers, and the one at `other` (when there is one); false when a
    // vertex is not a number or endless: nothing can be said about where it lands.
    const auto cover = [&](const Vertex* first, const Vertex* other) {
        float minX = static_cast<float>(logicalWidth);
        float minY = static_cast<float>(logicalHeight);
        float maxX = 0.0f;
        float maxY = 0.0f;
        for (const Vertex* triangle : {first, other}) {
            for (int k = 0; triangle != nullptr && k < 3; ++k) {
                const Vertex& v = triangle[k];
                if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
                    return false;
                }
                minX = std::min(minX, v.x);
                minY = std::min(minY, v.y);
                maxX = std::max(maxX, v.x);
                maxY = std::max(maxY, v.y);
            }
        }
        if (maxX < 0.0f || maxY < 0.0f || minX > static_cast<float>(logicalWidth) || minY > static_cast<float>(logicalHeight)) {
            // Off the picture before and after (a star of the sky's second copy).
            return true;
        }
        // Every pixel a triangle touches lies in its bounding box; one more pixel around it for safety.
        FrameArea area{std::clamp(static_cast<int>(std::floor(minX)) - 1, 0, logicalWidth),
                       std::clamp(static_cast<int>(std::floor(minY)) - 1, 0, logicalHeight),
                       std::clamp(static_cast<int>(std::ceil(maxX)) + 1, 0, logicalWidth),
                       std::clamp(static_cast<int>(std::ceil(maxY)) + 1, 0, logicalHeight)};
        if (area.pixels() == 0) {
            return true;
        }
        // Joined with every area it comes near, until it comes near none.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t k = 0; k < areas.size(); ++k) {
                if (near(areas[k], area)) {
                    area = FrameArea{std::min(area.left, areas[k].left), std::min(area.top, areas[k].top),
                                     std::max(area.right, areas[k].right), std::max(area.bottom, areas[k].bottom)};
                    areas.erase(areas.begin() + static_cast<long>(k));
                    joined = true;
                    break;
                }
            }
        }
        areas.push_back(area);
        return true;
    };
    // Triangles at the same places of two runs of the same batches: those that differ changed.
    const std::vector<Vertex>& before = shown.vertices_;
    const auto compare = [&](std::size_t from, std::size_t to, std::size_t shownFrom) {
        for (std::size_t i = from; i + 3 <= to; i += 3) {
            const std::size_t j = shownFrom + (i - from);
            if (std::memcmp(&vertices_[i], &before[j], 3 * sizeof(Vertex)) != 0 && !cover(&vertices_[i], &before[j])) {
                return false;
            }
        }
        return true;
    };
    // The batches both frames begin with, and those both end with (alike but for where their vertices start);
    // what lies between differs whole (a thing that appeared or went, another texture or blend), and every
    // triangle of it, in either frame, changed.
    const std::size_t most = std::min(batches_.size(), shown.batches_.size());
    std::size_t prefix = 0;
    while (prefix < most && batches_[prefix] == shown.batches_[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    const auto alike = [](const Batch& a, const Batch& b) {
        return a.texture == b.texture && a.blend == b.blend && a.nearest == b.nearest && a.count == b.count;
    };
    while (prefix + suffix < most
           && alike(batches_[batches_.size() - 1 - suffix], shown.batches_[shown.batches_.size() - 1 - suffix])) {
        ++suffix;
    }
    const auto start = [](const std::vector<Batch>& batches, std::size_t index, std::size_t vertexCount) {
        return index < batches.size() ? static_cast<std::size_t>(batches[index].first) : vertexCount;
    };
    const std::size_t middle = start(batches_, prefix, vertices_.size());
    const std::size_t shownMiddle = start(shown.batches_, prefix, before.size());
    const std::size_t tail = start(batches_, batches_.size() - suffix, vertices_.size());
    const std::size_t shownTail = start(shown.batches_, shown.batches_.size() - suffix, before.size());
    bool known = compare(0, middle, 0) && compare(tail, vertices_.size(), shownTail);
    for (std::size_t i = middle; known && i + 3 <= tail; i += 3) {
        known = cover(&vertices_[i], nullptr);
    }
    for (std::size_t j = shownMiddle; known && j + 3 <= shownTail; j += 3) {
        known = cover(&before[j], nullptr);
    }
    if (!known) {
        areas.clear();
        return;
    }
    const auto joined = [](const FrameArea& a, const FrameArea& b) {
        return FrameArea{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                         std::max(a.bottom, b.bottom)};
    };
    if (areas.size() > mostJoinedOneByOne) {
        // Changes all over (a swarm of sparks): one area around them all.
        FrameArea all = areas.front();
        for (const FrameArea& a : areas) {
            all = joined(all, a);
        }
        areas.assign(1, all);
    }
    // Too many areas: the two whose joining adds the fewest pixels are joined, until few enough are left
    // (a few changes far apart, like twinkling stars, stay a few small areas).
    while (areas.size() > mostAreas) {
        std::size_t first = 0;
        std::size_t second = 1;
        long least = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t k = i + 1; k < areas.size(); ++k) {
                const long added = joined(areas[i], areas[k]).pixels() - areas[i].pixels() - areas[k].pixels();
                if (added < least) {
                    least = added;
                    first = i;
                    second = k;
                }
            }
        }
        areas[first] = joined(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<long>(second));
    }
}

FrameArea FrameRecord::visiblePart(std::size_t batch, FrameArea area) const
{
    for (const Occluder& o : occluders_) {
        if (o.batch <= batch) {
            continue;
        }
        if (o.top <= area.top) {
            area.top = std::max(area.top, o.bottom);
        }
        if (o.bottom >= area.bottom) {
            area.bottom = std::min(area.bottom, o.top);
        }
    }
    if (area.top >= area.bottom) {
        area.bottom = area.top;
    }
    return area;
}

void FrameRecord::visibleParts(std::size_t batch, const FrameArea& area, std::vector<FrameArea>& parts) const
{
    parts.clear();
    const FrameArea part = visiblePart(batch, area);
    if (part.pixels() == 0) {
        return;
    }
    parts.push_back(part);
    if (batch >= batches_.size() || batches_[batch].count > mostBackdropVertices) {
        return;
    }
    std::vector<FrameArea> cut;
    for (const Cover& c : covers_) {
        if (c.batch <= batch) {
            continue;
        }
        cut.clear();
        for (const FrameArea& p : parts) {
            const FrameArea overlap{std::max(p.left, c.area.left), std::max(p.top, c.area.top),
                                    std::min(p.right, c.area.right), std::min(p.bottom, c.area.bottom)};
            if (overlap.pixels() == 0) {
                cut.push_back(p);
                continue;
            }
            // What is left of p around the overlap: above it, below it, then beside it.
            const FrameArea around[4] = {{p.left, p.top, p.right, overlap.top},
                                         {p.left, overlap.bottom, p.right, p.bottom},
                                         {p.left, overlap.top, overlap.left, overlap.bottom},
                                         {overlap.right, overlap.top, p.right, overlap.bottom}};
            for (const FrameArea& a : around) {
                if (a.pixels() > 0) {
                    cut.push_back(a);
                }
            }
        }
        // Too many pieces cost more draws than the pixels they save: the rest is drawn.
        if (cut.size() > mostBackdropPieces) {
            break;
        }
        parts.swap(cut);
        if (parts.empty()) {
            return;
        }
    }
}

FrameRecord::Span FrameRecord::partWithin(std::size_t batch, const FrameArea& area) const
{
    const Batch& b = batches_[batch];
    // A pixel of margin all round for the rasteriser's snapping of corners to its grid.
    const float left = static_cast<float>(area.left - 1);
    const float top = static_cast<float>(area.top - 1);
    const float right = static_cast<float>(area.right + 1);
    const float bottom = static_cast<float>(area.bottom + 1);
    const auto touches = [&](const Vertex* t) {
        for (int k = 0; k < 3; ++k) {
            if (!std::isfinite(t[k].x) || !std::isfinite(t[k].y)) {
                return true;
            }
        }
        return std::max({t[0].x, t[1].x, t[2].x}) >= left && std::min({t[0].x, t[1].x, t[2].x}) <= right
               && std::max({t[0].y, t[1].y, t[2].y}) >= top && std::min({t[0].y, t[1].y, t[2].y}) <= bottom;
    };
    int first = -1;
    int last = -1;
    for (int i = b.first; i + 3 <= b.first + b.count; i += 3) {
        if (touches(&vertices_[static_cast<std::size_t>(i)])) {
            if (first < 0) {
                first = i;
            }
            last = i;
        }
    }
    return first < 0 ? Span{b.first, 0} : Span{first, last + 3 - first};
}

void FrameRecord::swap(FrameRecord& other) noexcept
{
    vertices_.swap(other.vertices_);
    batches_.swap(other.batches_);
    occluders_.swap(other.occluders_);
    covers_.swap(other.covers_);
}
