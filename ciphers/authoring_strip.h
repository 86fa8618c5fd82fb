#pragma once
// The strip that opens the authoring window: a light green borderless bar; releasing any mouse button
// over it shows the authoring window.

#include <QWidget>

namespace ciphers
{

class AuthoringWindow;

class AuthoringStrip : public QWidget
{
    Q_OBJECT
  public:
    explicit AuthoringStrip(QWidget* parent = nullptr);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    AuthoringWindow* window_ = nullptr;
};

} // namespace ciphers
