#include "reader/text_loader.h"

#include "controls/refusal_message.h"
#include "platform/program_state.h"
#include "reader/book_tree.h"
#include "reader/document_kind.h"
#include "reader/library_file.h"
#include "reader/library_paths.h"
#include "reader/page_lines.h"
#include "reader/reader_view.h"

#include <QTimer>

namespace reader
{

TextLoader::TextLoader(ReaderView& view) : m_view(view)
{
    m_view.setNavigationFilter([this](const QUrl& url, QWebEnginePage::NavigationType, bool isMainFrame) {
        // Frames of a shown document stay inside the page; only the page itself is judged.
        return !isMainFrame || judgeNavigation(url);
    });
    reRenderButton.setHandler([this] { reRender(); });
    findInPageButton.setHandler([this] { findNext(); });
    fullTextPageButton.setHandler([this] {
        cancelLoading();
        m_shownDocumentPath.clear();
        m_view.writePage(platform::program::fullTextResult);
    });
    QObject::connect(&m_rest, &BackgroundText::ready, &m_view,
                     [this](const PageBlocks& blocks) { takeWholeText(blocks); });
    QObject::connect(&m_rest, &BackgroundText::ended, &m_view, [this] {
        for (const std::function<void()>& then : std::exchange(m_afterWholeText, {}))
            then();
    });
    m_view.setWholeTextWait([this] { finishLoading(); });
}

TextLoader::~TextLoader()
{
    m_view.setWholeTextWait({});
    m_view.setNavigationFilter({});
}

namespace
{
// Enough for the first lines of a lesson of ordinary lines; a lesson of longer ones shows as many as
// these bytes hold, the one they end in cut.
constexpr qint64 startReadBytes = 256 * 1024;
} // namespace

// The page shows a document's first lines at once and answers the pointer over them while a thread of
// its own reads the whole document and makes its held text; only the document's first bytes are read
// here, however long its lines. The file is opened once: the first lines and the rest are both read from
// that opening.
bool TextLoader::loadTextFile(const QString& path, const QString& folder)
{
    cancelLoading();
    // A pipe, a device, a huge file or one outside its folder is refused before anything is read.
    auto file = std::make_shared<const platform::RegularFile>(path, kDocumentSizeCeiling, folder);
    if (!*file) {
        refuse(path, file->refusal(), folder);
        return false;
    }
    const platform::FileBytes bytes = file->readStart(startReadBytes);
    if (!bytes)
        return false;
    m_loadedFile = file;
    m_loadedPath = path;
    // As many bytes as were asked for may be only a part of the file (or, rarely, all of it: the
    // thread then finds no more lines).
    const bool partRead = bytes.bytes.size() == startReadBytes;
    const qsizetype headLines = qsizetype(ReaderView::inlineBlocks) * PageBlocks::linesPerBlock;
    const bool courseFile = isCourseFile(path);
    DocumentHead head = documentHeadOf(bytes.bytes, !partRead, courseFile, headLines);
    const bool moreToCome = partRead || head.bytes < bytes.bytes.size();
    std::optional<DocumentText>& text = head.text;
    // The page written for a file that is not text marks nothing and is never searched in place.
    if (text) {
        // End pressed at once shows the document's last lines, read now; a course file's lines cannot be
        // deciphered before the lines before them are counted.
        const std::optional<DocumentEnd> end =
            moreToCome && !courseFile ? readDocumentEnd(*file, head.bytes, *text) : std::nullopt;
        m_view.writeDocumentPage(PageBlocks(std::make_shared<const DocumentText>(std::move(*text))),
                                 moreToCome, end ? &*end : nullptr);
        m_shownDocumentPath = path;
    } else {
        m_view.writePage(notTextPageContent());
        m_shownDocumentPath.clear();
    }
    if (moreToCome) {
        m_loadingPath = path;
        m_headPage = m_view.writeCount();
        m_rest.start(std::move(file), courseFile);
    }
    return true;
}

void TextLoader::cancelLoading()
{
    m_rest.cancel();
    m_afterWholeText.clear();
}

void TextLoader::afterWholeTextRead(std::function<void()> then)
{
    if (m_rest.busy())
        m_afterWholeText.push_back(std::move(then));
    else
        then();
}

// The whole document decides whether it is text: its first lines may have judged otherwise.
void TextLoader::takeWholeText(const PageBlocks& blocks)
{
    if (m_view.writeCount() != m_headPage)
        return;
    const bool headIsText = m_view.documentText() != nullptr;
    const bool text = blocks.documentText() != nullptr;
    if (text && headIsText) {
        m_view.appendDocumentBlocks(blocks);
    } else if (text) {
        m_view.writeDocumentPage(blocks);
        m_shownDocumentPath = m_loadingPath;
    } else if (headIsText) {
        m_view.writePage(notTextPageContent());
        m_shownDocumentPath.clear();
    }
}

void TextLoader::refuse(const QString& path, platform::FileRefusal refusal, const QString& folder)
{
    // A course file's text is enciphered, so only plain text is worth showing in the viewer.
    const bool plainText = path.right(4).compare(QStringLiteral(".txt"), Qt::CaseInsensitive) == 0;
    if (refusal == platform::FileRefusal::TooLarge && plainText && openInBigFileViewer) {
        openInBigFileViewer(path, folder);
        controls::tellOpenedInBigFileViewer();
        return;
    }
    controls::tellLibraryRefusal(refusal);
}

bool TextLoader::markShownDocument(const QString& path, const QString& word, bool caseSensitive,
                                   bool wholeWord)
{
    finishLoading();
    if (path.isEmpty() || path != m_shownDocumentPath)
        return false;
    m_view.writeMarkedPage(word, !caseSensitive, wholeWord);
    return true;
}

std::shared_ptr<const platform::RegularFile> TextLoader::reopen(const QString& path) const
{
    if (m_loadedFile && path == m_loadedPath)
        return m_loadedFile;
    return std::make_shared<const platform::RegularFile>(path, kDocumentSizeCeiling, libraryFolder());
}

bool TextLoader::judgeNavigation(const QUrl& url)
{
    if (!m_startupDone || !m_startupDone())
        return true;
    // A link to a local file is a path for the loader; any other address stays as it was written.
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString();
    navigatedDocumentPath = address;
    if (m_tree)
        m_tree->documentPathSlot.setText(QString());
    if (address.compare(platform::program::currentDocumentPath, Qt::CaseInsensitive) == 0)
        return false;
    platform::program::currentDocumentPath = address;
    if (url.isLocalFile() && namesDocument(address) && !navigationLoadBusy) {
        // The engine is asking from inside its own navigation; the page is written once it has its
        // answer.
        QTimer::singleShot(0, &m_view, [this] { loadNavigatedDocument(); });
    }
    return false;
}

void TextLoader::loadNavigatedDocument()
{
    if (navigationLoadBusy || navigatedDocumentPath.isEmpty())
        return;
    navigationLoadBusy = true;
    loadTextFile(navigatedDocumentPath);
    navigationLoadBusy = false;
    m_view.setFocus();
}

void TextLoader::reRender()
{
    const QString treePath = m_tree ? m_tree->documentPathSlot.text() : QString();
    if (treePath.isEmpty() && !navigatedDocumentPath.isEmpty()) {
        if (navigationLoadBusy)
            return;
        navigationLoadBusy = true;
        loadTextFile(navigatedDocumentPath);
        navigationLoadBusy = false;
        return;
    }
    if (treePath.isEmpty() || !treePath.contains(u'\\') || !treePath.contains(u'.') ||
        reRenderButton.argument() == QLatin1String("star"))
        return;
    const QString documentPath = documentPathOf(treePath);
    if (libraryFileRefusal(documentPath, kDocumentSizeCeiling) != platform::FileRefusal::None)
        return;
    reRenderButton.setArgument(QStringLiteral("star"));
    loadTextFile(documentPath, libraryFolder());
    reRenderButton.setArgument(QStringLiteral("end"));
}

void TextLoader::findNext()
{
    if (!platform::program::pageFindText.isEmpty())
        m_view.sendFindCommand(platform::program::pageFindText);
}

} // namespace reader
