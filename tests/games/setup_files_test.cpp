// Setup files: a nation's placed forces saved and laid out again. Corps
// take their factors and place from the file, garrisons come back as new
// units, and a damaged file or a record naming no unit changes nothing it
// should not.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "games/setup_files.h"
#include "games/setup_header_record.h"
#include "model/areas/force_pools.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

constexpr int kFrance = 0;
constexpr int kCorps = 5;
constexpr int kGarrison = 7;
constexpr int kHome = 1;
constexpr int kFront = 2;
constexpr int kAustria = 6;
constexpr int kAustrianCorps = 9;

class SetupFiles : public ContextTest {
protected:
    SetupFiles()
    {
        build.header("Demo", "demo", "");
        build.nation(kFrance, "France", NATION_KIND_MAJOR);
        force_pool_clear_turn(kFrance, -1);
        build.land_area(kHome, "Paris", kFrance, 0);
        build.land_area(kFront, "Lille", kFrance, 0);
        set_text(ainfo[kFront].city_name, "Lille");
        ainfo[kFront].city_size = 2;
        UNIT_CLASS& corps_class = build.unit_class(0, "French Corps", UNIT_KIND_CORPS, kFrance);
        corps_class.max_factors[FACTOR_INFANTRY] = 8;
        corps_class.max_factors[FACTOR_CAVALRY] = 2;
        build.unit_class(1, "French Garrison", UNIT_KIND_GARRISON, kFrance);
        COUNTER& corps = build.unit(kCorps, "I Corps", kFrance, 0, kHome, AREALOC_FIELD_FIRST);
        set_factors(corps, FACTOR_INFANTRY, 8, 6);
        set_factors(corps, FACTOR_CAVALRY, 2, 1);
        COUNTER& garrison = build.unit(kGarrison, "Lille", kFrance, 1, kFront, AREALOC_CITY_FIRST);
        set_factors(garrison, FACTOR_INFANTRY, 3, 2);
        std::filesystem::create_directories(folder.path() / "Setups");
    }

    static void set_factors(COUNTER& u, int type, int maximum, int current)
    {
        u.factors[type][COUNTER::factor_maximum] = static_cast<std::int8_t>(maximum);
        u.factors[type][COUNTER::factor_current] = static_cast<std::int8_t>(current);
    }

    // Austria with a corps facing France in Lille.
    void add_austrian_corps()
    {
        build.nation(kAustria, "Austria", NATION_KIND_MAJOR);
        build.unit_class(2, "Austrian Corps", UNIT_KIND_CORPS, kAustria);
        build.unit(kAustrianCorps, "Austrian I", kAustria, 2, kFront, AREALOC_FIELD_OPPOSING);
    }

    std::filesystem::path saved_file() const { return folder.path() / "Setups" / "Frdemo_spring.set"; }

    TempGameFolder folder;
    ScenarioBuilder build;
};

TEST_F(SetupFiles, ACorpsTakesItsFactorsAndPlaceFromTheFileAndKeepsTheRest)
{
    ASSERT_EQ(save_setup_file(kFrance, "spring"), kSetupDone);
    ASSERT_EQ(std::filesystem::file_size(saved_file()), sizeof(SETUP_HEADER) + 2 * sizeof(COUNTER));

    // After the save the corps is renamed, strengthened and sent elsewhere.
    COUNTER& corps = unit_info[kCorps];
    set_text(corps.name, "Grande Armee");
    set_factors(corps, FACTOR_INFANTRY, 10, 9);
    corps.tactical_rating = 4;

    ASSERT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupDone);
    EXPECT_EQ(corps.area, kHome);
    EXPECT_EQ(corps.factors[FACTOR_INFANTRY][COUNTER::factor_current], 6);
    EXPECT_EQ(corps.factors[FACTOR_CAVALRY][COUNTER::factor_current], 1);
    EXPECT_EQ(corps.factors[FACTOR_INFANTRY][COUNTER::factor_maximum], 10);
    EXPECT_STREQ(corps.name, "Grande Armee");
    EXPECT_EQ(corps.tactical_rating, 4);
}

TEST_F(SetupFiles, AGarrisonComesBackAsANewUnit)
{
    ASSERT_EQ(save_setup_file(kFrance, "spring"), kSetupDone);
    ASSERT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupDone);
    // The old garrison went with the reset; the file's is a new unit in the
    // first free slot, standing where the file put it.
    const int fresh = 0;
    EXPECT_FALSE(unit_info.used(kGarrison));
    ASSERT_TRUE(unit_info.used(fresh));
    EXPECT_EQ(unit_info[fresh].id, fresh);
    EXPECT_STREQ(unit_info[fresh].name, "Lille");
    EXPECT_EQ(unit_info[fresh].area, kFront);
    EXPECT_EQ(unit_info[fresh].factors[FACTOR_INFANTRY][COUNTER::factor_current], 2);
}

TEST_F(SetupFiles, OneChangedByteIsRefusedAndChangesNothing)
{
    ASSERT_EQ(save_setup_file(kFrance, "spring"), kSetupDone);
    Bytes bytes = read_file_bytes(saved_file());
    bytes[sizeof(SETUP_HEADER) + offsetof(COUNTER, factors) + 3] ^= 0x04;
    write_file_bytes(saved_file(), bytes);
    unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 3;
    const COUNTER before = unit_info[kCorps];

    EXPECT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupBadCheck);
    EXPECT_EQ(std::memcmp(&before, &unit_info[kCorps], sizeof before), 0);
    EXPECT_TRUE(unit_info.used(kGarrison));

    // With its check edited to 0 the same file loads without the test.
    bytes[0] = bytes[1] = bytes[2] = bytes[3] = 0;
    write_file_bytes(saved_file(), bytes);
    EXPECT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupDone);
}

TEST_F(SetupFiles, ATerabyteSparseFileIsRefusedAsTooLargeAndChangesNothing)
{
    ASSERT_TRUE(make_sparse_file(saved_file(), kTerabyte));
    const COUNTER before = unit_info[kCorps];
    EXPECT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupTooLarge);
    EXPECT_EQ(std::memcmp(&before, &unit_info[kCorps], sizeof before), 0);
    EXPECT_TRUE(unit_info.used(kGarrison));
}

// Rewrites the number of the file's first record (the corps) and clears
// the check, as a hand-edited file would.
void renumber_first_record(const std::filesystem::path& file, std::int32_t number)
{
    Bytes bytes = read_file_bytes(file);
    std::memset(bytes.data(), 0, 4);
    std::memcpy(bytes.data() + sizeof(SETUP_HEADER) + offsetof(COUNTER, id), &number, sizeof number);
    write_file_bytes(file, bytes);
}

struct RefusedCase {
    const char* what;
    std::int32_t number;       ///< the number the corps' record is given
    bool corps_deleted;        ///< the corps is deleted before the load
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.what;
}

class RefusedRecord : public SetupFiles, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRecord, OnlyThatRecordIsLeftOut)
{
    add_austrian_corps();
    ASSERT_EQ(save_setup_file(kFrance, "spring"), kSetupDone);
    renumber_first_record(saved_file(), GetParam().number);
    if (GetParam().corps_deleted) {
        ainfo[kHome].loc_units[AREALOC_FIELD_FIRST][0] = -1;
        unit_info[kCorps].clear();
    }

    ASSERT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupDone);
    // The garrison's record is laid out all the same.
    EXPECT_EQ(unit_info[0].area, kFront);
    // Nothing was written into a slot the record named.
    if (GetParam().corps_deleted) EXPECT_FALSE(unit_info.used(kCorps));
    else EXPECT_EQ(unit_info[kCorps].area, LOCATION_UNPLACED);  // reset, and not laid out again
    EXPECT_EQ(unit_info[kAustrianCorps].area, kFront);
    EXPECT_EQ(unit_info[kAustrianCorps].slot, AREALOC_FIELD_OPPOSING);
    EXPECT_STREQ(unit_info[kAustrianCorps].name, "Austrian I");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedRecord,
                         ::testing::Values(RefusedCase{"beyond the units", 600, false},
                                           RefusedCase{"negative", -1, false},
                                           RefusedCase{"no longer in use", kCorps, true},
                                           RefusedCase{"another nation's unit", kAustrianCorps, false}));

TEST_F(SetupFiles, AHeaderNamingAnotherNationThanItsRecordsIsRefusedAndChangesNothing)
{
    add_austrian_corps();
    ASSERT_EQ(save_setup_file(kAustria, "spring"), kSetupDone);
    // Austria's records under a header that names France.
    const std::filesystem::path austrian = folder.path() / "Setups" / "Audemo_spring.set";
    Bytes bytes = read_file_bytes(austrian);
    const std::int32_t france = kFrance;
    std::memcpy(bytes.data() + offsetof(SETUP_HEADER, nation), &france, sizeof france);
    write_file_bytes(saved_file(), bytes);
    const auto before = unit_info;

    EXPECT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupWrongNation);
    EXPECT_EQ(std::memcmp(&before, &unit_info, sizeof before), 0);
}

TEST_F(SetupFiles, OnlyTheFileOfTheNationSettingUpIsTaken)
{
    add_austrian_corps();
    ASSERT_EQ(save_setup_file(kAustria, "spring"), kSetupDone);
    const auto before = unit_info;
    EXPECT_EQ(load_setup_file(".\\Setups\\Audemo_spring.set", kFrance), kSetupWrongNation);
    EXPECT_EQ(std::memcmp(&before, &unit_info, sizeof before), 0);
    EXPECT_EQ(load_setup_file(".\\Setups\\Audemo_spring.set", kAustria), kSetupDone);
}

TEST_F(SetupFiles, AFileOfAnotherGameWhoseUnitNumbersMatchIsRefused)
{
    ASSERT_EQ(save_setup_file(kFrance, "spring"), kSetupDone);
    // In this game unit 5 is a unit of another class than the file's corps.
    build.unit_class(2, "French Guard", UNIT_KIND_CORPS, kFrance);
    unit_info[kCorps].class_index = 2;
    const auto before = unit_info;
    EXPECT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupOtherGame);
    EXPECT_EQ(std::memcmp(&before, &unit_info, sizeof before), 0);
}

TEST_F(SetupFiles, AGarrisonFromAFileCarriesNothing)
{
    build.nation(kAustria, "Austria", NATION_KIND_MAJOR);
    build.unit_class(3, "Austrian Depot", UNIT_KIND_DEPOT, kAustria);
    constexpr int kDepot = 11;
    build.unit(kDepot, "Depot", kAustria, 3, kFront, AREALOC_FIELD_OPPOSING);
    ASSERT_EQ(save_setup_file(kFrance, "spring"), kSetupDone);
    // The garrison's record (the second) is edited to carry the Austrian depot.
    Bytes bytes = read_file_bytes(saved_file());
    std::memset(bytes.data(), 0, 4);
    const std::int32_t depot = kDepot;
    std::memcpy(bytes.data() + sizeof(SETUP_HEADER) + sizeof(COUNTER) + offsetof(COUNTER, cargo), &depot, 4);
    write_file_bytes(saved_file(), bytes);

    ASSERT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupDone);
    EXPECT_EQ(unit_info[0].cargo[0], -1);
    EXPECT_EQ(unit_info[kDepot].area, kFront);
}

// A hand-made setup: the writer's game changed as no rule would, the file
// written by the game's own writer, the game put back before it is read.
struct ForgedSetupCase {
    const char* what;
    void (*forge)();  ///< changes the game before the file is written
    int result;       ///< what the load returns
};

void PrintTo(const ForgedSetupCase& c, std::ostream* os) { *os << c.what; }

void negative_infantry() { unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current] = -1; }
void infantry_above_the_maximum() { unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 9; }
void garrison_of_127()
{
    unit_info[kGarrison].factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 127;
    unit_info[kGarrison].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 127;
}
void corps_of_127()
{
    unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 127;
    unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 127;
}
void corps_in_a_box_paris_lacks() { unit_info[kCorps].slot = 15; }
void corps_in_the_marker_box() { unit_info[kCorps].slot = AREALOC_MARKERS; }

class ForgedSetup : public SetupFiles, public ::testing::WithParamInterface<ForgedSetupCase> {};

TEST_P(ForgedSetup, IsRefusedWholeAndChangesNothing)
{
    const auto clean = std::make_unique<GameStore>(game_context.store);
    GetParam().forge();
    ASSERT_EQ(save_setup_file(kFrance, "spring"), kSetupDone);
    game_context.store = *clean;

    EXPECT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), GetParam().result);
    EXPECT_EQ(std::memcmp(static_cast<const void*>(clean.get()), &game_context.store, sizeof(GameStore)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForgedSetup,
    ::testing::Values(ForgedSetupCase{"negative infantry", &negative_infantry, kSetupFactorsOutOfBounds},
                      ForgedSetupCase{"infantry above the maximum", &infantry_above_the_maximum, kSetupFactorsOutOfBounds},
                      ForgedSetupCase{"a garrison of 127", &garrison_of_127, kSetupFactorsOutOfBounds},
                      ForgedSetupCase{"a corps of 127 above its class's maximum", &corps_of_127, kSetupFactorsOutOfBounds},
                      ForgedSetupCase{"a box the area lacks", &corps_in_a_box_paris_lacks, kSetupPlaceRefused},
                      ForgedSetupCase{"the marker box", &corps_in_the_marker_box, kSetupPlaceRefused}));

TEST_F(SetupFiles, NamesTakeThePrefixUnlessTheyHaveItAndStayInTheSetupFolder)
{
    const struct {
        const char* given;
        const char* file;  ///< nullptr: refused
    } cases[] = {
        {"spring", "Frdemo_spring.set"},
        {"Fspring.set", "Fspring.set"},           // begins with the nation's first letter
        {"xrz.set", "xrz.set"},                   // the nation's second letter in second place
        {"sp!ri?ng", "Frdemo_spring.set"},        // characters a file name cannot hold are dropped
        {"../../etc/passwd", nullptr},
        {"F/../../x", nullptr},
        {"a\\b", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const auto file = setup_file_name(kFrance, c.given);
        if (c.file == nullptr) {
            EXPECT_FALSE(file.has_value());
            EXPECT_EQ(save_setup_file(kFrance, c.given), kSetupCannotOpen);
        } else {
            EXPECT_EQ(file.value_or(""), c.file);
        }
    }
    // A nation's name arrives with the scenario: it is checked as well.
    set_text(nation_info[kFrance].name, "..");
    EXPECT_FALSE(setup_file_name(kFrance, "spring").has_value());
    EXPECT_FALSE(setup_file_name(42, "spring").has_value());
}

TEST_F(SetupFiles, AFailedWriteLeavesTheOldFileAsItWas)
{
    ASSERT_EQ(save_setup_file(kFrance, "spring"), kSetupDone);
    const Bytes old_file = read_file_bytes(saved_file());
    unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 1;
    {
        FileSizeLimit limit(100);
        EXPECT_EQ(save_setup_file(kFrance, "spring"), kSetupBadData);
    }
    EXPECT_EQ(read_file_bytes(saved_file()), old_file);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "Setups"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SetupFiles, TheReinforcementsComeFromTheHeaderAndExcessFactorsGoBack)
{
    ASSERT_EQ(force_pool_add(kFrance, 0, FACTOR_INFANTRY, 4), 0);
    ASSERT_EQ(save_setup_file(kFrance, "spring"), kSetupDone);
    // The corps was made weaker since; the file holds more than its maximum now.
    set_factors(unit_info[kCorps], FACTOR_INFANTRY, 5, 5);
    ASSERT_EQ(load_setup_file(".\\Setups\\Frdemo_spring.set", kFrance), kSetupDone);
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 5);
    // 4 in the header, and the one factor above the corps' maximum.
    EXPECT_EQ(force_pool_count(kFrance, 0, FACTOR_INFANTRY), 5);
}

TEST_F(SetupFiles, FirstReinforceableFactorLooksAtThePoolThatFeedsTheUnit)
{
    EXPECT_EQ(first_reinforceable_factor(kFrance, kCorps), -1);
    ASSERT_GE(force_pool_add(kFrance, 0, FACTOR_CAVALRY, 1), 0);
    EXPECT_EQ(first_reinforceable_factor(kFrance, kCorps), FACTOR_CAVALRY);
    ASSERT_GE(force_pool_add(kFrance, 0, FACTOR_INFANTRY, 1), 0);
    EXPECT_EQ(first_reinforceable_factor(kFrance, kCorps), FACTOR_INFANTRY);
    EXPECT_EQ(first_reinforceable_factor(kFrance, 600), -1);
    EXPECT_EQ(first_reinforceable_factor(kFrance, 3), -1);  // a free slot
}

}  // namespace
}  // namespace ardensk
