#pragma once
// The splash program's only window: the splash with its moving bar and loading texts, shown for two passes of
// the bar; then it closes and the program ends.

#include "splash/splash_face.h"
#include "splash/zendlink_sequence.h"

#include <QTimer>

namespace splash
{

class SplashWindow : public SplashFace
{
  public:
    SplashWindow();

    /// Lays the window out, shows it and starts the bar.
    void load();

  private:
    void onBarTimer();

    SplashSequence m_sequence;
    QTimer m_barTimer;
};

} // namespace splash
