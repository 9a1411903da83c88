/*
 * Copies what the editor needs out of the store into a view and later writes the edited view back.
 * activate_unit_editor chooses the mode from unit_selected, and apply_unit_editor takes the mode,
 * unit and area from the view, so a selection changed in between does not redirect the edit.
 * Values are bounded twice, by the limits in the view and by the maxima in the record.
 */
#include "ui/unit_editor.h"

#include <algorithm>

#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

constexpr int kFactorsPerCitySize = 5;

constexpr int kMostFactors = 127;  // a factor count is held in a signed byte

// City size 3 gives 15 factors; size 26 would give 130 and is cut to 127, so the result always
// fits the signed byte. An area not in use gives 0.
int city_limit(int area)
{
    return ainfo.used(area) ? std::clamp(kFactorsPerCitySize * ainfo[area].city_size, 0, kMostFactors) : 0;
}

// The nations a list names: a name that is empty or begins with '*' is kept
// out of every list.
bool listed_nation(int nation)
{
    const char* name = nation_info[nation].name;
    return name[0] != '\0' && name[0] != '*';
}

}  // namespace

UnitEditorView activate_unit_editor()
{
    UnitEditorView view;
    std::vector<int> listed;
    for (int nation = 0; nation < kNationCount; ++nation)
        if (listed_nation(nation)) {
            listed.push_back(nation);
            view.nations.emplace_back(nation_info[nation].name);
        }
    // Turns a nation number into its place in the filtered list, which differs once a nation is
    // left out: with 0, 1 and 3 listed, nation 3 is entry 2. An unlisted nation gives -1.
    auto item_of = [&listed](int nation) {
        const auto found = std::find(listed.begin(), listed.end(), nation);
        return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
    };
    if (unit_selected >= 0 && unit_selected < kUnitCount) {
        const COUNTER& u = unit_info[unit_selected];
        view.unit_edit_mode = 1;
        view.unit = unit_selected;
        view.nation_item = item_of(u.nation);
        view.unit_number_text = std::to_string(unit_selected);
        view.unit_name_text = get_unit_display_name(unit_selected);
        view.caption = kUnitEditCaption;
        for (int t = 0; t < kUnitEditorSpinCount; ++t) {
            const int highest = u.factors[t][COUNTER::factor_maximum];
            // A type the unit cannot hold keeps its default spin, which is hidden and has the
            // bound 0.
            if (highest == 0) continue;
            // A stored count outside the bounds is shown at the nearest bound: 12 of 10 opens as
            // 10.
            view.spins[t] = {true, highest, std::clamp<int>(u.factors[t][COUNTER::factor_current], 0, highest)};
        }
        return view;
    }
    view.unit_edit_mode = 0;
    view.area = Edit_Area;
    // For display only; the garrison's real number is the one create_garrison returns on OK.
    view.unit = find_free_unit_slot();
    view.nation_item = item_of(game_state.current_nation);
    view.unit_number_text = std::to_string(view.unit);
    view.unit_name_text = bounded_text("%s Garrison", ainfo.used(Edit_Area) ? ainfo[Edit_Area].name : "");
    view.caption = kGarrisonCreationCaption;
    const int limit = city_limit(Edit_Area);
    view.spins[FACTOR_INFANTRY] = {true, limit, 0};
    view.spins[FACTOR_MILITIA] = {true, limit, 0};
    return view;
}

int apply_unit_editor(const UnitEditorView& view)
{
    // The bound must not be negative, as std::clamp needs its limits in order. A spin left at its
    // defaults gives 0.
    auto value_of = [&view](int t) { return std::clamp(view.spins[t].value, 0, view.spins[t].highest); };
    if (view.unit_edit_mode == 1) {
        if (view.unit < 0 || view.unit >= kUnitCount) return -1;
        COUNTER& u = unit_info[view.unit];
        // A type that was hidden, or that the record cannot hold, keeps its count. The record's
        // maximum is applied again because it may differ from the one the view was opened with.
        for (int t = 0; t < kUnitEditorSpinCount; ++t)
            if (u.factors[t][COUNTER::factor_maximum] != 0 && view.spins[t].shown)
                u.factors[t][COUNTER::factor_current] = static_cast<std::int8_t>(
                    std::min<int>(value_of(t), u.factors[t][COUNTER::factor_maximum]));
        return view.unit;
    }
    // A garrison needs a city: an area outside the table or without a city
    // gets none.
    if (!ainfo.used(view.area) || ainfo[view.area].city_size <= 0) return -1;
    if (view.nation_item < 0 || view.nation_item >= static_cast<int>(view.nations.size())) return -1;
    // The list holds names only, so the chosen entry is turned back into a nation number through
    // its name.
    const int nation = find_nation(view.nations[static_cast<std::size_t>(view.nation_item)].c_str());
    const int class_index = find_garrison_class(nation);
    if (nation < 0 || class_index < 0) return -1;
    const int limit = city_limit(view.area);
    const int garrison = create_garrison(class_index, nation, view.area, limit, limit);
    if (garrison < 0) return -1;
    // A nation without militia gets a militia maximum of 0: the current
    // factors stay within what the new garrison may hold.
    for (const int t : {int{FACTOR_INFANTRY}, int{FACTOR_MILITIA}}) {
        std::int8_t* factors = unit_info[garrison].factors[t];
        factors[COUNTER::factor_current] =
            static_cast<std::int8_t>(std::min<int>(value_of(t), factors[COUNTER::factor_maximum]));
    }
    return garrison;
}

}  // namespace ardensk
