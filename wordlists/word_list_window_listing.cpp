// The listing panel of the word-list window: by part of speech, by length, or both.

#include "wordlists/word_list_window.h"

#include "controls/plain_text.h"
#include "controls/twips_place.h"
#include "platform/guarded_steps.h"
#include "wordlists/history_row.h"
#include "wordlists/word_search.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using controls::placeTwips;

namespace
{

const QString kPanelOpen = QStringLiteral(">>>");
const QString kPanelClosed = QStringLiteral("<<<");
const QString kDefaultPartOfSpeech = QStringLiteral("adj.");

} // namespace

void WordListWindow::buildListingPanel()
{
    ALabel7 = controls::plainLabel(this, kPanelClosed);
    ALabel7->setObjectName(QStringLiteral("ALabel7"));
    ALabel7->setToolTip(QStringLiteral("切换查找类别"));
    ALabel7->setCursor(Qt::PointingHandCursor);
    placeTwips(ALabel7, 5750, 520, 500, 300);
    ALabel7->installEventFilter(this);

    BPicture10 = new QWidget(this);
    BPicture10->setObjectName(QStringLiteral("BPicture10"));
    placeTwips(BPicture10, 6350, 480, 3190, 2300);
    BPicture10->hide();

    BCombo1 = new QComboBox(BPicture10);
    BCombo1->addItems(wordlists::partOfSpeechItems());
    BCombo1->setCurrentIndex(1);
    placeTwips(BCombo1, 100, 100, 2100, 340);
    // The locked box over the combo's field shows the item picked last.
    BCombo1text2 = new QLineEdit(BCombo1->currentText(), BPicture10);
    BCombo1text2->setReadOnly(true);
    placeTwips(BCombo1text2, 110, 110, 1800, 320);
    BCombo1text2->installEventFilter(this);
    BCombo1->installEventFilter(this);
    connect(BCombo1, &QComboBox::activated, this, [this](int index) {
        m_partOfSpeechKey = wordlists::partOfSpeechKey(BCombo1->itemText(index));
        BCombo1text2->setText(BCombo1->itemText(index));
    });
    BCommand5 = new QPushButton(QStringLiteral("查 找"), BPicture10);
    placeTwips(BCommand5, 2280, 100, 800, 340);
    connect(BCommand5, &QPushButton::clicked, this, &WordListWindow::listByPartOfSpeech);

    BCombo4 = new QComboBox(BPicture10);
    BCombo4->setEditable(true);
    BCombo4->setInsertPolicy(QComboBox::NoInsert);
    BCombo4->addItems(wordlists::lengthItems());
    BCombo4->setCurrentText(QStringLiteral("3(个字母)"));
    placeTwips(BCombo4, 100, 560, 2100, 340);
    connect(BCombo4->lineEdit(), &QLineEdit::returnPressed, this, &WordListWindow::listByLength);
    BCommand6 = new QPushButton(QStringLiteral("查 找"), BPicture10);
    placeTwips(BCommand6, 2280, 560, 800, 340);
    connect(BCommand6, &QPushButton::clicked, this, &WordListWindow::listByLength);

    ACheck3 = new QCheckBox(QStringLiteral("按字母长度排序"), BPicture10);
    placeTwips(ACheck3, 100, 1040, 2900, 300);
    ACheck4 = new QCheckBox(QStringLiteral("词性 + 长度"), BPicture10);
    ACheck4->setToolTip(QStringLiteral("要双击查找 !"));
    placeTwips(ACheck4, 100, 1400, 2900, 300);
    BCheck1 = new QCheckBox(QStringLiteral("带解析"), BPicture10);
    BCheck1->setChecked(true);
    placeTwips(BCheck1, 100, 1760, 2900, 300);
    for (QCheckBox* check : {ACheck3, ACheck4, BCheck1})
        connect(check, &QCheckBox::clicked, this, [this, check] { setOptionChecks(check); });

    Picbackg32 = new QWidget(BPicture10);
    Picbackg32->setFocusPolicy(Qt::StrongFocus);
    placeTwips(Picbackg32, 2900, 2100, 120, 120);
}

void WordListWindow::toggleListingPanel()
{
    if (ALabel7->text() != kPanelOpen) {
        ALabel7->setText(kPanelOpen);
        BPicture10->resize(BPicture10->width(), std::max(1, Label002->y() - BPicture10->y()));
        BPicture10->show();
        BPicture10->raise();
    } else {
        ALabel7->setText(kPanelClosed);
        BPicture10->hide();
    }
    phoneticRow->closeList();
    wordRow->closeList();
}

void WordListWindow::setOptionChecks(QCheckBox* clicked)
{
    // The two arrangements exclude each other.
    if (clicked == ACheck3 && ACheck3->isChecked())
        ACheck4->setChecked(false);
    if (clicked == ACheck4 && ACheck4->isChecked())
        ACheck3->setChecked(false);
    BCommand5->setFocus();
}

void WordListWindow::listByPartOfSpeech()
{
    // One listing or sort at a time, so results are never mixed.
    if (m_listingRunning)
        return;
    m_listingRunning = true;
    platform::runGuardedSteps(
        [&] {
            if (!ACheck4->isChecked())
                return true;
            listByLength();
            return false;
        },
        [&] {
            if (m_partOfSpeechKey.isEmpty())
                m_partOfSpeechKey = kDefaultPartOfSpeech;
            showResult(wordlists::kSearchingText);
            m_listing = wordlists::listByPartOfSpeech(m_bank.entries, m_partOfSpeechKey, BCheck1->isChecked(),
                                                      m_longestHeadword);
            m_resultRows = m_listing.count();
        },
        [&] {
            if (ACheck3->isChecked()) {
                WLabel01->setText(QStringLiteral("正在执行排序..."));
                sortResultByLength();
            } else {
                showResult(m_listing.joined());
            }
        },
        [&] { setStatus(wordlists::partOfSpeechStatus(BCombo1->currentText(), m_listing.count())); });
    m_listingRunning = false;
}

void WordListWindow::sortResultByLength()
{
    if (m_longestHeadword <= 0) {
        showResult(QString());
        return;
    }
    showResult(wordlists::sortByLength(m_listing, m_longestHeadword, BCheck1->isChecked()));
}

void WordListWindow::listByLength()
{
    m_longestHeadword = 0;
    if (ACheck3->isChecked()) {
        ACheck3->setChecked(false);
        setOptionChecks(ACheck3);
    }
    const int length = wordlists::requestedLength(BCombo4->currentText());
    if (length == 0)
        return;
    const bool combined = ACheck4->isChecked();
    if (combined && m_partOfSpeechKey.isEmpty())
        m_partOfSpeechKey = kDefaultPartOfSpeech;
    const wordlists::ResultLines listing = wordlists::listByLength(
        m_bank.entries, length, combined ? m_partOfSpeechKey : QString(), BCheck1->isChecked());
    m_resultRows = listing.count();
    showResult(listing.joined());
    m_listing = {};
    setStatus(combined ? wordlists::partOfSpeechAndLengthStatus(BCombo1->currentText(),
                                                                BCombo4->currentText(), listing.count())
                       : wordlists::lengthStatus(BCombo4->currentText(), listing.count()));
}
