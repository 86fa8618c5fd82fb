#include "reader/text_loader.h"

#include "reader/book_tree.h"
#include "reader/document_kind.h"
#include "reader/library_file.h"
#include "reader/library_paths.h"
#include "reader/page_lines.h"
#include "reader/reader_view.h"
#include "reader/refusal_message.h"
#include "platform/program_state.h"

#include <QTimer>

namespace reader
{

TextLoader::TextLoader(ReaderView& view) : m_view(view)
{
    m_view.setNavigationFilter(
        [this](const QUrl& url, QWebEnginePage::NavigationType, bool isMainFrame) {
            // Frames of a shown document stay inside the page; only the page itself is judged.
            return !isMainFrame || judgeNavigation(url);
        });
    stCommand1.setHandler([this] { reRender(); });
    fdCommand1.setHandler([this] { findNext(); });
    QuanwenFdCMD.setHandler([this] {
        m_shownDocumentPath.clear();
        m_view.writePage(program::fullTextResult);
    });
}

TextLoader::~TextLoader()
{
    m_view.setNavigationFilter({});
}

// The whole document is read and turned into a page in memory, in one pass, so no other handler runs
// in between and the page written is always the one last asked for.
bool TextLoader::loadTextFile(const QString& path)
{
    // A pipe, a device or a huge file is refused before anything is read.
    const platform::FileRefusal refusal = platform::regularFileRefusal(path, kDocumentSizeCeiling);
    if (refusal != platform::FileRefusal::None) {
        refuse(path, refusal);
        return false;
    }
    std::optional<QString> content = readPageContent(path);
    if (!content)
        return false;
    // The page written for a file that is not text marks nothing and is never searched in place.
    const bool isText = *content != notTextPageContent();
    m_view.writePage(*content);
    m_shownDocumentPath = isText ? path : QString();
    return true;
}

void TextLoader::refuse(const QString& path, platform::FileRefusal refusal)
{
    // A course file's text is enciphered, so only plain text is worth showing in the viewer.
    const bool plainText = path.right(4).compare(QStringLiteral(".txt"), Qt::CaseInsensitive) == 0;
    if (refusal == platform::FileRefusal::TooLarge && plainText && openInBigFileViewer) {
        openInBigFileViewer(path);
        tellOpenedInBigFileViewer();
        return;
    }
    tellRefusal(refusal);
}

std::optional<int> TextLoader::markShownDocument(const QString& path, const QString& word, bool caseSensitive,
                                                bool wholeWord)
{
    if (path.isEmpty() || path != m_shownDocumentPath)
        return std::nullopt;
    return m_view.writeMarkedPage(word, !caseSensitive, wholeWord);
}

bool TextLoader::judgeNavigation(const QUrl& url)
{
    if (!m_startupDone || !m_startupDone())
        return true;
    // A link to a local file is a path for the loader; any other address stays as it was written.
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString();
    navigatedDocumentPath = address;
    if (m_tree)
        m_tree->Text101.setText(QString());
    if (address.compare(program::currentDocumentPath, Qt::CaseInsensitive) == 0)
        return false;
    program::currentDocumentPath = address;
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
    const QString treePath = m_tree ? m_tree->Text101.text() : QString();
    if (treePath.isEmpty() && !navigatedDocumentPath.isEmpty()) {
        if (navigationLoadBusy)
            return;
        navigationLoadBusy = true;
        loadTextFile(navigatedDocumentPath);
        navigationLoadBusy = false;
        return;
    }
    if (treePath.isEmpty() || !treePath.contains(u'\\') || !treePath.contains(u'.') ||
        stCommand1.tag() == QLatin1String("star"))
        return;
    const QString documentPath = documentPathOf(treePath);
    if (libraryFileRefusal(documentPath, kDocumentSizeCeiling) != platform::FileRefusal::None)
        return;
    stCommand1.setTag(QStringLiteral("star"));
    loadTextFile(documentPath);
    stCommand1.setTag(QStringLiteral("end"));
}

void TextLoader::findNext()
{
    if (!program::pageFindText.isEmpty())
        m_view.sendFindCommand(program::pageFindText);
}

} // namespace reader
