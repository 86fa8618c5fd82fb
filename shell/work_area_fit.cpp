/*
 * Remembers the free geometry on entering the fitted state and hands it back on the next toggle.
 */
#include "shell/work_area_fit.h"

namespace shell
{

QRect WorkAreaFit::toggle(const QRect& current, const QRect& workArea, const QRect& fallback)
{
    if (!fitted_) {
        saved_ = current;
        fitted_ = true;
        return workArea;
    }
    fitted_ = false;
    return saved_.value_or(fallback);
}

void WorkAreaFit::enterFitted(const QRect& current)
{
    if (!fitted_)
        saved_ = current;
    fitted_ = true;
}

QRect centredIn(const QSize& size, const QRect& area)
{
    // Integer halves: a size larger than area gives a negative offset, e.g. width 1200 in width
    // 1000 at x 0 gives x -100.
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

} // namespace shell
