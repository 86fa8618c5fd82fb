// The drill's study record: any four files are read without harm, and a record that resumes is written back
// as a save writes it and resumes again to the same state, its files then written the same bytes.
// The first byte is the number of words of every course; the rest is "Error.txt" and the three lists, in
// that order, each ended by a NUL byte (the last takes what is left).
#include "drill/study_record_format.h"

#include <cstdlib>

namespace
{

using drill::RecordBytes;

// The files of the input in the order of drill::recordFiles(): the lists first, "Error.txt" last.
RecordBytes filesOf(QByteArrayView bytes)
{
    RecordBytes files;
    const size_t order[] = {3, 0, 1, 2};
    for (size_t part = 0; part < 4; ++part) {
        const qsizetype end = part < 3 ? bytes.indexOf('\0') : -1;
        files[order[part]] = (end < 0 ? bytes : bytes.first(end)).toByteArray();
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
    }
    return files;
}

bool sameRecord(const drill::Resumed& a, const drill::Resumed& b)
{
    const drill::DrillState& s = a.state;
    const drill::DrillState& t = b.state;
    return s.slotWords == t.slotWords && s.slotStages == t.slotStages &&
           s.lastCourseNumber == t.lastCourseNumber && s.cardSlot == t.cardSlot &&
           s.masteredCount == t.masteredCount && s.knownWords == t.knownWords &&
           s.unfamiliarWords == t.unfamiliarWords && s.curve == t.curve && s.buttons == t.buttons &&
           s.restartMark == t.restartMark && s.clearMark == t.clearMark && s.explanation == t.explanation &&
           a.extras.muted == b.extras.muted && a.extras.courseName == b.extras.courseName;
}

std::optional<RecordBytes> writtenBack(const drill::Resumed& resumed)
{
    QString error;
    return drill::recordBytes(resumed.state, resumed.extras, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int courseWords = data[0];
    const drill::CourseLines courseLines = [courseWords](const QString&) { return courseWords; };
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const drill::ResumeResult first = drill::readRecord(filesOf(bytes), drill::DrillState(), courseLines);
    if (first.resumed.has_value() == !first.error.isEmpty())
        std::abort();
    if (!first.resumed)
        return 0;
    // What was read from files can be written to them.
    const std::optional<RecordBytes> written = writtenBack(*first.resumed);
    if (!written)
        std::abort();
    const drill::ResumeResult second = drill::readRecord(*written, drill::DrillState(), courseLines);
    if (!second.resumed || !sameRecord(*first.resumed, *second.resumed))
        std::abort();
    const std::optional<RecordBytes> rewritten = writtenBack(*second.resumed);
    if (!rewritten || *rewritten != *written)
        std::abort();
    return 0;
}
