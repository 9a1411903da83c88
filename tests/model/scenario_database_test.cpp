/*
 * Writes the live store to a scenario database, reads it back, and checks both the bytes on disk
 * and the resulting store. The fixture writes a sample scenario and keeps a copy of the store and
 * the bytes of the file; tests of damaged or shortened files alter those bytes, write them out and
 * read them. A refused read must leave the live store as it was, while a file ending inside its
 * last two blocks still loads. Record sizes are spelled out as numbers, so a change of layout has
 * to be made here too.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "model/store/scenario_database.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

// A copy of the whole live store, for comparing before and after.
std::unique_ptr<GameStore> snapshot()
{
    return std::make_unique<GameStore>(live_store);
}

// Compares raw bytes, so padding and whatever stands behind a text's terminator count as well as
// the fields.
bool store_equals(const GameStore& s)
{
    return std::memcmp(&s, &live_store, sizeof s) == 0;
}

// Uses memcpy because an offset in the file need not be aligned for T. Nothing checks the range:
// offset plus the size of T must lie within the buffer.
template <typename T>
void put(Bytes& bytes, std::size_t offset, const T& value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

class ScenarioDatabase : public ContextTest {
public:
    void SetUp() override
    {
        build_sample_scenario();
        path = (folder.path() / "sample.ged").string();
        ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
        // Taken after the write, because writing also changes the live store, for example nation
        // ids. A copy from before it could differ from what is read back.
        written = snapshot();
        bytes = read_file_bytes(path);
    }

    // Offsets inside the sample's file (two battles, three areas, two
    // provinces, two options).
    static constexpr std::size_t kBattles = 2, kAreas = 4, kProvinces = 2, kOptions = 2;
    // From here on blocks move with the number of records before them: two battles of 9496 bytes
    // push the areas 18992 bytes past the base, and four areas push the provinces another 17264.
    static constexpr std::size_t kAreaBlock = kGedAreaBlockBase + 9496 * kBattles;
    static constexpr std::size_t kProvinceBlock = kAreaBlock + 4316 * kAreas;
    static constexpr std::size_t kOptionBlock = kProvinceBlock + 60 * kProvinces;
    static constexpr std::size_t kMarksBlock = kOptionBlock + 276 * kOptions;
    static constexpr std::size_t kInteractionBlock = kMarksBlock + 21040;

    TempGameFolder folder;
    std::string path;
    std::unique_ptr<GameStore> written;
    Bytes bytes;
};

TEST_F(ScenarioDatabase, WrittenAndReadBackIsTheSameStoreAndTheSameFile)
{
    EXPECT_EQ(bytes.size(), kInteractionBlock + 72000);
    EXPECT_EQ(db_header.area_count, 4);
    EXPECT_EQ(db_header.province_count, 2);
    EXPECT_EQ(db_header.battle_count, 2);
    EXPECT_EQ(db_header.option_count, 2);

    reset_store();
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    EXPECT_TRUE(store_equals(*written));

    const std::string again = (folder.path() / "again.ged").string();
    ASSERT_EQ(write_scenario_database(again.c_str()), DB_OK);
    EXPECT_EQ(read_file_bytes(again), bytes);
}

// A write the editor was ended in the middle of leaves a temporary as large
// as a database; the next write into the folder removes it, but not that of
// another program writing there now.
TEST_F(ScenarioDatabase, AWriteSweepsTheLeftoversOfEndedWritesFromTheDatabasesFolder)
{
    constexpr long kNoSuchProcess = 99999999;  // above any process number the system gives
    const std::filesystem::path left = folder.path() / (".wqmnw003.ged" + std::string(kProcessMark) +
                                                        std::to_string(kNoSuchProcess) + ".Xy12ab");
    // The parent is a different process from this one and normally still running, so its temporary
    // stands for a write in progress.
    const std::filesystem::path writing =
        folder.path() / (".wqmnw004.ged" + std::string(kProcessMark) + std::to_string(::getppid()) + ".Xy12ab");
    std::ofstream(left) << "half a database";
    std::ofstream(writing) << "a database being written";
    ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(writing));
}

TEST_F(ScenarioDatabase, BlocksStandAtTheirFixedOffsets)
{
    std::int32_t first;
    std::memcpy(&first, bytes.data() + kGedNationBlockOffset, 4);
    EXPECT_EQ(first, 0);  // France's id
    std::memcpy(&first, bytes.data() + kGedUnitBlockOffset + 640, 4);
    EXPECT_EQ(first, 1);  // unit 1's id
    std::memcpy(&first, bytes.data() + kGedBattleBlockOffset + 4, 4);
    EXPECT_EQ(first, 6);  // first battle's area
    std::memcpy(&first, bytes.data() + kAreaBlock, 4);
    EXPECT_EQ(first, 5);  // first stored area
    std::memcpy(&first, bytes.data() + kOptionBlock + 276, 4);
    EXPECT_EQ(first, 10);  // second stored option's slot
}

TEST(ScenarioDatabaseLayout, WithoutBattlesTheComputerPlayerBlockFollowsTheMinicode)
{
    TempGameFolder folder;
    ScenarioBuilder s;
    ai_nation[0].grand_strategy = 77;
    const std::string path = (folder.path() / "x.ged").string();
    ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
    const Bytes bytes = read_file_bytes(path);
    AI_NATION first;
    // With no battles that block takes no space, so the first AI_NATION record lies where the
    // first battle would be. The 77 serves to recognise it.
    std::memcpy(static_cast<void*>(&first), bytes.data() + kGedBattleBlockOffset, sizeof first);
    EXPECT_EQ(first.grand_strategy, 77);
}

TEST(ScenarioDatabaseLayout, AFullMapEndsWhereTheTrailerBegins)
{
    TempGameFolder folder;
    ScenarioBuilder s;
    // With every area and province used, the expected length is kGedTrailerBase plus 9496 bytes
    // for the one battle and 276 for the one option. The modulo keeps the province index within
    // its table.
    for (int a = 0; a < kAreaCount; ++a) s.land_area(a, "Area", 0, a % kProvinceCount);
    for (int p = 0; p < kProvinceCount; ++p) s.province(p, "Province", 0);
    s.option(3, "Privateers", true);
    s.battle(12, 1, 0, 1);
    const std::string path = (folder.path() / "full.ged").string();
    ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
    EXPECT_EQ(static_cast<long>(fs::file_size(path)), kGedTrailerBase + 9496 * 1 + 276 * 1);
}

TEST_F(ScenarioDatabase, UsedNationsAreWrittenWithTheirIndexAsId)
{
    // SetUp's write has already filled in these fields, so the store is rebuilt to see this write
    // do it. Nation 40 is given id 12 and must come out as 40; unused nation 41 keeps -1.
    reset_store();
    build_sample_scenario();
    nation_info[40].id = 12;
    ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
    EXPECT_EQ(nation_info[40].id, 40);
    EXPECT_EQ(nation_info[41].id, -1);
    EXPECT_EQ(battles[70][1].area, 70);
    EXPECT_EQ(battles[70][1].slot, 1);
}

TEST_F(ScenarioDatabase, RecordsAbsentFromTheFileAreUnusedAfterReading)
{
    ScenarioBuilder other;
    other.land_area(300, "Stale", 1, 9);
    other.province(9, "Stale", 1);
    other.option(30, "Stale", true);
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    EXPECT_FALSE(ainfo.used(300));
    EXPECT_FALSE(province_info.used(9));
    EXPECT_FALSE(option_table.used(30));
    EXPECT_TRUE(ainfo.used(70));
    EXPECT_STREQ(ainfo[70].name, "Munich");
}

TEST(ScenarioDatabasePlacement, OptionsAreaAndProvincesArePlacedByTheirOwnFields)
{
    TempGameFolder folder;
    ScenarioBuilder s;
    // Thirty options come first, so a reader that went by the order in the file would put option
    // 35 into slot 30. Area 849 and province 149 are the last of their tables.
    for (int slot = 0; slot < 30; ++slot) s.option(slot, "Filler", false);
    s.option(35, "Thirty-five", true);
    s.land_area(849, "Last", 0, 149);
    s.province(149, "Last", 0);
    const std::string path = (folder.path() / "x.ged").string();
    ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
    reset_store();
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    EXPECT_FALSE(option_table.used(30));
    ASSERT_TRUE(option_table.used(35));
    EXPECT_STREQ(option_table[35].text, "GThirty-five");
    EXPECT_STREQ(ainfo[849].name, "Last");
    EXPECT_STREQ(province_info[149].name, "Last");
}

TEST_F(ScenarioDatabase, AFileWithThePrefixIsReadWithItsOwnCounts)
{
    // The same scenario with a counts prefix that holds only 41 nations, 3
    // unit classes, 5 units and 2 seats.
    GED_COUNTS counts = GED_COUNTS::fixed();
    // These counts just cover the records checked below: 41 nations reach index 40, 5 units reach
    // index 4, and 2 seats reach seat 1.
    counts.nation_count = 41;
    counts.class_count = 3;
    counts.unit_count = 5;
    counts.player_count = 2;
    // Copies a piece of the file without a prefix, where tables have full length: 100 nations of
    // 40948 bytes fill 58144 to 4152944. The prefixed file takes only the counted records, packed
    // without gaps in the same order.
    auto block = [&](std::size_t offset, std::size_t size) { return Bytes(bytes.begin() + offset, bytes.begin() + offset + size); };
    Bytes prefixed;
    auto append = [&](const Bytes& b) { prefixed.insert(prefixed.end(), b.begin(), b.end()); };
    Bytes tag(4);
    put(tag, 0, kGedFormatTag);
    append(tag);
    Bytes counts_bytes(sizeof counts);
    std::memcpy(counts_bytes.data(), &counts, sizeof counts);
    append(counts_bytes);
    append(block(0, 50944));                                 // header .. working folder
    append(block(50944, 720 * 2));                           // seats
    append(block(58144, 40948 * 41));                        // nations
    append(block(4152944, 312 * 3));                         // classes
    append(block(4246544, 640 * 5));                         // units
    append(block(4598544, 751040));                          // screens
    append(block(5349584, 200 * 376 * 2));                   // minicode of two seats
    append(block(6101584, 9496 * kBattles));                 // battles
    append(block(6101584 + 9496 * kBattles, 22352 * 41));    // computer player
    // Areas, provinces, options and change marks go over whole, since the prefix does not shorten
    // them; the numbers of the first three stand in the header.
    append(block(kAreaBlock, bytes.size() - kAreaBlock - 72000));
    append(block(kInteractionBlock, 360 * 20 * 2));
    const std::string prefixed_path = (folder.path() / "prefixed.ged").string();
    write_file_bytes(prefixed_path, prefixed);

    reset_store();
    ASSERT_EQ(read_scenario_database(prefixed_path.c_str()), DB_OK);
    EXPECT_EQ(db_counts.nation_count, 41);
    EXPECT_STREQ(nation_info[40].name, "Bavaria");
    EXPECT_STREQ(unit_info[4].name, "Channel Fleet");
    EXPECT_STREQ(ainfo[200].name, "English Channel");
    EXPECT_STREQ(pending_interactions[1][0].text, "Battle at Champagne");
}

TEST_F(ScenarioDatabase, TextsAreZeroTerminatedAfterReading)
{
    // Both fields are filled to the last byte with no zero. The reader must put one there, which
    // leaves 24 letters of 25 and 254 of 255.
    std::memset(bytes.data() + kAreaBlock + 12, 'A', 25);  // first area's name
    std::memset(bytes.data() + 283, 'B', 255);             // scenario code
    write_file_bytes(path, bytes);
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    EXPECT_EQ(std::strlen(ainfo[5].name), 24u);
    EXPECT_EQ(std::strlen(db_header.scenario_code), 254u);
}

TEST_F(ScenarioDatabase, AFileEndingInsideTheLastBlocksLoadsWithTheRestEmpty)
{
    // Cut inside the change marks: the marks it holds are taken, the rest
    // and every pending interaction are empty, never what was there before.
    change_marks.changed_provinces[2] = 1;
    // The cut falls 6040 bytes into the 21040 bytes of marks. The live store still has the
    // sample's interaction and the province mark set just above, so old data left in place would
    // be noticed.
    Bytes cut(bytes.begin(), bytes.begin() + kMarksBlock + 3840 + 550 * 4);
    write_file_bytes(path, cut);
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    EXPECT_EQ(change_marks.changed_units[4], 1);
    EXPECT_EQ(change_marks.changed_provinces[2], 0);
    EXPECT_FALSE(pending_interactions[1].used(0));

    // Cut inside the interactions of the second seat.
    Bytes cut2(bytes.begin(), bytes.begin() + kInteractionBlock + 360 * 20 + 100);
    write_file_bytes(path, cut2);
    // The first read emptied the interactions, so they are put back; otherwise the checks below
    // could pass without the reader clearing anything. The cut leaves only 100 of the 360 bytes of
    // seat 1's first record.
    build_sample_scenario();
    pending_interactions[5][3].slot = 3;
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    EXPECT_FALSE(pending_interactions[1].used(0));
    EXPECT_FALSE(pending_interactions[5].used(3));
}

// No real length is this large, and 0 is already needed for the empty file.
constexpr std::size_t kWhole = static_cast<std::size_t>(-1);

// Describes one damaged copy of the sample file. The patch goes in first and the cut follows; as
// offset 0 stands for no patch, a case cannot patch the very start.
struct DamageCase {
    const char* what;
    std::size_t keep;          // bytes of the file kept; kWhole: all
    std::size_t patch_offset;  // 0: no patch
    std::int32_t patch_value;
    int result;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.what;
}

class DamagedDatabase : public ScenarioDatabase, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedDatabase, IsRefusedAndLeavesTheStoreAsItWas)
{
    const DamageCase& c = GetParam();
    Bytes damaged = bytes;
    if (c.patch_offset != 0) put(damaged, c.patch_offset, c.patch_value);
    if (c.keep != kWhole) damaged.resize(c.keep);
    write_file_bytes(path, damaged);

    // A different game is running when the damaged file is opened.
    ScenarioBuilder running;
    // This game differs from the sample, so blocks taken over before the damage is noticed would
    // show in the comparison.
    running.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
    running.land_area(100, "Berlin", 3, 20);
    const auto before = snapshot();
    EXPECT_EQ(read_scenario_database(path.c_str()), c.result) << c.what;
    EXPECT_TRUE(store_equals(*before)) << c.what;
}

constexpr std::size_t kA = ScenarioDatabase::kAreaBlock;
constexpr std::size_t kP = ScenarioDatabase::kProvinceBlock;
constexpr std::size_t kO = ScenarioDatabase::kOptionBlock;
constexpr std::size_t kM = ScenarioDatabase::kMarksBlock;
constexpr std::size_t kB = kGedBattleBlockOffset;

// Offsets 4, 8, 12 and 16 are the header's area, province, battle and option counts. Valid indexes
// end at 849 for areas, 149 for provinces and 39 for options, and 850 areas with 2 battle slots
// each allow 1700 battles. In the last case 3 is within range, but the file has two battles, so
// the blocks behind them would be sought 9496 bytes too far on.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDatabase,
    ::testing::Values(DamageCase{"empty file", 0, 0, 0, DB_BAD_BEGINNING},
                      DamageCase{"two bytes", 2, 0, 0, DB_BAD_BEGINNING},
                      DamageCase{"cut in the header", 2000, 0, 0, DB_BROKEN},
                      DamageCase{"cut in the nations", 100000, 0, 0, DB_BROKEN},
                      DamageCase{"cut in the battles", kB + 100, 0, 0, DB_BROKEN},
                      DamageCase{"cut in the areas", kA + 5000, 0, 0, DB_BROKEN},
                      DamageCase{"cut before the options", kO, 0, 0, DB_BROKEN},
                      DamageCase{"cut before the change marks", kM, 0, 0, DB_BROKEN},
                      DamageCase{"area id 900", kWhole, kA, 900, DB_BROKEN},
                      DamageCase{"area id -1", kWhole, kA, -1, DB_BROKEN},
                      DamageCase{"province id 150", kWhole, kP, 150, DB_BROKEN},
                      DamageCase{"option slot 40", kWhole, kO, 40, DB_BROKEN},
                      DamageCase{"battle area 850", kWhole, kB + 4, 850, DB_BROKEN},
                      DamageCase{"battle slot 2", kWhole, kB + 8, 2, DB_BROKEN},
                      DamageCase{"area count 851", kWhole, 4, 851, DB_BROKEN},
                      DamageCase{"negative province count", kWhole, 8, -1, DB_BROKEN},
                      DamageCase{"battle count 1701", kWhole, 12, 1701, DB_BROKEN},
                      DamageCase{"option count 41", kWhole, 16, 41, DB_BROKEN},
                      DamageCase{"more battles than the file holds", kWhole, 12, 3, DB_BROKEN}),
    [](const auto& test_case) {
        // googletest accepts only letters, digits and underscores here, and the names must differ.
        // "area id -1" becomes area_id__1, so cases that differ only in punctuation would clash.
        std::string name = test_case.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(ScenarioDatabase, APrefixWithCountsBeyondTheTablesIsRefused)
{
    // The unit table has room for 550, so 2000 is too many and -1 is no count. A complete file
    // follows the prefix, so the refusal is not due to a short file.
    for (std::int32_t bad : {2000, -1}) {
        Bytes prefixed(4 + sizeof(GED_COUNTS));
        put(prefixed, 0, kGedFormatTag);
        GED_COUNTS counts = GED_COUNTS::fixed();
        counts.unit_count = bad;
        std::memcpy(prefixed.data() + 4, &counts, sizeof counts);
        prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
        write_file_bytes(path, prefixed);
        const auto before = snapshot();
        EXPECT_EQ(read_scenario_database(path.c_str()), DB_BROKEN);
        EXPECT_TRUE(store_equals(*before));
    }
    // Here the file ends ten bytes into the counts, which is reported as a bad beginning and not
    // as a broken database.
    Bytes tag_only(4 + 10);
    put(tag_only, 0, kGedFormatTag);
    write_file_bytes(path, tag_only);
    EXPECT_EQ(read_scenario_database(path.c_str()), DB_BAD_BEGINNING);
}

TEST_F(ScenarioDatabase, AFileOfZerosHoldsNoGameAndIsRefused)
{
    // What a crash during a write or a failed copy leaves: every block is
    // there, and nothing in them.
    for (const std::size_t size : {std::size_t{8} << 20, bytes.size()}) {
        // Counts of zero are within range, so range checks alone would let such a file through; it
        // has a result of its own.
        write_file_bytes(path, Bytes(size, '\0'));
        const auto before = snapshot();
        EXPECT_EQ(read_scenario_database(path.c_str()), DB_NO_GAME) << size;
        EXPECT_TRUE(store_equals(*before)) << size;
    }
}

TEST_F(ScenarioDatabase, ATerabyteSparseFileIsRefusedAsTooLarge)
{
    // The file claims a terabyte but takes hardly any disk space. Its size has to be judged before
    // its contents are read into memory.
    ASSERT_TRUE(make_sparse_file(path, kTerabyte));
    const auto before = snapshot();
    EXPECT_EQ(read_scenario_database(path.c_str()), DB_TOO_LARGE);
    EXPECT_TRUE(store_equals(*before));
}

TEST_F(ScenarioDatabase, AMissingFileCannotBeOpened)
{
    const auto before = snapshot();
    EXPECT_EQ(read_scenario_database((folder.path() / "none.ged").c_str()), DB_CANNOT_OPEN);
    EXPECT_EQ(read_scenario_header((folder.path() / "none.ged").c_str()), DB_CANNOT_OPEN);
    EXPECT_TRUE(store_equals(*before));
}

TEST_F(ScenarioDatabase, AFailedWriteLeavesTheOldFileAndReportsIt)
{
    // Without the folder no write can be started, hence DB_CANNOT_OPEN; the case below fails only
    // at the end and so gives DB_BROKEN.
    EXPECT_EQ(write_scenario_database((folder.path() / "no-such-folder" / "x.ged").c_str()), DB_CANNOT_OPEN);
    // The target is a folder that cannot be replaced: the write fails at the
    // end, and what stood there is untouched.
    fs::create_directories(folder.path() / "busy.ged" / "inside");
    EXPECT_EQ(write_scenario_database((folder.path() / "busy.ged").c_str()), DB_BROKEN);
    EXPECT_TRUE(fs::is_directory(folder.path() / "busy.ged" / "inside"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 2);  // sample.ged and busy.ged: no temporary file is left
}

TEST_F(ScenarioDatabase, TheHeaderAloneIsReadFromAFileEvenWhenShort)
{
    reset_store();
    ASSERT_EQ(read_scenario_header(path.c_str()), DB_OK);
    EXPECT_STREQ(db_header.scenario_name, "Sample");
    EXPECT_FALSE(nation_info.used(0));

    // Set before the read so that a field left alone can be recognised. The 3000 bytes cover
    // scenario_code at offset 283 but not start_month.
    set_text(db_header.start_month, "March");
    write_file_bytes(path, Bytes(bytes.begin(), bytes.begin() + 3000));
    ASSERT_EQ(read_scenario_header(path.c_str()), DB_OK);
    EXPECT_STREQ(db_header.start_month, "March");  // beyond the short file: kept
    EXPECT_STREQ(db_header.scenario_code, "smp");
}

}  // namespace
}  // namespace ardensk
