/*
 * Writes test data into a temporary folder: write stores code page 936 lines and writeBytes stores
 * raw bytes, and both then date the file ahead of now by a counter they share, so each rewrite
 * reads as newer than the last. The static helpers build headword, pinyin and sentence lines
 * through the ciphers and tools encoders.
 */
#include "tests/dictionary/data_folder.h"

#include "ciphers/headword_coder.h"
#include "dictionary/indexed_data_file.h"
#include "platform/cp936.h"
#include "tools/pinyin_table.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

DataFolder::DataFolder() : m_path(m_dir.path())
{
    // The tests rewrite files and look them up again at once; here the lookups check the files on every call.
    dictionary::dataFileRecheckInterval = std::chrono::milliseconds(0);
}

namespace
{
void dateRewrite(const QString& path, int rewrites)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The nth rewrite is stamped 5 × n seconds ahead of now: the second 10 s ahead, the third 15
    // s.
    file.setFileTime(QDateTime::currentDateTime().addSecs(5 * rewrites), QFileDevice::FileModificationTime);
}
} // namespace

void DataFolder::write(const QString& name, const QStringList& lines)
{
    ASSERT_TRUE(platform::writeCp936Lines(file(name), lines));
    dateRewrite(file(name), ++m_rewrites);
}

void DataFolder::writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile out(file(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();
    dateRewrite(file(name), ++m_rewrites);
}

QString DataFolder::dictLine(const QString& headword, const QString& rest)
{
    return ciphers::encodeHeadword(headword) + rest;
}

QString DataFolder::pinyinLine(const QString& plain)
{
    return tools::encodePinyinLine(plain);
}

QString DataFolder::sentenceLine(const QString& word, const QString& sentences)
{
    const QString key = ciphers::encodeSentenceKey(word);
    // key.front() needs a non-empty key.
    return key.front() + QStringLiteral("  ") + key + QStringLiteral("<br>") + sentences;
}
