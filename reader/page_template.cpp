#include "reader/page_template.h"

#include "platform/program_state.h"
#include "reader/page_blocks.h"
#include "reader/page_head_parts.h"

#include <QStringList>

namespace reader
{

namespace
{

// A face name as a quoted CSS string inside a double-quoted attribute: whatever the name holds
// (blanks, quotes, angle brackets), it stays one family name and cannot end the attribute or the tag.
QString quotedFontFace(const QString& face)
{
    QString css = QStringLiteral("'");
    for (const QChar c : face) {
        if (c == u'\\' || c == u'\'')
            css += u'\\' + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            css += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            css += c;
    }
    css += u'\'';
    return css.toHtmlEscaped();
}

bool isBold(const PageSettings& settings)
{
    return settings.boldTag.compare(QStringLiteral("<b>"), Qt::CaseInsensitive) == 0;
}

QString fontBlockOpening(const PageSettings& settings)
{
    return QStringLiteral(R"(<div align=left style="word-break:break-all;FONT-SIZE:)") +
           QString::number(settings.fontSize) + QStringLiteral("pt;font-family:") +
           quotedFontFace(settings.fontFace) +
           (settings.fontStandIn.isEmpty() ? QString() : u","_qs + quotedFontFace(settings.fontStandIn)) +
           QStringLiteral(R"(;color:#000000;line-height:180%;padding-left:10;padding-right:10">)");
}

QString fontOpen(const PageSettings& settings)
{
    return QStringLiteral("<font  color = ") + settings.textColor +
           (isBold(settings) ? u" ><b>"_qs : u" >"_qs);
}

QString fontClose(const PageSettings& settings)
{
    return isBold(settings) ? u"</b></font>"_qs : u"</font>"_qs;
}

// The pieces of a long line flow on in one run of text, as the line itself would: their blocks are
// frames in the page's structure only, not boxes of their own.
QString flowStyle(const PageBlocks& blocks, int index)
{
    return blocks.startsInLine(index) || blocks.endsInLine(index) ? u" style=\"display:contents\""_qs
                                                                  : QString();
}

// A fetched block's frame tells the page its number and size, so that it can stand in for the block
// at about its height once it is out of view, and whether it goes on with the line of the block before.
QString blockFrame(const PageBlocks& blocks, int index)
{
    return QStringLiteral("<div data-block=%1 data-lines=%2 data-shown=%3%4%5>")
        .arg(index)
        .arg(blocks.lineCount(index))
        .arg(blocks.shownLength(index))
        .arg(blocks.startsInLine(index) ? u" data-joins"_qs : QString(), flowStyle(blocks, index));
}

} // namespace

PageSettings PageSettings::current()
{
    return {platform::program::pageFontSize, platform::program::pageFontFace,
            platform::program::pageTextColor, platform::program::pageBoldTag, QString()};
}

QString pageHead()
{
    // The text range calls of the pointer and find scripts run over the standard DOM through the
    // page's text range script, so these lines stay as the reader has always written them.
    return joinPageLines(
        pageHeadOpening(QStringLiteral("http://reader.zendrel.invalid/")) +
        QStringList{
            QStringLiteral("<SCRIPT language=JavaScript>"),
            QStringLiteral("function doMouseMove()"),
            QStringLiteral("{var GuoKuai;"),
            QStringLiteral("var strok = window.status;"),
            QStringLiteral("if(GuoKuai!=1){"),
            QStringLiteral("GuoKuai=1;"),
            QStringLiteral("var word = document.body.createTextRange(); "),
            QStringLiteral("word.moveToPoint(event.clientX-5, event.clientY);"),
            QStringLiteral(R"(word.expand("word");)"),
            QStringLiteral("document.title = word.text;//*"),
            QStringLiteral("GuoKuai=0;"),
            QStringLiteral("}}"),
            QStringLiteral("</SCRIPT>"),
        } +
        rightMouseDownScript() +
        QStringList{
            QStringLiteral("<SCRIPT language=JavaScript>"),
            QStringLiteral("function doClick()"),
            QStringLiteral("{"),
            QStringLiteral("var strok2 = window.status;"),
            QStringLiteral(R"(if(document.title=="2find2") {return findText(strok2) ;}})"),
            QStringLiteral("</SCRIPT>"),
        } +
        leftMouseDownScript() + mouseUpScript() +
        QStringList{
            QStringLiteral("<SCRIPT language=JavaScript>"),
            QStringLiteral("function doScroll()"),
            QStringLiteral("{"),
            QStringLiteral("}"),
            QStringLiteral("</SCRIPT>"),
            QStringLiteral("<SCRIPT language=JavaScript>"),
            QStringLiteral(
                R"( function lockctrl(){if(event.ctrlKey) {document.title = "IsCtrl"; } if(event.ctrlKey){ return   false;  }if(event.shiftKey){ return   false;  } if(event.altKey){ return   false;   }if(event.keyCode==116) {event.keyCode=0;event.returnValue = false; }if(event.ctrlKey && event.keyCode==70) {event.returnValue=false; } } document.onkeydown=lockctrl;</script><SCRIPT language=JavaScript>)"),
            QStringLiteral(
                R"( function Upctrl(){document.title = "Iskeyup";  } document.onkeyup=Upctrl;</script><SCRIPT language=JavaScript>)"),
            QStringLiteral(
                R"( <!-- Hide function killErrors() {return true; }window.onerror = killErrors; } // --></script><STYLE type=text/css>BODY {)"),
            QStringLiteral("BACKGROUND-POSITION: right 100%; BACKGROUND-ATTACHMENT: fixed; "
                           "BACKGROUND-REPEAT: no-repeat"),
            QStringLiteral("}"),
            QStringLiteral("</STYLE>"),
            QStringLiteral("</HEAD>"),
        });
}

QString pageBody()
{
    const QString pictures = QString::fromLatin1(pagePictureBase);
    // The cursor needs a fallback keyword or the engine drops the whole declaration. The button test
    // uses the DOM's numbering (0 is the left button), so every other button opens the popup menu.
    return QStringLiteral(R"(<BODY style="cursor:url()") + pictures + QStringLiteral("myabc.cur") +
           QStringLiteral(R"(),auto")") + QStringLiteral(R"( bgColor=#ffffff background=")") + pictures +
           QStringLiteral("bg2.jpg") + QStringLiteral(R"(")") +
           QStringLiteral(R"( onmousemove = "return doMouseMove() ;")") +
           QStringLiteral(
               R"( onmousedown = "if(event.button>0)return doMouseDown() ;if(event.button<1)return doMouseDownZuo() ;")") +
           QStringLiteral(R"( onmouseup = "return doMouseUp() ;")") +
           QStringLiteral(R"( onclick = "return doClick() ;")") +
           QStringLiteral(R"( oncontextmenu="return false;")") +
           QStringLiteral(R"( ondragstart="return false;"  >)");
}

QString pageFindScript()
{
    return joinPageLines({
        QStringLiteral(R"(<script language="javascript">)"),
        QStringLiteral("var rng = document.body.createTextRange();"),
        QStringLiteral("function findText(str)"),
        QStringLiteral("{"),
        QStringLiteral(
            R"(  if(rng.findText(str)){  document.title = "...";rng.select();rng.collapse(false);} )") +
            QStringLiteral(u"\u3000 "),
        QStringLiteral("  else"),
        QStringLiteral(R"(  {rng = document.body.createTextRange();document.title = "findend";})") +
            QStringLiteral(u"\u3000 "),
        QStringLiteral(u"}\u3000\u3000 "),
        QStringLiteral("</script> "),
    });
}

QString blockInFont(const QString& html, const PageSettings& settings)
{
    return fontOpen(settings) + html + fontClose(settings);
}

// The engine lays a page out again and again while it parses it; when the whole text is one inline
// run in one block, every pass redoes all of it. Cut into blocks, each pass only touches the blocks it
// adds. The last block is the run the find script closes; a page of fetched blocks ends in an empty
// run instead.
QString composeBlockPage(const QString& prefix, const PageBlocks& blocks, const PageSettings& settings,
                         int inlineBlocks, bool moreToCome, const DocumentEnd* end)
{
    const int count = blocks.count();
    const bool fetched = inlineBlocks < count || moreToCome;
    QString page = prefix + fontBlockOpening(settings);
    for (int index = 0; index < count; ++index) {
        if (index >= inlineBlocks) {
            page += u"<div data-sizes=\""_qs + blockSizesFrom(blocks, index) + u"\"></div>"_qs;
            break;
        } else if (fetched) {
            page += blockFrame(blocks, index) + blockInFont(blocks.html(index), settings) + u"</div>"_qs;
        } else if (index + 1 < count) {
            page += u"<div"_qs + flowStyle(blocks, index) + u">"_qs +
                    blockInFont(blocks.html(index), settings) + u"</div>"_qs;
        }
    }
    if (moreToCome && end) {
        // The lines not read yet stand in at a height guessed from their number; the last lines follow.
        page += QStringLiteral("<div data-sizes=\"\" data-rest=\"%1,%2\"></div><div data-end>")
                    .arg(end->restLines)
                    .arg(end->restShown);
        for (int index = 0; index < end->lines.count(); ++index)
            page += blockInFont(end->lines.html(index), settings);
        page += u"</div>"_qs;
    }
    const QString tail = fetched || count == 0 ? QString() : blocks.html(count - 1);
    page += fontOpen(settings) + tail + pageFindScript() + fontClose(settings) + u" </div></body></html>"_qs;
    return page;
}

QString blockSizesFrom(const PageBlocks& blocks, int first)
{
    QString sizes;
    for (int index = first; index < blocks.count(); ++index) {
        if (index > first)
            sizes += u',';
        sizes += QString::number(blocks.lineCount(index)) + u',' +
                 QString::number(blocks.shownLength(index)) +
                 (blocks.startsInLine(index) ? u",1"_qs : u",0"_qs);
    }
    return sizes;
}

QString composePage(const QString& prefix, const QString& content, const PageSettings& settings)
{
    const PageBlocks blocks(content);
    return composeBlockPage(prefix, blocks, settings, blocks.count());
}

} // namespace reader
