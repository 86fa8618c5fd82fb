// Phonetic input of the word-list window: the phonetic label, the typing shortcuts and the symbol panel.

#include "wordlists/word_list_window.h"

#include "controls/plain_text.h"
#include "controls/twips_place.h"
#include "wordlists/phonetic_code.h"
#include "wordlists/word_list_background.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using controls::placeTwips;

namespace
{

QTextEdit* makeSymbolList(QWidget* panel, int left, const QStringList& lines)
{
    auto* list = new QTextEdit(panel);
    list->setReadOnly(true);
    list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont font = list->font();
    font.setPointSize(15);
    list->setFont(font);
    list->setPlainText(lines.join(u'\n'));
    placeTwips(list, left, 640, 1500, 1950);
    return list;
}

} // namespace

void WordListWindow::buildPhoneticPanel()
{
    CLabel3 = controls::plainLabel(this, QStringLiteral("..."));
    CLabel3->setObjectName(QStringLiteral("CLabel3"));
    CLabel3->setToolTip(QStringLiteral("音标输入助手"));
    CLabel3->setCursor(Qt::PointingHandCursor);
    placeTwips(CLabel3, 4380, 930, 300, 360);
    CLabel3->installEventFilter(this);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    wordlists::setBackground(Picture1, QColor(0xC0, 0xC0, 0xC0));
    placeTwips(Picture1, 4380, 1290, 3400, 2700);
    Picture1->hide();
    Picture1->installEventFilter(this);
    auto* title = controls::plainLabel(Picture1, QStringLiteral("音标输入助手："));
    placeTwips(title, 120, 60, 3000, 280);
    auto* leftCaption = controls::plainLabel(Picture1, QStringLiteral("特殊辅音"));
    placeTwips(leftCaption, 120, 360, 1500, 280);
    auto* rightCaption = controls::plainLabel(Picture1, QStringLiteral("元音拆分"));
    placeTwips(rightCaption, 1780, 360, 1500, 280);
    yuanYin01 = makeSymbolList(Picture1, 120,
                               {QStringLiteral("dV"), QStringLiteral("tF"), QStringLiteral("F"),
                                QStringLiteral("W"), QStringLiteral("T"), QStringLiteral("N"),
                                QStringLiteral("V"), QStringLiteral("kw^")});
    fuYin01 = makeSymbolList(
        Picture1, 1780,
        QStringLiteral("A B C E T F J N Q R U V W Z : 5 7 , au Eu ei ai Ci iE ZE uE").split(u' '));
    // A symbol counts once its selection has settled: when the mouse button that selected it comes up.
    for (QTextEdit* list : {yuanYin01, fuYin01})
        list->viewport()->installEventFilter(this);

    Label002 = controls::plainLabel(this, QStringLiteral("FCp"));
    Label002->setObjectName(QStringLiteral("Label002"));
    Label002->setToolTip(QStringLiteral("点击提交音标"));
    Label002->setStyleSheet(QStringLiteral("color: rgb(255, 128, 0);"));
    QFont phoneticFont = Label002->font();
    phoneticFont.setPointSizeF(14.25);
    Label002->setFont(phoneticFont);
    Label002->setCursor(Qt::PointingHandCursor);
    Label002->move(platform::twipsToPixels(150), platform::twipsToPixels(2820));
    Label002->adjustSize();
    Label002->installEventFilter(this);
}

QString WordListWindow::phoneticToFont(const QString& text) const
{
    return wordlists::holdsCombinedPhonetics(m_loadedCourse) ? text : wordlists::phoneticToFont(text);
}

QString WordListWindow::phoneticToStorage(const QString& text) const
{
    return wordlists::holdsCombinedPhonetics(m_loadedCourse) ? text : wordlists::phoneticToStorage(text);
}

void WordListWindow::setPhoneticCaption(const QString& caption)
{
    Label002->setText(m_formLoaded ? phoneticToFont(caption) : caption);
    Label002->adjustSize();
}

void WordListWindow::togglePhoneticPanel()
{
    if (Picture1->isVisible()) {
        Picture1->hide();
        return;
    }
    Picture1->move(CLabel3->x(), CLabel3->y() + CLabel3->height());
    Picture1->show();
    Picture1->raise();
}

void WordListWindow::appendSymbol(const QString& symbol)
{
    QString text = symbol;
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    if (text.isEmpty() || text == QStringLiteral(" ") || text == QStringLiteral("\r\n"))
        return;
    Text01->setEditText(Text01->currentText() + text);
    Text01->setFocus();
    Text01->lineEdit()->end(false);
}

void WordListWindow::typingShortcuts()
{
    int caret = Text01->lineEdit()->cursorPosition();
    const QString before = Text01->currentText();
    const QString after = wordlists::applyTypingShortcuts(before, &caret);
    if (after == before)
        return;
    Text01->setEditText(after);
    Text01->lineEdit()->setCursorPosition(caret);
}
