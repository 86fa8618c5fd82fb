#pragma once
// The frame every reader page is written in: a head whose scripts report the pointer, the buttons and
// the keys to the host, a BODY tag with the reader's cursor, background picture and event hooks, a
// block with the reader's font settings around the content, and the find script the host drives.

#include <QString>

namespace reader
{

class PageBlocks;
struct DocumentEnd;

/// Where the page finds the program folder's pictures; the page scheme serves them from the program
/// folder that was current when the BODY tag was built.
inline constexpr auto pagePictureBase = "zendrel://reader/app/";

/// The look of the text, as the page writer reads it at every write.
struct PageSettings {
    int fontSize = 11;   // points
    QString fontFace;    // any face name; written into the page as a quoted CSS string
    QString textColor;   // an HTML colour word or "#" and six hexadecimal digits
    QString boldTag;     // "<b>" (any case) for bold text, else empty
    QString fontStandIn; // the installed family that stands in for fontFace here, or empty

    /// The program-wide page settings as they stand now.
    static PageSettings current();
};

/// The head text: 61 lines, each ending in CR LF.
QString pageHead();

/// The BODY tag that opens every page's body.
QString pageBody();

/// The find script written after the content of every page.
QString pageFindScript();

/// A whole page: `prefix` (head, CR LF, BODY tag), the font block around `content` (an HTML fragment),
/// the find script and the closing tags.
QString composePage(const QString& prefix, const QString& content, const PageSettings& settings);

/// A page of `blocks`: the first `inlineBlocks` written in whole, then the sizes of the later ones, which
/// the page fetches as they come into view. With every block inline it is composePage's page, unless
/// `moreToCome` says that more blocks will be added to it (see blockSizesFrom()); the page then ends in
/// the document's last lines when `end` gives them, after a stand-in for the lines between.
QString composeBlockPage(const QString& prefix, const PageBlocks& blocks, const PageSettings& settings,
                         int inlineBlocks, bool moreToCome = false, const DocumentEnd* end = nullptr);

/// The sizes of the blocks from `first` on, as a page of fetched blocks takes them: each block's line
/// count, its shown length and 1 when it begins inside the line of the block before it (else 0), all
/// separated by commas.
QString blockSizesFrom(const PageBlocks& blocks, int first);

/// A fetched block as the page shows it: its HTML in the settings' font tags.
QString blockInFont(const QString& html, const PageSettings& settings);

} // namespace reader
