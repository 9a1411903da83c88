// Which entry names of an incoming archive may be unpacked: only plain
// relative paths that stay inside the folder.
#include <gtest/gtest.h>

#include "archive_entry_names.h"
#include "support/case_print.h"

namespace ardensk::companions {
namespace {

// One name and the expected verdict; `folder` counts only when the name is accepted.
struct NameCase {
    const char* name;
    const char* relative;  ///< the path it unpacks to; nullptr: refused
    bool folder;
};

void PrintTo(const NameCase& c, std::ostream* os) { ardensk::print_fields(os, "name", c.name); }

class EntryNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(EntryNames, OnlyRelativePathsInsideTheFolderAreAccepted)
{
    const NameCase& c = GetParam();
    const auto path = checked_entry_path(c.name);
    // Acceptance is settled first, so a refused name ends the test before the path is read.
    ASSERT_EQ(path.has_value(), c.relative != nullptr);
    if (!path) return;
    EXPECT_EQ(path->relative, c.relative);
    EXPECT_EQ(path->folder, c.folder);
}

// Backslashes count as separators, so "battles\\day1.battle" comes out with a forward slash, and a
// trailing slash marks a folder and is dropped. "C:x.pbm" is refused even without a slash after
// the drive. "./turn.pbm" and "a//b" are refused although they would stay inside, while
// "..turn.pbm" passes because its dots are only part of a longer name.
INSTANTIATE_TEST_SUITE_P(
    Names, EntryNames,
    ::testing::Values(NameCase{"turn.pbm", "turn.pbm", false}, NameCase{"battles/day1.battle", "battles/day1.battle", false},
                      NameCase{"battles\\day1.battle", "battles/day1.battle", false},
                      NameCase{"battles/", "battles", true}, NameCase{"../turn.pbm", nullptr, false},
                      NameCase{"a/../../turn.pbm", nullptr, false}, NameCase{"a\\..\\..\\x", nullptr, false},
                      NameCase{"..", nullptr, false}, NameCase{"/etc/passwd", nullptr, false},
                      NameCase{"\\Windows\\x", nullptr, false}, NameCase{"C:x.pbm", nullptr, false},
                      NameCase{"c:/x.pbm", nullptr, false}, NameCase{"./turn.pbm", nullptr, false},
                      NameCase{"a//b", nullptr, false}, NameCase{"", nullptr, false}, NameCase{"/", nullptr, false},
                      NameCase{"line\nbreak", nullptr, false}, NameCase{"..turn.pbm", "..turn.pbm", false}));

}  // namespace
}  // namespace ardensk::companions
