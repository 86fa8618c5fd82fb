// The two search rows of the word-list window: phonetic transcription and word, each containing or exact.

#include "wordlists/word_list_window.h"

#include "ciphers/word_bank_line.h"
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

namespace wordlists
{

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

// Both search buttons share left 5420 and the 780 by 400 size; only the top differs.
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
    QWidget* phoneticRowInput = nullptr;
    QWidget* phoneticRowFrame = makeRowFrame(this, 920, &phoneticRowInput);
    phoneticBox = new QComboBox(phoneticRowInput);
    phoneticBox->setObjectName(QStringLiteral("phoneticBox"));
    phoneticBox->setEditable(true);
    phoneticBox->setInsertPolicy(QComboBox::NoInsert);
    // Set 2 pixels beyond the inner frame on each side, so the inner frame clips the combo box's
    // own edge and the row frame's border shows instead.
    phoneticBox->setGeometry(-2, -2, phoneticRowInput->width() + 4, phoneticRowInput->height() + 4);
    // The keyboard's keys go to the combo box, which hands them to its line edit past every filter of the
    // line edit; a key sent to the line edit itself reaches the line edit's filter.
    phoneticBox->installEventFilter(this);
    phoneticBox->lineEdit()->installEventFilter(this);
    connect(phoneticBox->lineEdit(), &QLineEdit::returnPressed, this, &WordListWindow::searchPhonetic);
    phoneticSearchButton = makeSearchButton(this, 920);
    connect(phoneticSearchButton, &controls::PictureButton::clicked, this, &WordListWindow::searchPhonetic);
    // Each search sets the button's lit state to -1, and losing focus sets it back to 0.
    connect(phoneticSearchButton, &controls::PictureButton::focusLost, phoneticSearchButton,
            [button = phoneticSearchButton] { button->setLitState(0); });

    auto* wordCaption = controls::plainLabel(this, QStringLiteral("单词："));
    placeTwips(wordCaption, 150, 1430, 600, 300);
    QWidget* wordRowInput = nullptr;
    QWidget* wordRowFrame = makeRowFrame(this, 1370, &wordRowInput);
    // The combo box behind the visible word box carries the history's items.
    wordHistoryBox = new QComboBox(wordRowInput);
    wordHistoryBox->setEditable(true);
    wordHistoryBox->setInsertPolicy(QComboBox::NoInsert);
    // Clipped the same way as the phonetic box; the word box laid over it covers its edit field.
    wordHistoryBox->setGeometry(-2, -2, wordRowInput->width() + 4, wordRowInput->height() + 4);
    wordBox = new QLineEdit(wordRowInput);
    wordBox->setObjectName(QStringLiteral("wordBox"));
    wordBox->setToolTip(QStringLiteral("也可以输入汉字、词语"));
    wordBox->setFrame(false);
    QFont wordFont(QStringLiteral("宋体"));
    wordFont.setPointSize(15);
    wordFont.setBold(true);
    wordBox->setFont(wordFont);
    // Fills the inner frame exactly and lies on top of the history box, because it is created
    // after it.
    wordBox->setGeometry(0, 0, wordRowInput->width(), wordRowInput->height());
    connect(wordBox, &QLineEdit::returnPressed, this, &WordListWindow::searchWord);
    // Every edit reaches wordBoxChanged, which copies the text into the colouring box and the
    // history box.
    connect(wordBox, &QLineEdit::textChanged, this, &WordListWindow::wordBoxChanged);
    wordSearchButton = makeSearchButton(this, 1370);
    connect(wordSearchButton, &controls::PictureButton::clicked, this, &WordListWindow::searchWord);
    connect(wordSearchButton, &controls::PictureButton::focusLost, wordSearchButton,
            [button = wordSearchButton] { button->setLitState(0); });

    containingBox = new QCheckBox(QStringLiteral("包含"), this);
    // Containing is the starting mode, and setModeCheck keeps the two boxes opposite.
    containingBox->setChecked(true);
    placeTwips(containingBox, 750, 1860, 800, 300);
    sameBox = new QCheckBox(QStringLiteral("相同"), this);
    placeTwips(sameBox, 1600, 1860, 800, 300);
    connect(containingBox, &QCheckBox::clicked, this, [this] { setModeCheck(containingBox); });
    connect(sameBox, &QCheckBox::clicked, this, [this] { setModeCheck(sameBox); });

    phoneticRow = new HistoryRow(this, phoneticBox, phoneticRowFrame);
    // Only the word row gets wordBox as its visible editor, and each row is told about the other.
    wordRow = new HistoryRow(this, wordHistoryBox, wordRowFrame, wordBox);
    phoneticRow->setOtherRow(wordRow);
    wordRow->setOtherRow(phoneticRow);
    const int rowTops[2] = {920, 1370};
    HistoryRow* rows[2] = {phoneticRow, wordRow};
    for (int i = 0; i < 2; ++i) {
        // In each row, the arrow sits at 4070, 40 twips below the row top; the back and forward
        // buttons sit at 4720 and 5060.
        placeTwips(rows[i]->arrow(), 4070, rowTops[i] + 40, 280, 320);
        placeTwips(rows[i]->backButton(), 4720, rowTops[i], 320, 400);
        placeTwips(rows[i]->forwardButton(), 5060, rowTops[i], 320, 400);
    }
}

void WordListWindow::setModeCheck(QCheckBox* clicked)
{
    // A two-way switch: exactly one of the pair stays checked.
    QCheckBox* other = clicked == containingBox ? sameBox : containingBox;
    // The other box takes the opposite of the clicked one, so unchecking also works: clicking a
    // checked containing box leaves sameBox checked.
    other->setChecked(!clicked->isChecked());
    wordBox->setFocus();
    // Focus goes back to the word box with the caret at its start.
    wordBox->setCursorPosition(0);
}

void WordListWindow::searchPhonetic()
{
    phoneticSearchButton->setLitState(-1);
    const QString typed = phoneticBox->currentText();
    // Blank input stops here, after the button has already been lit.
    if (typed.trimmed().isEmpty())
        return;
    // Containing mode is handled by searchPhoneticContaining, which reads the box's text again.
    if (containingBox->isChecked()) {
        searchPhoneticContaining();
        return;
    }
    // The steps give focus to the phonetic box with the caret at its end, run the search, then
    // push the typed text, not its storage form, into the phonetic history.
    platform::runGuardedSteps(
        [&] {
            phoneticBox->setFocus();
            phoneticBox->lineEdit()->end(false);
        },
        [&] {
            int hits = 0;
            const QString result =
                findPhoneticExact(m_bank.entries, ciphers::kPhoneticStart + phoneticToStorage(typed), hits);
            // Set before showResult, so resultTextChanged builds its hint with the new count.
            m_resultRows = hits;
            // The searching text is shown first and then replaced by the result in black.
            showResult(kSearchingText);
            hintLabel->setText(phoneticExactStatus(hits));
            showResult(result, true);
        },
        [&] { phoneticRow->pushQuery(typed); });
}

void WordListWindow::searchPhoneticContaining()
{
    const QString typed = phoneticBox->currentText();
    const QString query = phoneticToStorage(typed);
    // Needs at least 2 non-blank characters after conversion; a shorter query returns without
    // touching the result.
    if (query.trimmed().size() < 2)
        return;
    platform::runGuardedSteps(
        [&] {
            const ResultLines result = findPhoneticContaining(m_bank.entries, query);
            m_resultRows = result.count();
            showResult(kSearchingText);
            hintLabel->setText(phoneticContainsStatus(result.count()));
            showResult(result.joined());
        },
        [&] { phoneticRow->pushQuery(typed); });
}

void WordListWindow::searchWord()
{
    wordSearchButton->setLitState(-1);
    const QString q = wordBox->text();
    if (q.trimmed().isEmpty())
        return;
    if (containingBox->isChecked()) {
        searchWordContaining();
        return;
    }
    // The steps store the entry, show "word / explanation" as the hint, set the phonetic caption
    // and place the hint beside it, show the word and its explanation in black, set the status and
    // push the untrimmed text into the word history.
    platform::runGuardedSteps(
        [&] {
            const ExactWordResult found = findWordExact(m_bank.entries, q.trimmed());
            // m_entry takes found.parts even when nothing matched, and the row count becomes 1 or
            // 0.
            m_entry = found.parts;
            m_resultRows = found.found ? 1 : 0;
        },
        [&] { phoneticHintLabel->setText(q + QStringLiteral(" / ") + m_entry.explanation); },
        [&] { setPhoneticCaption(m_entry.phonetic); }, [&] { placeHintBesidePhonetic(); },
        [&] { showResult(q + kCrLf + m_entry.explanation, true); }, [&] { setStatus(wordExactStatus(q)); },
        [&] { wordRow->pushQuery(q); });
}

void WordListWindow::searchWordContaining()
{
    const QString q = wordBox->text();
    // Has no blank check of its own: searchWord runs its check before calling this.
    platform::runGuardedSteps(
        [&] {
            const ResultLines result = findWordContaining(m_bank.entries, q, m_longestHeadword);
            // Set before showResult, as in the phonetic searches, so the hint uses the new count.
            m_resultRows = result.count();
            showResult(result.joined());
            setStatus(wordContainsStatus(q, result.count()));
        },
        [&] { wordRow->pushQuery(q); });
}

} // namespace wordlists
