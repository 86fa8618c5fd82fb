#pragma once
// A throw-away program folder holding data files written the way the build writes them: code page
// 936 text with CR LF line ends.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class DataFolder
{
  public:
    DataFolder();

    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return m_path + QLatin1Char('/') + name; }

    /// Writes the file as code page 936 lines. A rewrite is dated a few seconds later than the
    /// file it replaces, so that it reads as changed whatever the file system's clock resolution.
    void write(const QString& name, const QStringList& lines);
    /// Writes the bytes as they stand.
    void writeBytes(const QString& name, const QByteArray& bytes);

    /// Dictionary lines "code(headword)2]explanation3[phonetic" from plain headwords.
    static QString dictLine(const QString& headword, const QString& rest);
    /// A pinyin file line from its plain form "/字.zì./字母.zìmǔ.".
    static QString pinyinLine(const QString& plain);
    /// A sentence file line for word as the build writes it: key character, two blanks, key, "<br>".
    static QString sentenceLine(const QString& word, const QString& sentences);

  private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_rewrites = 0;
};
