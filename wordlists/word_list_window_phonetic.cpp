// Phonetic input of the word-list window: the phonetic label, the typing shortcuts and the symbol panel.

#include "wordlists/word_list_window.h"

#include "controls/plain_text.h"
#include "controls/twips_place.h"
#include "controls/widget_look.h"
#include "wordlists/phonetic_code.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace wordlists
{

using controls::placeTwips;

namespace
{

// Builds one read-only symbol column with one symbol per line. Both columns share the 640-twip top
// and the 1500 by 1950 size, so only left tells them apart: 120 and 1780, the same lefts as their
// captions.
QTextEdit* makeSymbolList(QWidget* panel, int left, const QStringList& lines)
{
    auto* list = new QTextEdit(panel);
    list->setReadOnly(true);
    // Read-only yet selectable: a symbol is taken by selecting it, never by typing into the list.
    list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont font = list->font();
    font.setPointSize(15);
    list->setFont(font);
    // Each joined line becomes its own paragraph in the document, which is why appendSymbol turns
    // paragraph separators back into CR LF.
    list->setPlainText(lines.join(u'\n'));
    placeTwips(list, left, 640, 1500, 1950);
    return list;
}

} // namespace

void WordListWindow::buildPhoneticPanel()
{
    phoneticPanelToggle = controls::plainLabel(this, QStringLiteral("..."));
    phoneticPanelToggle->setObjectName(QStringLiteral("phoneticPanelToggle"));
    phoneticPanelToggle->setToolTip(QStringLiteral("音标输入助手"));
    phoneticPanelToggle->setCursor(Qt::PointingHandCursor);
    // The toggle's top is 930 twips and it is 360 high, so the panel placed at 1290 starts right
    // under it; togglePhoneticPanel repeats this in pixels each time it opens the panel.
    placeTwips(phoneticPanelToggle, 4380, 930, 300, 360);
    phoneticPanelToggle->installEventFilter(this);

    phoneticPanel = new QWidget(this);
    phoneticPanel->setObjectName(QStringLiteral("phoneticPanel"));
    controls::setBackground(phoneticPanel, QColor(0xC0, 0xC0, 0xC0), {QPalette::Button});
    placeTwips(phoneticPanel, 4380, 1290, 3400, 2700);
    // Stays hidden until togglePhoneticPanel shows it; the event filter lets the window see the
    // panel's events.
    phoneticPanel->hide();
    phoneticPanel->installEventFilter(this);
    auto* title = controls::plainLabel(phoneticPanel, QStringLiteral("音标输入助手："));
    placeTwips(title, 120, 60, 3000, 280);
    auto* leftCaption = controls::plainLabel(phoneticPanel, QStringLiteral("特殊辅音"));
    placeTwips(leftCaption, 120, 360, 1500, 280);
    auto* rightCaption = controls::plainLabel(phoneticPanel, QStringLiteral("元音拆分"));
    placeTwips(rightCaption, 1780, 360, 1500, 280);
    consonantList = makeSymbolList(phoneticPanel, 120,
                                   {QStringLiteral("dV"), QStringLiteral("tF"), QStringLiteral("F"),
                                    QStringLiteral("W"), QStringLiteral("T"), QStringLiteral("N"),
                                    QStringLiteral("V"), QStringLiteral("kw^")});
    vowelList = makeSymbolList(
        phoneticPanel, 1780,
        QStringLiteral("A B C E T F J N Q R U V W Z : 5 7 , au Eu ei ai Ci iE ZE uE").split(u' '));
    // A symbol counts once its selection has settled: when the mouse button that selected it comes up.
    for (QTextEdit* list : {consonantList, vowelList})
        list->viewport()->installEventFilter(this);

    phoneticLabel = controls::plainLabel(this, QStringLiteral("FCp"));
    phoneticLabel->setObjectName(QStringLiteral("phoneticLabel"));
    phoneticLabel->setToolTip(QStringLiteral("点击提交音标"));
    phoneticLabel->setStyleSheet(QStringLiteral("color: rgb(255, 128, 0);"));
    QFont phoneticFont = phoneticLabel->font();
    phoneticFont.setPointSizeF(14.25);
    phoneticLabel->setFont(phoneticFont);
    phoneticLabel->setCursor(Qt::PointingHandCursor);
    // Placed by position only, because adjustSize fits the label to its text, here and again after
    // each setPhoneticCaption.
    phoneticLabel->move(platform::twipsToPixels(150), platform::twipsToPixels(2820));
    phoneticLabel->adjustSize();
    phoneticLabel->installEventFilter(this);
}

QString WordListWindow::phoneticToFont(const QString& text) const
{
    // A course that holds combined phonetics already stores the font form, so the text passes
    // unchanged; otherwise the free function converts it, and the qualified name reaches past this
    // member of the same name.
    return holdsCombinedPhonetics(m_loadedCourse) ? text : wordlists::phoneticToFont(text);
}

QString WordListWindow::phoneticToStorage(const QString& text) const
{
    // The reverse of phoneticToFont: the searches use it to turn typed phonetics into the bank's
    // form, and a combined-phonetic course again takes the text as it is.
    return holdsCombinedPhonetics(m_loadedCourse) ? text : wordlists::phoneticToStorage(text);
}

void WordListWindow::setPhoneticCaption(const QString& caption)
{
    // While m_formLoaded is false the caption is shown as given; lookUpCurrentWord relies on this
    // for dictionary phonetics that are already in font form.
    phoneticLabel->setText(m_formLoaded ? phoneticToFont(caption) : caption);
    phoneticLabel->adjustSize();
}

void WordListWindow::togglePhoneticPanel()
{
    if (phoneticPanel->isVisible()) {
        phoneticPanel->hide();
        return;
    }
    // Placed from the toggle's current pixel geometry, then raised so that widgets created after
    // it cannot cover it.
    phoneticPanel->move(phoneticPanelToggle->x(), phoneticPanelToggle->y() + phoneticPanelToggle->height());
    phoneticPanel->show();
    phoneticPanel->raise();
}

void WordListWindow::appendSymbol(const QString& symbol)
{
    QString text = symbol;
    // Line breaks in a list's selection come out as paragraph separators. Turned into CR LF, they
    // let the check below drop an empty pick, a lone space or a bare line break.
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    if (text.isEmpty() || text == QStringLiteral(" ") || text == QStringLiteral("\r\n"))
        return;
    // The symbol always goes to the end of the text, wherever the caret is, and the caret then
    // moves to the end without selecting anything.
    phoneticBox->setEditText(phoneticBox->currentText() + text);
    phoneticBox->setFocus();
    phoneticBox->lineEdit()->end(false);
}

void WordListWindow::typingShortcuts()
{
    int caret = phoneticBox->lineEdit()->cursorPosition();
    const QString before = phoneticBox->currentText();
    // applyTypingShortcuts rewrites the text and moves the caret through the pointer. When nothing
    // changed, the box and its caret are left untouched.
    const QString after = applyTypingShortcuts(before, &caret);
    if (after == before)
        return;
    phoneticBox->setEditText(after);
    phoneticBox->lineEdit()->setCursorPosition(caret);
}

} // namespace wordlists
