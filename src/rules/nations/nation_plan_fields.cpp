/*
 * Writes single fields of a nation's record and marks the nation changed, mostly through one
 * template that takes the field as a member pointer and ignores a nation number out of range.
 */
#include "rules/nations/nation_plan_fields.h"

#include <cstdint>

#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// Writes one field of the nation's record and marks the nation.
template <typename Field>
void set_marked(int nation, Field NATION::*field, int value)
{
    if (!nation_info.valid_index(nation)) return;
    nation_info[nation].*field = static_cast<Field>(value);
    mark_nation_changed(nation);
}

}  // namespace

void set_coalition_superior(int nation, int value) { set_marked(nation, &NATION::coalition_superior, value); }

void set_dominance(int nation, int level) { set_marked(nation, &NATION::dominance, level); }

void set_special_counter(int nation, int value)
{
    // The range test must come first, as it guards the read of the record; an unchanged value
    // returns without marking the nation.
    if (!nation_info.valid_index(nation) || nation_info[nation].special_counter == value) return;
    set_marked(nation, &NATION::special_counter, value);
}

void set_war_commitment(int nation, int factors) { set_marked(nation, &NATION::war_commitment, factors); }

void set_amphibious_embark_area(int nation, int area) { set_marked(nation, &NATION::amphib_embark_area, area); }

void set_dow_request(int nation, int target) { set_marked(nation, &NATION::dow_request, target); }

void set_nuisance_from(int nation, int from) { set_marked(nation, &NATION::nuisance_from, from); }

void charge_nuisance(int nation, bool penalised)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    if (penalised) {
        n.pp = static_cast<std::int8_t>(n.pp - 1);
        // From 0 points the subtraction gives -1, which the clamp raises back to 0.
        clamp_political_points(nation);
    }
    // The rating grows with or without the penalty.
    n.nuisance_rating += 1;
    mark_nation_changed(nation);
}

}  // namespace ardensk
