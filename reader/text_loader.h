#pragma once
// The text loader: turns one document file into the reader page, renders it again with new page
// settings, drives the page's find next and shows the find box's highlighted full text. It also judges
// every navigation of the reader view: after start-up the view never leaves its own page, and a link to
// a document is loaded through the loader instead.

#include "platform/button_call.h"
#include "platform/regular_file.h"
#include "reader/background_text.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace reader
{

class BookTree;
class ReaderView;

class TextLoader
{
  public:
    /// Installs the navigation filter on `view`; until setStartupDoneQuery() reports true every
    /// navigation goes ahead untouched.
    explicit TextLoader(ReaderView& view);
    ~TextLoader();
    TextLoader(const TextLoader&) = delete;
    TextLoader& operator=(const TextLoader&) = delete;

    /// Reads the document at `path` (a local file path) and writes it as the reader page; a file that is
    /// not text gives a page that says so. The page shows the document's first lines at once and gets
    /// the rest when a thread of its own has read it. A file that cannot be read, or that lies outside
    /// `folder` when one is given, leaves the page as it was; returns false then.
    bool loadTextFile(const QString& path, const QString& folder = {});

    /// Waits until the document being loaded is on the page whole.
    void finishLoading() { m_rest.finish(); }

    /// Runs `then` once the document being loaded is on the page whole, at once when none is being
    /// loaded; never when another document is loaded first.
    void afterWholeTextRead(std::function<void()> then);

    /// Tells the learner why the document at `path` is not opened on the page. A plain text document
    /// (".txt") over the page's size ceiling is opened in the big-file viewer instead, when one is set,
    /// which keeps to the same folder.
    void refuse(const QString& path, platform::FileRefusal refusal, const QString& folder = {});

    /// Opens a file, which must lie inside `folder` when that is not empty, in the big-file viewer; set
    /// by the main window, which owns the viewer.
    std::function<void(const QString& path, const QString& folder)> openInBigFileViewer;

    /// Marks every match of `word` in the page when it shows the document at `path` as loaded, without
    /// reading the file again; the view tells the number of marks once they are counted
    /// (ReaderView::marksCounted). False when the page shows anything else.
    bool markShownDocument(const QString& path, const QString& word, bool caseSensitive, bool wholeWord);

    /// The document at `path` opened to be read again: the opening the page's document was read from
    /// when `path` names it, so a name turned meanwhile changes nothing; any other file only when it lies
    /// inside the library.
    std::shared_ptr<const platform::RegularFile> reopen(const QString& path) const;

    /// Where the main window's `startupDone` is read.
    void setStartupDoneQuery(std::function<bool()> startupDone) { m_startupDone = std::move(startupDone); }

    /// The book tree whose tree path the re-render uses and whose slot a navigation empties.
    void attachBookTree(BookTree* tree) { m_tree = tree; }

    /// The address of the last intercepted navigation; emptied by tree clicks.
    QString navigatedDocumentPath;
    /// True while a navigation load or the re-render of a navigated document runs.
    bool navigationLoadBusy = false;

    /// Renders the current document again with the current page settings (caption "恢复放入浏览器").
    platform::ButtonCall reRenderButton{QStringLiteral("reRenderButton"), QStringLiteral("恢复放入浏览器")};
    /// Finds the next occurrence of `platform::program::pageFindText` in the page (caption "查找下一个").
    platform::ButtonCall findInPageButton{QStringLiteral("findInPageButton"), QStringLiteral("查找下一个")};
    /// Writes `platform::program::fullTextResult` as the page (caption "全文查").
    platform::ButtonCall fullTextPageButton{QStringLiteral("fullTextPageButton"), QStringLiteral("全文查")};

  private:
    bool judgeNavigation(const QUrl& url);
    void loadNavigatedDocument();
    void reRender();
    void findNext();
    void takeWholeText(const PageBlocks& blocks);
    void cancelLoading();

    ReaderView& m_view;
    BookTree* m_tree = nullptr;
    std::function<bool()> m_startupDone;
    QString m_shownDocumentPath;                         // the document the page shows unmarked, or empty
    BackgroundText m_rest;                               // the document being loaded, read whole
    std::vector<std::function<void()>> m_afterWholeText; // what waits for it
    QString m_loadingPath;
    std::shared_ptr<const platform::RegularFile> m_loadedFile; // the document read last, as opened
    QString m_loadedPath;
    quint64 m_headPage = 0; // the view's page that shows its first lines
};

} // namespace reader
