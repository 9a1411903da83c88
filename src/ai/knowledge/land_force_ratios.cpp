/*
 * Turns the strengths of a nation, its allies and its enemies into the three whole-number ratios
 * of its land plan. The sums come first, then S, O and R are formed with the seat's ratio
 * multiplier and adjusted for France and for unthreatened capitals. Copies are kept at that point,
 * before S may still be lifted or set to 0 for want of money. The plan's multiplier is then
 * switched from ratios to needs, and the final figures are logged.
 */
#include "ai/knowledge/land_force_ratios.h"

#include "ai/knowledge/coalition_balance.h"
#include "games/player_record.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_plan_fields.h"
#include "rules/supply/supply_cost.h"

namespace ardensk {

namespace {
constexpr int kProvinceCount = 150;
constexpr int kSouthernMarginUntil = k1813;

int seat_type_of(int nation)
{
    return player_info.valid_index(nation) ? player_info[nation].type : -1;
}

// Guards the divisions in scaled_ratio; friendly strength needs it too, because R divides by it.
int at_least_one(int value) { return value == 0 ? 1 : value; }

// trunc(x * m / y), formed in extended precision.
int scaled_ratio(int x, long double m, int y)
{
    // The cast drops the fraction: 50 friendly against 40 enemy at 1.1 gives 1.375 and so 1, while
    // 40 against 50 gives 0.88 and so 0. Near a whole number, coarser rounding could change the
    // result.
    return static_cast<int>(static_cast<long double>(x) * m / static_cast<long double>(y));
}

struct ForceSums {
    int friendly = 0;
    int enemy = 0;
    int enemy_in_territory = 0;
};

// Friendly strength starts from the nation's own factors. Only allied and warring nations add to
// the sums; other relations count on neither side.
ForceSums force_sums(int nation, int own_factors)
{
    ForceSums sums{own_factors, 0, 0};
    for (int other = 0; other < kNationCount; ++other) {
        if (other == nation || !nation_info.used(other)) continue;
        const int relation = relation_of(nation, other);
        if (relation == RELATION_ALLIED) sums.friendly += sum_forces(other, kForceCorps);
        if (relation == RELATION_WAR) {
            sums.enemy += sum_forces(other, kForceCorps);
            sums.enemy_in_territory += enemy_strength_in_nation(other, nation);
        }
    }
    // Spain, Turkey and Russia also count the enemy along their borders.
    const bool borders_count = nation != MAJOR_FRANCE && nation != MAJOR_GREAT_BRITAIN &&
                               nation != MAJOR_PRUSSIA && nation != MAJOR_AUSTRIA && at_war(nation, MAJOR_FRANCE);
    if (borders_count)
        for (int province = 0; province < kProvinceCount; ++province)
            if (province_borders_nation(province, nation) != 0)
                sums.enemy_in_territory += enemy_strength_in_province(nation, province);
    sums.friendly = at_least_one(sums.friendly);
    sums.enemy = at_least_one(sums.enemy);
    sums.enemy_in_territory = at_least_one(sums.enemy_in_territory);
    return sums;
}

// A capital with no enemy within reach is not in danger, however few
// defend the nation's lands.
bool capitals_unthreatened(int nation)
{
    const bool capital_safe = ai_friendly_factors_in_range(nation, nation_info[nation].capital_area) == 0;
    // Russia has a second area to keep clear, and both must return 0.
    if (nation != MAJOR_RUSSIA) return capital_safe;
    return capital_safe && ai_friendly_factors_in_range(nation, kStPetersburg) == 0;
}

void log_situation(const AiLandPlan& plan)
{
    const int s = plan.strategic_ratio;
    const int o = plan.operational_ratio;
    const int r = plan.enemy_ratio;
    // The wording depends on R as well: S lifted to 1 while R is 2 is still logged as below 1:1.
    if (s > 0 && r < 2)
        debug_log(bounded_text("Strategic Situation Friendly >= %d:1, Enemy %d:1", s, r));
    else
        debug_log(bounded_text("Strategic Situation Friendly < 1:1, Enemy %d:1", r));
    if (o > 0 && r < 2)
        debug_log(bounded_text("Operational Situation >= %d:1", o));
    else
        debug_log("Operational Situation < 1:1");
}

}  // namespace

// Reads seat 0 whichever nation is being planned, and falls as the level rises, the reverse of
// ai_ratio_level_multiplier.
float ai_first_seat_multiplier()
{
    switch (player_info[0].type) {
    case PLAYER_TYPE_EASY_AI:
        return 1.2f;
    case PLAYER_TYPE_MED_AI:
        return 1.15f;
    case PLAYER_TYPE_HARD_AI:
        return 1.1f;
    default:
        return 1.0f;
    }
}

float ai_ratio_level_multiplier(int seat_type)
{
    switch (seat_type) {
    case PLAYER_TYPE_HARD_AI:
        return 1.15f;
    case PLAYER_TYPE_MED_AI:
        return 1.1f;
    case PLAYER_TYPE_EASY_AI:
        return 1.05f;
    default:
        return 1.0f;
    }
}

float ai_need_level_multiplier(int nation, int seat_type, float ratio_multiplier)
{
    float m = ratio_multiplier;
    if (seat_type == PLAYER_TYPE_EASY_AI) m = 1.15f;
    if (seat_type == PLAYER_TYPE_MED_AI) m = 1.1f;
    if (seat_type == PLAYER_TYPE_HARD_AI) m = 1.05f;
    // Each addition is held in single precision again, as the multiplier is.
    if (nation == MAJOR_FRANCE) {
        // Only exactly four or five major enemies count: on Hard, France goes from 1.05 to 1.10 or
        // 1.15.
        const int majors = count_major_enemies(MAJOR_FRANCE);
        if (majors == 4) m = static_cast<float>(m + 0.05);
        if (majors == 5) m = static_cast<float>(m + 0.1);
    }
    if (nation == MAJOR_RUSSIA && at_war(MAJOR_FRANCE, MAJOR_RUSSIA) &&
        enemy_strength_in_nation(MAJOR_FRANCE, MAJOR_RUSSIA) > defender_strength(MAJOR_RUSSIA))
        m = static_cast<float>(m + 0.05);
    if ((nation == MAJOR_GREAT_BRITAIN || nation == MAJOR_SPAIN) && game_state.year < kSouthernMarginUntil)
        m = static_cast<float>(m + 0.1);
    return m;
}

void ai_land_force_ratios(AiLandPlan& plan, int own_factors)
{
    const int nation = plan.nation;
    const ForceSums sums = force_sums(nation, own_factors);
    plan.enemy_in_territory = sums.enemy_in_territory;
    set_coalition_superior(nation,
                           nation != MAJOR_FRANCE && at_war(nation, MAJOR_FRANCE) ? ai_coalition_outweighs_france(nation) : 0);

    const int seat_type = seat_type_of(nation);
    const float m = ai_ratio_level_multiplier(seat_type);
    plan.level_multiplier = m;
    // France weighs its own level twice.
    const long double own_scale = nation == MAJOR_FRANCE ? static_cast<long double>(m) * m : m;
    int s = scaled_ratio(sums.friendly, own_scale, sums.enemy);
    int o = scaled_ratio(sums.friendly, own_scale, sums.enemy_in_territory);
    // With 60 friendly, 100 enemy and 30 of them in its territory at multiplier 1.0, France has S
    // 0 and O 2, so S becomes 2.
    if (nation == MAJOR_FRANCE && s == 0 && o > 0) s = o;
    // Comes after France's copy, so an O raised here does not pass straight into S; it can still
    // open the lift further down.
    if (o < 1 && capitals_unthreatened(nation)) o = 1;
    const int r = scaled_ratio(sums.enemy, m, sums.friendly);
    // These copies already include the two adjustments above, but not the later lift or the money
    // rule.
    plan.first_strategic_ratio = s;
    plan.first_operational_ratio = o;
    plan.first_enemy_ratio = r;
    // Overwrites the ratio multiplier stored earlier, so after return the plan holds the one for
    // needs.
    plan.level_multiplier = ai_need_level_multiplier(nation, seat_type, m);

    if (s == 0 && o > 0) {
        // Great Britain is lifted whatever R is, France while R is below 4 and others while it is
        // below 3. For example 40 friendly against 100 enemy, 40 of them in the territory, at 1.0
        // gives S 0, O 1, R 2, and S becomes 1.
        const bool lifted = nation == MAJOR_GREAT_BRITAIN || r < (nation == MAJOR_FRANCE ? 4 : 3);
        if (lifted) s = 1;
    }
    const int cost = compute_supply_cost(nation);
    // Stands after the lift so that the lift cannot undo it. Only S drops to 0; O and R keep their
    // values.
    if (cost > 0 && nation_info[nation].money == 0) {
        s = 0;
        debug_log("SUPPLY WARNING: CANNOT PAY TO ADVANCE!");
    }
    plan.strategic_ratio = s;
    plan.operational_ratio = o;
    plan.enemy_ratio = r;
    log_situation(plan);
}

}  // namespace ardensk
