// A rectangle of the logical picture: what a frame changed, or what is drawn or shown of it.
#pragma once

// A rectangle of the logical picture, right and bottom excluded.
struct FrameArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameArea&) const = default;
    long pixels() const
    {
        return right > left && bottom > top ? static_cast<long>(right - left) * (bottom - top) : 0;
    }
};
