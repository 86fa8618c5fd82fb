#pragma once
// Fitting the borderless main window to the desktop's work area and back (twips, screen coordinates).

#include <QRect>
#include <optional>

namespace shell
{

class WorkAreaFit
{
  public:
    /// The window counts as fitted to the work area.
    bool workAreaMaximized() const { return fitted_; }

    /// The title bar's double-click: from free, records the geometry and gives the work area; from fitted,
    /// gives the recorded geometry back (or, when none was ever recorded, fallback: the designed size,
    /// centred) and goes free.
    QRect toggle(const QRect& current, const QRect& workArea, const QRect& fallback);

    /// Any other way into the fitted state (the taskbar's maximise, the maximise button): records the
    /// geometry when the window was free, so a later restore has somewhere to go.
    void enterFitted(const QRect& current);

  private:
    bool fitted_ = false;
    std::optional<QRect> saved_;
};

/// A rectangle of the given size centred in area.
QRect centredIn(const QSize& size, const QRect& area);

} // namespace shell
