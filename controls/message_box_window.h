#pragma once
// The message box window: a borderless, top-most box with the title strip "系统提示", the message text and
// either "确 定 " or "是 " and "否  ". It is modeless; showMsg (message_box.h) drives it and keeps the
// answer.

#include <QWidget>

class QLabel;
class QTimer;

namespace controls
{

class PictureButton;
class ToolWindowFrame;

class MessageBoxWindow : public QWidget
{
    Q_OBJECT
  public:
    explicit MessageBoxWindow(QWidget* parent = nullptr);

    ToolWindowFrame* frame() const { return frame_; }
    QLabel* messageLabel() const { return text_; }
    PictureButton* yesButton() const { return yes_; }
    PictureButton* okButton() const { return ok_; }
    PictureButton* noButton() const { return no_; }

    /// Puts the box on top, sizes it to the message text (at least its designed width) and centres it.
    void fitToMessage();
    /// Shows the box and keeps it above the other windows, without taking the keyboard from anyone.
    void showOnTop();
    /// Hides the box for good, before it is deleted: it no longer puts itself back on top.
    void hideForGood();

  signals:
    /// The box is closing (an answer button or the close button); its owner unloads it.
    void unloadRequested();

  private:
    PictureButton* answerButton(const QString& caption, int leftTwips);

    ToolWindowFrame* frame_;
    QLabel* text_;
    PictureButton* yes_;
    PictureButton* ok_;
    PictureButton* no_;
    QTimer* stayOnTop_;
};

} // namespace controls
