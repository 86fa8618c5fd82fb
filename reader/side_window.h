#pragma once
// The side web-view window: shows the unit-conversion page, the calendar page and the library's
// pictures, kept offline. Its close button and Alt then F4 unload it; its hide button hides it.

#include "platform/button_call.h"
#include "platform/regular_file.h"

#include <QString>
#include <QWidget>

class QLabel;
class QWebEnginePage;
class QWebEngineView;

namespace controls
{
class ToolWindowFrame;
}

namespace reader
{

class SideSchemeHandler;

class SideWindow : public QWidget
{
    Q_OBJECT
  public:
    explicit SideWindow(QWidget* parent = nullptr);
    ~SideWindow() override;

    /// The unit-conversion page "chgdw.dat", titled "单位换算".
    platform::ButtonCall unitConversionButton{QStringLiteral("unitConversionButton")};
    /// Shows the library picture whose path is its argument (showPicture()), then clears the argument.
    platform::ButtonCall showPictureButton{QStringLiteral("showPictureButton")};
    /// The calendar page "showdt.dat", titled "访问日历".
    platform::ButtonCall calendarButton{QStringLiteral("calendarButton")};

    /// The title label of the frame.
    QLabel* titleLabel() const;
    QWebEngineView* browser = nullptr;

    /// Reads a page file of the program folder, restores its two coded characters and shows it under
    /// `title`; a missing file leaves the window as it was. Returns whether the page was written.
    bool showDatPage(const QString& fileName, const QString& title);

    /// Shows the library picture at `path` in a page that runs no script, once it is read off the
    /// window's thread; a picture asked for later is shown instead. Anything but a picture file inside
    /// the library (a link leading out, a pipe, a page under a picture's name, a file too large) is
    /// refused with a message.
    void showPicture(const QString& path);

    /// Shows `firstPage` of a help folder of the program under `title`; the folder's pages link to each
    /// other and nothing outside the folder is served. Returns whether the page was asked for.
    bool showHelp(const QString& folder, const QString& firstPage, const QString& title);

    /// The window's content layout for its size.
    void layoutBrowser();

  signals:
    /// The close button or Alt then F4: the owner unloads the window.
    void unloadRequested();

  private:
    void showPictureBytes(const platform::FileBytes& picture);

    controls::ToolWindowFrame* m_frame = nullptr;
    SideSchemeHandler* m_content = nullptr;
    QWebEnginePage* m_sidePage = nullptr;
    QWebEnginePage* m_picturePage = nullptr;
    QWidget* m_browserHolder = nullptr;
    QWidget* m_outline = nullptr;
    /// Counts the pictures asked for: only the last one is shown.
    quint64 m_picturesAsked = 0;
};

} // namespace reader
