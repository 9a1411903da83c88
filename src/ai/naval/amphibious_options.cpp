/*
 * Picks the targets a computer-played nation tries to land on or raid, and hands each one over at
 * once. The option functions build a Handover each, test nations, areas or a fixed list, and
 * return what was handed over in the order tried. An operation runs before the next candidate is
 * looked at, so later candidates are judged on the position the earlier ones left. Shared tests
 * decide on open war, a defended foothold and the restraint of the sea powers.
 */
#include "ai/naval/amphibious_options.h"

#include <initializer_list>
#include <utility>

#include "ai/knowledge/fixed_lists.h"
#include "ai/knowledge/nation_record.h"
#include "ai/naval/amphibious_operation.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kCoalitionYear = k1814;  ///< from this year the sea powers stop sparing the minors
constexpr int kStrategyCoalitionAhead = 4;

bool british(int nation) { return controlling_power(nation) == MAJOR_GREAT_BRITAIN; }
bool russian(int nation) { return controlling_power(nation) == MAJOR_RUSSIA; }
bool french(int nation) { return controlling_power(nation) == MAJOR_FRANCE; }
bool winter() { return current_season() == SEASON_WINTER; }
bool minor(int nation) { return nation_kind_of(nation) == NATION_KIND_MINOR; }
int british_strategy() { return ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy; }
int coalition_ahead(int major) { return nation_info[major].coalition_superior; }

// At war with the candidate directly, or through either one's controller.
bool at_war_broadly(int nation, int other)
{
    // All four pairings of the two nations and their controllers are tried, so a candidate counts
    // as an enemy even when the war is only between the controllers.
    const int cp_nation = controlling_power(nation);
    const int cp_other = controlling_power(other);
    return at_war_either_way(nation, other) || at_war(nation, cp_other) || at_war(cp_nation, other) ||
           at_war(cp_nation, cp_other);
}

// Carries out the choices of one pass and remembers them. A target is recorded before its
// operation is weighed, so the list also holds targets whose landing was then refused. Operations
// record nation numbers, raids record area numbers, in the same list.
class Handover {
public:
    explicit Handover(int nation) : nation_(nation) {}
    void operation(int target)
    {
        choices_.push_back(target);
        ai_amphibious_operation(nation_, target);
    }
    void raid(int area)
    {
        debug_log(bounded_text("<AMPHIB RAID OPTION AVAILABLE> (TARGET AREA)%s", ainfo[area].name));
        choices_.push_back(area);
        ai_amphibious_raid(nation_, area);
    }
    // Moves the list out of the object, so it belongs in the return statement, after the last
    // handover.
    AiAmphibiousChoices done() { return std::move(choices_); }

private:
    int nation_;
    AiAmphibiousChoices choices_;
};

// A minor without the nation's corps in it that the nation is at war with,
// outside winter: the candidate of the war-test branches.
bool open_war_target(int nation, int candidate, int own)
{
    // The sign of own separates this test from defended_foothold: 0 or less here, above 0 there.
    // With one reading of own, a candidate cannot pass both.
    return minor(candidate) && own <= 0 && !winter() && at_war_broadly(nation, candidate);
}

// A minor where the nation's corps stand and defenders are left.
bool defended_foothold(int candidate, int own) { return minor(candidate) && own > 0 && defender_strength(candidate) > 0; }

// Gives an empty list unless ai_amphibious_fixed_targets finds the corps in place. For the targets
// themselves only war is asked, not the season or the nation's strength there.
AiAmphibiousChoices fixed_target_pass(int nation, std::initializer_list<int> targets)
{
    Handover h(nation);
    if (!ai_amphibious_fixed_targets(nation)) return h.done();
    for (int target : targets)
        if (at_war_broadly(nation, target)) h.operation(target);
    return h.done();
}

// The raid's second form: the Baltic ports while the base of nation 33 is
// in the sea powers' hands.
bool baltic_raid(int area)
{
    const int holder = ainfo[kCopenhagen].city_controller;
    return is_one_of(area, {kLubeck, kWismar, kRostock}) &&
           (holder == MAJOR_GREAT_BRITAIN || holder == MAJOR_RUSSIA);
}

// A northern minor the sea power leaves alone while its coalition lags
// before 1813, or while the enemy stands strong in it.
bool northern_minor_held_back(int major, int candidate)
{
    // The coalition part lapses in 1813, the strength part does not: 15 enemy factors still let
    // the minor be chosen, 16 hold it back in any year.
    return (coalition_ahead(major) == 0 && game_state.year < 1813) || enemy_strength_in_nation(major, candidate) > 15;
}

// The British side may hold back from Denmark, Finland and Sweden, the Russian side from Denmark
// only. Both are measured by the major's own coalition count and enemies, not by those of the
// acting nation.
bool s2_skips(int nation, int candidate)
{
    if (ai_amphibious_restrained(nation) && ai_amphibious_spared(nation, candidate, true)) return true;
    if (british(nation) && is_one_of(candidate, {kDenmark, kFinland, kSweden}) &&
        northern_minor_held_back(MAJOR_GREAT_BRITAIN, candidate))
        return true;
    return russian(nation) && candidate == kDenmark && northern_minor_held_back(MAJOR_RUSSIA, candidate);
}

// A minor already held conquered by its neighbour, while the nation fights both.
bool conquered_by_fought_neighbour(int nation, int candidate)
{
    // Only the two wars are tested here; the relation between the neighbours is not read, whereas
    // ai_amphibious_options_w1 asks for RELATION_CONQUERED.
    return (candidate == kFinland && at_war(nation, kSweden) && at_war(nation, kFinland)) ||
           (candidate == kNorway && at_war(nation, kDenmark) && at_war(nation, kNorway)) ||
           (candidate == 31 && at_war(nation, 30) && at_war(nation, 31));
}

bool s5_fixed_list(int nation, int candidate)
{
    // The British side uses the list unless Britain's strategy is 4, the Russian side while
    // Russia's coalition count is 0. Neither war nor season is asked.
    const bool asks = (british(nation) && nation_info[MAJOR_GREAT_BRITAIN].ai_grand_strategy != kStrategyCoalitionAhead) ||
                      (russian(nation) && coalition_ahead(MAJOR_RUSSIA) == 0);
    if (!asks) return false;
    return is_one_of(candidate, {0, 3, 8, 15, 19, 20, 26, 27, 28, 29, 30, 33, 34, 36, 43, 51, 65, 66, 67, 68, 78}) ||
           (candidate == kPortugal && is_computer_player(MAJOR_SPAIN) != 0) ||
           (candidate == kSweden && nation == MAJOR_GREAT_BRITAIN && is_computer_player(MAJOR_RUSSIA) != 0);
}

// Holds for Sweden alone, and only while Great Britain or Russia controls it; the year test first
// passes in 1813.
bool swedish_late_war(int nation, int candidate)
{
    const int cp = controlling_power(kSweden);
    return nation == kSweden && (cp == MAJOR_GREAT_BRITAIN || cp == MAJOR_RUSSIA) && !winter() &&
           game_state.year > 1812 && (candidate == MAJOR_PRUSSIA || candidate == 78);
}

}  // namespace

bool ai_amphibious_restrained(int nation)
{
    // Restraint ends only when both conditions are met: a coalition count of 3 still leaves a
    // power lagging in a year before kCoalitionYear. Each side is judged by its own major's count.
    const bool lagging_britain = coalition_ahead(MAJOR_GREAT_BRITAIN) == 0 || game_state.year < kCoalitionYear;
    const bool lagging_russia = coalition_ahead(MAJOR_RUSSIA) == 0 || game_state.year < kCoalitionYear;
    return (british(nation) && lagging_britain) || (russian(nation) && lagging_russia);
}

bool ai_amphibious_spared(int nation, int minor_nation, bool spain_acting_only)
{
    // Portugal is settled before the list is read. With the flag set it is spared by Spain alone,
    // otherwise by whichever nation asks while the computer plays Spain. W1 and S1 pass false, S2
    // and S5 pass true.
    if (minor_nation == kPortugal)
        return spain_acting_only ? nation == MAJOR_SPAIN : is_computer_player(MAJOR_SPAIN) != 0;
    return is_one_of(minor_nation, {0, 3, 8, 15, 19, 20, 26, 27, 28, 29, 30, 36, 43, 51, 65, 66, 67, 68, 78});
}

bool ai_amphibious_fixed_targets(int nation)
{
    // The strategy read is Great Britain's even when a nation on the Russian side asks, so that
    // side too qualifies only under strategy 4.
    const int strategy = british_strategy();
    if (british(nation) && (strategy == 0 || strategy == 2) && count_plain_corps(MAJOR_GREAT_BRITAIN, kLondon) >= 2 &&
        count_plain_corps(MAJOR_GREAT_BRITAIN, kGibraltar) == 0)
        return true;
    if (strategy != kStrategyCoalitionAhead) return false;
    if (nation == MAJOR_GREAT_BRITAIN && count_plain_corps(MAJOR_GREAT_BRITAIN, kLondon) > 1) return true;
    if (british(nation) && (count_plain_corps(MAJOR_GREAT_BRITAIN, kCopenhagen) > 1 ||
                            count_plain_corps(MAJOR_GREAT_BRITAIN, kStockholm) > 1))
        return true;
    // Corps are not added up across cities: two in one of them are enough, one in each of the
    // three is not.
    return russian(nation) &&
           (count_plain_corps(MAJOR_RUSSIA, kCopenhagen) > 1 || count_plain_corps(MAJOR_RUSSIA, kStockholm) > 1 ||
            count_plain_corps(MAJOR_RUSSIA, kStPetersburg) >= 2);
}

AiAmphibiousChoices ai_amphibious_options_w1(int nation)
{
    Handover h(nation);
    for (int i = 0; i < kNationCount; ++i) {
        if (!nation_info.used(i)) continue;
        // Leaving the turn here also bars the foothold test below, so a conquered Finland or
        // Norway is not reinforced either.
        if (i == kFinland && at_war(nation, kSweden) && relation_of(kSweden, kFinland) == RELATION_CONQUERED) continue;
        if (i == kNorway && at_war(nation, kDenmark) && relation_of(kDenmark, kNorway) == RELATION_CONQUERED) continue;
        // Read once for both tests, so a landing started by the first cannot turn the same
        // candidate into a foothold for the second.
        const int own = strength_in_nation_territory(nation, i);
        if (open_war_target(nation, i, own)) {
            const int cp = controlling_power(i);
            // open_war_target also accepts a war with the candidate's controller, but here such a
            // war rules the candidate out. The -1 test keeps a missing controller away from
            // at_war.
            if ((ai_amphibious_restrained(nation) && ai_amphibious_spared(nation, i, false)) ||
                (cp != -1 && at_war(nation, cp)))
                continue;
            h.operation(i);
        }
        if (defended_foothold(i, own)) h.operation(i);
    }
    return h.done();
}

AiAmphibiousChoices ai_amphibious_options_w2(int nation)
{
    return fixed_target_pass(nation, {8, 15, 20, 66, 67, 68, 78});
}

AiAmphibiousChoices ai_amphibious_options_w3(int nation)
{
    Handover h(nation);
    // France must have more than half the British fleet sum at sea: against 20, a strength of 10
    // is not enough and 11 is.
    if (french(nation) && sum_fleets_at_sea(MAJOR_FRANCE, 1) > sum_forces(MAJOR_GREAT_BRITAIN, kForceFleets) / 2)
        h.operation(MAJOR_GREAT_BRITAIN);
    return h.done();
}

AiAmphibiousChoices ai_amphibious_options_s1(int nation)
{
    Handover h(nation);
    for (int i = 0; i < kNationCount; ++i) {
        if (!nation_info.used(i) || is_major_power(i)) continue;
        const int own = strength_in_nation_territory(nation, i);
        if (open_war_target(nation, i, own)) {
            if (ai_amphibious_restrained(nation) && ai_amphibious_spared(nation, i, false)) continue;
            h.operation(i);
        }
        // A foothold needs the enemy to be stronger here: own 8 against 8 is left alone, against 9
        // it is reinforced. Winter does not prevent this, unlike the landing above.
        if (minor(i) && own > 0 && enemy_strength_in_nation(nation, i) > own && at_war_either_way(nation, i))
            h.operation(i);
    }
    return h.done();
}

AiAmphibiousChoices ai_amphibious_raids(int nation)
{
    Handover h(nation);
    const bool sea_power = british(nation) || russian(nation);
    if (!sea_power || relation_of(MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA) != RELATION_ALLIED) return h.done();
    for (int a = 0; a < kAreaCount; ++a) {
        // Enemy land factors in the area rule a port out. Past that, a city of 6 is raided when
        // the range count is 5 and passed over when it is 6.
        if (!ainfo.used(a) || ainfo[a].port == PORT_NONE || sum_enemy_land_factors_in_area(nation, a) != 0) continue;
        const int city = sum_enemy_city_factors(nation, a);
        // The range count is costly and the raid needs the enemy's city to outweigh it.
        if (city <= 0 || ai_friendly_factors_in_range(nation, a) >= city) continue;
        // Enemy mobile fleets make any remaining port a target; baltic_raid admits its three ports
        // without asking for fleets.
        if (count_enemy_mobile_fleets(nation, a) > 0) h.raid(a);
        if (baltic_raid(a)) h.raid(a);
    }
    return h.done();
}

AiAmphibiousChoices ai_amphibious_options_s2(int nation)
{
    Handover h(nation);
    for (int i = 0; i < kNationCount; ++i) {
        // Skipping comes before both tests, so a minor held back is not reinforced as a foothold
        // either.
        if (!nation_info.used(i) || s2_skips(nation, i)) continue;
        const int own = strength_in_nation_territory(nation, i);
        if (open_war_target(nation, i, own)) h.operation(i);
        if (defended_foothold(i, own)) h.operation(i);
    }
    return h.done();
}

AiAmphibiousChoices ai_amphibious_options_s3(int nation)
{
    // The same pass as in ai_amphibious_options_w2, without nation 66.
    return fixed_target_pass(nation, {8, 15, 20, 67, 68, 78});
}

AiAmphibiousChoices ai_amphibious_options_s4(int nation)
{
    Handover h(nation);
    // Any French strength at sea is enough here; the British fleets are not weighed against it as
    // in W3.
    if (french(nation) && sum_fleets_at_sea(MAJOR_FRANCE, 1) > 0) h.operation(MAJOR_GREAT_BRITAIN);
    return h.done();
}

AiAmphibiousChoices ai_amphibious_options_s5(int nation)
{
    Handover h(nation);
    for (int i = 0; i < kNationCount; ++i) {
        if (!nation_info.used(i)) continue;
        if (at_war_either_way(nation, i) && !winter() && !is_major_power(i)) {
            // Both skips end the whole turn, so a spared or conquered candidate does not reach the
            // fixed list below. In winter this block is not entered and the fixed list is still
            // tested.
            if (ai_amphibious_restrained(nation) && ai_amphibious_spared(nation, i, true)) continue;
            if (conquered_by_fought_neighbour(nation, i)) continue;
            h.operation(i);
        }
        if (s5_fixed_list(nation, i))
            h.operation(i);
        else if (swedish_late_war(nation, i))
            h.operation(i);
    }
    return h.done();
}

}  // namespace ardensk
