// The compression companion's reading of incoming archives: names that
// reach outside the folder, and archives larger than the limits, are
// refused before anything lands in the folder.
#include <gtest/gtest.h>

#include <fstream>

#include "archive_maker.h"
#include "archive_reader.h"
#include "companion_folder.h"
#include "support/case_print.h"
#include "support/temp_folder.h"

namespace ardensk::companions {
namespace {

namespace fs = std::filesystem;
using test::ArchiveEntries;
using test::files_below;

// Gives each test a folder of its own, with the incoming archive beside the target folder rather
// than in it. unpack() makes the archive and reads it at once; tests that need a damaged archive,
// or another placer, call unpack_archive() themselves.
class ArchiveUnpacking : public ::testing::Test {
protected:
    ArchiveUnpacking() { fs::create_directories(target); }

    ArchiveResult unpack(const ArchiveEntries& entries, const ArchiveLimits& limits = {})
    {
        // An earlier archive at this path is replaced, so one test can unpack several in turn.
        test::make_archive(archive, entries);
        return unpack_archive(archive, target, limits, failure);
    }

    // Must stay declared before the two paths, which are built from it; the constructor body then
    // creates the target.
    TempGameFolder root;
    fs::path archive = root.path() / "incoming.zip";
    fs::path target = root.path() / "commin";
    std::string failure;
};

TEST_F(ArchiveUnpacking, EveryEntryLandsInTheFolderAndTheQuarantineIsGone)
{
    ASSERT_EQ(unpack({{"turn.pbm", "turn"}, {"battles/", ""}, {"battles/day1.battle", "day"}}), ARCHIVE_OK) << failure;
    // The list is compared whole, so a leftover quarantine file inside the target would fail here.
    EXPECT_EQ(files_below(target), (std::vector<std::string>{"battles/day1.battle", "turn.pbm"}));
    // The next turn's archive adds to the folders the last one left.
    ASSERT_EQ(unpack({{"next_turn.pbm", "next turn"}, {"battles/day2.battle", "day"}}), ARCHIVE_OK) << failure;
    EXPECT_EQ(files_below(target), (std::vector<std::string>{"battles/day1.battle", "battles/day2.battle",
                                                             "next_turn.pbm", "turn.pbm"}));
}

TEST_F(ArchiveUnpacking, AnEntryReachingOutsideTheFolderRefusesTheWholeArchive)
{
    // The harmless first entry must not be unpacked either.
    EXPECT_EQ(unpack({{"turn.pbm", "turn"}, {"../outside.pbm", "evil"}}), ARCHIVE_UNSAFE_ENTRY);
    EXPECT_NE(failure.find("../outside.pbm"), std::string::npos) << failure;
    // Looks from the root, where "../outside.pbm" would land, so a file beside the target would
    // show up as well.
    EXPECT_EQ(files_below(root.path()), std::vector<std::string>{"incoming.zip"});
}

TEST_F(ArchiveUnpacking, TwoEntriesOfOneNameAreRefusedAndNothingIsMoved)
{
    // The two spellings differ in the archive but name the same path once the backslash is read as
    // a separator.
    EXPECT_EQ(unpack({{"battles/day1.battle", "first"}, {"battles\\day1.battle", "second"}}), ARCHIVE_WRITE_FAILED);
    EXPECT_TRUE(files_below(target).empty());
}

TEST_F(ArchiveUnpacking, BytesThatAreNoArchiveAreRefused)
{
    // Starts with the signature of a zip local header, so the opening bytes alone must not be
    // enough to pass.
    std::ofstream(archive, std::ios::binary) << "PK\x03\x04 not really an archive";
    EXPECT_EQ(unpack_archive(archive, target, {}, failure), ARCHIVE_UNREADABLE);
    EXPECT_TRUE(files_below(target).empty());
}

// Each archive inside an archive would be unpacked again with a budget of
// its own: one is refused, however it is named.
TEST_F(ArchiveUnpacking, AnArchiveInsideAnArchiveRefusesTheWholeArchive)
{
    const fs::path inner = root.path() / "inner.zip";
    test::make_archive(inner, {{"turn.pbm", std::string(4000, 'x')}});
    const std::string inner_bytes = test::file_content(inner);
    // The names cover a plain extension, an upper-case one inside a folder, and "turn.pbm", which
    // only its content gives away. A harmless entry comes first each time, to show that it is held
    // back too.
    for (const char* name : {"inner.zip", "battles/INNER.ZIP", "turn.pbm"}) {
        EXPECT_EQ(unpack({{"first.pbm", "turn"}, {name, inner_bytes}}), ARCHIVE_NESTED) << name;
        EXPECT_NE(failure.find(std::string("\"") + name + "\" is an archive itself"), std::string::npos) << failure;
        EXPECT_TRUE(files_below(target).empty()) << name;
    }
}

TEST_F(ArchiveUnpacking, AFileNamedAsAWaitingOneRefusesTheArchiveNamingBoth)
{
    test::write_file(target / "Europe_France_1805.pbm", "France's turn");
    // Only the second entry clashes with the waiting file, yet the first must not arrive either.
    EXPECT_EQ(unpack({{"Europe_Britain_1805.pbm", "Britain's turn"}, {"Europe_France_1805.pbm", "forged"}}),
              ARCHIVE_NAME_TAKEN);
    // The message gives the archive by its bare name but the waiting file by its full path.
    EXPECT_EQ(failure, "the archive incoming.zip holds \"Europe_France_1805.pbm\", which would replace the waiting file " +
                           (target / "Europe_France_1805.pbm").string());
    EXPECT_EQ(files_below(target), std::vector<std::string>{"Europe_France_1805.pbm"});
    EXPECT_EQ(test::file_content(target / "Europe_France_1805.pbm"), "France's turn");
}

// Places files as the file system does until the file named `failing`.
class PlacerFailingAt : public FilePlacer {
public:
    explicit PlacerFailingAt(std::string failing) : failing_(std::move(failing)) {}
    bool place(const fs::path& from, const fs::path& to) const override
    {
        // The name is compared first, so the failing file is never handed to the real placement
        // and nothing of it reaches the target.
        return from.filename() != failing_ && FilePlacer::place(from, to);
    }

private:
    std::string failing_;
};

TEST_F(ArchiveUnpacking, APlacementFailingMidwayTakesBackEveryFilePlacedBeforeIt)
{
    test::write_file(target / "waiting.pbm", "waiting");
    // The file that fails is the last entry, which leaves one plain file and one in a new folder
    // to be taken back.
    test::make_archive(archive, {{"a.pbm", "a"}, {"battles/b.battle", "b"}, {"c.pbm", "c"}});
    EXPECT_EQ(unpack_archive(archive, target, {}, failure, PlacerFailingAt("c.pbm")), ARCHIVE_WRITE_FAILED);
    EXPECT_NE(failure.find("cannot place c.pbm"), std::string::npos) << failure;
    EXPECT_EQ(files_below(target), std::vector<std::string>{"waiting.pbm"});
    // Checked separately because files_below() does not report empty folders. The file that was
    // waiting beforehand has to survive.
    EXPECT_FALSE(fs::exists(target / "battles"));
}

// Describes an archive of equal entries and the limits it is meant to exceed.
struct LimitCase {
    const char* what;
    int entries;
    std::size_t bytes_each;
    ArchiveLimits limits;
};

void PrintTo(const LimitCase& c, std::ostream* os) { print_fields(os, "what", c.what); }

// Joins the fixture above with a parameter, so the plain tests there need none.
class ArchiveLimit : public ArchiveUnpacking, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ArchiveLimit, AnArchiveBeyondTheLimitsIsRefusedAndLeavesNothing)
{
    const LimitCase& c = GetParam();
    ArchiveEntries entries;
    // The entries get distinct names, part0, part1 and so on, so that a clash of names cannot be
    // the reason for the refusal.
    for (int i = 0; i < c.entries; ++i) entries.emplace_back("part" + std::to_string(i), std::string(c.bytes_each, 'x'));
    EXPECT_EQ(unpack(entries, c.limits), ARCHIVE_TOO_LARGE);
    EXPECT_TRUE(files_below(target).empty());
}

// Each case breaks one limit: 5000 bytes in a single entry against 4096; three entries of 2000,
// each within 4096 but 6000 together; and 11 entries against 10, with only 11 bytes in all.
INSTANTIATE_TEST_SUITE_P(Limits, ArchiveLimit,
                         ::testing::Values(LimitCase{"one entry too large", 1, 5000, {4096, 10}},
                                           LimitCase{"entries together too large", 3, 2000, {4096, 10}},
                                           LimitCase{"too many entries", 11, 1, {4096, 10}}));

// An archive may claim sizes it does not hold: a claim beyond the limit is
// refused at once, and an entry holding more than it claims is stopped.
TEST_F(ArchiveUnpacking, DeclaredSizesAreHeldAgainstTheLimitAndAgainstTheContent)
{
    // The entry really holds 3000 bytes: the first claim is far above that, the second far below.
    for (const std::uint32_t declared : {0x7fffffffu, 10u}) {
        // Made afresh in each round, since the sizes are patched in the file itself.
        test::make_archive(archive, {{"turn.pbm", std::string(3000, 'x')}});
        test::set_declared_sizes(archive, declared);
        // Accepts any refusal, so the two claims need not fail with the same code.
        EXPECT_NE(unpack_archive(archive, target, {}, failure), ARCHIVE_OK) << declared;
        EXPECT_TRUE(files_below(target).empty()) << declared;
    }
}

}  // namespace
}  // namespace ardensk::companions
