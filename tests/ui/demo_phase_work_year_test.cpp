// A year of the demo game, January to December 1805, played by the computer
// alone: the work of each point of the phase walk runs its rules. The demo
// game is set up before the walk with what the month end and the end of
// land combat act on (units waiting for their turn, an enforced peace
// between allies, a temporary access, a minor's fleet in a port a major
// holds and its depot beside Austrian corps), and the headlines say that
// each of them was dealt with.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "demo_computer_walk.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/headline_log.h"
#include "model/layout/record_layout.h"
#include "model/queries/phase_codes.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

constexpr int kLastTurn = 12;
constexpr int kPortugal = 7;
constexpr int kMaxPoliticalPoints = 39;

// The first class of the kind, of the nation when one of its own exists.
int class_of_kind(int kind, int nation)
{
    int any = -1;
    for (int c : unit_classes.used_indices()) {
        if (unit_classes[c].kind != kind) continue;
        if (unit_classes[c].nation == nation) return c;
        if (any < 0) any = c;
    }
    return any;
}

// A new unit in the last free record, off the map or (box >= 0) at the end
// of the box list of the area.
int new_unit(const char* name, int nation, int class_index, int area, int box)
{
    int id = kUnitCount - 1;
    while (id >= 0 && unit_info[id].id != -1) --id;
    if (id < 0) return -1;
    COUNTER& u = unit_info[id];
    clear_record(u);
    u.id = id;
    set_text(u.name, name);
    u.nation = static_cast<std::int8_t>(nation);
    u.lender = -1;
    u.leader_link = -1;
    u.carrier = -1;
    u.class_index = static_cast<std::int8_t>(class_index);
    u.area = area;
    u.slot = box;
    if (box < 0) return id;
    AINFO& a = ainfo[area];
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
        if (a.loc_units[box][i] != -1) continue;
        a.loc_units[box][i] = id;
        if (a.loc_top[box] == -1) a.loc_top[box] = i;
        return id;
    }
    u.id = -1;
    return -1;
}

void set_war(int a, int b)
{
    nation_info[a].relation[b] = RELATION_WAR;
    nation_info[b].relation[a] = RELATION_WAR;
}

class DemoPhaseWorkYear : public test::DemoComputerWalkTest {
protected:
    DemoPhaseWorkYear() : DemoComputerWalkTest(kLastTurn) {}

    void SetUp() override
    {
        DemoComputerWalkTest::SetUp();
        ASSERT_TRUE(nation_info.used(kPortugal));
    }

    void walked(const ComputerTurn& turn) override
    {
        if (phase_defs[turn.phase].type == PHASE_ECONOMIC) economic_months.insert(turn.month);
    }

    // Headlines ending with the text, by the month text of their date.
    static std::map<std::string, int> months_of(const std::string& text)
    {
        std::map<std::string, int> months;
        for (const std::string& line : headline_log().headlines) {
            if (line.size() <= text.size() || line.compare(line.size() - text.size(), text.size(), text) != 0) continue;
            // "1805, Jan text"
            const std::size_t comma = line.find(',');
            ++months[comma == std::string::npos ? line : line.substr(0, line.find(' ', comma + 2))];
        }
        return months;
    }

    // A port city a major holds with land forces of its own and no enemy's,
    // the first in area order; -1 when the demo has none.
    static int held_port(int& holder)
    {
        for (int area : ainfo.used_indices()) {
            const AINFO& a = ainfo[area];
            const int n = a.city_controller;
            if (a.port == PORT_NONE || n < 0 || n >= kMajorPowerCount || a.nation != n) continue;
            if (sum_own_city_land_factors(n, area) > 0 && sum_enemy_city_factors(n, area) == 0) {
                holder = n;
                return area;
            }
        }
        return -1;
    }

    // An area where Austria's corps stand in a field box; -1 when none.
    static int austrian_field_area()
    {
        for (int unit : unit_info.used_indices()) {
            const COUNTER& u = unit_info[unit];
            if (u.nation == MAJOR_AUSTRIA && unit_kind(unit) == UNIT_KIND_CORPS && ainfo.used(u.area) &&
                (u.slot == AREALOC_FIELD_FIRST || u.slot == AREALOC_FIELD_OPPOSING))
                return u.area;
        }
        return -1;
    }

    std::set<int> economic_months;
};

TEST_F(DemoPhaseWorkYear, EveryPointOfTheWalkRunsItsWorkWithoutAFailure)
{
    // Month end: a corps and a leader of France due after turns 2 and 4.
    const int corps = new_unit("FRAReserve", MAJOR_FRANCE, class_of_kind(UNIT_KIND_CORPS, MAJOR_FRANCE),
                               LOCATION_AVAILABLE_BASE - 2, -1);
    const int leader = new_unit("FRAMarmont", MAJOR_FRANCE, class_of_kind(UNIT_KIND_LEADER, MAJOR_FRANCE),
                                LOCATION_AVAILABLE_BASE - 4, -1);
    ASSERT_GE(corps, 0);
    ASSERT_GE(leader, 0);
    const std::string corps_name = get_unit_display_name(corps);
    const std::string leader_name = get_unit_display_name(leader);
    // Month end: France and Spain allied under two months of enforced
    // peace, and Russia's temporary access for Prussia in its last month.
    nation_info[MAJOR_FRANCE].relation[MAJOR_SPAIN] = RELATION_ALLIED;
    nation_info[MAJOR_SPAIN].relation[MAJOR_FRANCE] = RELATION_ALLIED;
    nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] = 2;
    nation_info[MAJOR_RUSSIA].access[MAJOR_PRUSSIA] = 3;
    // End of land combat: a Portuguese fleet in the port of a city a major
    // holds, and a Portuguese depot in a field beside Austrian corps, with
    // Portugal at war with both.
    int holder = -1;
    const int port = held_port(holder);
    const int field = austrian_field_area();
    ASSERT_GE(port, 0);
    ASSERT_GE(field, 0);
    const int fleet = new_unit("PORFleet", kPortugal, class_of_kind(UNIT_KIND_FLEET, kPortugal), port, AREALOC_PORT);
    const int depot = new_unit("PORLisboa", kPortugal, class_of_kind(UNIT_KIND_DEPOT, kPortugal), field,
                               AREALOC_FIELD_OPPOSING);
    ASSERT_GE(fleet, 0);
    ASSERT_GE(depot, 0);
    unit_info[fleet].factors[FACTOR_HEAVY_SHIPS][0] = unit_info[fleet].factors[FACTOR_HEAVY_SHIPS][1] = 2;
    unit_info[fleet].naval_flag = 1;
    set_war(kPortugal, holder);
    set_war(kPortugal, MAJOR_AUSTRIA);
    const std::string depot_name = get_unit_display_name(depot);

    end_player_phase();

    // A leader hit in battle is the one notice the rules show of their own;
    // every other message is a failure.
    for (const auto& shown : seam.messages)
        if (shown.text.find(" WOUNDED! Out ") == std::string::npos && !shown.text.ends_with(" KILLED In Combat!"))
            ADD_FAILURE() << "message shown: " << shown.text;
    // The economic phase only in the quarter months.
    EXPECT_EQ(economic_months, (std::set<int>{2, 5, 8, 11}));
    // The diplomacy chain at the start of every month's builds.
    const std::map<std::string, int> chain = months_of("Resolving Trade Requests...");
    EXPECT_EQ(chain.size(), 12u);
    for (const auto& [month, n] : chain) EXPECT_EQ(n, 1) << month;
    // The month end.
    EXPECT_EQ(months_of(corps_name + " Now Available To Purchase"), (std::map<std::string, int>{{"1805, Mar", 1}}));
    EXPECT_EQ(months_of(leader_name + " Now Available To Place"), (std::map<std::string, int>{{"1805, May", 1}}));
    EXPECT_EQ(unit_info[corps].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(months_of("France Breaks Alliance With Spain"), (std::map<std::string, int>{{"1805, Mar", 1}}));
    // The access ends before the calendar step: its headline carries the
    // month that ends, the others the month that begins.
    EXPECT_EQ(months_of("Prussia Temporary Access To Russia Now Ended"),
              (std::map<std::string, int>{{"1805, Jan", 1}}));
    // The broken alliance leaves three months of access both ways.
    EXPECT_EQ(count_ending("Spain Temporary Access To France Now Ended"), 1);
    // The end of land combat.
    EXPECT_GE(count_ending(std::string("Portugal Evacuating Port Of ") + ainfo[port].name), 1);
    EXPECT_EQ(count_ending("Portugal " + depot_name + " Removed From Enemy Area " + ainfo[field].name + "!"), 1);
    EXPECT_EQ(unit_info[depot].area, LOCATION_FORCE_POOL);
    // Every major's money, manpower and points stay within their ranges.
    for (int major = 0; major < kMajorPowerCount; ++major) {
        const NATION& n = nation_info[major];
        EXPECT_GE(n.pp, 0) << n.name;
        EXPECT_LE(n.pp, kMaxPoliticalPoints) << n.name;
        EXPECT_GE(n.manpower, 0) << n.name;
        EXPECT_LT(n.manpower, 1000) << n.name;
        EXPECT_GE(n.money, 0) << n.name;
        EXPECT_LT(n.money, 10000) << n.name;
        EXPECT_GE(n.vp, 0) << n.name;
        EXPECT_LT(n.vp, n.vp_needed) << n.name;
    }
}

}  // namespace
}  // namespace ardensk
