#include "ai/setup_phase.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "ai/economy/placement_areas.h"
#include "ai/economy/setup_garrisons.h"
#include "ai/phase_entries.h"
#include "games/setup_files.h"
#include "model/areas/box_queries.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/paths.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "rules/nations/naval_searches.h"
#include "rules/units/factor_shifts.h"
#include "rules/units/unit_counters.h"
#include "rules/units/unit_factors.h"

namespace ardensk {

namespace {
constexpr int kGarrisonSizePerCity = 5;
constexpr int kLastPoolFactorType = FACTOR_LIGHT_SHIPS;

// Factors of types 0..6 in the nation's force pool available this turn.
int pool_factors_now(int nation)
{
    int sum = 0;
    for (int type = 0; type <= kLastPoolFactorType; ++type) sum += force_pool_count(nation, game_state.turn, type);
    return sum;
}

// The capital's garrison of a minor (or a major placing by hand): the one
// it has there already, so that the city is not overfilled, else a new one;
// -1 when none could be made.
int capital_garrison(int nation)
{
    const int capital = nation_info[nation].capital_area;
    if (!ainfo.used(capital)) return -1;
    const int standing = find_nation_garrison_in_area(nation, capital);
    if (standing >= 0) return standing;
    const int size = kGarrisonSizePerCity * ainfo[capital].city_size;
    const int garrison = create_garrison(find_garrison_class(nation), nation, capital, size, size);
    return garrison >= 0 ? garrison : -1;
}

// Where a unit waiting off the map goes, and into which box; -1 when it has
// no place.
int placement_for(int nation, int unit, int& box)
{
    if (unit_kind(unit) == UNIT_KIND_FLEET) {
        box = AREALOC_PORT;
        const int port = best_port_for_nation(nation);
        if (port > 0) return port;
        const int held = random_held_port(nation);
        return held > 0 ? held : -1;
    }
    box = AREALOC_FIELD_FIRST;
    int area = ai_front_area(nation);
    if (area < 0) area = ai_placement_area(nation, unit);
    if (area <= 0) area = nation_info[nation].capital_area;
    return ainfo.used(area) ? area : -1;
}

// As many factors of the type as the unit has room for and the pool holds,
// the unit marked changed.
// The pool's draw takes half the room for a major's infantry and a third
// for militia, so it is drawn again until nothing more comes; the last one
// or two factors, which such a share rounds away, are then drawn by count.
void fill_from_pool(int nation, int unit, int type)
{
    while (draw_pool_factors(nation, unit, type, -1) > 0) {
    }
    int current = 0;
    int room = 0;
    get_unit_factors(unit, type, current, room);
    const int rest = std::min(room - current, force_pool_count(nation, game_state.turn, type));
    if (rest > 0) draw_pool_factors(nation, unit, type, rest);
}

void log_refused_placement(int nation, int unit, int area, int result)
{
    debug_log("<PLACEERROR>");
    show_message_box("ERROR, AI Could Not Add Unit To Area[2]");
    debug_log(bounded_text("(NATION)[%d]%s (UNIT)[%d]%s (AREA)[%d]%s (ERR)%s", nation, nation_info[nation].name, unit,
                           unit_info[unit].name, area, ainfo[area].name, error_text(result).c_str()));
    window_seam().beep();
}

// The units of the nation, placed where they belong and filled from the
// pool. False when a placement was refused and the setup stopped.
bool place_and_fill_units(int nation)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || u.area == LOCATION_OUT_OF_GAME) continue;
        if (first_reinforceable_factor(nation, unit) == -1) continue;
        if (u.area == LOCATION_UNPLACED) {
            int box = AREALOC_FIELD_FIRST;
            const int area = placement_for(nation, unit, box);
            if (area < 0) {
                // A fleet without a port is reported like a land unit
                // without a place: it waits off the map, unfilled.
                debug_log(bounded_text("<CANNOT PLACE %s>", get_unit_display_name(unit)));
                continue;
            }
            const bool fleet = box == AREALOC_PORT;
            debug_log(bounded_text(fleet ? "<Placing Sea Unit> %s At %s" : "<Placing Land Unit> %s At %s",
                                   get_unit_display_name(unit), ainfo[area].name));
            const int result = add_to_area(unit, area, box);
            if (result != kPlacementDone) {
                log_refused_placement(nation, unit, area, result);
                return false;
            }
        }
        for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) fill_from_pool(nation, unit, type);
    }
    return true;
}

// A minor, or a major without a readable setup, places its forces unit by
// unit: a garrison in the capital first, then every unit filled.
void generic_placement(int nation)
{
    if (pool_factors_now(nation) <= 0) return;
    const int infantry = force_pool_count(nation, game_state.turn, FACTOR_INFANTRY);
    const int cavalry = force_pool_count(nation, game_state.turn, FACTOR_CAVALRY);
    if (infantry > 0) {
        const int garrison = capital_garrison(nation);
        if (garrison >= 0) {
            // A small force is the capital's garrison and nothing more.
            const bool small = infantry < 4 && cavalry == 0;
            draw_pool_factors(nation, garrison, FACTOR_INFANTRY, small ? infantry : 1);
            if (small) return;
        }
    }
    place_and_fill_units(nation);
}

// A major without a readable setup fills its free states' units from their
// pools as well, as its player must: their forces are all placed at setup.
void place_free_states(int major)
{
    for (int state : nation_info.used_indices()) {
        if (state == major || relation_of(major, state) != RELATION_FREE_STATE || pool_factors_now(state) <= 0) continue;
        debug_log(bounded_text("Setup Free State = %s", nation_info[state].name));
        if (!place_and_fill_units(state)) return;
    }
}

void refill_borders(int nation)
{
    int table[100];
    fill_neighbour_table(nation, table);
    std::copy(std::begin(table), std::end(table), std::begin(ai_nation[nation].borders));
}

}  // namespace

std::string ai_setup_variant_path(int nation, int variant)
{
    if (!nation_info.valid_index(nation)) return {};
    const auto file = sanitize_file_name("AI" + setup_name_prefix(nation) + "_" + std::to_string(variant) + ".set");
    return file ? std::string(kSetupFolder) + "\\" + *file : std::string();
}

int ai_count_setup_variants(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int found = 0;
    for (int variant = 0; variant < kMostSetupVariants; ++variant) {
        const std::string path = ai_setup_variant_path(nation, variant);
        std::error_code error;
        if (!path.empty() && std::filesystem::is_regular_file(resolve_game_path(path), error)) ++found;
    }
    return found;
}

void ai_setup_controlled_minors(int major)
{
    if (!nation_info.valid_index(major)) return;
    for (int nation : nation_info.used_indices())
        if (nation_info[nation].newly_controlled == 1 && controlling_power(nation) == major) ai_play_setup(nation);
}

void ai_play_setup(int nation)
{
    if (!nation_info.used(nation)) return;
    debug_log("[AI SETUP]" + std::string(50, '*'));
    debug_log(bounded_text("Setup Nation = %s", nation_info[nation].name));
    const bool major = is_major_power(nation) && nation != kPortugal;
    if (major) {
        const int count = ai_count_setup_variants(nation);
        const int variant = count > 1 ? random(count) : 0;
        debug_log(bounded_text("Random Setup Used = %d", variant));
        const std::string path = ai_setup_variant_path(nation, variant);
        const bool read = !path.empty() && load_setup_file(path, nation) == kSetupDone;
        add_setup_garrisons(nation);
        refill_borders(nation);
        if (read) return;
    }
    generic_placement(nation);
    if (major) place_free_states(nation);
}

}  // namespace ardensk
