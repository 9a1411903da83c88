/*
 * Checks the table of game options, the text file that holds its defaults, and what its entries do
 * to nations and areas. The base fixture writes entries straight into chosen slots; lookups then
 * go by the entry's text without its leading letter and without the hint after the full stop. One
 * derived fixture sends the table through a file in a temporary folder and back, the other sets up
 * nations and areas and applies the options to them. Table, staged entry, nations and areas are
 * shared globals, so entries must be in place before the call that reads them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "dialogs/option_defaults_file.h"
#include "dialogs/option_effects.h"
#include "model/areas/geography.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

class OptionTable : public ContextTest {
protected:
    // Fills one slot directly, without the search for a free place that add_option_entry makes.
    // For the pair kinds min and max are not bounds but the two nations or areas of the pair, so
    // min may be the larger. The returned reference lets a test switch the entry later.
    OPTION& entry(int slot, const char* text, int kind, int on, int value = 0, int min = 0, int max = 0)
    {
        OPTION& option = build.option(slot, "", false);
        set_text(option.text, text);
        option.kind = kind;
        option.on = static_cast<std::uint8_t>(on);
        option.value = value;
        option.min = min;
        option.max = max;
        return option;
    }

    ScenarioBuilder build;
};

// The kind decides which field takes the value: a switch stores 5 as on = 1, a number keeps 7 as
// its value, and a war pair sets on and takes its two nations from the last arguments, the third
// going to max and the fourth to min. A kind it does not know, such as 9, gives 0, just as an
// unknown name does.
TEST_F(OptionTable, SettingAValueFollowsTheEntrysKind)
{
    entry(0, "UMusic", OPTION_KIND_SWITCH, 0);
    entry(1, "UMap Scroll Delay", OPTION_KIND_NUMBER, 0, 4);
    entry(2, "GWar", OPTION_KIND_WAR_PAIR, 0);
    entry(3, "GOdd", 9, 0);
    EXPECT_EQ(set_option_value("Music", 5, 0, 0), 1);
    EXPECT_EQ(option_table[0].on, 1);
    EXPECT_EQ(set_option_value("Map Scroll Delay", 7, 0, 0), 1);
    EXPECT_EQ(get_option_value("Map Scroll Delay"), 7);
    EXPECT_EQ(set_option_value("War", 1, 6, 3), 1);
    EXPECT_EQ(option_table[2].on, 1);
    EXPECT_EQ(option_table[2].max, 6);
    EXPECT_EQ(option_table[2].min, 3);
    EXPECT_EQ(get_option_value("War"), -1);  // a pair has no value of its own
    EXPECT_EQ(set_option_value("Odd", 1, 0, 0), 0);
    EXPECT_EQ(set_option_value("Nothing", 1, 0, 0), 0);
}

// Taking out place 5 of 25 moves entries 6 to 24 to places 5 to 23. Each keeps its own slot number
// on the way, so afterwards place 5 holds slot 6, and place and slot number no longer agree. Place
// 24 becomes the free one.
TEST_F(OptionTable, RemovingAnEntryMovesTheLaterOnesDownWithTheirSlotNumbers)
{
    for (int i = 0; i < 25; ++i) entry(i, ("GOption " + std::to_string(i)).c_str(), OPTION_KIND_SWITCH, 1);
    EXPECT_EQ(remove_option_entry("Option 5"), 5);
    for (int i = 5; i < 24; ++i) {
        ASSERT_TRUE(option_table.used(i)) << i;
        EXPECT_EQ(option_table[i].slot, i + 1);
        EXPECT_EQ(std::string(option_table[i].text), "GOption " + std::to_string(i + 1));
    }
    EXPECT_FALSE(option_table.used(24));
    EXPECT_EQ(remove_option_entry("Option 5"), -1);
    EXPECT_EQ(find_free_option_slot(), 24);
}

TEST_F(OptionTable, AddedEntriesFillTheFirstFreePlaceUntilTheTableIsFull)
{
    entry(0, "GFirst", OPTION_KIND_SWITCH, 1);
    entry(2, "GThird", OPTION_KIND_SWITCH, 1);
    // add_option_entry has no arguments: it takes the new entry from option_staged, which must be
    // filled before the call.
    option_staged.clear();
    set_text(option_staged.text, "UIntegrated Email. Will Auto-Send Emails With PBEM Files");
    option_staged.kind = OPTION_KIND_SWITCH;
    EXPECT_EQ(add_option_entry(), 1);
    EXPECT_EQ(option_table[1].slot, 1);
    EXPECT_EQ(find_option("Integrated Email"), 1);
    // Places 0 to 2 are taken by now, so filling from 3 up leaves no gap, and the next add has to
    // report -1.
    for (int i = 3; i < kOptionCount; ++i) entry(i, "GFiller", OPTION_KIND_SWITCH, 0);
    EXPECT_EQ(add_option_entry(), -1);
}

// Looking up this key can write to the table: if entry 20 is free, the lookup puts the option
// there and returns 20. If another option holds that entry, the result is -1 and the other option
// keeps its text and slot.
TEST_F(OptionTable, TheAlternateDominantPowersKeyTakesOnlyAFreeEntryTwenty)
{
    EXPECT_EQ(find_option(kAlternateDominantPowersKey), 20);
    EXPECT_STREQ(option_table[20].text, "GAlternate Dominant Powers");
    EXPECT_EQ(find_option("Alternate Dominant Powers"), 20);

    option_table.clear();
    entry(20, "GFog Of War. Hidden enemies", OPTION_KIND_SWITCH, 1);
    EXPECT_EQ(find_option(kAlternateDominantPowersKey), -1);
    EXPECT_STREQ(option_table[20].text, "GFog Of War. Hidden enemies");
    EXPECT_EQ(option_table[20].slot, 20);
    EXPECT_TRUE(is_fog_of_war_on());
}

TEST_F(OptionTable, BackupAndRestoreKeepTheWholeTable)
{
    entry(4, "GPrivateers", OPTION_KIND_SWITCH, 1);
    backup_options();
    option_table.clear();
    EXPECT_FALSE(is_privateers_on());
    restore_options();
    EXPECT_TRUE(is_privateers_on());
}

// At a fresh start nothing has been loaded yet: the backup taken around
// the first scenario load is empty, and the options that load brought stay.
TEST_F(OptionTable, AnEmptyBackupLeavesTheOptionsALoadBrought)
{
    // The lookup itself puts entry 20 into the cleared table, so a backup with nothing but that
    // entry must still count as empty. If the restore copied it back, the two options added
    // afterwards would be lost.
    option_table.clear();
    EXPECT_EQ(find_option(kAlternateDominantPowersKey), kOptionIndexAlternateDominantPowers);
    backup_options();
    entry(4, "GPrivateers", OPTION_KIND_SWITCH, 1);
    entry(0, "GFog Of War", OPTION_KIND_SWITCH, 0);
    restore_options();
    EXPECT_TRUE(is_privateers_on());
    EXPECT_EQ(find_option("Fog Of War"), 0);
    // The three are entries 0 and 4 from the load and entry 20 from the lookup.
    EXPECT_EQ(option_table.count_used(), 3);
}

// Each accessor is asked three times: with the table cleared, with its option on in slot 7, and
// with the same entry turned into a border pair. The last must give false although on is still 1,
// so an accessor has to check the kind as well as the name. The slot and the hint play no part.
TEST_F(OptionTable, EveryAccessorAsksItsOwnOption)
{
    const struct {
        const char* name;
        bool (*accessor)();
    } cases[] = {
        {"Integrated Email", is_integrated_email_on},     {"Integrated Compression", is_integrated_compression_on},
        {"Fog Of War", is_fog_of_war_on},                 {"Music", is_music_on},
        {"Sound Effects", is_sound_effects_on},           {"Always Show Ranges", is_always_show_ranges_on},
        {"PBEM Quick Combat", is_pbem_quick_combat_on},   {"Privateers", is_privateers_on},
        {"Leader Casualties", is_leader_casualties_on},   {"Economic Manipulation", is_economic_manipulation_on},
        {"PBEM-HotSeat Passwords", is_hotseat_passwords_on},
        {"Third Party Combat System", is_third_party_combat_on},
        {"Political Shading", is_political_shading_on},   {"Guard Commitment", is_guard_commitment_on},
        {"Show Possible Moves", is_show_possible_moves_on},
        {"Allow Option Changes During Game", is_option_change_allowed},
        {"See AI Moves", is_see_ai_moves_on},             {"Allow PBEM Host GA Functions", is_host_ga_allowed},
        {"Winter Land Movement", is_winter_land_movement_on},
        {"Alternate Dominant Powers", is_alternate_dominant_powers_on},
    };
    for (const auto& c : cases) {
        option_table.clear();
        EXPECT_FALSE(c.accessor()) << c.name;
        entry(7, (std::string("U") + c.name + ". A hint").c_str(), OPTION_KIND_SWITCH, 1);
        EXPECT_TRUE(c.accessor()) << c.name;
        option_table[7].kind = OPTION_KIND_BORDER_PAIR;
        EXPECT_FALSE(c.accessor()) << c.name;
    }
    // This one is true although no switch has been entered for it.
    EXPECT_TRUE(is_wqm_combat_on());
}

class DefaultsFile : public OptionTable {
protected:
    std::string read_back() const
    {
        // Binary mode keeps the "\r\n" line ends as they are on disk, so the comparison is exact
        // on every platform.
        std::ifstream in(folder.path() / "defaults.dat", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write_text(const std::string& text) const
    {
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // a test reads it.
        std::ofstream(folder.path() / "defaults.dat", std::ios::binary) << text;
    }
    std::string path() const { return (folder.path() / "defaults.dat").string(); }

    TempGameFolder folder;
};

// Each line is the text up to the full stop, leading letter included, then the setting. A switch
// writes on, a number writes its value (5, not its on of 1) without its bounds, and a pair writes
// on followed by lines for min and max. The empty place 2 leaves no line.
TEST_F(DefaultsFile, EveryKindIsWrittenAsTheReaderExpectsIt)
{
    entry(0, "UMusic. Plays the music", OPTION_KIND_SWITCH, 1);
    entry(1, "UMap Scroll Delay", OPTION_KIND_NUMBER, 1, 5, 0, 100);
    entry(3, "GChannel Link. Dover and Calais", OPTION_KIND_BORDER_PAIR, 0, 0, 12, 40);
    entry(4, "GWar Of 1805", OPTION_KIND_WAR_PAIR, 1, 0, 0, 6);
    ASSERT_TRUE(write_default_settings(path()));
    EXPECT_EQ(read_back(),
              "UMusic=1\r\nUMap Scroll Delay=5\r\nGChannel Link=0\r\nGChannel Linkmin=12\r\nGChannel Linkmax=40\r\n"
              "GWar Of 1805=1\r\nGWar Of 1805min=0\r\nGWar Of 1805max=6\r\n");
}

TEST_F(DefaultsFile, ReadingBackRestoresEveryEntryAndPassesOverTheRest)
{
    entry(0, "UMusic. Plays the music", OPTION_KIND_SWITCH, 1);
    entry(1, "UMap Scroll Delay", OPTION_KIND_NUMBER, 1, 5, 0, 100);
    entry(3, "GChannel Link. Dover and Calais", OPTION_KIND_BORDER_PAIR, 1, 0, 12, 40);
    ASSERT_TRUE(write_default_settings(path()));
    // Place 2 is unused and copied only to keep the indexes the same in both arrays; the
    // comparison skips it.
    const OPTION saved[4] = {option_table[0], option_table[1], option_table[2], option_table[3]};
    option_table[0].on = 0;
    option_table[1].value = 77;
    option_table[3].on = 0;
    option_table[3].min = 1;
    option_table[3].max = 2;
    ASSERT_TRUE(read_default_settings(path()));
    // Comparing whole records also shows that reading changes the entries in place: the hints are
    // not in the file, yet they must still be there.
    for (int i : {0, 1, 3}) EXPECT_EQ(std::memcmp(&saved[i], &option_table[i], sizeof(OPTION)), 0) << i;

    write_text("Unknown=1\r\nUMusic=x\r\nGChannel Link=0\r\nUMap Scroll Delay=9");
    ASSERT_TRUE(read_default_settings(path()));
    EXPECT_EQ(option_table[0].on, 1);      // not a number: passed over
    EXPECT_EQ(option_table[1].value, 9);   // the last line needs no line end
    EXPECT_EQ(option_table[3].on, 0);
    EXPECT_EQ(option_table[3].min, 12);    // bounds missing: kept
    EXPECT_EQ(option_table[3].max, 40);
    EXPECT_FALSE(read_default_settings((folder.path() / "missing.dat").string()));
}

// A number out of range is not passed over like a text that is no number, but moved to the nearer
// bound: with 1 to 120, 0 becomes 1 and 121 becomes 120. The two longest numbers are the limits of
// a 32-bit int.
TEST_F(DefaultsFile, ANumberOutsideItsBoundsIsBroughtWithinThem)
{
    entry(2, "NTurn Limit", OPTION_KIND_NUMBER, 1, 40, 1, 120);
    const struct {
        const char* line;
        int value;
    } cases[] = {{"NTurn Limit=-2147483648", 1}, {"NTurn Limit=2147483647", 120}, {"NTurn Limit=0", 1},
                 {"NTurn Limit=121", 120}, {"NTurn Limit=60", 60}};
    for (const auto& c : cases) {
        write_text(c.line);
        ASSERT_TRUE(read_default_settings(path())) << c.line;
        EXPECT_EQ(option_table[2].value, c.value) << c.line;
    }
}

// The test adds no entry of its own, so the line must take effect on the entry the table supplies
// for this option.
TEST_F(DefaultsFile, TheDefaultsFileSuppliesTheAlternateDominantPowers)
{
    write_text("GAlternate Dominant Powers=1\r\n");
    ASSERT_TRUE(read_default_settings(path()));
    EXPECT_TRUE(is_alternate_dominant_powers_on());
}

class OptionEffects : public OptionTable {
protected:
    void SetUp() override
    {
        build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        build.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
        build.nation(40, "Bavaria", NATION_KIND_MINOR);
        // The braces make both majors plain ints, so that the list has a single element type. The
        // 40 is Bavaria's nation number; area 40 below is Calais.
        for (int n : {int{MAJOR_FRANCE}, int{MAJOR_AUSTRIA}, 40}) {
            // Targets differ by nation and by column, so a wrong pick shows in the result.
            nation_info[n].vp_target = 100 + n;
            nation_info[n].vp_target_alternate = 200 + n;
        }
        player_info[MAJOR_AUSTRIA].bid = -3;
        build.land_area(12, "Dover", MAJOR_GREAT_BRITAIN, 1);
        build.land_area(40, "Calais", MAJOR_FRANCE, 2);
        build.land_area(41, "Boulogne", MAJOR_FRANCE, 2);
    }
    ScriptedSeam seam;
};

// The need is the target plus the bid: for Austria, nation 6 with a bid of -3, 106 - 3 = 103, and
// with Economic Manipulation on, 206 - 3 = 203. The second call starts from the target again, not
// from the earlier result, or the bid would count twice.
TEST_F(OptionEffects, VictoryPointsFollowEconomicManipulationAndTheBids)
{
    apply_game_options(false, false);  // no such option
    EXPECT_EQ(nation_info[MAJOR_FRANCE].vp_needed, 100);
    EXPECT_EQ(nation_info[MAJOR_AUSTRIA].vp_needed, 103);
    EXPECT_EQ(nation_info[40].vp_needed, 0);  // minors need none
    entry(8, "GEconomic Manipulation", OPTION_KIND_SWITCH, 1);
    apply_game_options(false, false);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].vp_needed, 200);
    EXPECT_EQ(nation_info[MAJOR_AUSTRIA].vp_needed, 203);
}

// In phase 3 the pairs do nothing, not even complain. In phase 0 the war is entered in both
// nations' relations, and the pair that names France twice is refused with one message.
TEST_F(OptionEffects, WarPairsDeclareTheirWarsInTheFirstPhaseOnly)
{
    entry(5, "GWar Of 1805", OPTION_KIND_WAR_PAIR, 1, 0, MAJOR_AUSTRIA, MAJOR_FRANCE);
    entry(6, "GWar On Oneself", OPTION_KIND_WAR_PAIR, 1, 0, MAJOR_FRANCE, MAJOR_FRANCE);
    game_state.phase = 3;
    apply_game_options(true, false);
    EXPECT_NE(nation_info[MAJOR_AUSTRIA].relation[MAJOR_FRANCE], RELATION_WAR);
    EXPECT_TRUE(seam.messages.empty());
    game_state.phase = 0;
    apply_game_options(true, false);
    EXPECT_EQ(nation_info[MAJOR_AUSTRIA].relation[MAJOR_FRANCE], RELATION_WAR);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].relation[MAJOR_AUSTRIA], RELATION_WAR);
    EXPECT_EQ(seam.count_messages(kPreDeclareWarRefused), 1);
}

// Counts the places instead of stopping at the first match, so that a link entered twice shows up
// as 2.
int neighbour_places(int area, int other)
{
    int count = 0;
    for (int place = 0; place < 20; ++place) count += ainfo[area].neighbours[place] == other ? 1 : 0;
    return count;
}

TEST_F(OptionEffects, AnAreaPairLinksItsAreasAndTakesAwayOnlyItsOwnLink)
{
    build.connect(40, 41, 0);  // a border of the map itself
    OPTION& link = entry(9, "GChannel Link", OPTION_KIND_BORDER_PAIR, 1, 0, 12, 40);
    OPTION& real = entry(10, "GCoast Road", OPTION_KIND_BORDER_PAIR, 0, 0, 40, 41);
    apply_game_options(true, false);
    EXPECT_EQ(neighbour_places(12, 40), 1);
    EXPECT_EQ(neighbour_places(40, 12), 1);
    // A link made by an option has type 2, while the map's own border here has type 0.
    EXPECT_EQ(border_type(12, 40), 2);
    EXPECT_EQ(neighbour_places(40, 41), 1);  // an off pair leaves the map's own border alone
    apply_game_options(true, false);
    EXPECT_EQ(neighbour_places(12, 40), 1);  // applied twice, linked once
    // The pairs now change roles. Switching the channel link off removes it from both areas, while
    // the coast road is switched on over a border that already exists.
    link.on = 0;
    real.on = 1;
    apply_game_options(true, false);
    EXPECT_EQ(neighbour_places(12, 40), 0);
    EXPECT_EQ(neighbour_places(40, 12), 0);
    // Having been on must not give the option a claim to the map's border: after switching off, it
    // is still there once and still of type 0.
    real.on = 0;
    apply_game_options(true, false);
    EXPECT_EQ(neighbour_places(40, 41), 1);
    EXPECT_EQ(border_type(40, 41), 0);
}

}  // namespace
}  // namespace ardensk
