/*
 * Builds the dictionary window's HTML as strings: a head of reporter scripts with a script-policy
 * line, the BODY tag and its handlers, and the sentence and character pages around inert markup.
 * The character page adds a find script that carries the selection only as an escaped string.
 * dictPageReport turns one report of title, status and selection into what the window changes, and
 * navigationSetsLock decides from an address whether a navigation locks the view.
 */
#include "dictionary/dict_page.h"

#include "dictionary/char_kinds.h"
#include "dictionary/inert_markup.h"
#include "dictionary/page_script_policy.h"
#include "reader/page_head_parts.h"
#include "reader/page_template.h"

#include <QStringList>

namespace dictionary
{

namespace
{

const QString kCrLf = QStringLiteral("\r\n");
const QString kPageTitle = QStringLiteral("Orvanne");
// A selection that starts with a Chinese character is cut to this many characters.
constexpr qsizetype kLongestChineseSelection = 6;
// The title, which doMouseMove sets to the word under the pointer, is cut to this many characters.
constexpr qsizetype kLongestTitle = 46;

// The text as a JavaScript string body inside double quotes in a script block: it stays data whatever it
// holds, and cannot close the string or the script.
QString escapedForScript(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'"' || u == u'\'')
            escaped += u'\\' + QString(c);
        else if (u < 0x20 || u == u'<' || u == u'>' || u == u'&' || u == 0x2028 || u == 0x2029)
            escaped += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

QString findText1()
{
    // Opens the script block and HTML comment that findText2 closes, and ends with the window and
    // counter n that findInPage searches with.
    return reader::joinPageLines({
        QStringLiteral(R"(<script language="JavaScript">)"),
        QStringLiteral("<!-- "),
        QStringLiteral(R"(function doZoom(size){document.getElementById('zoom').style.fontSize=size+"px"})"),
        QStringLiteral(
            "var DOM = (document.getElementById) ? 1 : 0;var NS4 = (document.layers) ? 1 : 0;var IE4 = "
            "0;if (document.all){IE4 = 1;DOM = 0;}"),
        QStringLiteral("var win = window;   var n= 0;"),
    });
}

QString findText2()
{
    // Its first line ends the body of findIt, so findIt searches for the status it has just set.
    return reader::joinPageLines({
        QStringLiteral(R"(if (window.status != "") findInPage(window.status);})"),
        QStringLiteral("function findInPage(str) {var txt, i, found;"),
        QStringLiteral(R"(if (str == "") return false;)"),
        QStringLiteral("if (DOM){win.find(str, false, true);return true;}"),
        QStringLiteral("if (NS4) {"),
        QStringLiteral("    if (!win.find(str)) while(win.find(str, false, true))n++;"),
        QStringLiteral("  else"),
        QStringLiteral("   n++; if (n == 0)return false;}"),
        QStringLiteral("if (IE4) {txt = win.document.body.createTextRange();"),
        QStringLiteral("for (i = 0; i <= n && (found = txt.findText(str)) != false; i++) {"),
        QStringLiteral(R"(   txt.moveStart("character", 1); txt.moveEnd("textedit");})"),
        QStringLiteral("if (found) {"),
        QStringLiteral(
            R"(txt.moveStart("character", -1);txt.findText(str);txt.select();txt.scrollIntoView();n++;})"),
        QStringLiteral("else {if (n > 0) { n = 0; findInPage(str);}else return false;}}return false;}"),
        QStringLiteral("// -->"),
        QStringLiteral("</script>"),
    });
}

const QString kFindLink = QStringLiteral(R"(<A href="javascript:findIt();"  >查找词语</A> )");

bool isLatinLetterStart(const QString& text)
{
    return !text.isEmpty() && isLatinLetter(text.front());
}

} // namespace

// The scripts report through window.status and document.title: doMouseMove writes the word under
// the pointer into the title, doScroll writes "qzScroll" and the scroll offset.
QString dictPageHead(const QString& findScript)
{
    // The text range calls run over the standard DOM through the page's text range script.
    const QStringList scripts =
        QStringList{
            QStringLiteral("<SCRIPT language=JavaScript>"),
            QStringLiteral("function doMouseMove()"),
            QStringLiteral("{var complets;if (complets != 1) {"),
            QStringLiteral("complets=1;var word = document.body.createTextRange(); "),
            QStringLiteral("word.moveToPoint(event.clientX-5, event.clientY);"),
            QStringLiteral(R"(word.expand("word");)"),
            QStringLiteral(
                R"(if(window.status !="qzMouseMove")return window.status ="qzMouseMove";document.title = word.text;)"),
            QStringLiteral("complets=0;}}"),
            QStringLiteral("</SCRIPT>"),
        } +
        reader::rightMouseDownScript() + reader::leftMouseDownScript() + reader::mouseUpScript() +
        QStringList{
            QStringLiteral("<SCRIPT language=JavaScript>"),
            QStringLiteral("function doScroll()"),
            QStringLiteral("{"),
            QStringLiteral(R"(window.status ="qzScroll";//)"),
            QStringLiteral("document.title =document.body.scrollTop;//"),
            QStringLiteral("}"),
            QStringLiteral("</SCRIPT>"),
            QStringLiteral("<SCRIPT language=JavaScript>"),
            QStringLiteral(
                R"( function lockctrl(){ if(event.ctrlKey){ return   false;  }if(event.shiftKey){ return   false;  } if(event.altKey){ return   false;   } } document.onkeydown=lockctrl;</script><STYLE type=text/css>BODY {)"),
            QStringLiteral("BACKGROUND-POSITION: right 100%; BACKGROUND-ATTACHMENT: fixed; "
                           "BACKGROUND-REPEAT: no-repeat"),
            QStringLiteral("}"),
            QStringLiteral("</STYLE>"),
            QStringLiteral("</HEAD>"),
        };
    // Inserting at index 6 makes the policy the seventh line; the same joined scripts go into the
    // policy and after it, so both hold the same text.
    QStringList head = reader::pageHeadOpening(QStringLiteral("http://dict.zendrel.invalid/"));
    // The policy stands before the first script, after the tag that names the page's encoding.
    head.insert(6, scriptPolicyTag(reader::joinPageLines(scripts) + findScript + dictPageBody() + kFindLink));
    return reader::joinPageLines(head + scripts);
}

QString dictPageBody()
{
    // The mouse-down handler sends buttons above 1 to doMouseDown and those below 2 to
    // doMouseDownZuo.
    const QString pictures = QString::fromLatin1(reader::pagePictureBase);
    // The engine drops a cursor without a fallback keyword, so ",auto" follows the picture.
    return QStringLiteral(R"(<BODY style="cursor:url()") + pictures + QStringLiteral("myabc.cur") +
           QStringLiteral("),auto\"") + QStringLiteral("bgColor=#ffffff background=") + pictures +
           QStringLiteral("bg2.jpg") +
           QStringLiteral(
               R"( onmousedown = "if(event.button>1)return doMouseDown() ;if(event.button<2)return doMouseDownZuo() ;")") +
           QStringLiteral(R"( onmousemove ="doMouseMove();")") +
           QStringLiteral(R"( onmouseup = "return doMouseUp() ;")") +
           QStringLiteral(R"( onscroll = "return doScroll() ;")") +
           QStringLiteral(R"( oncontextmenu="return false;"  >)");
}

QString findWordScript(const QString& selection)
{
    // The closing quote is added here: the selection ab"c gives window.status = ".ab\"c".
    return findText1() + kCrLf + QStringLiteral(R"(function findIt() {window.status = ".)") +
           escapedForScript(selection) + u'"' + kCrLf + findText2() + kCrLf;
}

QString sentencePage(const QString& sentencesHtml)
{
    // No find script goes to the head, because this page writes none.
    return dictPageHead() + dictPageBody() + inertMarkup(sentencesHtml) + QStringLiteral("</body>") +
           QStringLiteral("</html>");
}

QString characterPage(const QString& selection, const QString& entry)
{
    // The find link appears only when the trimmed selection has two or more characters, so " a "
    // gets none.
    const QString findLink = selection.trimmed().size() > 1 ? kFindLink : QString();
    // The same script text goes to the head for the policy and into the page after the head.
    const QString findScript = findWordScript(selection);
    return dictPageHead(findScript) + findScript + dictPageBody() + QStringLiteral("<div>") + findLink +
           QStringLiteral("<br>") + inertMarkup(entry) + QStringLiteral("</div>") +
           QStringLiteral("</body>") + QStringLiteral("</html>");
}

DictPageReport dictPageReport(const QString& title, const QString& status, const QString& selection,
                              const QString& selectionRow, const QString& mouseWordRow)
{
    DictPageReport report;
    if (!selection.isEmpty()) {
        QString taken = selection;
        // An English selection keeps its full length; an eight-character Chinese one keeps its
        // first six.
        if (startsAsChinese(taken) && taken.size() > kLongestChineseSelection)
            taken.truncate(kLongestChineseSelection);
        if (taken != selectionRow)
            report.selection = taken;
    }
    const QString word = title.left(kLongestTitle);
    // A title counts as a word only while nothing is selected and only when it starts with a Latin
    // letter: a scroll to 120 makes doScroll set the title "120", which is no word.
    if (word != mouseWordRow && selection.isEmpty() && word != kPageTitle && isLatinLetterStart(word))
        report.mouseWord = word;
    // The caption is cleared only when the selection row held text; the row itself is cleared on
    // every such release.
    if (status == u"qzMouseUp" && selection.isEmpty()) {
        report.clearResultCaption = !selectionRow.isEmpty();
        report.clearSelectionRow = true;
    }
    return report;
}

bool navigationSetsLock(const QUrl& url)
{
    // Decoding first makes an escaped dot count, since "%2E" reads as ".".
    const QString address = url.toString(QUrl::FullyDecoded);
    return address.contains(u'.') || address.contains(u'\\');
}

} // namespace dictionary
