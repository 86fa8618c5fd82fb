#pragma once
// Makes a plain document's held text from its code page 936 bytes, given a piece at a time as they are
// read: each piece is decoded straight into the held text, cut into lines, stripped and counted into the
// page's blocks in one pass, so the file's bytes are never held whole and the text is never walked twice.
// A line ends at LF, CR LF or a CR alone; the text is the one DocumentText::appendLine() makes of the
// lines.

#include "platform/cp936_table.h"
#include "reader/document_kind.h"
#include "reader/document_text.h"
#include "reader/page_line_maker.h"

#include <QByteArrayView>
#include <optional>

namespace reader
{

class DocumentTextMaker
{
  public:
    /// Expects a document of about `bytes` bytes.
    explicit DocumentTextMaker(qsizetype bytes);

    /// Takes the next piece of the document; `last` when no more follow. A piece may end anywhere, inside
    /// a line, a CR LF or a two-byte character. Returns false once the document is known to be no text:
    /// nothing more is wanted then.
    bool feed(QByteArrayView piece, bool last);

    /// The held text, once the last piece is in; nullopt when the document does not read as text.
    std::optional<DocumentText> finish();
    /// The held text of the pieces fed so far, none of them the last: the line they end in is cut where
    /// they end, before a character whose bytes they hold only in part; nullopt as finish().
    std::optional<DocumentText> finishCut();

  private:
    const char* decode(const char* from, const char* stop, const char* end);
    bool endLine();
    std::optional<DocumentText> finishText(bool lastLineCut);
    /// Whether a pair that starts with `byte` can be a character.
    bool mayLeadPair(char byte) const;

    const platform::Cp936Table& m_table;
    DocumentText m_text;
    PageLineMaker m_maker;
    TextJudge m_judge;
    bool m_judging = true;
    bool m_isText = true;
    qsizetype m_lineLength = 0; // of the line being decoded at the text's room
    bool m_lineMarkup = false;  // whether that line holds "<", ">" or "&"
    bool m_lineOpen = false;
    char m_carried = 0; // the last byte of a piece that may be the lead byte of a pair
    bool m_hasCarried = false;
    bool m_afterCr = false; // the piece before ended in the CR that ended a line
};

} // namespace reader
