/*
 * Builds the main window's widgets and links the reader's page reports to the search box. The
 * constructor sizes the window from twip constants and stacks a thin band over a frame that holds
 * the header strip, with its lookup bar, above the reader. It then runs the load. Closing the
 * window goes to the exit command instead of closing directly.
 */
#include "shell/mybox1.h"

#include "platform/twips.h"
#include "reader/reader_view.h"
#include "shell/exit_program.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kDesignWidthTwips = 11775;
constexpr int kDesignHeightTwips = 8670;
constexpr int kHeaderStripHeightTwips = 705;
constexpr int kBandUnderTitleHeightTwips = 90;
const QColor kContentFrameColour(224, 224, 224);
const QColor kHeaderStripColour(192, 192, 255);
const QColor kLookupTextColour(255, 128, 0);

// A widget filled with one colour through its palette; autoFill makes that colour paint the
// background.
QWidget* colouredPanel(QWidget* parent, const QColor& colour)
{
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(colour));
    return panel;
}

// Both lookup labels start hidden, with the same 15-point face and a text colour set through the
// palette.
QLabel* lookupLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(15);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLookupTextColour);
    label->setPalette(palette);
    label->hide();
    return label;
}

} // namespace

mybox1::mybox1(QString programFolder)
    : QWidget(nullptr)
    , m_programFolder(std::move(programFolder))
{
    setWindowTitle(QStringLiteral("Zendrel 2010"));
    buildControls();
    // The load runs after buildControls because its steps use the reader, the labels and the
    // search box built there.
    load();
}

// The frame, side bar, panes and menus take their places in this composition as they are built; for now the
// band, the header strip with the quick-lookup bar and the reader stack top to bottom.
void mybox1::buildControls()
{
    resize(platform::twipsToPixels(kDesignWidthTwips), platform::twipsToPixels(kDesignHeightTwips));
    setAutoFillBackground(true);

    PicUP = new QWidget(this);
    PicUP->setAutoFillBackground(true);
    PicUP->setFixedHeight(platform::twipsToPixels(kBandUnderTitleHeightTwips));
    ImageBeiJing = colouredPanel(this, kContentFrameColour);
    PicBigWord = colouredPanel(ImageBeiJing, kHeaderStripColour);
    PicBigWord->setFixedHeight(platform::twipsToPixels(kHeaderStripHeightTwips));

    StText3 = new QLineEdit(PicBigWord);
    QFont searchFont(QStringLiteral("宋体"));
    searchFont.setPointSize(15);
    StText3->setFont(searchFont);
    stLabel3 = lookupLabel(PicBigWord);
    stLabel4 = lookupLabel(PicBigWord);
    PicDatiLB4 = new QLabel(PicBigWord);
    PicDatiLB4->hide();
    myweb2 = new reader::ReaderView(ImageBeiJing);
    connect(myweb2, &reader::ReaderView::pageReport, this, &mybox1::TitleChange);

    auto* lookupBar = new QHBoxLayout(PicBigWord);
    lookupBar->addWidget(StText3);
    lookupBar->addWidget(PicDatiLB4);
    lookupBar->addWidget(stLabel4);
    // The stretch factor gives stLabel3 whatever width the search box and the other two labels
    // leave.
    lookupBar->addWidget(stLabel3, 1);

    auto* content = new QVBoxLayout(ImageBeiJing);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addWidget(PicBigWord);
    // The reader takes the frame's spare height under the fixed-height header strip.
    content->addWidget(myweb2, 1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(PicUP);
    window->addWidget(ImageBeiJing, 1);
}

void mybox1::TitleChange(const QString& title, const QString&, const QString&)
{
    // Empty titles and "Iskeyup" reports are dropped; any title other than "IsCtrl" also does
    // nothing here.
    if (title.isEmpty() || title == QLatin1String("Iskeyup"))
        return;
    // The page reports Ctrl with a key as a request for the search box.
    if (title == QLatin1String("IsCtrl"))
        StText3->setFocus();
}

void mybox1::closeEvent(QCloseEvent* event)
{
    // The exit command unloads this window itself, after the voices have stopped.
    event->ignore();
    exitProgram();
}
