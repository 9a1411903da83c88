#include <gtest/gtest.h>

#include "rules/nations/nation_record.h"

// Keeps the rules suite buildable until its first real tests arrive.
TEST(RulesSuite, NationRecordSize)
{
    EXPECT_EQ(sizeof(ardensk::NATION), 40948u);
}
