/*
 * Walks the provinces in number order and lets a major enlarge a kingdom or raise a new state from
 * each. The signed answer of find_creatable_state steers every pass: -1 skips the province, a
 * lower number names a kingdom to enlarge, and anything else is a state to found. The limits on
 * the eastern state are checked before either step. Changes go straight into the shared store, so
 * what one province brings about is in force when the next is judged.
 */
#include "ai/economy/kingdoms.h"

#include <cstdint>
#include <iterator>

#include "ai/answers/ai_peace_answers.h"
#include "model/areas/area_finders.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/relations.h"
#include "rules/nations/strength_percent.h"

namespace ardensk {

namespace {

constexpr int kProvincesConsidered = 145;
constexpr int kLastKingdomYear = k1811;
constexpr int kEasternState = kPoland;  // the state the eastern powers may raise
constexpr int kUntouchableOwners[] = {kEasternState, 76, 77};
constexpr int kEasternStateRussianProvinces[] = {91, 92, 93, 105};
constexpr int kEasternStateGateProvinces[] = {79, 90};
constexpr int kFoundingStrength = 40;

const char* name_of(int nation) { return nation_name_of(nation); }

bool listed(int value, const int* begin, const int* end)
{
    for (const int* v = begin; v != end; ++v)
        if (*v == value) return true;
    return false;
}

// Russia founds or enlarges the eastern state only from its own provinces,
// and until the state is awake only while it holds the gates and a
// computer-played France leads the game.
bool russia_may_take_eastern_state(int province)
{
    if (!listed(province, std::begin(kEasternStateRussianProvinces), std::end(kEasternStateRussianProvinces)))
        return false;
    // A nonzero counter on the state lifts the gate and France conditions below, but not the
    // province list above.
    if (nation_info[kEasternState].special_counter != 0) return true;
    for (int gate : kEasternStateGateProvinces)
        if (province_info[gate].controller != MAJOR_RUSSIA) return false;
    return is_computer_player(MAJOR_FRANCE) == 1 && leading_major_power() == MAJOR_FRANCE;
}

bool scenario_allows(int major, int state, int province)
{
    // Only the eastern state is restricted. Prussia and Austria may never raise or enlarge it,
    // Russia must pass its own test, and other majors such as France go through.
    if (state != kEasternState) return true;
    if (major == MAJOR_PRUSSIA || major == MAJOR_AUSTRIA) return false;
    if (major == MAJOR_RUSSIA) return russia_may_take_eastern_state(province);
    return true;
}

// The major (or a nation it controls) holds the province.
bool held_by(int major, const PROVINCE& p)
{
    return p.controller == major || controlling_power(p.owner) == major;
}

void add_to_kingdom(int major, int kingdom, int province)
{
    PROVINCE& p = province_info[province];
    // A province the kingdom owns already stays as it is: taking it again
    // would write the kingdom over the previous owner it must return to.
    if (p.owner == kingdom) return;
    // An entry of -1 in kingdom_provinces means the kingdom does not list this province. This test
    // and the next must pass before anything is written, so a refusal leaves the province
    // untouched.
    if (nation_info[kingdom].kingdom_provinces[province] == -1 || !held_by(major, p)) return;
    if (controlling_power(kingdom) != major || find_province_area_with_enemy(major, province) != -1) return;
    p.controller = major;
    add_kingdom_province(kingdom, province, major);
    change_control(major, kingdom, RELATION_FREE_STATE);
    free_state_joins_wars(kingdom, major);
}

// The province serves only the headline here, since create_kingdom is given just the state and the
// major. A strength of exactly 40 percent still refuses and 41 is enough.
void found_kingdom(int major, int state, int province)
{
    if (land_strength_percent(major, 0) <= kFoundingStrength) return;
    debug_log(bounded_text("%s Creating Kingdom %s", name_of(major), name_of(state)));
    // The points, change marks and headlines follow only a successful creation; on -1 just the log
    // line above remains.
    if (create_kingdom(state, major) == -1) return;
    mark_nation_changed(major);
    mark_nation_changed(state);
    NATION& m = nation_info[major];
    const int points = nation_info[state].kingdom_creation_pp;
    m.pp = static_cast<std::int8_t>(m.pp + points);
    clamp_political_points(major);
    add_headline(bounded_text("%s Created Kingdom %s With Province %s", name_of(major), name_of(state),
                              province_info[province].name));
    add_headline(bounded_text("%s Gains %d PP", name_of(major), points));
}

}  // namespace

void ai_create_kingdoms(int major)
{
    if (!nation_info.used(major) || game_state.year > kLastKingdomYear) return;
    for (int p = 0; p < kProvincesConsidered; ++p) {
        if (!province_info.used(p)) continue;
        if (listed(province_info[p].owner, std::begin(kUntouchableOwners), std::end(kUntouchableOwners))) continue;
        const int s = find_creatable_state(p, major);
        if (s == -1) continue;
        // The sign is stripped so that both cases can be checked as a state: -20 becomes 20 and,
        // being below -1, leads to add_to_kingdom, while 20 leads to found_kingdom.
        const int state = s < 0 ? -s : s;
        if (!scenario_allows(major, state, p)) continue;
        if (s < -1) add_to_kingdom(major, state, p);
        else found_kingdom(major, s, p);
    }
}

}  // namespace ardensk
