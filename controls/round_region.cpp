#include "controls/round_region.h"

#include <QtMath>

namespace controls
{

static constexpr int kCornerRadius = 8; // a 16 by 16 pixel ellipse
static constexpr int kReachBelow = 30;

QRegion roundTopRegion(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    QRegion region(0, kCornerRadius, width, height + kReachBelow - kCornerRadius);
    // Row by row through the corner band: each row is inset by where the ellipse crosses its middle.
    for (int row = 0; row < kCornerRadius; ++row) {
        const double dy = kCornerRadius - row - 0.5;
        const int inset = qRound(kCornerRadius - std::sqrt(kCornerRadius * kCornerRadius - dy * dy));
        if (width > 2 * inset)
            region += QRect(inset, row, width - 2 * inset, 1);
    }
    return region;
}

} // namespace controls
