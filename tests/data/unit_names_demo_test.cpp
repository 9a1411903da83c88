// The demo's unit names: every counter but a garrison's begins with its
// nation's two letters and a blank (the map's name strip shows them), the
// short name after them reads well in the game's texts, and each unit is
// found by its own names.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "built_scenario.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"

namespace ardensk {
namespace {

using test::named;

class DemoUnitNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

std::string counter_name(int unit) { return std::string(unit_info[unit].name, strnlen(unit_info[unit].name, sizeof unit_info[unit].name)); }

// The units that carry nation letters: every unit but the dummy and the garrisons.
bool has_letters(int unit) { return unit != 0 && unit_kind(unit) != UNIT_KIND_GARRISON; }

TEST_F(DemoUnitNames, EveryCounterButAGarrisonBeginsWithItsNationsLetters)
{
    std::map<int, std::string> letters_of_nation;
    int checked = 0;
    for (int u : unit_info.used_indices()) {
        if (!has_letters(u)) continue;
        const std::string name = counter_name(u);
        const std::string what = named("unit", u, name.c_str());
        ASSERT_GT(name.size(), 3u) << what << " has no short name";
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])) && std::isupper(static_cast<unsigned char>(name[1])))
            << what << " begins with two capital letters";
        EXPECT_EQ(name[2], ' ') << what << ": a blank follows the letters";
        EXPECT_NE(name[3], ' ') << what << ": the short name follows the blank";
        const auto [known, added] = letters_of_nation.emplace(unit_info[u].nation, name.substr(0, 2));
        EXPECT_EQ(known->second, name.substr(0, 2)) << what << ": one nation, one pair of letters";
        ++checked;
    }
    EXPECT_GT(checked, 150);
}

TEST_F(DemoUnitNames, DisplayNamesReadAsIntended)
{
    const struct {
        int unit;
        const char* display;
    } cases[] = {
        {1, "I Corps"},          {11, "Imperial Guard Corps"}, {15, "Brest Flt"},      {18, "Boulogne Flt"},
        {19, "Paris (France)"},  {27, "ID Depot"},             {29, "Auvrenac"},       {86, "Cadiz Lt Flt"},
        {120, "Varlosse"},       {123, "I Corps"},             {195, "Don Cossacks"},  {228, "I Corps"},
        {264, "Danish Hvy Flt"}, {303, "Silesian Landwehr Corps"},
    };
    for (const auto& c : cases) EXPECT_STREQ(get_unit_display_name(c.unit), c.display) << named("unit", c.unit, c.display);
}

TEST_F(DemoUnitNames, EachUnitIsFoundByItsCounterNameAndItsDisplayName)
{
    for (int u : unit_info.used_indices()) {
        if (u == 0) continue;
        const int nation = unit_info[u].nation;
        const std::string name = counter_name(u);
        const std::string display = get_unit_display_name(u);
        EXPECT_EQ(find_unit_by_name(nation, name.c_str()), u) << named("unit", u, name.c_str());
        EXPECT_EQ(find_unit_by_name(nation, display.c_str()), u) << named("unit", u, display.c_str());
    }
}

// A leader's portrait is named by his owner's first three letters and letters
// 4 to 6 of his counter name; two leaders of one owner must not share it.
TEST_F(DemoUnitNames, NoTwoLeadersShareAPortrait)
{
    std::map<std::string, int> portraits;
    for (int u : unit_info.used_indices()) {
        if (u == 0 || unit_kind(u) != UNIT_KIND_LEADER) continue;
        const int owner = unit_info[u].lender != -1 ? unit_info[u].lender : unit_info[u].nation;
        const std::string file = std::string(nation_info[owner].name, 3) + "ldrpic" + counter_name(u).substr(3, 3);
        const auto [first, added] = portraits.emplace(file, u);
        EXPECT_TRUE(added) << named("unit", u, counter_name(u).c_str()) << " shares " << file << " with unit " << first->second;
    }
    EXPECT_GT(portraits.size(), 7u);
}

}  // namespace
}  // namespace ardensk
