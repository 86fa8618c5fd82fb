#include "code_list_fixture.h"

#include "ciphers/course_line_cipher.h"
#include "platform/cp936.h"
#include "tools/code_list_source.h"

#include <QTemporaryDir>

void WithShippedCodeList::SetUp()
{
    course_line_cipher::clearCodeList();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(platform::writeCp936Lines(folder.filePath(QStringLiteral("有字ASC码.txt")),
                                          {datatool::gb2312CodeListLine()}));
    ASSERT_TRUE(course_line_cipher::loadCodeList(folder.path()));
}

void WithShippedCodeList::TearDown()
{
    course_line_cipher::clearCodeList();
}

void WithoutCodeList::SetUp()
{
    course_line_cipher::clearCodeList();
}

void WithoutCodeList::TearDown()
{
    course_line_cipher::clearCodeList();
}
