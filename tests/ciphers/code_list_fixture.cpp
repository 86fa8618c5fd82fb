/*
 * Sets the code list up around each test: one fixture loads a generated one-line code list file
 * from a temporary folder, the other only clears it. Both clear the list again afterwards, so no
 * test inherits another's list.
 */
#include "code_list_fixture.h"

#include "ciphers/course_line_cipher.h"
#include "platform/cp936.h"
#include "tools/code_list_source.h"

#include <QTemporaryDir>

void WithShippedCodeList::SetUp()
{
    ciphers::clearCodeList();
    // This folder is removed as SetUp returns, after the list has been loaded.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(platform::writeCp936Lines(folder.filePath(QStringLiteral("有字ASC码.txt")),
                                          {tools::gb2312CodeListLine()}));
    ASSERT_TRUE(ciphers::loadCodeList(folder.path()));
}

void WithShippedCodeList::TearDown()
{
    ciphers::clearCodeList();
}

void WithoutCodeList::SetUp()
{
    ciphers::clearCodeList();
}

void WithoutCodeList::TearDown()
{
    ciphers::clearCodeList();
}
