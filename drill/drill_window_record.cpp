// The drill window's study record: the save question on closing and at program exit, the save, and the resume
// with "连接上一次学习".

#include "drill/drill_window.h"

#include "controls/picture_button.h"
#include "drill/study_record.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "wordlists/course_bank.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>

#include <map>

namespace drill
{

namespace
{

platform::ProgramFiles recordFiles(const QString& programFolder)
{
    return platform::ProgramFiles(programFolder,
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

// The courses that records name, each loaded once: a record is judged against its course, and the resume then
// takes the course as it was judged.
class RecordCourses
{
  public:
    RecordCourses(const QComboBox* catalogue, QString programFolder)
        : m_catalogue(catalogue), m_programFolder(std::move(programFolder))
    {
    }

    CourseLines lines()
    {
        return [this](const QString& name) -> std::optional<int> {
            const CourseWords* words = find(name);
            return words ? std::optional<int>(words->lineCount()) : std::nullopt;
        };
    }

    CourseWords take(const QString& name) { return std::move(m_loaded.at(name)); }

  private:
    const CourseWords* find(const QString& name)
    {
        if (m_catalogue->findText(name) < 0)
            return nullptr;
        auto loaded = m_loaded.find(name);
        if (loaded == m_loaded.end()) {
            CourseWords words;
            if (!words.load(wordlists::coursePathOf(m_programFolder, name), m_programFolder))
                return nullptr;
            loaded = m_loaded.emplace(name, std::move(words)).first;
        }
        return &loaded->second;
    }

    const QComboBox* m_catalogue;
    QString m_programFolder;
    std::map<QString, CourseWords> m_loaded;
};

} // namespace

QString DrillWindow::recordFolderForReading() const
{
    const platform::ProgramFiles files = recordFiles(m_programFolder);
    QString record = files.pathForReading(kRecordFile);
    // A first save cut short after its backup leaves the backup alone to say where the record is.
    if (!QFileInfo::exists(record))
        record = files.pathForReading(kRecordFile + kBackupSuffix);
    return QFileInfo(record).absolutePath();
}

QString DrillWindow::saveStudyRecord()
{
    DrillState state = m_engine.state();
    const RecordExtras extras{muteBox->isChecked(), m_courseName};
    RecordCourses courses(courseBox, m_programFolder);
    const CourseLines otherCourse = courses.lines();
    // The record on disk is mostly of the course in the drill, which is loaded already.
    const auto courseLines = [&](const QString& name) {
        return name == m_courseName ? std::optional<int>(m_course.lineCount()) : otherCourse(name);
    };
    const platform::WritePlace place = recordFiles(m_programFolder).pathForWriting(kRecordFile);
    if (!place)
        return QStringLiteral("学习记录没有保存：%1。").arg(place.problem);
    const QString error = drill::save(QFileInfo(place.path).absolutePath(), state, extras, courseLines);
    if (error.isEmpty())
        m_engine.setState(std::move(state)); // the lists now carry their file headers
    return error;
}

void DrillWindow::askToSaveBeforeExit()
{
    if (!m_engine.state().recordDirty)
        return;
    if (askSaveQuestion && askSaveQuestion()) {
        if (const QString error = saveStudyRecord(); !error.isEmpty()) {
            if (tellLearner)
                tellLearner(error);
            return;
        }
    }
    DrillState state = m_engine.state();
    state.recordDirty = false;
    m_engine.setState(std::move(state));
}

void DrillWindow::closeDrill()
{
    clockTimer->stop();
    platform::program::searchStopFlag = true;
    // A save that failed keeps the answers marked unsaved, so the next close or the exit asks again.
    askToSaveBeforeExit();
    hide();
}

void DrillWindow::resumeStudyRecord()
{
    const QString folder = recordFolderForReading();
    RecordCourses courses(courseBox, m_programFolder);
    ResumeResult result = drill::resume(folder, m_engine.state(), courses.lines());
    // A first save cut short after its backup leaves no file of the record but the whole record in the
    // backup, which is resumed as any backup is.
    if (!result.resumed && presence(folder) == Presence::None) {
        // No record yet: this press writes the first one.
        if (const QString error = saveStudyRecord(); !error.isEmpty() && tellLearner)
            tellLearner(error);
        return;
    }
    if (result.noWholeRecord) {
        // Nothing whole to go back to: as with no record at all, this press writes the first one.
        const QString error = saveStudyRecord();
        if (tellLearner)
            tellLearner(QStringLiteral("没有可以恢复的学习记录：%1\n").arg(result.error) +
                        (error.isEmpty() ? QStringLiteral("当前的学习已经保存为新的学习记录。") : error));
        return;
    }
    if (!result.resumed) {
        if (tellLearner)
            tellLearner(QStringLiteral("上一次的学习记录无法读取，当前的学习没有改变。\n") + result.error);
        return;
    }
    Resumed& resumed = *result.resumed;
    QString repairNote;
    if (resumed.fromBackup) {
        const QString repair = restoreFromBackup(folder);
        repairNote = QStringLiteral("最近一次保存的学习记录无法使用：%1\n已恢复之前完整保存的学习记录，")
                         .arg(resumed.newestError) +
                     (repair.isEmpty() ? QStringLiteral("记录文件已经按备份修复。")
                                       : QStringLiteral("但记录文件没能按备份修复：") + repair);
    }
    // The record's slots are words of its course.
    takeCourse(resumed.extras.courseName, courses.take(resumed.extras.courseName));

    DrillState state = std::move(resumed.state);
    state.accuracyLabel = accuracy(state);
    state.efficiencyLabel = efficiency(state, false);
    const QString card = state.slotWords[state.cardSlot];
    // The phonetic label shows the resumed card's own transcription, not that of the card it replaces.
    state.phonetic = m_course.find(card.trimmed()).phonetic;
    m_engine.setState(std::move(state));
    muteBox->setChecked(resumed.extras.muted);
    startWordBox->clear();
    applyEffects(m_engine.showOnCard(card));
    showState();
    startWordBox->setText(card);
    refreshViews({.knownListChanged = true, .unfamiliarListChanged = true, .curveChanged = true});
    resumeButton->setLitState(-1);
    if (!repairNote.isEmpty() && tellLearner)
        tellLearner(repairNote);
}

} // namespace drill
