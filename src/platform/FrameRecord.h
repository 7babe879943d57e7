// What one frame draws, recorded before any of it reaches the GPU: the vertices of its textured triangles,
// grouped in batches by texture, blend and filter, and the full-width opaque bands that hide what was
// drawn before them. Plain data and arithmetic, no GL: the back end turns a record into GL calls, and the
// comparison with the frame on the screen (same drawing? which areas changed?) is worked out here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Draw.h"
#include "platform/FrameArea.h"
#include "platform/LogicalSize.h"

struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    // R, G, B, A bytes in memory order.
    uint32_t colour = 0xFFFFFFFFu;
};

// Frames are compared byte for byte, so a vertex has no padding.
static_assert(sizeof(Vertex) == 20);

// What a batch is drawn with, by name: the pixels of a sprite as they were when it was recorded (its texture,
// or its magnified copy), or the plain white of shapes (sprite 0). The device looks the texture up when the
// frame is sent; two records with the same keys and vertices draw the same picture.
struct TextureKey {
    // The sprite's handle (SpriteData::handle); 0 for the white of shapes.
    uint32_t sprite = 0;
    // The version of its pixels (SpriteData::version).
    uint32_t version = 0;
    // Its magnified copy, read unfiltered.
    bool magnified = false;

    TextureKey() = default;
    TextureKey(uint32_t sprite, uint32_t version = 0, bool magnified = false)
        : sprite(sprite), version(version), magnified(magnified)
    {
    }
    bool operator==(const TextureKey&) const = default;
};

class FrameRecord {
public:
    static constexpr FrameArea wholePicture{0, 0, logicalWidth, logicalHeight};

    struct Batch {
        TextureKey texture;
        Blend blend = Blend::Alpha;
        // Read unfiltered.
        bool nearest = false;
        int first = 0;
        int count = 0;
        bool operator==(const Batch&) const = default;
    };

    // A run of a batch's vertices.
    struct Span {
        int first = 0;
        int count = 0;
        bool operator==(const Span&) const = default;
    };

    // Forgets everything recorded.
    void clear();
    // The texture, blend and filter of the quads that follow.
    void use(TextureKey texture, Blend blend, bool nearest);
    // Room for count more vertices in the current batch (a new one when the texture, blend or filter
    // changed); the caller fills them all.
    Vertex* reserve(int count);
    // The quad just recorded is opaque and covers these logical rows across the whole width.
    void noteOpaqueRows(float top, float bottom);
    // The quad just recorded is opaque and covers this logical rectangle: across the whole width it hides
    // those rows from every batch before it (as noteOpaqueRows); a large enough part of the width hides its
    // pixels from the backdrops before it (batches of a few large quads, see visibleParts).
    void noteOpaqueArea(float left, float top, float right, float bottom);
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    // The same batches and the same vertices, byte for byte.
    bool sameAs(const FrameRecord& other) const;
    bool sameBatchesAs(const FrameRecord& other) const { return batches_ == other.batches_; }
    // The areas the differing triangles cover in either frame, near ones joined (at most a few: beyond, the
    // two whose joining adds the fewest pixels are joined, and very many become their bounding box). Batches both frames begin or end with are compared triangle by triangle; every
    // triangle of the batches between them changed. Empty when nothing visible changed, or a changed vertex
    // is not a number.
    void changedAreas(const FrameRecord& shown, std::vector<FrameArea>& areas) const;
    // The part of `area` batch `batch` can still show: the rows that opaque bands of later batches hide at
    // its top and bottom are left out (empty when they hide all of it).
    FrameArea visiblePart(std::size_t batch, FrameArea area) const;
    // The rectangles of `area` batch `batch` can still show, none overlapping: its visiblePart, less the
    // opaque rectangles later batches cover when the batch is a backdrop (a few quads, whose pixels are
    // worth leaving out piece by piece). Empty when nothing of it shows.
    void visibleParts(std::size_t batch, const FrameArea& area, std::vector<FrameArea>& parts) const;
    // The fewest pixels an opaque rectangle must cover to be left out of the backdrops under it.
    static constexpr long fewestCoverPixels = 4096;
    // The most vertices of a batch that opaque rectangles are cut out of, and the most pieces it is cut in.
    static constexpr int mostBackdropVertices = 24;
    static constexpr std::size_t mostBackdropPieces = 16;
    // The vertices of batch `batch` worth sending to draw within `area`: from its first triangle that may
    // touch the area to its last (count 0 when none does). A triangle lights only pixels whose centres it
    // covers, all inside its bounding box; a triangle with a vertex that is not a number is kept.
    Span partWithin(std::size_t batch, const FrameArea& area) const;

    void swap(FrameRecord& other) noexcept;
    void reserveVertices(std::size_t count) { vertices_.reserve(count); }

private:
    // Rows [top, bottom) hidden by an opaque band of batch `batch` from every batch before it.
    struct Occluder {
        std::size_t batch = 0;
        int top = 0;
        int bottom = 0;
    };

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Occluder> occluders_;
    // Opaque rectangles narrower than the picture, drawn by batch `batch`.
    struct Cover {
        std::size_t batch = 0;
        FrameArea area;
    };
    std::vector<Cover> covers_;
    TextureKey texture_;
    Blend blend_ = Blend::Alpha;
    bool nearest_ = false;
};
