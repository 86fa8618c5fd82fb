#pragma once
// The program folder holds the program and every data file it ships. Files the program writes there
// fall back to the user's data folder when the program folder is read-only (an installed copy).

#include <QString>

namespace platform
{

/// The folder of the running executable, without a trailing slash.
QString appFolder();

/// Where a file is to be written.
struct WritePlace {
    QString path;
    /// Empty when the folder that holds path is there; otherwise why it could not be made, in words for
    /// the learner, naming the folder.
    QString problem;

    explicit operator bool() const { return problem.isEmpty(); }
};

/// Where the program's files live: a program folder and the folder that takes the writes the
/// program folder refuses.
class ProgramFiles
{
  public:
    /// The running program: appFolder() and QStandardPaths::AppDataLocation.
    static ProgramFiles current();

    ProgramFiles(QString programFolder, QString fallbackFolder);

    /// Where to write the file at relativePath (relative to the program folder): in the program
    /// folder when it is writable, else under the fallback folder. Creates the folder that will
    /// hold the file, and says why when it cannot.
    WritePlace pathForWriting(const QString& relativePath) const;

    /// Where to read it back: the program folder when it is writable; otherwise the fallback copy
    /// when one was written, else the program folder's shipped copy.
    QString pathForReading(const QString& relativePath) const;

  private:
    QString m_programFolder;
    QString m_fallbackFolder;
};

} // namespace platform
