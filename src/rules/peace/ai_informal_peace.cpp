/*
 * Weighs a nation's wish for peace and its attitude to other majors by adding up fixed modifiers.
 * ai_informal_peace first applies its vetoes, then adds a die roll to the score and makes the
 * offer if the total is low enough. A high score therefore works against peace. The common-enemies
 * modifier stands apart and writes nothing.
 */
#include "rules/peace/ai_informal_peace.h"

#include "ai/answers/ai_peace_answers.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/strength_percent.h"

namespace ardensk {

namespace {

// The scores are added to a 1 to 100 roll that must end below kOfferBelow, so positive values make
// an offer less likely and negative ones more likely.
constexpr int kFearedZone = 3;
constexpr int kTraditionalEnemyScore = 75;
constexpr int kTraditionalAllyScore = -75;
constexpr int kNoForcesAnywhereScore = -25;
constexpr int kFranceAtTheBordersScore = 50;
constexpr int kAllyAtWarScore = 25;
constexpr int kExhaustedScore = -10;
constexpr int kExhaustedLandPercent = 10;
constexpr int kOfferBelow = 30;
constexpr int kFightingAlliesEnough = 2;

bool is_human_major(int nation) { return is_major_power(nation) && is_computer_player(nation) == 0; }

bool france_and_britain(int a, int b)
{
    return (a == MAJOR_FRANCE && b == MAJOR_GREAT_BRITAIN) || (a == MAJOR_GREAT_BRITAIN && b == MAJOR_FRANCE);
}

// Allied to the nation in the ally's own record.
bool ally_of(int ally, int nation) { return relation_of(ally, nation) == RELATION_ALLIED; }

// An ally at war with the enemy whose capital has enemy land forces near it.
bool ally_capital_threatened(int nation, int enemy)
{
    // The loop ends at the first number that is no major power, so it relies on the majors holding
    // the lowest nation numbers.
    for (int ally = 0; ally < kNationCount && is_major_power(ally); ++ally) {
        if (!ally_of(ally, nation) || !at_war(ally, enemy)) continue;
        if (ai_friendly_factors_in_range(ally, nation_info[ally].capital_area) != 0) return true;
    }
    return false;
}

// France's side of a war: its own field forces in the areas of provinces
// bordering the other nation (France attacking), or the forces of the
// nation's enemies there (the nation facing France).
int france_border_forces(int nation, int enemy)
{
    // One of the two must be France, as the caller ensures; this picks the other one, whichever
    // way round they were given.
    const int other = nation == MAJOR_FRANCE ? enemy : nation;
    bool borders[kProvinceCount] = {};
    // The border test is made once per province here, so the area loop below can simply look it
    // up.
    for (int p = 0; p < kProvinceCount; ++p) borders[p] = province_borders_nation(p, other) != 0;
    int sum = 0;
    for (int a : ainfo.used_indices()) {
        const int p = ainfo[a].province;
        // Areas without a valid province are skipped before the number is used as an index.
        if (p < 0 || p >= kProvinceCount || !borders[p]) continue;
        sum += nation == MAJOR_FRANCE ? sum_own_field_land_factors(nation, a) : sum_enemy_land_factors_in_area(nation, a);
    }
    return sum;
}

}  // namespace

int ai_common_enemies_mod(int a, int b)
{
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return 0;
    const int leader = leading_major_power();
    int mod = 0;
    for (int x = 0; x < kNationCount; ++x) {
        if (!is_human_major(x) || get_major_alliance_mod(a, x) >= 0 || get_zone(x) != kFearedZone) continue;
        if (b == x) {
            // With b itself feared and leading, this gives -3. A second feared human major then
            // adds nothing, because a's value toward b is negative, and the total stays -3.
            mod -= x == leader ? 3 : 2;
        } else if (b != a && is_major_power(b)) {
            // The bonus counts once per feared major: two of them and a neutral b give 1 + 1 = 2.
            const int toward_b = get_major_alliance_mod(a, b);
            if (toward_b > 0) mod += 2;
            else if (toward_b == 0) mod += 1;
        }
    }
    return mod;
}

int ai_informal_peace_score(int nation, int enemy)
{
    int score = 0;
    if (enemy == get_traditional_enemy(nation)) score += kTraditionalEnemyScore;
    if (enemy == get_traditional_ally(nation)) score += kTraditionalAllyScore;
    if (enemy_strength_in_nation(nation, enemy) == 0 && enemy_strength_in_nation(enemy, nation) == 0)
        score += kNoForcesAnywhereScore;
    if ((nation == MAJOR_FRANCE || enemy == MAJOR_FRANCE) && france_border_forces(nation, enemy) != 0)
        score += kFranceAtTheBordersScore;
    for (int ally = 0; ally < kNationCount; ++ally)
        if (ally != nation && is_major_power(ally) && ally_of(ally, nation) && at_war(ally, enemy))
            score += kAllyAtWarScore;
    // The limit is strict: at 10 percent nothing changes, at 9 the score drops by 10.
    if (nation != MAJOR_GREAT_BRITAIN && land_strength_percent(nation, 0) < kExhaustedLandPercent)
        score += kExhaustedScore;
    return score;
}

int ai_informal_peace(int nation, int enemy)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(enemy) || nation == enemy) return 0;
    // The vetoes return before the dice are rolled, so a vetoed pair uses up no roll.
    if (france_and_britain(nation, enemy) && no_british_french_alliance_option_on()) return 0;
    if (ally_capital_threatened(nation, enemy)) return 0;
    if (count_allies_at_war_with(nation, enemy) >= kFightingAlliesEnough) return 0;
    const int score = ai_informal_peace_score(nation, enemy);
    // The war's length is read from the enemy's record and lowers the total. With a score of 0
    // after 12 months, rolls up to 41 bring an offer; with a score of 50 after 24 months, only
    // rolls up to 3 do.
    const int t = roll_dice(1, 100) + score - ai_nation[enemy].war_months[nation];
    if (t >= kOfferBelow) return 0;
    nation_info[nation].peace_request[enemy] = 2;
    mark_nation_changed(nation);
    add_headline(
        bounded_text("%s Attempting Informal Peace With %s!", nation_name_of(nation), nation_name_of(enemy)));
    return 1;
}

}  // namespace ardensk
