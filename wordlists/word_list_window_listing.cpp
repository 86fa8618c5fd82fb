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

namespace wordlists
{

using controls::placeTwips;

namespace
{

// listingToggle's text holds the panel's open state: toggleListingPanel compares it with
// kPanelOpen.
const QString kPanelOpen = QStringLiteral(">>>");
const QString kPanelClosed = QStringLiteral("<<<");
// Used whenever a listing needs a part-of-speech key and none has been picked from
// partOfSpeechBox.
const QString kDefaultPartOfSpeech = QStringLiteral("adj.");

} // namespace

void WordListWindow::buildListingPanel()
{
    listingToggle = controls::plainLabel(this, kPanelClosed);
    listingToggle->setObjectName(QStringLiteral("listingToggle"));
    listingToggle->setToolTip(QStringLiteral("切换查找类别"));
    listingToggle->setCursor(Qt::PointingHandCursor);
    placeTwips(listingToggle, 5750, 520, 500, 300);
    listingToggle->installEventFilter(this);

    listingPanel = new QWidget(this);
    listingPanel->setObjectName(QStringLiteral("listingPanel"));
    placeTwips(listingPanel, 6350, 480, 3190, 2300);
    listingPanel->hide();

    partOfSpeechBox = new QComboBox(listingPanel);
    partOfSpeechBox->addItems(partOfSpeechItems());
    partOfSpeechBox->setCurrentIndex(1);
    placeTwips(partOfSpeechBox, 100, 100, 2100, 340);
    // The locked box over the combo's field shows the item picked last.
    partOfSpeechField = new QLineEdit(partOfSpeechBox->currentText(), listingPanel);
    // The field changes only through the combo's activated handler; Enter in it still runs the
    // listing through eventFilter.
    partOfSpeechField->setReadOnly(true);
    placeTwips(partOfSpeechField, 110, 110, 1800, 320);
    partOfSpeechField->installEventFilter(this);
    partOfSpeechBox->installEventFilter(this);
    connect(partOfSpeechBox, &QComboBox::activated, this, [this](int index) {
        // The key used for listing comes from the picked item's text through partOfSpeechKey,
        // while the field shows the text itself.
        m_partOfSpeechKey = partOfSpeechKey(partOfSpeechBox->itemText(index));
        partOfSpeechField->setText(partOfSpeechBox->itemText(index));
    });
    partOfSpeechSearchButton = new QPushButton(QStringLiteral("查 找"), listingPanel);
    placeTwips(partOfSpeechSearchButton, 2280, 100, 800, 340);
    connect(partOfSpeechSearchButton, &QPushButton::clicked, this, &WordListWindow::listByPartOfSpeech);

    lengthBox = new QComboBox(listingPanel);
    lengthBox->setEditable(true);
    // Typed lengths are not added to the list; Enter in the field runs listByLength.
    lengthBox->setInsertPolicy(QComboBox::NoInsert);
    lengthBox->addItems(lengthItems());
    lengthBox->setCurrentText(QStringLiteral("3(个字母)"));
    placeTwips(lengthBox, 100, 560, 2100, 340);
    connect(lengthBox->lineEdit(), &QLineEdit::returnPressed, this, &WordListWindow::listByLength);
    lengthSearchButton = new QPushButton(QStringLiteral("查 找"), listingPanel);
    placeTwips(lengthSearchButton, 2280, 560, 800, 340);
    connect(lengthSearchButton, &QPushButton::clicked, this, &WordListWindow::listByLength);

    sortByLengthBox = new QCheckBox(QStringLiteral("按字母长度排序"), listingPanel);
    placeTwips(sortByLengthBox, 100, 1040, 2900, 300);
    partOfSpeechAndLengthBox = new QCheckBox(QStringLiteral("词性 + 长度"), listingPanel);
    partOfSpeechAndLengthBox->setToolTip(QStringLiteral("要双击查找 !"));
    placeTwips(partOfSpeechAndLengthBox, 100, 1400, 2900, 300);
    withExplanationBox = new QCheckBox(QStringLiteral("带解析"), listingPanel);
    withExplanationBox->setChecked(true);
    placeTwips(withExplanationBox, 100, 1760, 2900, 300);
    // Each click passes its own box, so setOptionChecks knows which one changed.
    for (QCheckBox* check : {sortByLengthBox, partOfSpeechAndLengthBox, withExplanationBox})
        connect(check, &QCheckBox::clicked, this, [this, check] { setOptionChecks(check); });

    listingFocusHolder = new QWidget(listingPanel);
    listingFocusHolder->setFocusPolicy(Qt::StrongFocus);
    placeTwips(listingFocusHolder, 2900, 2100, 120, 120);
}

void WordListWindow::toggleListingPanel()
{
    if (listingToggle->text() != kPanelOpen) {
        listingToggle->setText(kPanelOpen);
        // The panel is stretched down to the phonetic label's top and is at least 1 pixel high.
        // Example: the panel at y 32 and the label at y 200 gives a height of 168.
        listingPanel->resize(listingPanel->width(), std::max(1, phoneticLabel->y() - listingPanel->y()));
        listingPanel->show();
        listingPanel->raise();
    } else {
        listingToggle->setText(kPanelClosed);
        listingPanel->hide();
    }
    // Either way, the history rows' drop-down lists are closed.
    phoneticRow->closeList();
    wordRow->closeList();
}

void WordListWindow::setOptionChecks(QCheckBox* clicked)
{
    // The two arrangements exclude each other.
    if (clicked == sortByLengthBox && sortByLengthBox->isChecked())
        partOfSpeechAndLengthBox->setChecked(false);
    if (clicked == partOfSpeechAndLengthBox && partOfSpeechAndLengthBox->isChecked())
        sortByLengthBox->setChecked(false);
    // After any option click, focus moves to the part-of-speech search button.
    partOfSpeechSearchButton->setFocus();
}

void WordListWindow::listByPartOfSpeech()
{
    // One listing or sort at a time, so results are never mixed.
    if (m_listingRunning)
        return;
    m_listingRunning = true;
    platform::runGuardedSteps(
        [&] {
            // With part of speech plus length checked, listByLength does the combined listing and
            // this step returns false.
            if (!partOfSpeechAndLengthBox->isChecked())
                return true;
            listByLength();
            return false;
        },
        [&] {
            // No item picked yet: the default key is used, while the status still names the box's
            // current text.
            if (m_partOfSpeechKey.isEmpty())
                m_partOfSpeechKey = kDefaultPartOfSpeech;
            // The searching text is shown first; the listing itself runs on this thread.
            showResult(kSearchingText);
            // After this, sortResultByLength shows an empty result unless m_longestHeadword is
            // above zero.
            m_listing = wordlists::listByPartOfSpeech(m_bank.entries, m_partOfSpeechKey,
                                                      withExplanationBox->isChecked(), m_longestHeadword);
            m_resultRows = m_listing.count();
        },
        [&] {
            if (sortByLengthBox->isChecked()) {
                hintLabel->setText(QStringLiteral("正在执行排序..."));
                sortResultByLength();
            } else {
                showResult(m_listing.joined());
            }
        },
        [&] { setStatus(partOfSpeechStatus(partOfSpeechBox->currentText(), m_listing.count())); });
    // Cleared after all steps so another listing can start.
    m_listingRunning = false;
}

void WordListWindow::sortResultByLength()
{
    // No headword length to sort by: the result box is emptied.
    if (m_longestHeadword <= 0) {
        showResult(QString());
        return;
    }
    showResult(sortByLength(m_listing, m_longestHeadword, withExplanationBox->isChecked()));
}

void WordListWindow::listByLength()
{
    // Reset so that a later sort cannot use a length left from an earlier part-of-speech listing.
    m_longestHeadword = 0;
    // A length listing holds one length only, so sorting by length is switched off; with the box
    // unchecked, setOptionChecks only moves focus.
    if (sortByLengthBox->isChecked()) {
        sortByLengthBox->setChecked(false);
        setOptionChecks(sortByLengthBox);
    }
    const int length = requestedLength(lengthBox->currentText());
    // A length of 0 stops here: the result box keeps its text and no status is written.
    if (length == 0)
        return;
    const bool combined = partOfSpeechAndLengthBox->isChecked();
    if (combined && m_partOfSpeechKey.isEmpty())
        m_partOfSpeechKey = kDefaultPartOfSpeech;
    const ResultLines listing = wordlists::listByLength(
        m_bank.entries, length, combined ? m_partOfSpeechKey : QString(), withExplanationBox->isChecked());
    m_resultRows = listing.count();
    showResult(listing.joined());
    // The stored part-of-speech listing is dropped, as the result box no longer shows it.
    m_listing = {};
    setStatus(combined ? partOfSpeechAndLengthStatus(partOfSpeechBox->currentText(), lengthBox->currentText(),
                                                     listing.count())
                       : lengthStatus(lengthBox->currentText(), listing.count()));
}

} // namespace wordlists
