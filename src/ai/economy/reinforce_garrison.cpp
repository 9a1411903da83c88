/*
 * Shifts one factor from a corps into the nation's garrison of a city, raising that garrison first
 * when none is found. Each refusal comes before the shift, so -1 means that no factor has moved.
 */
#include "ai/economy/reinforce_garrison.h"

#include <cstring>
#include <string>

#include "model/areas/box_queries.h"
#include "model/headlines/debug_log.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/units/factor_shifts.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

int current(const COUNTER& u, int type) { return u.factors[type][COUNTER::factor_current]; }

}  // namespace

int ai_reinforce_garrison(int nation, int area, int corps)
{
    if (!ainfo.used(area) || !unit_info.used(corps)) return -1;
    const AINFO& a = ainfo[area];
    if (std::strcmp(a.city_name, "None") == 0 || a.city_controller != nation) return -1;
    const COUNTER& r = unit_info[corps];
    // Tested before a garrison is looked for or raised, so a corps with nothing to give does not
    // leave a new, empty garrison behind.
    if (current(r, FACTOR_INFANTRY) <= 0 && current(r, FACTOR_MILITIA) <= 0) return -1;
    int garrison = find_nation_garrison_in_area(nation, area);
    const bool created = garrison == -1;
    if (created) {
        const int capacity = 5 * a.city_size;
        // A city of size 3 gives 15 for both capacities.
        garrison = create_garrison(find_garrison_class(nation), nation, area, capacity, capacity);
        if (garrison < 0) return -1;
    }
    // The garrison's maximum is not consulted: the port needs the men now.
    const int type = current(r, FACTOR_INFANTRY) > 0 ? FACTOR_INFANTRY : FACTOR_MILITIA;
    // Militia goes only when the corps has no current infantry; the test above ensures that one of
    // the two is there.
    shift_current_factor(corps, garrison, type);
    // The routine serves the port defence goal, whose lines it carries.
    const std::string name = get_unit_display_name(corps);
    debug_log(bounded_text(created ? "4C. %s Created Garrison In %s" : "4C. %s Reinforced Garrison In %s", name.c_str(),
                           a.name));
    return 1;
}

}  // namespace ardensk
