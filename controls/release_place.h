#pragma once
// Where a release happened. When the pointer moves on right after a release, the window system may report the
// release at the pointer's later place; Qt then hands it over as a move to that place with the button still
// held, followed by the release, both with the release's own time. That move is none of the user's: the
// release happened where the pointer was before it. A control that decides by the release's place asks here.

#include <QPointF>

class QMouseEvent;

namespace controls
{

class ReleasePlace
{
  public:
    /// Every press and move the widget handles.
    void seen(const QMouseEvent& event);
    /// Where, in the widget, the release happened.
    QPointF of(const QMouseEvent& release) const;

  private:
    QPointF place_;
    QPointF placeBefore_;
    QPointF globalPlace_;
    quint64 time_ = 0;
    bool lastWasHeldMove_ = false;
};

} // namespace controls
