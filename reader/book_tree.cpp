#include "reader/book_tree.h"

#include "controls/message_box.h"
#include "controls/refusal_message.h"
#include "platform/program_state.h"
#include "reader/library_file.h"
#include "reader/library_paths.h"
#include "reader/page_lines.h"
#include "reader/reader_view.h"
#include "reader/side_window.h"
#include "reader/text_loader.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reader
{

namespace
{

// The pictures of the tree's image list.
enum TreePicture { ClosedFolder = 1, OpenFolder = 2, Document = 3 };

constexpr int keyRole = Qt::UserRole;
// What a node stands for, fixed when it is added: its picture changes as a folder opens and closes.
constexpr int isFileRole = Qt::UserRole + 1;

const QString libraryItemTypes = QStringLiteral(".exe.EXE.jpg.JPG.GIF.gif.BMP.bmp");

// The image list's pictures, drawn here so they look the same under every style.
QIcon paintedTreeIcon(TreePicture picture)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture == Document) {
        painter.setPen(QColor(90, 100, 120));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(3.5, 1.5, 9, 13));
        painter.setPen(QColor(120, 150, 200));
        for (int y = 5; y <= 11; y += 3)
            painter.drawLine(5, y, 11, y);
        return QIcon(pixmap);
    }
    painter.setPen(QColor(160, 120, 30));
    painter.setBrush(QColor(240, 200, 90));
    painter.drawRect(QRectF(1.5, 3.5, 6, 3));
    painter.drawRect(QRectF(1.5, 5.5, 13, 9));
    if (picture == OpenFolder) {
        painter.setBrush(QColor(252, 226, 140));
        painter.drawPolygon(
            QPolygonF({QPointF(3.5, 8.5), QPointF(15.5, 8.5), QPointF(13.5, 14.5), QPointF(1.5, 14.5)}));
    }
    return QIcon(pixmap);
}

QIcon treeIcon(TreePicture picture)
{
    static const QIcon icons[] = {paintedTreeIcon(ClosedFolder), paintedTreeIcon(OpenFolder),
                                  paintedTreeIcon(Document)};
    return icons[picture - 1];
}

QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                         TreePicture picture)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setData(0, keyRole, key);
    item->setData(0, isFileRole, picture == Document);
    item->setIcon(0, treeIcon(picture));
    return item;
}

// The entries of one kind that the library lists, in name order. Hidden files are left out, as the
// library has always shown them.
QFileInfoList entriesOf(const QString& folder, LibraryEntry kind, const QString& canonicalLibrary)
{
    QFileInfoList listed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Readable,
                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (libraryEntryKind(entry, canonicalLibrary) == kind)
            listed.append(entry);
    }
    return listed;
}

} // namespace

BookTree::BookTree(ReaderView& view, QWidget* parent) : QWidget(parent), m_view(view)
{
    treeWidget = new QTreeWidget(this);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setHeaderHidden(true);
    treeWidget->setColumnCount(1);
    treeWidget->header()->setStretchLastSection(false);
    treeWidget->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(treeWidget);

    buildTreeButton.setHandler([this] { fillTree(); });
    documentPathSlot.setChangeHandler([this] { openDocument(); });

    connect(treeWidget, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { nodeClicked(item); });
    // A folder shows the open picture while it is expanded.
    connect(treeWidget, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) {
        if (!item->data(0, isFileRole).toBool())
            item->setIcon(0, treeIcon(OpenFolder));
    });
    connect(treeWidget, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) {
        if (!item->data(0, isFileRole).toBool())
            item->setIcon(0, treeIcon(ClosedFolder));
    });
    // The reader view taking the focus frees the tree too: an open that ended early never blocks it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && (now == &m_view || m_view.isAncestorOf(now)))
            treeOpenGuard = false;
    });
}

BookTree::~BookTree()
{
    delete m_sideWindow.data();
}

void BookTree::useLoader(TextLoader& loader)
{
    m_loader = &loader;
    loader.attachBookTree(this);
}

QString BookTree::endPath(const QString& path)
{
    return reader::endPath(path);
}

QString BookTree::outsideDictionaryPath()
{
    return QStringLiteral("/opt/DeskDict/XDict");
}

QString BookTree::treePathOf(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (; item; item = item->parent())
        texts.prepend(item->text(0));
    return texts.join(u'\\');
}

// Breadth first: under every folder its files come first, then its sub-folders, each in name order.
void BookTree::fillTree()
{
    treeWidget->clear();
    const QString library = libraryFolder();
    auto* root = new QTreeWidgetItem(treeWidget, {QLatin1String(treeRootText)});
    root->setData(0, keyRole, library);
    root->setData(0, isFileRole, false);
    root->setIcon(0, treeIcon(ClosedFolder));

    struct Pending {
        QString folder;
        QTreeWidgetItem* node;
    };
    const QString canonicalLibrary = QFileInfo(library).canonicalFilePath();
    QList<Pending> queue{{QDir(library).absolutePath(), root}};
    // A folder linked into itself would make the walk endless; each real folder is walked once.
    QSet<QString> walked;
    for (qsizetype next = 0; next < queue.size(); ++next) {
        const Pending entry = queue[next];
        if (walked.contains(QFileInfo(entry.folder).canonicalFilePath()))
            continue;
        walked.insert(QFileInfo(entry.folder).canonicalFilePath());
        for (const QFileInfo& file : entriesOf(entry.folder, LibraryEntry::File, canonicalLibrary))
            addNode(entry.node, file.absoluteFilePath(), file.fileName(), Document);
        for (const QFileInfo& folder : entriesOf(entry.folder, LibraryEntry::Folder, canonicalLibrary))
            queue.append({folder.absoluteFilePath(),
                          addNode(entry.node, folder.absoluteFilePath(), folder.fileName(), ClosedFolder)});
    }
    root->setExpanded(true);
}

void BookTree::nodeClicked(QTreeWidgetItem* item)
{
    // Every click on the tree frees it for the next open.
    treeOpenGuard = false;
    if (!item)
        return;
    const QString treePath = treePathOf(item);
    const QString type = treePath.right(4);
    if (type.size() < 4)
        return;
    const bool isFile = item->data(0, isFileRole).toBool();
    if (isFile && namesDocument(treePath)) {
        documentPathSlot.setText(treePath);
        if (m_loader)
            m_loader->navigatedDocumentPath.clear();
    } else if (isFile && libraryItemTypes.contains(type, Qt::CaseInsensitive)) {
        itemPath = treePath;
        openTreeItem();
        if (m_loader)
            m_loader->navigatedDocumentPath.clear();
    }
}

void BookTree::openDocument()
{
    if (treeOpenGuard)
        return;
    treeOpenGuard = true;
    // Whichever way the handler ends, the next click must open again.
    const auto clearGuard = qScopeGuard([this] { treeOpenGuard = false; });

    const QString treePath = documentPathSlot.text();
    if (treePath.isEmpty() || !treePath.contains(u'\\') || !treePath.contains(u'.') || !m_loader)
        return;
    const QString documentPath = documentPathOf(treePath);
    const QString previousPath = platform::program::currentDocumentPath;
    platform::program::currentDocumentPath = documentPath;
    // A document that is refused or cannot be read leaves the page, and with it the document it shows,
    // as it was. Only a file inside the library is read, as it is when it is opened.
    if (!m_loader->loadTextFile(documentPath, libraryFolder()))
        platform::program::currentDocumentPath = previousPath;
    if (treeWidget->isVisible())
        treeWidget->setFocus();
}

SideWindow* BookTree::sideWindow() const
{
    return m_sideWindow.data();
}

SideWindow& BookTree::showSideWindow()
{
    if (!m_sideWindow) {
        m_sideWindow = new SideWindow;
        SideWindow* window = m_sideWindow.data();
        connect(window, &SideWindow::unloadRequested, window, [window] {
            window->hide();
            window->deleteLater();
        });
    }
    m_sideWindow->show();
    m_sideWindow->raise();
    return *m_sideWindow;
}

void BookTree::openTreeItem()
{
    const QString treePath = itemPath;
    const auto has = [&](const QString& keyword) { return treePath.contains(keyword, Qt::CaseInsensitive); };
    if (has(QStringLiteral("记忆秘笈"))) {
        if (openMakerPage)
            openMakerPage();
    } else if (has(QStringLiteral("传统取词"))) {
        const QString dictionary = outsideDictionaryPath();
        if (!QFileInfo(dictionary).isFile())
            controls::showMsg(QStringLiteral("系统提示!"),
                              QStringLiteral("\r\n    可使用其他桌面词典 .  \r\n"), QStringLiteral("OK"));
        else
            QProcess::startDetached(dictionary, {});
        // The outside dictionary takes over capturing and speaking words.
        platform::program::wordCaptureSwitch = QStringLiteral("no");
        platform::program::readAloudSwitch = QStringLiteral("no");
        if (captureAndReadingSwitchedOff)
            captureAndReadingSwitchedOff();
    } else if (has(QStringLiteral("单位换算"))) {
        showSideWindow().unitConversionButton.press();
    } else if (has(QStringLiteral("访问日历"))) {
        showSideWindow().calendarButton.press();
    } else if (has(QStringLiteral(".exe"))) {
        // The program itself, never a shell line: a name in the library cannot become a command, and
        // only a program inside the library starts.
        const QString program = documentPathOf(treePath);
        const platform::FileRefusal refusal = libraryFileRefusal(program, kNoSizeCeiling);
        if (refusal != platform::FileRefusal::None)
            controls::tellLibraryRefusal(refusal);
        else
            QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
    } else {
        SideWindow& window = showSideWindow();
        window.titleLabel()->setText(QStringLiteral("简单浏览"));
        window.showPictureButton.call(documentPathOf(treePath));
    }
}

} // namespace reader
