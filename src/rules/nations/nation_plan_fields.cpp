#include "rules/nations/nation_plan_fields.h"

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
    if (!nation_info.valid_index(nation) || nation_info[nation].special_counter == value) return;
    set_marked(nation, &NATION::special_counter, value);
}

void set_war_commitment(int nation, int factors) { set_marked(nation, &NATION::war_commitment, factors); }

void set_amphibious_embark_area(int nation, int area) { set_marked(nation, &NATION::amphib_embark_area, area); }

void clear_dow_request(int nation) { set_marked(nation, &NATION::dow_request, -1); }

void clear_nuisance_from(int nation) { set_marked(nation, &NATION::nuisance_from, -1); }

}  // namespace ardensk
