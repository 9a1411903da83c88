/*
 * Decides from war relations, controlling powers, the year and grand strategies whether one
 * nation's landing on another is ruled out. ai_amphibious_target_ignored filters targets without
 * giving a reason, while ai_amphibious_rejection walks an ordered chain of rules and returns the
 * text of the first that applies. Nothing here changes game state, so the answers hold only as
 * long as the relations and strategies they were read from.
 */
#include "ai/naval/amphibious_rejections.h"

#include "ai/knowledge/fixed_lists.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "rules/phases/game_state_record.h"

namespace ardensk {

namespace {

constexpr const char* kTooRisky = "<AMPHIB OPTION TOO RISKY>";
constexpr const char* kNotNeeded = "<AMPHIB OPTION NOT NEEDED>";
constexpr const char* kDiplomaticallyRisky = "<AMPHIB OPTION DIPLOMATICALLY RISKY>";
constexpr const char* kNotAvailable = "<AMPHIB OPTION NOT AVAILABLE>";

constexpr int kFrenchInvasionStrategy = 4;  ///< France's grand strategy while it means to invade Britain

// Looks up the relation in one direction only, from a towards b, so the order of the arguments
// matters; ai_amphibious_target_ignored asks both ways.
bool war(int a, int b) { return relation_of(a, b) == RELATION_WAR; }
int year() { return game_state.year; }
bool france_invading_britain() { return nation_info[MAJOR_FRANCE].ai_grand_strategy == kFrenchInvasionStrategy; }

// Minors Great Britain leaves alone in 1805 while France holds them.
bool french_minor_in_1805(int nation, int target)
{
    return nation == MAJOR_GREAT_BRITAIN && year() == k1805 &&
           is_one_of(target, {7, 8, 11, 15, 19, 35, 43, 66, 67, 68}) && controlling_power(target) == MAJOR_FRANCE;
}

// Minors of Britain's own sphere that Spain or Turkey fights in 1805.
bool contested_minor_in_1805(int nation, int target)
{
    return nation == MAJOR_GREAT_BRITAIN && controlling_power(target) == MAJOR_FRANCE &&
           is_one_of(target, {11, 12, 31, 37, 38, 39, 40, 43, 44, 45, 47, 74, 75}) && year() == k1805 &&
           (war(MAJOR_SPAIN, target) || war(MAJOR_TURKEY, target));
}

// Targets a neighbour of theirs has already conquered.
bool already_conquered(int target)
{
    // In each pair the first number is the conqueror: target 31 drops out once 30 has conquered
    // it, 34 once 35 has, 36 once 33 has.
    return (target == 31 && relation_of(30, 31) == RELATION_CONQUERED) ||
           (target == 34 && relation_of(35, 34) == RELATION_CONQUERED) ||
           (target == 36 && relation_of(33, 36) == RELATION_CONQUERED);
}

// A minor target held by a major power that fights it but not the nation.
bool held_by_a_neutral_power(int nation, int target)
{
    if (is_major_power(target)) return false;
    for (int j = 0; j < kNationCount; ++j) {
        // The nation itself is passed over, so a minor it controls is not turned down here.
        if (j == nation || !is_major_power(j)) continue;
        if (controlling_power(target) == j && war(j, target) && !war(j, nation)) return true;
    }
    return false;
}

}  // namespace

bool ai_amphibious_target_ignored(int nation, int target)
{
    if (is_one_of(target, {9,  10, 13, 14, 16, 17, 18, 21, 22, 23, 24, 25, 32, 46, 48, 49,
                           50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 62, 64, 69, 71, 72}))
        return true;
    // A war recorded on one side only is not enough; unless both directions read as war the target
    // is ignored.
    return !(war(nation, target) && war(target, nation));
}

bool ai_minor_exposed(int excluded, int minor)
{
    if (is_major_power(minor)) return false;
    for (int j = 0; j < kNationCount; ++j) {
        if (j == excluded || !is_major_power(j)) continue;
        // For example, a minor controlled by power A is exposed when power B is at war with the
        // minor but not with A.
        if (war(j, minor) && !war(j, controlling_power(minor))) return true;
    }
    return false;
}

const char* ai_amphibious_rejection(int nation, int target)
{
    // The order of the rules decides which reason is given when several hold. This one and the
    // next bar every target, not just Great Britain, and are lifted while France follows its
    // invasion strategy.
    if (nation == MAJOR_SPAIN && war(MAJOR_SPAIN, MAJOR_GREAT_BRITAIN) && !france_invading_britain())
        return "<AMPHIB OPTION TOO RISKY> SPAIN VS GREAT BRITAIN";
    if (nation == MAJOR_RUSSIA && war(MAJOR_RUSSIA, MAJOR_GREAT_BRITAIN) && !france_invading_britain())
        return "<AMPHIB OPTION TOO RISKY> RUSSIA VS GREAT BRITAIN";
    // Turkey at war with Austria may still land against Austria itself; every other target is
    // refused.
    if (nation == MAJOR_TURKEY && war(MAJOR_TURKEY, MAJOR_AUSTRIA) && target != MAJOR_AUSTRIA)
        return "<AMPHIB OPTION TOO RISKY> TURKEY VS AUSTRIA";
    if (nation == MAJOR_RUSSIA && target == 34) return kNotNeeded;
    if ((nation == MAJOR_GREAT_BRITAIN || nation == MAJOR_RUSSIA) && target == 78 && year() < 1812) return kNotNeeded;
    if (already_conquered(target)) return kNotNeeded;
    if (french_minor_in_1805(nation, target)) return kDiplomaticallyRisky;
    // Targets 11 and 43 stand in both 1805 lists; the rule above catches them first, without
    // asking whether Spain or Turkey is at war with them.
    if (contested_minor_in_1805(nation, target)) return kDiplomaticallyRisky;
    // A minor nation keeps its troops at home while anything is counted in range of its capital.
    // The index is checked before the nation's record is read.
    if (!is_major_power(nation) && nation_info.valid_index(nation) &&
        ai_friendly_factors_in_range(nation, nation_info[nation].capital_area) != 0)
        return "<AMPHIB OPTION TOO RISKY> MINOR CAPITAL THREATENED";
    // Russia goes for 70 only after it has 73 as a conquest or a free state.
    if (nation == MAJOR_RUSSIA && target == 70 && relation_of(MAJOR_RUSSIA, 73) != RELATION_CONQUERED &&
        relation_of(MAJOR_RUSSIA, 73) != RELATION_FREE_STATE)
        return kTooRisky;
    if (held_by_a_neutral_power(nation, target)) return kDiplomaticallyRisky;
    // Passing the nation twice asks whether the acting nation is itself an exposed minor; for a
    // major power the answer is false, so this rule never stops one.
    if (ai_minor_exposed(nation, nation)) return kNotAvailable;
    return nullptr;
}

}  // namespace ardensk
