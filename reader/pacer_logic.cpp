/*
 * Models paced reading of a big text file. A page of kPageLines lines, decoded from code page 936,
 * is read through a line index. On each tick a wipe widens until it passes the current run's
 * caption, and then the next run that fits the band is built. The window reads the public state:
 * interval, caret, locked and the captions. open or openIndexed must come first; play starts the
 * reading and stop resets it. At a page's end, tick loads the next page when goOnDown is set.
 */
#include "reader/pacer_logic.h"

#include "platform/cp936.h"

namespace reader
{

namespace
{

const QString kLineEnd = QStringLiteral("\r\n");

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

std::optional<QString> PacerLogic::readDefaultText(const QString& path)
{
    const std::optional<QStringList> lines = platform::readCp936Lines(path);
    if (!lines)
        return std::nullopt;
    QString all;
    for (const QString& line : *lines)
        all += line + kLineEnd;
    return all;
}

bool PacerLogic::open(const QString& path)
{
    std::optional<BigFileIndex> index = indexBigFile(path);
    if (!index)
        return false;
    openIndexed(path, std::move(*index));
    return true;
}

void PacerLogic::openIndexed(const QString& path, BigFileIndex index)
{
    filePath = path;
    index_ = std::move(index);
    // The index counts lines as qint64, so the count is capped at the largest int.
    lineCount = int(std::min<qint64>(index_.lineCount, std::numeric_limits<int>::max()));
    loadPage(1, kPageLines);
    firstLine = 1;
    lastLine = kPageLines;
}

bool PacerLogic::loadPage(int first, int last)
{
    if (filePath.isEmpty())
        return false;
    const std::optional<QList<QByteArray>> lines = readIndexedLines(index_, first, last);
    if (!lines)
        return false;
    // Slot 0 stays empty, so every line starts with a blank and a short page ends with one blank for
    // every missing line.
    QString page;
    // Example: three lines read with kPageLines of 5 give " l1\r\n l2\r\n l3\r\n" and two more
    // blanks. Each line is cut to kMaxLineChars characters.
    for (int part = 1; part <= kPageLines; ++part) {
        page += u' ';
        if (part - 1 < lines->size())
            page += platform::decodeCp936(lines->at(part - 1)).left(kMaxLineChars) + kLineEnd;
    }
    text = page;
    return true;
}

void PacerLogic::play()
{
    timerEnabled = true;
    textLength = int(text.size());
    // With clicks off, stop sends the next run back to the start of the text.
    if (!respondToClicks)
        stop();
    setSlider(50);
    // setSlider(50) would leave an interval of 51; this sets 50 instead.
    interval = 50;
    locked = true;
    pauseEnabled = true;
    pauseCaption = QStringLiteral("暂停");
}

bool PacerLogic::tick()
{
    if (!wipeSetUp) {
        wipeSetUp = true;
        wipeWidth = 1;
        colouredCaption = greyCaption;
        setSlider(50);
        if (rememberedSpeed > 0)
            setSlider(rememberedSpeed);
        greySilver = true;
        bandShown = true;
    }
    wipeWidth += kWipeStepTwips;
    // The wipe has passed the caption once it reaches the caption's measured width plus the
    // label's left offset on both sides. The next run then starts at nextRunStart.
    if (2 * labelLeftTwips + measure_(colouredCaption) <= wipeWidth) {
        const int position = nextRunStart.toInt();
        caret = std::clamp(position, 0, int(text.size()));
        builderStart = QString::number(position);
        if (position > 0) {
            buildRun();
            colouredCaption = greyCaption;
        }
        wipeWidth = 1;
    }
    // An empty text (textLength 0 or less) never reaches a page end, so tick keeps returning
    // false.
    if (caret < textLength || textLength <= 0)
        return false;

    rememberedSpeed = slider;
    interval = 0;
    caret = 0;
    locked = false;
    if (!goOnDown)
        return true;
    stop();
    firstLine += kPageLines;
    lastLine += kPageLines;
    // Past the last line, the grey caption becomes kEndCaption and no page is loaded.
    if (firstLine > lineCount) {
        greyCaption = kEndCaption;
        return true;
    }
    loadPage(firstLine, lastLine);
    stop();
    play();
    return true;
}

void PacerLogic::buildRun()
{
    // The band keeps 800 twips free.
    const int limit = bandWidthTwips - 800;
    int p = builderStart.toInt();
    QString caption;
    QString noted;
    // A band narrower than one character still takes one, so the reading always moves on.
    while (limit > measure_(caption) || caption.isEmpty()) {
        ++p;
        if (p - 1 < text.size())
            caption += text[p - 1];
        // A run starting at position 1 also takes in text[0]. Example: text " ab" gives "a", then
        // " a".
        if (p == 2 && !text.isEmpty())
            caption.prepend(text[0]);
        if (p >= textLength || p >= text.size())
            break;
        if (isLineBreak(text[p - 1])) {
            // The run ends before the line break and the next one starts after both of its characters.
            caption = noted;
            ++p;
            break;
        }
        noted = caption;
    }
    nextRunStart = builderStart = QString::number(p);
    // Only spaces are trimmed, not tabs or other blanks.
    greyCaption = trimBlanks(caption);
}

void PacerLogic::stop()
{
    locked = false;
    interval = 0;
    nextRunStart = builderStart = QStringLiteral("1");
    caret = std::min(1, int(text.size()));
    wipeSetUp = false;
    pauseEnabled = false;
}

void PacerLogic::pauseOrContinue()
{
    // Pausing keeps the running interval as text in pausedInterval, and continuing restores it.
    if (interval != 0) {
        pausedInterval = QString::number(interval);
        interval = 0;
        textLength = int(text.size());
        pauseCaption = QStringLiteral("继续 ");
    } else {
        interval = pausedInterval.toInt();
        locked = false;
        pauseCaption = QStringLiteral("暂停 ");
    }
}

void PacerLogic::setSlider(int value)
{
    slider = std::clamp(value, 0, 100);
    // Interval runs from 101 for slider 0 down to 1 for slider 100, so a higher slider gives a
    // shorter interval.
    interval = 101 - slider;
}

void PacerLogic::textReleased(int position)
{
    caret = position;
    if (respondToClicks)
        nextRunStart = QString::number(position);
    // A release at position 0 with clicks on restarts the reading from the first character.
    if (caret == 0 && respondToClicks) {
        caret = std::min(1, int(text.size()));
        play();
    }
}

void PacerLogic::chooseNoClicks()
{
    respondToClicks = false;
    interval = 0;
    pauseCaption = QStringLiteral("继续");
    pauseEnabled = true;
}

int PacerLogic::shownPosition(const QString& text, int position)
{
    position = std::clamp(position, 0, int(text.size()));
    // Each CR before `position` is dropped from the count. Example: "a\r\nb" at position 4 gives 4
    // - 1 = 3.
    return position - int(QStringView(text).left(position).count(u'\r'));
}

int PacerLogic::textPosition(const QString& text, int shownPosition)
{
    int shown = 0;
    int position = 0;
    // Walks until `shownPosition` non-CR characters have been counted. Example: "a\r\nb" with 3
    // returns 4, the inverse of shownPosition.
    while (position < text.size() && shown < shownPosition) {
        if (text[position] != u'\r')
            ++shown;
        ++position;
    }
    return position;
}

} // namespace reader
