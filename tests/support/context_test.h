// The base fixture of every suite that touches game state: each test starts
// from a fresh game context, whatever the test before it left behind.
#pragma once

#include <gtest/gtest.h>

namespace ardensk {

class ContextTest : public ::testing::Test {
protected:
    void SetUp() override;
};

}  // namespace ardensk
