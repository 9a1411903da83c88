/*
 * Keeps the computer's own records of the nations: resets them, sets up a single nation, and
 * refreshes the land, sea and money figures of the computer majors still in play. The money in
 * ai_nation is a copy of the treasury in nation_info, only as fresh as the last ai_init_nation or
 * ai_eval_status. ai_clear_unit_orders also serves ai_minor_dow, which calls it before and after
 * its declarations.
 */
#include "ai/diplomacy/nation_setup.h"

#include <cstring>
#include <string>

#include "ai/diplomacy/minor_diplomacy.h"
#include "games/player_record.h"
#include "model/areas/box_queries.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/strength_percent.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

const std::string kBannerStars(51, '*');

/// Victory points of the majors, France to Austria, in the 1812 and 1813 starts.
constexpr int kVictoryPoints1812[kMajorPowerCount] = {260, 250, 180, 180, 200, 205, 210};
constexpr int kVictoryPoints1813[kMajorPowerCount] = {290, 280, 210, 210, 230, 245, 240};

int seat_type(int nation)
{
    // A seat outside the table counts as human, so it gets no head start and is not evaluated.
    return player_info.valid_index(nation) ? static_cast<int>(player_info[nation].type) : static_cast<int>(PLAYER_TYPE_HUMAN);
}

bool is_computer_seat(int seat)
{
    const int type = seat_type(seat);
    // Relies on the computer levels being consecutive values from Easy to Hard.
    return type >= PLAYER_TYPE_EASY_AI && type <= PLAYER_TYPE_HARD_AI;
}

// The head start in victory points: a percentage of the points needed,
// drawn by the seat's level, the product truncated toward zero.
int victory_head_start(int nation)
{
    // Med draws 1 or 2 percent, Hard 2 to 5; other seats get nothing. A Hard draw of 5 percent on
    // 330 points gives 16.5, kept as 16.
    const double needed = nation_info[nation].vp_needed;
    switch (seat_type(nation)) {
    case PLAYER_TYPE_MED_AI: return static_cast<int>((random(2) + 1) * 0.01 * needed);
    case PLAYER_TYPE_HARD_AI: return static_cast<int>((random(4) + 2) * 0.01 * needed);
    default: return 0;
    }
}

void set_start_year_victory_points()
{
    const int* points = game_state.year == 1812 ? kVictoryPoints1812
                        : game_state.year == 1813 ? kVictoryPoints1813
                                                  : nullptr;
    // Starts in other years keep the points they already have.
    if (points == nullptr) return;
    for (int major = 0; major < kMajorPowerCount; ++major) nation_info[major].vp = points[major];
}

// France rolls its eastern campaign objective once, the first time it holds
// the city of the roll area; a French garrison in the other area sets the
// objective back to 0.
void evaluate_french_campaign()
{
    NATION& france = nation_info[MAJOR_FRANCE];
    if (france.ai_campaign_rolled == 0 && ainfo[kCampaignRollArea].city_controller == MAJOR_FRANCE) {
        const int roll = random(10) + 1;
        // Rolls 1 to 5 give objective 0 and 6 to 10 give 1, an even chance.
        france.ai_campaign_target = roll <= 5 ? 0 : 1;
        france.ai_campaign_rolled = 1;
    }
    // Follows the roll in the same call, so a garrison already there overrides a fresh 1 at once;
    // nothing here sets the objective back to 1 afterwards.
    if (france.ai_campaign_rolled == 1 && find_nation_garrison_in_area(MAJOR_FRANCE, kCampaignGarrisonArea) != -1)
        france.ai_campaign_target = 0;
}

}  // namespace

void reset_ai_nations()
{
    for (int n = 0; n < kNationCount; ++n) {
        AI_NATION& record = ai_nation[n];
        const std::int32_t init_mark = record.init_mark;
        // The size has to match the requests field, since sizeof of this copy sets how many bytes
        // are moved both ways.
        AI_AREA_REQUEST requests[850];
        std::memcpy(requests, record.requests, sizeof requests);
        std::uint8_t padding[sizeof record.reserved_5326];
        std::memcpy(padding, record.reserved_5326, sizeof padding);
        std::uint8_t reserved[sizeof record.reserved_8];
        std::memcpy(reserved, record.reserved_8, sizeof reserved);

        // Only the four parts saved above are put back. A field that must outlast a reset needs
        // the same copy before and after.
        record.clear();
        record.init_mark = init_mark;
        std::memcpy(record.requests, requests, sizeof requests);
        std::memcpy(record.reserved_5326, padding, sizeof padding);
        std::memcpy(record.reserved_8, reserved, sizeof reserved);
    }
}

void ai_init_nation(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    AI_NATION& record = ai_nation[nation];
    debug_log("[AI INIT]" + kBannerStars);
    debug_log(bounded_text("Init Nation = %s", n.name));

    record.money = n.money;
    record.strategy_param_a = 0;
    record.strategy_param_b = 0;
    // A share of the treasury for manipulating minors; at 0 the computer
    // would never court a minor.
    record.minor_diplomacy_percent = kStartingMinorDiplomacyPercent;
    record.target_type = 0;
    debug_log(bounded_text("%s Target Type = %d", n.name, record.target_type));

    ai_clear_unit_orders(nation);
    const int head_start = victory_head_start(nation);
    set_start_year_victory_points();
    // Added last, because the start-year points are assigned to vp and would overwrite it.
    n.vp += head_start;
}

void ai_clear_unit_orders(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    const NATION& n = nation_info[nation];
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.area < 0) continue;
        const bool own = u.nation == nation;
        // Units of the nation's free states are cleared along with its own. The -1 test below
        // spares a unit without a target a needless change.
        const bool free_state = nation_info.valid_index(u.nation) && n.relation[u.nation] == RELATION_FREE_STATE;
        // A cleared operation is sent on like any change of the unit.
        if ((own || free_state) && u.order_target != -1) clear_unit_operation_target(i);
    }
}

void ai_eval_status()
{
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        if (!is_computer_seat(seat)) continue;
        NATION& n = nation_info[seat];
        if (n.kind != NATION_KIND_MAJOR || n.status == NATION_STATUS_OUT) continue;
        AI_NATION& record = ai_nation[seat];
        debug_log("[AI EVAL]" + kBannerStars);
        debug_log(bounded_text("Eval Nation = %s", n.name));
        // The second argument picks the arm: 0 for land, 1 for sea.
        record.land_percent = land_strength_percent(seat, 0);
        record.sea_percent = land_strength_percent(seat, 1);
        record.money = n.money;
        debug_log(bounded_text("<STATUS> (LAND)%d (SEA)%d (MONEY)%d", record.land_percent, record.sea_percent,
                              record.money));
        // Reached only for a computer seat still in play, so a human France does not roll the
        // objective here.
        if (seat == MAJOR_FRANCE) evaluate_french_campaign();
    }
}

}  // namespace ardensk
