#pragma once
// The mouse capture the picture controls take and give back, kept by ourselves over Qt's implicit grab.
// Qt keeps delivering pointer events to the widget a button was pressed on until the button is released;
// the controls expect those events to stop once they have given the capture back, as they did when the
// capture was a system resource. One owner at a time, like the system capture it stands in for.

namespace controls
{

class MouseCapture
{
  public:
    /// Makes owner the one holder; whoever held the capture before loses it.
    static void take(const void* owner);
    /// Gives the capture back when owner holds it; a call from anyone else changes nothing.
    static void giveBack(const void* owner);
    static bool heldBy(const void* owner);
    /// Whether a pointer event reaches owner: the holder gets every event, anyone else only
    /// the events that happen over it.
    static bool reaches(const void* owner, bool pointerOverOwner);
};

} // namespace controls
