#include "code_list_fixture.h"

#include "ciphers/hun_jiajie_mi.h"
#include "platform/cp936.h"
#include "tools/code_list_source.h"

#include <QTemporaryDir>

void WithShippedCodeList::SetUp()
{
    hunJiajieMi::clearCodeList();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(platform::writeCp936Lines(folder.filePath(QStringLiteral("有字ASC码.txt")),
                                          {datatool::gb2312CodeListLine()}));
    ASSERT_TRUE(hunJiajieMi::loadCodeList(folder.path()));
}

void WithShippedCodeList::TearDown()
{
    hunJiajieMi::clearCodeList();
}

void WithoutCodeList::SetUp()
{
    hunJiajieMi::clearCodeList();
}

void WithoutCodeList::TearDown()
{
    hunJiajieMi::clearCodeList();
}
