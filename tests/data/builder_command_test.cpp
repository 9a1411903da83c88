// The builders' command lines: `--name value` pairs checked against the
// options a builder takes.
#include <gtest/gtest.h>

#include <vector>

#include "builder_command.h"

namespace ardensk::data {
namespace {

// The last field says whether the option is required: sources and game are, stamp is not.
constexpr BuilderOption kOptions[] = {{"sources", "DIR", true}, {"game", "DIR", true}, {"stamp", "FILE", false}};

struct CommandCase {
    const char* what;
    std::vector<const char*> arguments;  ///< after the program's name
    bool accepted;
    const char* stamp;  ///< the stamp value when accepted
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case by its
// words instead of its raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.what;
}

class BuilderCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(BuilderCommand, IsAcceptedOnlyWithKnownOptionsAndEveryRequiredOne)
{
    const CommandCase& c = GetParam();
    // The first entry stands for the program's name, as in a real argv, and the parser has to pass
    // over it.
    std::vector<const char*> argv{"builder"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const auto parsed = parse_builder_arguments(kOptions, static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(parsed.has_value(), c.accepted);
    // A refused command line has no values, and reading an empty optional would be undefined.
    if (!parsed) return;
    EXPECT_EQ((*parsed)["sources"], "src");
    EXPECT_EQ((*parsed)["game"], "out");
    // An optional option left out reads as an empty string, not as an error.
    EXPECT_EQ((*parsed)["stamp"], c.stamp);
}

// The cases are named by index because their descriptions hold blanks and commas, which GoogleTest
// does not allow in test names. An option given twice is refused; neither value wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuilderCommand,
    ::testing::Values(CommandCase{"required ones", {"--sources", "src", "--game", "out"}, true, ""},
                      CommandCase{"any order, with the optional one",
                                  {"--stamp", "s.txt", "--game", "out", "--sources", "src"}, true, "s.txt"},
                      CommandCase{"a required one missing", {"--sources", "src"}, false, ""},
                      CommandCase{"an unknown option", {"--sources", "src", "--game", "out", "--gmae", "x"}, false, ""},
                      CommandCase{"an option without its value", {"--sources", "src", "--game"}, false, ""},
                      CommandCase{"an option given twice", {"--sources", "src", "--game", "out", "--game", "b"}, false,
                                  ""},
                      CommandCase{"a value without its option", {"src", "--sources", "--game", "out"}, false, ""}),
    [](const auto& c) { return "case" + std::to_string(c.index); });

TEST(BuilderUsage, NamesEveryOptionAndBracketsTheOptionalOnes)
{
    EXPECT_EQ(builder_usage("ardensk_picture_builder", kOptions),
              "usage: ardensk_picture_builder --sources DIR --game DIR [--stamp FILE]");
}

}  // namespace
}  // namespace ardensk::data
