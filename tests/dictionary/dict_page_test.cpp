// The dictionary page's text and the window's answer to the page's reports, without a web view.

#include "dictionary/dict_page.h"
#include "dictionary/dict_speech.h"
#include "dictionary/inert_markup.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

using dictionary::DictPageReport;
using dictionary::dictPageReport;

TEST(DictPage, HeadIsTheFixedText)
{
    const QString head = dictionary::dictPageHead();
    ASSERT_TRUE(head.endsWith(u"</HEAD>\r\n"_qs));
    // chopped(2) drops the final CR LF so the split yields exactly the head's lines, with no empty
    // one after </HEAD>.
    const QStringList lines = head.chopped(2).split(u"\r\n"_qs);
    ASSERT_EQ(lines.size(), 52);
    const struct {
        int line; // 1-based
        QString text;
    } golden[] = {
        {1, uR"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">)"_qs},
        {6, uR"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=gb2312">)"_qs},
        {8, QString()},
        {9, u"<TITLE>Orvanne</TITLE>"_qs},
        {12, u"{var complets;if (complets != 1) {"_qs},
        {13, u"complets=1;var word = document.body.createTextRange(); "_qs},
        {16,
         uR"(if(window.status !="qzMouseMove")return window.status ="qzMouseMove";document.title = word.text;)"_qs},
        {22, uR"(window.status ="qzYouMouseDown";//)"_qs},
        {29, uR"(window.status ="qzZuoMouseDown";//)"_qs},
        {37, uR"(document.title =event.clientX + "/"+  event.clientY ;//)"_qs},
        {44, u"document.title =document.body.scrollTop;//"_qs},
        {48,
         uR"( function lockctrl(){ if(event.ctrlKey){ return   false;  }if(event.shiftKey){ return   false;  } if(event.altKey){ return   false;   } } document.onkeydown=lockctrl;</script><STYLE type=text/css>BODY {)"_qs},
        {49,
         u"BACKGROUND-POSITION: right 100%; BACKGROUND-ATTACHMENT: fixed; BACKGROUND-REPEAT: no-repeat"_qs},
        {52, u"</HEAD>"_qs},
    };
    for (const auto& g : golden)
        EXPECT_EQ(lines[g.line - 1], g.text) << "line " << g.line;
    EXPECT_TRUE(lines[1].startsWith(u"<!-- saved from url=(0029)"_qs));
    EXPECT_TRUE(lines[1].endsWith(u" -->"_qs));
    // Line 7, before any script: the policy that lets only the page's own scripts run.
    EXPECT_TRUE(lines[6].startsWith(
        uR"(<META HTTP-EQUIV="Content-Security-Policy" CONTENT="script-src 'unsafe-hashes' 'sha256-)"_qs))
        << lines[6].toStdString();
    // The policy names the allowed scripts by hash and must not fall back to allowing every inline
    // script.
    EXPECT_FALSE(lines[6].contains(u"unsafe-inline"_qs));
}

// What stays of the data's markup: its formatting, as it was written; nothing that runs or loads a document.
TEST(DictPage, DataMarkupKeepsItsFormattingAndLosesWhatRuns)
{
    // Each row is data and the exact text inertMarkup gives. A tag is kept as written when nothing
    // in it is dropped; when an attribute goes, the tag is rebuilt with double-quoted values and a
    // quote inside a value as &quot;. An href is dropped when, once character references and tabs
    // are resolved, it names javascript, vbscript or data, while colons and ampersands later in a
    // URL are kept. Script and style lose their content, even when unclosed, and other unknown
    // elements keep only their text.
    const struct {
        QString data;
        QString shown;
    } cases[] = {
        {u"  code<br>I borrow a <FONT color=blue>book</FONT>.&nbsp;<DIV ><B>x</B></DIV>"_qs,
         u"  code<br>I borrow a <FONT color=blue>book</FONT>.&nbsp;<DIV ><B>x</B></DIV>"_qs},
        {u"<font size=+1 color='red'>中</font>"_qs, u"<font size=+1 color='red'>中</font>"_qs},
        {u"a<script>document.title='x'</script>b<SCRIPT src=x.js></SCRIPT>c<script>never ended"_qs,
         u"abc"_qs},
        {u"<style>body{display:none}</style>shown"_qs, u"shown"_qs},
        {u"<img src=x onerror=\"alert(1)\" alt=pic>"_qs, u"<img src=\"x\" alt=\"pic\">"_qs},
        {u"<b onclick=alert(1) ONMOUSEOVER='alert(2)'>b</b>"_qs, u"<b>b</b>"_qs},
        {u"<a href=\"javascript:alert(1)\">a</a>"_qs, u"<a>a</a>"_qs},
        {u"<a href=' JaVaScRiPt:alert(1)'>a</a>"_qs, u"<a>a</a>"_qs},
        {u"<a href=\"&#106;ava&#x09;script&colon;alert(1)\">a</a>"_qs, u"<a>a</a>"_qs},
        {u"<a href=\"java&Tab;script:alert(1)\">a</a>"_qs, u"<a>a</a>"_qs},
        {u"<a href=\"&jscript;:x\">a</a>"_qs, u"<a>a</a>"_qs},
        {u"<a href=\"&#106avascript&#58alert(1)\">a</a><a href=&#X4A;avascript:x>b</a>"_qs,
         u"<a>a</a><a>b</a>"_qs},
        {u"<a href=\"http://x.invalid/?a=1&b=2&#\">a</a>"_qs,
         u"<a href=\"http://x.invalid/?a=1&b=2&#\">a</a>"_qs},
        {u"<a href=vbscript:x>a</a><a href=data:text/html,x>b</a>"_qs, u"<a>a</a><a>b</a>"_qs},
        {u"<a href=\"http://example.invalid/a?b=c:d\">a</a><img src=\"pic.png#x:y\">"_qs,
         u"<a href=\"http://example.invalid/a?b=c:d\">a</a><img src=\"pic.png#x:y\">"_qs},
        // Other elements lose their tags and keep their text.
        {u"<iframe srcdoc=\"<script>x</script>\">t</iframe><svg onload=x><p>p</p></svg>"_qs, u"t<p>p</p>"_qs},
        // Whatever hides a tag from this reading is cut as the browser reads it.
        {u"<textarea><a title=\"</textarea><img src=x onerror=alert(1)>\">"_qs,
         u"<a title=\"</textarea><img src=x onerror=alert(1)>\">"_qs},
        {u"<!-- <img src=x onerror=alert(1)> -->after"_qs, u"after"_qs},
        {u"<!x <a title=\">\"<img src=x onerror=alert(1)>\">"_qs, u"\"<img src=\"x\">\">"_qs},
        {u"<b title='a\" onclick=\"alert(1)'>q</b>"_qs, u"<b title='a\" onclick=\"alert(1)'>q</b>"_qs},
        {u"<b title='a\"' onclick=x>q</b>"_qs, u"<b title=\"a&quot;\">q</b>"_qs},
        {u"1 < 2 <3 <"_qs, u"1 &lt; 2 &lt;3 &lt;"_qs},
        {u"cut <b title=\"open"_qs, u"cut "_qs},
        {u"</b onclick=x>"_qs, u"</b>"_qs},
    };
    // Near the end, a lone < becomes &lt;, a tag left open at the end is cut with what follows,
    // and an end tag loses its attributes.
    for (const auto& c : cases)
        EXPECT_EQ(dictionary::inertMarkup(c.data).toStdString(), c.shown.toStdString())
            << c.data.toStdString();
}

// Only the start and end of the BODY tag are fixed; the cursor and background are named by URL in
// the page's own scheme, not by file path.
TEST(DictPage, BodyNamesThePicturesThroughThePageScheme)
{
    const QString body = dictionary::dictPageBody();
    EXPECT_TRUE(
        body.startsWith(u"<BODY style=\"cursor:url(zendrel://reader/app/myabc.cur),auto\"bgColor=#ffffff "
                        "background=zendrel://reader/app/bg2.jpg onmousedown = \"if(event.button>1)"_qs))
        << body.toStdString();
    EXPECT_TRUE(body.endsWith(u" onscroll = \"return doScroll() ;\" oncontextmenu=\"return false;\"  >"_qs));
}

// A single character gets its entry in a div and no find link; a word gets the link and an empty
// entry, with the find script between the head and the BODY tag.
TEST(DictPage, CharacterPageLinksTheFindForWordsAndKeepsTheSelectionAsData)
{
    const QString single = dictionary::characterPage(u"中"_qs, u"<b>中</b> zhōng"_qs);
    EXPECT_FALSE(single.contains(u"查找词语"_qs));
    EXPECT_TRUE(single.contains(u"<div><br><b>中</b> zhōng</div></body></html>"_qs));
    EXPECT_TRUE(single.contains(u"function findIt() {window.status = \".中\"\r\n"_qs));

    const QString word = dictionary::characterPage(u" 中国 "_qs, QString());
    EXPECT_TRUE(word.contains(u"<div><A href=\"javascript:findIt();\"  >查找词语</A> <br></div>"_qs));
    // Script order: head, find script, BODY tag.
    EXPECT_LT(word.indexOf(u"</HEAD>"_qs), word.indexOf(u"function findIt()"_qs));
    EXPECT_LT(word.indexOf(u"function findIt()"_qs), word.indexOf(u"<BODY"_qs));

    const QString hostile = dictionary::findWordScript(u"a\"</script><script>alert(1)//\\"_qs);
    EXPECT_TRUE(hostile.contains(
        u"window.status = \".a\\\"\\u003c/script\\u003e\\u003cscript\\u003ealert(1)//\\\\\"\r\n"_qs))
        << hostile.toStdString();
    EXPECT_EQ(hostile.count(u"</script>"_qs), 1); // only the find script's own end

    // A sentence page is the head and body, then the given text as it stands, then the closing
    // tags.
    EXPECT_EQ(dictionary::sentencePage(u"<br>x"_qs),
              dictionary::dictPageHead() + dictionary::dictPageBody() + u"<br>x</body></html>"_qs);
}

TEST(DictPage, ReportsBecomeRowsAndLookups)
{
    const QString nine = u"一二三四五六七八九"_qs;
    const QString fifty = QString(50, u'a');
    const QString sixty = QString(60, u'b');
    // From the rows: a Chinese selection is cut to its first 6 characters and an English one is
    // kept whole, and a selection equal to the stored row after cutting gives nothing. Otherwise
    // the title becomes the pointer word, cut to 46 characters, unless it is Chinese, coordinates
    // such as 12/40, the page's own title or the stored word, or text is selected. A release with
    // nothing selected clears the row, and it clears the caption too only when the row held text.
    const struct {
        const char* name;
        QString title, status, selection, selectionRow, mouseWordRow;
        std::optional<QString> newSelection;
        std::optional<QString> newMouseWord;
        bool clearCaption;
        bool clearRow;
    } cases[] = {
        {"Chinese selection cut to 6",
         u"Orvanne"_qs,
         u"qzMouseUp"_qs,
         nine,
         {},
         {},
         u"一二三四五六"_qs,
         {},
         false,
         false},
        {"English selection not cut", u"3/4"_qs, u"qzMouseUp"_qs, fifty, {}, {}, fifty, {}, false, false},
        {"same selection again",
         u"3/4"_qs,
         u"qzMouseUp"_qs,
         u"book"_qs,
         u"book"_qs,
         {},
         {},
         {},
         false,
         false},
        {"cut selection equal to the row", u"x"_qs, {}, nine, u"一二三四五六"_qs, {}, {}, {}, false, false},
        {"word under the pointer", u"apple"_qs, u"qzMouseMove"_qs, {}, {}, {}, {}, u"apple"_qs, false, false},
        {"same word under the pointer",
         u"apple"_qs,
         u"qzMouseMove"_qs,
         {},
         {},
         u"apple"_qs,
         {},
         {},
         false,
         false},
        {"word while text is selected", u"apple"_qs, {}, u"pear"_qs, u"pear"_qs, {}, {}, {}, false, false},
        {"Chinese word under the pointer", u"中"_qs, u"qzMouseMove"_qs, {}, {}, {}, {}, {}, false, false},
        {"coordinates", u"12/40"_qs, u"qzZuoMouseDown"_qs, {}, {}, {}, {}, {}, false, false},
        {"the page's own title", u"Orvanne"_qs, {}, {}, {}, {}, {}, {}, false, false},
        {"long title cut to 46", sixty, {}, {}, {}, {}, {}, QString(46, u'b'), false, false},
        {"release with nothing selected", u"5/6"_qs, u"qzMouseUp"_qs, {}, u"book"_qs, {}, {}, {}, true, true},
        {"release over an empty row", u"5/6"_qs, u"qzMouseUp"_qs, {}, {}, {}, {}, {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // std::nullopt in the new selection or the new mouse word means the stored value stays.
        const DictPageReport r =
            dictPageReport(c.title, c.status, c.selection, c.selectionRow, c.mouseWordRow);
        EXPECT_EQ(r.selection, c.newSelection);
        EXPECT_EQ(r.mouseWord, c.newMouseWord);
        EXPECT_EQ(r.clearResultCaption, c.clearCaption);
        EXPECT_EQ(r.clearSelectionRow, c.clearRow);
    }
}

TEST(DictPage, NavigationLockAndVoiceChoice)
{
    // A navigation sets the lock for http and for the page's own scheme, but not for a javascript:
    // link such as the find link, nor for about:blank.
    EXPECT_TRUE(dictionary::navigationSetsLock(QUrl(u"http://example.invalid/"_qs)));
    EXPECT_TRUE(dictionary::navigationSetsLock(QUrl(u"zendrel://dict/page/x.html"_qs)));
    EXPECT_FALSE(dictionary::navigationSetsLock(QUrl(u"javascript:findIt();"_qs)));
    EXPECT_FALSE(dictionary::navigationSetsLock(QUrl(u"about:blank"_qs)));

    // speaksInEnglish holds for empty text, plain letters, a trailing blank and tone-marked
    // letters, but not for the row with a digit, for Chinese, or for the leading-blank row;
    // holdsToneMark is true only for the two tone-marked rows.
    const struct {
        QString text;
        bool english;
        bool toneMark;
    } rows[] = {
        {QString(), true, false},      {u"Book"_qs, true, false}, {u"中国"_qs, false, false},
        {u"3 books"_qs, false, false}, {u"zhōng"_qs, true, true}, {u"shàng "_qs, true, true},
        {u"   abcé"_qs, false, false}, // the tone mark lies beyond the trimmed length
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        EXPECT_EQ(dictionary::speaksInEnglish(r.text), r.english);
        EXPECT_EQ(dictionary::holdsToneMark(r.text), r.toneMark);
    }
}

} // namespace
