#pragma once
// The reader page's popup menu: a small borderless window opened at the point of a right click on the page.
// Its items switch word pick-up, read-aloud and case-insensitive lookup, change the page's look (bold, size,
// colour, face, defaults) and render the page again at the place the reader was, pause or continue a
// reading, copy the selection and open the find box.

#include "platform/button_call.h"

#include <QWidget>
#include <functional>

class QListWidget;

namespace controls
{
class PictureButton;
}
namespace reader
{
class ReaderView;
}

namespace shell
{

/// What the popup asks of the main window and the voice.
struct PopupActions {
    std::function<void()> reRender;    // the loader's reRenderButton: the current document with the new look
    std::function<void()> stopVoice;   // VoiceService's stopButton
    std::function<void()> pauseVoice;  // pauseButton
    std::function<void()> resumeVoice; // resumeButton
    std::function<void()> showFindBox; // the find box with lookupText and an empty count
};

class ReaderPopupMenu : public QWidget
{
  public:
    /// Loads the popup over owner (the main window): sized to its picture, captions from the switches.
    ReaderPopupMenu(reader::ReaderView& view, PopupActions actions, QWidget* owner);

    /// Opens at a point in pixels inside the web view's client area, kept on the screen.
    void openAtPagePoint(const QPoint& pagePoint);

    controls::PictureButton* captureItem = nullptr;      // "可取词 " / "不取词 "
    controls::PictureButton* readAloudItem = nullptr;    // "可朗读 " / "不朗读 "
    controls::PictureButton* boldItem = nullptr;         // "加粗字 "
    controls::PictureButton* largerFontItem = nullptr;   // "加大字号 "
    controls::PictureButton* colourItem = nullptr;       // "改变字色 "
    controls::PictureButton* fontItem = nullptr;         // "设置字体 " / "确定使用此字体 "
    controls::PictureButton* defaultsItem = nullptr;     // "默认功能 "
    controls::PictureButton* pauseReadingItem = nullptr; // "暂停朗读 " / "继续朗读 "
    controls::PictureButton* copyItem = nullptr;         // "复制选中 "
    controls::PictureButton* findItem = nullptr;         // "全文查找 "
    controls::PictureButton* ignoreCaseItem = nullptr;   // "忽略大小写 " / "区别大小写 "
    QListWidget* fontList = nullptr;
    QWidget* menuPicture = nullptr;

    /// Fills fontList with the names of the screen fonts.
    platform::ButtonCall listFontsButton{QStringLiteral("listFontsButton"), QStringLiteral("listFonts")};
    /// Keeps the popup above every window.
    platform::ButtonCall topMostButton{QStringLiteral("topMostButton"), QStringLiteral("windowUp")};
    /// Gives the popup its normal place among the windows again.
    platform::ButtonCall normalOrderButton{QStringLiteral("normalOrderButton"), QStringLiteral("normal")};

    // The items' clicks.
    void toggleCapture();
    void toggleReadAloud();
    void toggleBold();
    void enlargeFont();
    void nextColour();
    void chooseFont();
    void restoreDefaults();
    void pauseOrResumeReading();
    void copySelection();
    void openFindBox();
    void toggleIgnoreCase();

  private:
    controls::PictureButton* item(const QString& caption, int topTwips, const QColor& colour,
                                  void (ReaderPopupMenu::*click)());
    /// Reads the page's scroll offset, runs change, renders again and scrolls the new page by factor times
    /// the offset read.
    void reRenderKeepingPlace(const std::function<bool()>& change, double factor);
    void scrollWhenLoaded(double offset);
    void setTopMost(bool topMost);

    reader::ReaderView& view_;
    PopupActions actions_;
};

} // namespace shell
