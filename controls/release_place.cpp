/*
 * Records the last press or move, and gives a release the place before a held move when that move
 * shares the release's time and global position.
 */
#include "controls/release_place.h"

#include <QMouseEvent>

namespace controls
{

void ReleasePlace::seen(const QMouseEvent& event)
{
    placeBefore_ = place_;
    place_ = event.position();
    globalPlace_ = event.globalPosition();
    time_ = event.timestamp();
    lastWasHeldMove_ = event.type() == QEvent::MouseMove && event.buttons() != Qt::NoButton;
}

QPointF ReleasePlace::of(const QMouseEvent& release) const
{
    // Both the timestamp and the global position must match the held move before it is treated as
    // part of the release.
    const bool movedByTheRelease =
        lastWasHeldMove_ && release.timestamp() == time_ && release.globalPosition() == globalPlace_;
    return movedByTheRelease ? placeBefore_ : release.position();
}

} // namespace controls
