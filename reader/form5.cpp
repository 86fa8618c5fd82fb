/*
 * Runs a tool window whose frame holds a title and buttons, showing local HTML side pages in an
 * embedded web view. The constructor builds a border shape, a grey panel and the view on a profile
 * of its own, whose interceptor lets only file, data, about and blob URLs load. Three command
 * handlers load a page: two read a side page file, and one loads a path handed over in Command2's
 * tag. The frame's buttons hide the window or emit unloadRequested. Every frame layout pass reruns
 * layoutBrowser in twips, except while the window is minimized.
 */
#include "reader/form5.h"

#include "controls/ToolWindowFrame.h"
#include "controls/mybianButon.h"
#include "platform/program_folder.h"
#include "platform/twips.h"
#include "reader/side_page.h"
#include "platform/program_state.h"

#include <QLabel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace reader
{

namespace
{

using platform::twipsToPixels;

// The side pages and the library's pictures are all local; nothing they hold may reach the network.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        static const QStringList localSchemes{QStringLiteral("file"), QStringLiteral("data"),
                                              QStringLiteral("about"), QStringLiteral("blob")};
        // A request of any other scheme, http and https included, is blocked, so nothing a page
        // links to can load from the network.
        info.block(!localSchemes.contains(info.requestUrl().scheme()));
    }
};

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace

Form5::Form5(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Form5"));
    resize(twipsToPixels(10080), twipsToPixels(7485));
    m_frame = new controls::ToolWindowFrame(this);
    m_frame->Label1()->setText(QStringLiteral("简单浏览"));

    Shape2 = new QWidget(this);
    Shape2->setStyleSheet(QStringLiteral("border: 1px solid rgb(192, 192, 255);"));
    Shape2->setAttribute(Qt::WA_StyledBackground);
    Picbbb = new QWidget(this);
    setBackground(Picbbb, QColor(224, 224, 224));

    // A profile made without a storage name is off-the-record, and its interceptor covers only
    // pages made with this profile.
    auto* profile = new QWebEngineProfile(this);
    profile->setUrlRequestInterceptor(new LocalOnlyInterceptor(profile));
    RichTextB1 = new QWebEngineView(Picbbb);
    RichTextB1->setPage(new QWebEnginePage(profile, RichTextB1));

    Command1.setHandler([this] { showDatPage(QStringLiteral("chgdw.dat"), QStringLiteral("单位换算")); });
    Command3.setHandler([this] { showDatPage(QStringLiteral("showdt.dat"), QStringLiteral("访问日历")); });
    // A newer request replaces a page still loading, the blank start page included.
    Command2.setHandler([this] {
        // An empty tag means nothing is waiting, so the handler does nothing. Clearing the tag
        // after loading makes a second run a no-op until a new path is set.
        if (Command2.tag().isEmpty())
            return;
        RichTextB1->setUrl(QUrl::fromLocalFile(Command2.tag()));
        Command2.setTag(QString());
    });

    connect(m_frame->cmdB01(), &controls::mybianButon::Click, this, &QWidget::hide);
    connect(m_frame->cmdB03(), &controls::mybianButon::Click, this, &Form5::unloadRequested);
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this, &Form5::unloadRequested);
    m_frame->setContentLayout([this] {
        if (!isMinimized())
            layoutBrowser();
    });

    RichTextB1->setUrl(QUrl(QStringLiteral("about:blank")));
    layoutBrowser();
    m_frame->placeAtLoad();
}

Form5::~Form5()
{
    // The page must go before the profile it was made with.
    delete RichTextB1->page();
}

QLabel* Form5::Label1() const
{
    return m_frame->Label1();
}

void Form5::layoutBrowser()
{
    constexpr int left = 55;
    constexpr int top = 430;
    // The sizes are worked in twips. Example: a window of 10080 by 7485 twips gives width 10080 -
    // 110 = 9970 and height 7485 - 430 - 55 - 150 = 6850, so the panel is 9960 by 7010 at (55,
    // 430).
    const int height = platform::pixelsToTwips(this->height()) - top - left - 150;
    const int width = platform::pixelsToTwips(this->width()) - 2 * left;
    placeTwips(Picbbb, left, top, width - 10, height + 160);
    // The view starts 40 twips above and left of its panel and runs past the panel's other edges,
    // so the panel clips the view's edges.
    placeTwips(RichTextB1, -40, -40, width + 40, height + 180);
    placeTwips(Shape2, 45, 410, width + 20, height + 190);
    // Lowering the border shape puts it behind the panel, so only its outline, about 10 twips
    // outside the panel's left and top, shows.
    Shape2->lower();
    m_frame->layoutFrame();
}

bool Form5::showDatPage(const QString& fileName, const QString& title)
{
    // The program-state folder is used once it is set; until then the platform's application
    // folder stands in.
    const QString folder = program::appFolder.isEmpty() ? platform::appFolder() : program::appFolder;
    const std::optional<QString> page = readSidePage(folder + u'/' + fileName);
    // A missing or unreadable page leaves the title and the view unchanged.
    if (!page)
        return false;
    Label1()->setText(title);
    // The page is written as the window's document; its base lets it name files beside it.
    RichTextB1->setHtml(*page, QUrl::fromLocalFile(folder + u'/'));
    return true;
}

} // namespace reader
