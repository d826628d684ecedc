#pragma once

#include <QRect>
#include <QSize>

// Designs give positions and sizes in twips, 15 to a screen pixel.
namespace platform {

inline constexpr int TwipsPerPixel = 15;

constexpr int pixels(int twips) { return twips / TwipsPerPixel; }

struct TwipsRect {
    int left, top, width, height;

    QRect toPixels() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }
};

inline QSize pixelSize(int widthTwips, int heightTwips) { return {pixels(widthTwips), pixels(heightTwips)}; }

} // namespace platform
