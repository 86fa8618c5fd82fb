#pragma once
// Gives a test the code list the build ships (generated, like the program folder's), or none.

#include <gtest/gtest.h>

class WithShippedCodeList : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;
};

class WithoutCodeList : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;
};
