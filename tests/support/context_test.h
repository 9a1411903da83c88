// The base fixture of every suite that touches game state: each test starts
// from a fresh game context, whatever the test before it left behind. The
// reset runs in the constructor, before the members of a derived fixture
// (a scenario builder, say) are made, so that what they build stays.
#pragma once

#include <gtest/gtest.h>

namespace ardensk {

class ContextTest : public ::testing::Test {
protected:
    ContextTest();
};

}  // namespace ardensk
