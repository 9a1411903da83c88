// The national and seasonal modifiers of the odds by which the computer
// player pulls a corps back: a table of conditions, each raising or
// lowering the odds, applied in order.
#include "ai/land/planned_retreat_steps.h"

#include "ai/knowledge/coalition_balance.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/calendar.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

namespace {

constexpr int kFrenchRussianMinor = kPoland;
constexpr int kSpanishCoastMinor = kPortugal;
// Distances here are in the units of area_distance, and the tests against them are strict, so a
// distance exactly at the limit does not count.
constexpr int kDeepRussiaDistance = 800;
constexpr int kFarFromHome = 1000;
constexpr int kBorodinoArea = kSmolensk;
constexpr int kSmolenskRoadArea = kJassy;
constexpr int kFrenchRearAreas[] = {146, 776};
constexpr float kGermanOutweighShare = 0.75F;
constexpr double kInvasionMargin = 1.1;
constexpr int kLowForage = 3;

// What a row is judged on: the nation, the unit, its area and the area's
// owner, the planner's ratios and the odds as the rows before left them.
struct OddsCase {
    // All fields but odds stay fixed while the table is walked; odds carries the running sum.
    int nation;
    int unit;
    int area;
    int owner;
    int strategic;
    int operational;
    int odds;
};

// The condition is a plain function pointer, so a row's lambda cannot capture anything: whatever
// it needs must come from the case or from the global game state.
struct OddsModifier {
    bool (*applies)(const OddsCase&);
    int change;
};

int year() { return game_state.year; }
bool winter() { return current_season() == SEASON_WINTER; }
bool france_at_war(int other) { return at_war(MAJOR_FRANCE, other); }
int capital(int nation) { return ai_retreat_capital(nation); }
// The first argument is the nation counted for, the second the one whose capital is looked at;
// swapping them asks another question.
int threat_at_capital(int nation, int of) { return ai_friendly_factors_in_range(nation, capital(of)); }
int in_lands(int nation, int other) { return strength_in_nation_territory(nation, other); }

bool russian_1812(const OddsCase& c) { return c.nation == MAJOR_RUSSIA && year() == 1812; }
bool france_in_russia(const OddsCase& c) { return c.nation == MAJOR_FRANCE && c.owner == MAJOR_RUSSIA; }
// This tests only the war with France, not whether French troops have entered Russia; the rows
// that use it add their own test of place or strength.
bool russia_invaded(const OddsCase& c) { return c.nation == MAJOR_RUSSIA && france_at_war(MAJOR_RUSSIA); }

// Both ratios must exceed the limit, so a limit of 1 asks for at least 2 in each.
bool both_ratios_above(const OddsCase& c, int least) { return c.strategic > least && c.operational > least; }

bool on_the_retreat_road(const OddsCase& c)
{
    return (c.area >= 214 && c.area <= 219) || c.area == kSmolenskRoadArea;
}

// Deep means near Moscow, at a distance below 800, not far from the border.
bool deep_in_russia(const OddsCase& c) { return area_distance(c.area, kMoscow) < kDeepRussiaDistance; }

bool late_french_front(const OddsCase& c, int german)
{
    // The table asks this once for Prussia and once for Austria, so from 1813 a France at war with
    // both gets +2 in all on these fronts.
    const bool front = c.owner == MAJOR_SPAIN || c.owner == MAJOR_RUSSIA || c.owner == kFrenchRussianMinor;
    return c.nation == MAJOR_FRANCE && front && france_at_war(german) && year() > 1812;
}

// An ally's threatened land nearer home than the ally's capital is; Great
// Britain weighs Spain against the Spanish coast's capital.
bool ally_land_near_home(const OddsCase& c)
{
    // Two ways lead in: the land belongs to an allied major, or it is the Prussian front of a
    // power allied with Prussia. Either way the count at the owner's own capital must also be
    // above 0.
    const bool allied_major = is_major_power(c.owner) && relation_of(c.nation, c.owner) == RELATION_ALLIED;
    const bool prussian_front = (c.nation == MAJOR_GREAT_BRITAIN || c.nation == MAJOR_RUSSIA) &&
                                relation_of(c.nation, MAJOR_PRUSSIA) == RELATION_ALLIED &&
                                threat_at_capital(c.nation, MAJOR_PRUSSIA) > 0 &&
                                (c.owner == MAJOR_PRUSSIA || c.owner == kFrenchRussianMinor);
    if (!(allied_major || prussian_front) || threat_at_capital(c.nation, c.owner) <= 0) return false;
    // With the corps 400 from home and the ally's capital 600 from home, the corps stands on the
    // near side and the odds fall. At equal distances they do not.
    if (c.nation != MAJOR_GREAT_BRITAIN)
        return area_distance(c.area, capital(c.nation)) < area_distance(capital(c.owner), capital(c.nation));
    // For Great Britain only Spanish land can pass, and distance is measured to Spain's capital
    // instead of its own.
    return c.owner == MAJOR_SPAIN && area_distance(c.area, capital(MAJOR_SPAIN)) <
                                         area_distance(capital(kSpanishCoastMinor), capital(MAJOR_SPAIN));
}

bool german_coalition_early(const OddsCase& c)
{
    // France must be at war with all three eastern powers, and the year must be 1806 or earlier.
    if (c.nation != MAJOR_FRANCE || !france_at_war(MAJOR_PRUSSIA) || !france_at_war(MAJOR_AUSTRIA) ||
        !france_at_war(MAJOR_RUSSIA) || year() >= 1807)
        return false;
    // Prussia and Austria count with all their corps, Russia only with what already stands in
    // their lands.
    const int coalition = sum_forces(MAJOR_PRUSSIA, kForceCorps) + sum_forces(MAJOR_AUSTRIA, kForceCorps) +
                          in_lands(MAJOR_RUSSIA, MAJOR_PRUSSIA) + in_lands(MAJOR_RUSSIA, MAJOR_AUSTRIA);
    // With 200 French corps factors the limit is 150: a coalition of 151 raises the odds, one of
    // 150 does not.
    return static_cast<float>(coalition) > kGermanOutweighShare * static_cast<float>(sum_forces(MAJOR_FRANCE, kForceCorps));
}

bool coalition_ahead_late(const OddsCase& c)
{
    const int n = c.nation;
    // Turkey is not among the members, so it gets no change here even when at war with France.
    const bool member = n == MAJOR_GREAT_BRITAIN || n == MAJOR_SPAIN || n == MAJOR_PRUSSIA || n == MAJOR_RUSSIA ||
                        n == MAJOR_AUSTRIA;
    return year() > 1813 && ai_coalition_outweighs_france(n) == 1 && member && at_war(n, MAJOR_FRANCE);
}

// Russia standing in a German ally's land that holds against France.
bool russia_in_held_german_land(const OddsCase& c, int german)
{
    // An area has one owner, so at most one of the two rows using this applies. Russian strength
    // in the land plus the ally's defenders must exceed the count at the ally's capital; a tie is
    // not enough.
    return c.nation == MAJOR_RUSSIA && c.owner == german && at_war(german, MAJOR_FRANCE) &&
           at_war(MAJOR_RUSSIA, MAJOR_FRANCE) &&
           in_lands(MAJOR_RUSSIA, german) + defender_strength(german) > threat_at_capital(german, german);
}

bool quiet_power(const OddsCase& c)
{
    const int n = c.nation;
    // Peace with France alone does not suffice: one major enemy of any kind ends the quiet.
    return (n == MAJOR_SPAIN || n == MAJOR_PRUSSIA || n == MAJOR_AUSTRIA) && !at_war(n, MAJOR_FRANCE) &&
           count_major_enemies(n) == 0;
}

// A negative result is read as no supply. The answer is not stored in the case, so both supply
// rows make the call themselves.
bool out_of_supply(const OddsCase& c) { return set_land_unit_supply(c.unit) < 0; }

// Rows add up instead of excluding each other: with both ratios at 3 and zone 3, the first two
// give -2 together. Only the first supply row reads the running odds, so moving a row from one
// side of it to the other can change the result, while the order among the rest does not matter to
// the sum.
const OddsModifier kOddsModifiers[] = {
    {[](const OddsCase& c) { return both_ratios_above(c, 1) && get_zone(c.nation) > 1; }, -1},
    {[](const OddsCase& c) { return both_ratios_above(c, 2) && get_zone(c.nation) == 3; }, -1},
    {[](const OddsCase& c) {
         // The inequality of the two tests means war with exactly one of Prussia and Austria.
         return c.nation == MAJOR_FRANCE && year() == 1805 && france_at_war(MAJOR_PRUSSIA) != france_at_war(MAJOR_AUSTRIA);
     },
     -1},
    {[](const OddsCase& c) { return russian_1812(c) && on_the_retreat_road(c); }, +1},
    {[](const OddsCase& c) { return russian_1812(c) && c.area == kBorodinoArea; }, +2},
    {[](const OddsCase& c) { return france_in_russia(c) && winter() && deep_in_russia(c); }, +2},
    {[](const OddsCase& c) {
         // France must control neither city. Since the area must lie outside the deep zone, this
         // row and the one before it cannot both apply.
         return france_in_russia(c) && winter() && ainfo[kStPetersburg].city_controller != MAJOR_FRANCE &&
                ainfo[kMoscow].city_controller != MAJOR_FRANCE && !deep_in_russia(c);
     },
     +1},
    {[](const OddsCase& c) { return late_french_front(c, MAJOR_PRUSSIA); }, +1},
    {[](const OddsCase& c) { return late_french_front(c, MAJOR_AUSTRIA); }, +1},
    {ally_land_near_home, -1},
    {german_coalition_early, +1},
    {coalition_ahead_late, -1},
    {[](const OddsCase& c) { return russia_in_held_german_land(c, MAJOR_PRUSSIA); }, -1},
    {[](const OddsCase& c) { return russia_in_held_german_land(c, MAJOR_AUSTRIA); }, -1},
    {quiet_power, -1},
    {[](const OddsCase& c) {
         // Only the place counts here, not who controls the capital or whether Russia is at war.
         return c.nation == MAJOR_RUSSIA && (c.area == capital(MAJOR_PRUSSIA) || c.area == capital(MAJOR_AUSTRIA));
     },
     -1},
    {[](const OddsCase& c) {
         return c.nation == MAJOR_FRANCE && year() > 1812 && (c.area == kFrenchRearAreas[0] || c.area == kFrenchRearAreas[1]);
     },
     +2},
    {[](const OddsCase& c) {
         // Against 100 Russian defenders, 111 French factors in Russia pass and lower the odds by
         // 2, while 109 do not.
         return c.nation == MAJOR_FRANCE && france_at_war(MAJOR_RUSSIA) && c.owner == MAJOR_RUSSIA &&
                static_cast<double>(in_lands(MAJOR_FRANCE, MAJOR_RUSSIA)) >
                    kInvasionMargin * static_cast<double>(defender_strength(MAJOR_RUSSIA));
     },
     -2},
    {[](const OddsCase& c) {
         // Here the margin favours the French side: 95 French factors count as 104.5 and outweigh
         // 100 defenders, while 90 count as 99 and do not.
         return russia_invaded(c) && c.owner == MAJOR_RUSSIA &&
                kInvasionMargin * static_cast<double>(in_lands(MAJOR_FRANCE, MAJOR_RUSSIA)) >
                    static_cast<double>(defender_strength(MAJOR_RUSSIA));
     },
     +1},
    {[](const OddsCase& c) { return russia_invaded(c) && c.area == kBorodinoArea && year() == 1812; }, +1},
    {[](const OddsCase& c) {
         return russia_invaded(c) && c.area == kSmolenskRoadArea && year() == 1812 &&
                in_lands(MAJOR_FRANCE, MAJOR_RUSSIA) > 0;
     },
     +2},
    {[](const OddsCase& c) { return out_of_supply(c) && c.odds > 0; }, +1},
    {[](const OddsCase& c) { return out_of_supply(c) && ainfo[c.area].forage < kLowForage; }, +1},
    {[](const OddsCase& c) { return get_zone(c.nation) == 0; }, +1},
    {[](const OddsCase& c) {
         // This comes on top of the row before it, so a corps of a zone 0 nation more than 1000
         // from home on foreign soil gets +2 in all.
         return get_zone(c.nation) == 0 && c.owner != c.nation &&
                area_distance(c.area, capital(c.nation)) > kFarFromHome;
     },
     +1},
};

}  // namespace

// The unit and its area must be valid, as both are used as indexes without a test.
int ai_retreat_odds_modified(const RetreatPlan& plan, int unit, int odds)
{
    const int area = unit_info[unit].area;
    OddsCase c{plan.nation, unit, area, ainfo[area].nation, plan.strategic_ratio, plan.operational_ratio, odds};
    // Each row sees the odds left by the rows before it: from 2, a row of -1 and then one of +2
    // give 3. The sum is not limited, so the caller may get a value below 0.
    for (const OddsModifier& row : kOddsModifiers)
        if (row.applies(c)) c.odds += row.change;
    return c.odds;
}

}  // namespace ardensk
