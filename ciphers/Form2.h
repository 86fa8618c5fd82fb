#pragma once
// The strip that opens the authoring window: a light green borderless bar; releasing any mouse button
// over it shows the authoring window.

#include <QWidget>

namespace hunJiajieMi
{

class Form1;

class Form2 : public QWidget
{
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);

    /// The authoring window once the strip has shown it, else nullptr.
    Form1* form1() const { return form1_; }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Form1* form1_ = nullptr;
};

} // namespace hunJiajieMi
