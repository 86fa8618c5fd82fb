// The two search rows of the word-list window: phonetic transcription and word, each containing or exact.

#include "wordlists/word_list_window.h"

#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/twips_place.h"
#include "platform/guarded_steps.h"
#include "wordlists/history_row.h"
#include "wordlists/word_search.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using controls::placeTwips;

namespace
{

const QString kCrLf = QStringLiteral("\r\n");

/// A row's frame with its inner frame; the query box fills the inner frame.
QWidget* makeRowFrame(QWidget* window, int top, QWidget** inner)
{
    auto* frame = new QWidget(window);
    frame->setObjectName(QStringLiteral("rowFrame"));
    frame->setStyleSheet(
        QStringLiteral("#rowFrame { background: white; border: 1px solid rgb(125, 166, 255); }"));
    frame->setAttribute(Qt::WA_StyledBackground);
    placeTwips(frame, 750, top, 3300, 430);
    *inner = new QWidget(frame);
    placeTwips(*inner, 30, 30, 3240, 370);
    return frame;
}

controls::PictureButton* makeSearchButton(QWidget* window, int top)
{
    auto* button = new controls::PictureButton(window);
    button->setCaption(QStringLiteral("查 找"));
    placeTwips(button, 5420, top, 780, 400);
    return button;
}

} // namespace

void WordListWindow::buildSearchRows()
{
    auto* phoneticCaption = controls::plainLabel(this, QStringLiteral("音标："));
    placeTwips(phoneticCaption, 150, 980, 600, 300);
    QWidget* PPicInPut = nullptr;
    QWidget* PPicBackG = makeRowFrame(this, 920, &PPicInPut);
    Text01 = new QComboBox(PPicInPut);
    Text01->setObjectName(QStringLiteral("Text01"));
    Text01->setEditable(true);
    Text01->setInsertPolicy(QComboBox::NoInsert);
    Text01->setGeometry(-2, -2, PPicInPut->width() + 4, PPicInPut->height() + 4);
    // The keyboard's keys go to the combo box, which hands them to its line edit past every filter of the
    // line edit; a key sent to the line edit itself reaches the line edit's filter.
    Text01->installEventFilter(this);
    Text01->lineEdit()->installEventFilter(this);
    connect(Text01->lineEdit(), &QLineEdit::returnPressed, this, &WordListWindow::searchPhonetic);
    Command011 = makeSearchButton(this, 920);
    connect(Command011, &controls::PictureButton::Click, this, &WordListWindow::searchPhonetic);
    connect(Command011, &controls::PictureButton::LostFocus, Command011,
            [button = Command011] { button->setChangePic(0); });

    auto* wordCaption = controls::plainLabel(this, QStringLiteral("单词："));
    placeTwips(wordCaption, 150, 1430, 600, 300);
    QWidget* PPicInPut2 = nullptr;
    QWidget* PPicBackG2 = makeRowFrame(this, 1370, &PPicInPut2);
    // The combo box behind the visible word box carries the history's items.
    Text02 = new QComboBox(PPicInPut2);
    Text02->setEditable(true);
    Text02->setInsertPolicy(QComboBox::NoInsert);
    Text02->setGeometry(-2, -2, PPicInPut2->width() + 4, PPicInPut2->height() + 4);
    Text02B = new QLineEdit(PPicInPut2);
    Text02B->setObjectName(QStringLiteral("Text02B"));
    Text02B->setToolTip(QStringLiteral("也可以输入汉字、词语"));
    Text02B->setFrame(false);
    QFont wordFont(QStringLiteral("宋体"));
    wordFont.setPointSize(15);
    wordFont.setBold(true);
    Text02B->setFont(wordFont);
    Text02B->setGeometry(0, 0, PPicInPut2->width(), PPicInPut2->height());
    connect(Text02B, &QLineEdit::returnPressed, this, &WordListWindow::searchWord);
    connect(Text02B, &QLineEdit::textChanged, this, &WordListWindow::wordBoxChanged);
    Command021 = makeSearchButton(this, 1370);
    connect(Command021, &controls::PictureButton::Click, this, &WordListWindow::searchWord);
    connect(Command021, &controls::PictureButton::LostFocus, Command021,
            [button = Command021] { button->setChangePic(0); });

    ACheck1 = new QCheckBox(QStringLiteral("包含"), this);
    ACheck1->setChecked(true);
    placeTwips(ACheck1, 750, 1860, 800, 300);
    ACheck2 = new QCheckBox(QStringLiteral("相同"), this);
    placeTwips(ACheck2, 1600, 1860, 800, 300);
    connect(ACheck1, &QCheckBox::clicked, this, [this] { setModeCheck(ACheck1); });
    connect(ACheck2, &QCheckBox::clicked, this, [this] { setModeCheck(ACheck2); });

    phoneticRow = new wordlists::HistoryRow(this, Text01, PPicBackG);
    wordRow = new wordlists::HistoryRow(this, Text02, PPicBackG2, Text02B);
    phoneticRow->setOtherRow(wordRow);
    wordRow->setOtherRow(phoneticRow);
    const int rowTops[2] = {920, 1370};
    wordlists::HistoryRow* rows[2] = {phoneticRow, wordRow};
    for (int i = 0; i < 2; ++i) {
        placeTwips(rows[i]->arrow(), 4070, rowTops[i] + 40, 280, 320);
        placeTwips(rows[i]->backButton(), 4720, rowTops[i], 320, 400);
        placeTwips(rows[i]->forwardButton(), 5060, rowTops[i], 320, 400);
    }
}

void WordListWindow::setModeCheck(QCheckBox* clicked)
{
    // A two-way switch: exactly one of the pair stays checked.
    QCheckBox* other = clicked == ACheck1 ? ACheck2 : ACheck1;
    other->setChecked(!clicked->isChecked());
    Text02B->setFocus();
    Text02B->setCursorPosition(0);
}

void WordListWindow::searchPhonetic()
{
    Command011->setChangePic(-1);
    const QString typed = Text01->currentText();
    if (typed.trimmed().isEmpty())
        return;
    if (ACheck1->isChecked()) {
        searchPhoneticContaining();
        return;
    }
    platform::runGuardedSteps(
        [&] {
            Text01->setFocus();
            Text01->lineEdit()->end(false);
        },
        [&] {
            int hits = 0;
            const QString result = wordlists::findPhoneticExact(
                m_bank.entries, QStringLiteral("3[") + phoneticToStorage(typed), hits);
            m_resultRows = hits;
            showResult(wordlists::kSearchingText);
            WLabel01->setText(wordlists::phoneticExactStatus(hits));
            showResult(result, true);
        },
        [&] { phoneticRow->pushQuery(typed); });
}

void WordListWindow::searchPhoneticContaining()
{
    const QString typed = Text01->currentText();
    const QString query = phoneticToStorage(typed);
    if (query.trimmed().size() < 2)
        return;
    platform::runGuardedSteps(
        [&] {
            const wordlists::ResultLines result = wordlists::findPhoneticContaining(m_bank.entries, query);
            m_resultRows = result.count();
            showResult(wordlists::kSearchingText);
            WLabel01->setText(wordlists::phoneticContainsStatus(result.count()));
            showResult(result.joined());
        },
        [&] { phoneticRow->pushQuery(typed); });
}

void WordListWindow::searchWord()
{
    Command021->setChangePic(-1);
    const QString q = Text02B->text();
    if (q.trimmed().isEmpty())
        return;
    if (ACheck1->isChecked()) {
        searchWordContaining();
        return;
    }
    platform::runGuardedSteps(
        [&] {
            const wordlists::ExactWordResult found = wordlists::findWordExact(m_bank.entries, q.trimmed());
            m_entry = found.parts;
            m_resultRows = found.found ? 1 : 0;
        },
        [&] { Label001->setText(q + QStringLiteral(" / ") + m_entry.explanation); },
        [&] { setPhoneticCaption(m_entry.phonetic); }, [&] { placeHintBesidePhonetic(); },
        [&] { showResult(q + kCrLf + m_entry.explanation, true); },
        [&] { setStatus(wordlists::wordExactStatus(q)); }, [&] { wordRow->pushQuery(q); });
}

void WordListWindow::searchWordContaining()
{
    const QString q = Text02B->text();
    platform::runGuardedSteps(
        [&] {
            const wordlists::ResultLines result =
                wordlists::findWordContaining(m_bank.entries, q, m_longestHeadword);
            m_resultRows = result.count();
            showResult(result.joined());
            setStatus(wordlists::wordContainsStatus(q, result.count()));
        },
        [&] { wordRow->pushQuery(q); });
}
