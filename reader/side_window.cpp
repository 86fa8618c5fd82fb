#include "reader/side_window.h"

#include "controls/picture_button.h"
#include "controls/refusal_message.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "controls/widget_look.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "reader/library_file.h"
#include "reader/offline_interceptor.h"
#include "reader/page_scheme.h"
#include "reader/picture_kind.h"
#include "reader/side_page.h"
#include "reader/side_scheme.h"

#include <QFileInfo>
#include <QLabel>
#include <QThread>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace reader
{

namespace
{

using controls::placeTwips;
using controls::setBackground;
using platform::twipsToPixels;

// What every page of the window may do: nothing of the local files and nothing of the network.
void lockDown(QWebEngineSettings* settings, bool runsScripts)
{
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, runsScripts);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
}

} // namespace

SideWindow::SideWindow(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("SideWindow"));
    resize(twipsToPixels(10080), twipsToPixels(7485));
    m_frame = new controls::ToolWindowFrame(this);
    m_frame->titleLabel()->setText(QStringLiteral("简单浏览"));

    m_outline = new QWidget(this);
    m_outline->setStyleSheet(QStringLiteral("border: 1px solid rgb(192, 192, 255);"));
    m_outline->setAttribute(Qt::WA_StyledBackground);
    m_browserHolder = new QWidget(this);
    setBackground(m_browserHolder, QColor(224, 224, 224));

    // The window's own profile answers only the program's scheme, and only with what was asked for
    // last; the shipped pages run their scripts, the library's pictures are shown by a page that runs
    // none.
    registerPageScheme();
    auto* profile = new QWebEngineProfile(this);
    m_content = new SideSchemeHandler(profile);
    profile->installUrlSchemeHandler(pageSchemeName, m_content);
    profile->installUrlSchemeHandler(helpSchemeName, m_content);
    profile->setUrlRequestInterceptor(new OfflineInterceptor(profile));
    m_sidePage = new QWebEnginePage(profile, this);
    lockDown(m_sidePage->settings(), true);
    m_picturePage = new QWebEnginePage(profile, this);
    lockDown(m_picturePage->settings(), false);
    browser = new QWebEngineView(m_browserHolder);
    browser->setPage(m_sidePage);

    unitConversionButton.setHandler(
        [this] { showDatPage(QStringLiteral("chgdw.dat"), QStringLiteral("单位换算")); });
    calendarButton.setHandler(
        [this] { showDatPage(QStringLiteral("showdt.dat"), QStringLiteral("访问日历")); });
    // A newer request replaces a page still loading, the blank start page included.
    showPictureButton.setHandler([this] {
        if (showPictureButton.argument().isEmpty())
            return;
        showPicture(showPictureButton.argument());
        showPictureButton.setArgument(QString());
    });

    connect(m_frame->minimiseButton(), &controls::PictureButton::clicked, this, &QWidget::hide);
    connect(m_frame->closeButton(), &controls::PictureButton::clicked, this, &SideWindow::unloadRequested);
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this, &SideWindow::unloadRequested);
    m_frame->setContentLayout([this] {
        if (!isMinimized())
            layoutBrowser();
    });

    m_sidePage->setUrl(QUrl(QStringLiteral("about:blank")));
    layoutBrowser();
    m_frame->placeAtLoad();
}

SideWindow::~SideWindow()
{
    // The pages must go before the profile they were made with, and the view before its pages.
    delete browser;
    delete m_picturePage;
    delete m_sidePage;
}

QLabel* SideWindow::titleLabel() const
{
    return m_frame->titleLabel();
}

void SideWindow::layoutBrowser()
{
    constexpr int left = 55;
    constexpr int top = 430;
    const int height = platform::pixelsToTwips(this->height()) - top - left - 150;
    const int width = platform::pixelsToTwips(this->width()) - 2 * left;
    placeTwips(m_browserHolder, left, top, width - 10, height + 160);
    placeTwips(browser, -40, -40, width + 40, height + 180);
    placeTwips(m_outline, 45, 410, width + 20, height + 190);
    m_outline->lower();
    m_frame->layoutFrame();
}

bool SideWindow::showDatPage(const QString& fileName, const QString& title)
{
    const QString folder = platform::program::programFolder();
    // The page files belong to the program folder; one linked out of it is not the program's.
    const std::optional<QString> page = readSidePage(folder + u'/' + fileName, folder);
    if (!page)
        return false;
    titleLabel()->setText(title);
    browser->setPage(m_sidePage);
    m_sidePage->load(m_content->setPage(*page));
    return true;
}

bool SideWindow::showHelp(const QString& folder, const QString& firstPage, const QString& title)
{
    if (!QFileInfo(folder + u'/' + firstPage).isFile())
        return false;
    titleLabel()->setText(title);
    browser->setPage(m_sidePage);
    m_sidePage->load(m_content->setHelpFolder(folder, firstPage));
    return true;
}

void SideWindow::showPicture(const QString& path)
{
    // A picture of tens of megabytes on a slow shared folder is read on a thread of its own. The window
    // never waits for it: when the window goes first, the thread ends alone and its bytes are dropped.
    auto picture = std::make_shared<platform::FileBytes>();
    QThread* reading =
        QThread::create([path, picture] { *picture = readLibraryFile(path, kPictureSizeCeiling); });
    connect(reading, &QThread::finished, reading, &QObject::deleteLater);
    connect(reading, &QThread::finished, this, [this, picture, asked = ++m_picturesAsked] {
        if (asked == m_picturesAsked)
            showPictureBytes(*picture);
    });
    reading->start();
}

void SideWindow::showPictureBytes(const platform::FileBytes& picture)
{
    // Only a regular file inside the library, no larger than a picture can be, and holding a picture.
    if (!picture) {
        controls::tellLibraryRefusal(picture.refusal);
        return;
    }
    const QByteArray contentType = pictureContentType(picture.bytes);
    if (contentType.isEmpty()) {
        controls::tellNotAPicture();
        return;
    }
    browser->setPage(m_picturePage);
    m_picturePage->load(m_content->setPicture(picture.bytes, contentType));
}

} // namespace reader
