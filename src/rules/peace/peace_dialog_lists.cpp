// Filling the peace conditions window's lists from the rules table, the
// loser's forces and provinces, and the working copy's stored choices; and
// storing them back in the order shown.
#include <cstdio>

#include "model/areas/area_neighbours.h"
#include "model/context/game_context.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/table_text.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/util/int_arrays.h"
#include "rules/diplomacy/cessions.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "rules/peace/peace_conditions_dialog.h"
#include "rules/peace/peace_dialog_support.h"
#include "rules/peace/peace_terms.h"

namespace ardensk {

namespace {

constexpr int kConditionRows = 60;  ///< rows of "Surrender" the conditions come from
constexpr int kOfferRows = 30;      ///< rows the "CL" offers come from

bool struck_out(const std::string& text) { return !text.empty() && text[0] == '*'; }

/// Whether the row is open to the loser in the mode: "B" always, "C" only in
/// a conditional surrender (mode 0), "U" only in an unconditional one.
bool condition_open(int row, int mode, int loser)
{
    const std::string text = surrender_row_text(row);
    if (text.empty() || struck_out(text)) return false;
    const std::string letter = surrender_row_letter(row);
    const bool kind_fits = letter == "B" || letter == (mode == 0 ? "C" : "U");
    const int against = surrender_row_against(row);
    return kind_fits && (against == -1 || against == loser);
}

/// The loser's unit on the map, of the kind.
bool on_map_of_kind(int unit, int loser, int kind)
{
    return unit_info.used(unit) && unit_info[unit].nation == loser && unit_info[unit].area >= 0 &&
           unit_kind(unit) == kind;
}

bool listed_corps(int unit)
{
    for (const int special : {SPECIAL_COSSACK, SPECIAL_FREIKORPS, SPECIAL_GUERRILLA, SPECIAL_INSURRECTION})
        if (unit_has_special_type(unit, special)) return false;
    return true;
}

/// Adds the unit's line unless the list has it; a new line whose stored
/// entry is empty takes the unit, unticked.
void add_unit_line(PeaceCheckList& list, PeaceCheckList* twin, const std::string& name, int unit, PeaceEntries entries)
{
    const PeaceCheckList& names = twin ? *twin : list;
    if (names.find(name) != -1) return;
    const int position = list.size();
    if (twin) twin->add(name);
    list.add(name);
    if (position < kSurrenderListEntries && entries.values[position] == -1) {
        entries.values[position] = unit;
        entries.ticks[position] = 0;
    }
}

bool has_leader_in_area(int loser)
{
    for (const int unit : unit_info.used_indices())
        if (unit_info[unit].nation == loser && unit_info[unit].area > 0 && unit_kind(unit) == UNIT_KIND_LEADER)
            return true;
    return false;
}

bool has_fleet_on_map(int loser)
{
    for (const int unit : unit_info.used_indices())
        if (on_map_of_kind(unit, loser, UNIT_KIND_FLEET)) return true;
    return false;
}

/// Places the stored entries of one list at the top in their order: each
/// entry `placeable` accepts is looked up by its line; a line the list lacks
/// drops the entry (the later ones move up and the same place is read
/// again), a line it has moves to the next place (the last place when the
/// list is shorter, with `clamp`; else it stays) with the stored tick. The
/// twin list moves alongside. Entries are read at places below `limit`.
template <class Placeable, class LineOf>
void place_stored(PeaceCheckList& list, PeaceCheckList* twin, PeaceEntries entries, int limit, bool clamp,
                  Placeable placeable, LineOf line_of)
{
    int shown = 0;
    for (int i = 0; i < kSurrenderListEntries && i < limit;) {
        const int entry = entries.values[i];
        if (!placeable(entry)) {
            ++i;
            continue;
        }
        const PeaceCheckList& names = twin ? *twin : list;
        const int found = names.find(line_of(entry));
        if (found == -1) {
            array_remove_at(kSurrenderListEntries, i, entries.values, -1);
            array_remove_at(kSurrenderListEntries, i, entries.ticks, 0);
            continue;
        }
        int to = shown;
        if (to >= list.size()) {
            if (!clamp) {
                ++i;
                continue;
            }
            to = list.size() - 1;
        }
        list.move(found, to, entries.ticks[i] == 1 ? 1 : 0);
        if (twin) twin->move(found, to, 0);
        ++shown;
        ++i;
    }
}

std::string unit_line(int unit) { return get_unit_display_name(unit); }

/// Each line of the list names one of the loser's units (by the twin's line
/// when there is a twin): the entry at its place takes the unit found and
/// the line's tick; a line naming no unit leaves its entry.
void store_units(const PeaceCheckList& list, const PeaceCheckList* twin, int loser, PeaceEntries entries)
{
    const PeaceCheckList& names = twin ? *twin : list;
    for (int i = 0; i < list.size() && i < names.size() && i < kSurrenderListEntries; ++i) {
        const int unit = find_unit_by_name(loser, names.items[static_cast<std::size_t>(i)].c_str());
        if (unit == -1) continue;
        entries.values[i] = unit;
        entries.ticks[i] = list.ticked(i) ? 1 : 0;
    }
}

}  // namespace

std::string province_line(int province)
{
    if (!province_info.valid_index(province)) return {};
    const PROVINCE& p = province_info[province];
    char line[96];
    std::snprintf(line, sizeof line, "%.*s. %d$/%d", static_cast<int>(sizeof p.name), p.name, p.income, p.manpower);
    return line;
}

void fill_conditions_list(PeaceConditionsDialog& dialog, int mode)
{
    PeaceCheckList& conditions = dialog.lists[PEACE_LIST_CONDITIONS];
    conditions.clear();
    const int loser = dialog_loser(dialog);
    for (int row = 0; row < kConditionRows; ++row)
        if (condition_open(row, mode, loser)) conditions.add(surrender_row_text(row));
}

void fill_removal_lists(PeaceConditionsDialog& dialog, int winner)
{
    for (const PeaceList l : {PEACE_LIST_CORPS, PEACE_LIST_CORPS_NAMES, PEACE_LIST_LEADERS, PEACE_LIST_FLEETS,
                              PEACE_LIST_PROVINCES})
        dialog.lists[l].clear();
    const int loser = dialog_loser(dialog);
    if (!valid_peace_loser(loser)) return;
    SURRENDER_TERMS& edit = surrender_edit_block();
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || unit_info[unit].nation != loser || unit_info[unit].area < 0) continue;
        const std::string name = unit_line(unit);
        switch (unit_kind(unit)) {
        case UNIT_KIND_CORPS:
            if (listed_corps(unit))
                add_unit_line(dialog.lists[PEACE_LIST_CORPS], &dialog.lists[PEACE_LIST_CORPS_NAMES], name, unit,
                              {edit.corps_to_remove[loser], edit.corps_ticks[loser]});
            break;
        case UNIT_KIND_LEADER:
            add_unit_line(dialog.lists[PEACE_LIST_LEADERS], nullptr, name, unit,
                          {edit.leaders_to_remove[loser], edit.leader_ticks[loser]});
            break;
        case UNIT_KIND_FLEET:
            // Like corps and leaders, only an empty entry takes the fleet:
            // a stored fleet keeps its place and its tick.
            add_unit_line(dialog.lists[PEACE_LIST_FLEETS], nullptr, name, unit,
                          {edit.fleets_to_remove[loser], edit.fleet_ticks[loser]});
            break;
        default: break;
        }
    }
    PeaceCheckList& provinces = dialog.lists[PEACE_LIST_PROVINCES];
    for (int province = 0; province < kProvinceCount; ++province) {
        if (can_cede_area(loser, winner, province) == -1) continue;
        const std::string line = province_line(province);
        if (provinces.find(line) == -1) provinces.add(line);
    }
}

void fill_victory_conditions(PeaceConditionsDialog& dialog, int loser)
{
    if (!valid_peace_loser(loser)) return;
    SURRENDER_TERMS& edit = surrender_edit_block();
    dialog.give_conditional = edit.surrender_mode[loser] == 0;
    dialog.accept_informal = edit.offers[loser].accept_informal == 1;

    fill_conditions_list(dialog, edit.surrender_mode[loser]);
    place_stored(dialog.lists[PEACE_LIST_CONDITIONS], nullptr, {edit.term_rows[loser], edit.term_ticks[loser]},
                 kSurrenderListEntries, false, [](int row) { return row != -1; },
                 [](int row) { return surrender_row_text(row); });

    fill_conditional_terms_list(dialog, loser);

    PeaceCheckList& corps = dialog.lists[PEACE_LIST_CORPS];
    if (count_corps_on_land(loser) > 0)
        place_stored(corps, &dialog.lists[PEACE_LIST_CORPS_NAMES],
                     {edit.corps_to_remove[loser], edit.corps_ticks[loser]}, corps.size(), false,
                     [loser](int unit) { return on_map_of_kind(unit, loser, UNIT_KIND_CORPS); }, unit_line);
    if (has_leader_in_area(loser))
        place_stored(dialog.lists[PEACE_LIST_LEADERS], nullptr,
                     {edit.leaders_to_remove[loser], edit.leader_ticks[loser]}, kSurrenderListEntries, true,
                     [loser](int unit) { return on_map_of_kind(unit, loser, UNIT_KIND_LEADER); }, unit_line);
    if (has_fleet_on_map(loser))
        place_stored(dialog.lists[PEACE_LIST_FLEETS], nullptr,
                     {edit.fleets_to_remove[loser], edit.fleet_ticks[loser]}, kSurrenderListEntries, true,
                     [loser](int unit) { return on_map_of_kind(unit, loser, UNIT_KIND_FLEET); }, unit_line);
    place_stored(dialog.lists[PEACE_LIST_PROVINCES], nullptr,
                 {edit.provinces_to_annex[loser], edit.province_ticks[loser]}, kSurrenderListEntries, true,
                 [loser](int province) {
                     return province_info.valid_index(province) && province_info[province].controller == loser;
                 },
                 province_line);

    fill_separate_peace_list(dialog, dialog.local, loser);
}

void fill_conditional_terms_list(PeaceConditionsDialog& dialog, int loser)
{
    PeaceCheckList& offers = dialog.lists[PEACE_LIST_OFFER];
    offers.clear();
    const int stored = valid_peace_loser(loser) ? surrender_edit_block().offers[loser].conditional_offer : -1;
    for (int row = 0; row < kOfferRows; ++row) {
        const std::string text = surrender_row_text(row);
        if (surrender_row_letter(row) != "CL" || text.empty() || struck_out(text)) continue;
        offers.add(text, row == stored ? 1 : 0);
    }
}

void fill_separate_peace_list(PeaceConditionsDialog& dialog, int nation, int loser)
{
    PeaceCheckList& allies = dialog.lists[PEACE_LIST_DENY_PEACE];
    allies.clear();
    if (!valid_peace_loser(loser)) return;
    const SURRENDER_TERMS& edit = surrender_edit_block();
    for (int ally = 0; ally < kSurrenderLosers; ++ally) {
        if (ally == nation || !nation_info.used(ally) || nation_info[ally].kind != NATION_KIND_MAJOR) continue;
        if (relation_of(ally, nation) != RELATION_ALLIED || relation_of(ally, loser) != RELATION_WAR) continue;
        allies.add(nation_info[ally].name, edit.separate_peace_allowed[loser][ally] == 0 ? 1 : 0);
    }
}

void clear_annex_choices(int local, int loser)
{
    if (!valid_peace_loser(loser)) return;
    for (SURRENDER_TERMS* block : peace_blocks(local)) {
        for (int i = 0; i < kSurrenderListEntries; ++i) {
            block->provinces_to_annex[loser][i] = -1;
            block->province_ticks[loser][i] = 0;
        }
    }
}

void store_surrender_settings(const PeaceConditionsDialog& dialog)
{
    const int loser = dialog_loser(dialog);
    if (!valid_peace_loser(loser) || !nation_info.valid_index(dialog.local)) return;
    const PeaceCheckList& conditions = dialog.lists[PEACE_LIST_CONDITIONS];
    const PeaceCheckList& offers = dialog.lists[PEACE_LIST_OFFER];
    const PeaceCheckList& corps = dialog.lists[PEACE_LIST_CORPS];
    const PeaceCheckList& corps_names = dialog.lists[PEACE_LIST_CORPS_NAMES];
    const PeaceCheckList& leaders = dialog.lists[PEACE_LIST_LEADERS];
    const PeaceCheckList& fleets = dialog.lists[PEACE_LIST_FLEETS];
    const PeaceCheckList& allies = dialog.lists[PEACE_LIST_DENY_PEACE];
    clear_annex_choices(dialog.local, loser);
    for (SURRENDER_TERMS* block : peace_blocks(dialog.local)) {
        SURRENDER_TERMS& t = *block;
        for (int i = 0; i < conditions.size() && i < kSurrenderListEntries; ++i) {
            const int row = find_surrender_term_row(conditions.items[static_cast<std::size_t>(i)].c_str());
            t.term_rows[loser][i] = row;
            t.term_ticks[loser][i] = row != -1 && conditions.ticked(i) ? 1 : 0;
        }
        for (int i = 0; i < offers.size(); ++i) {
            const int row = find_surrender_term_row(offers.items[static_cast<std::size_t>(i)].c_str());
            if (offers.ticked(i) && row != -1) t.offers[loser].conditional_offer = row;
        }
        store_units(corps, &corps_names, loser, {t.corps_to_remove[loser], t.corps_ticks[loser]});
        store_units(leaders, nullptr, loser, {t.leaders_to_remove[loser], t.leader_ticks[loser]});
        store_units(fleets, nullptr, loser, {t.fleets_to_remove[loser], t.fleet_ticks[loser]});
        const PeaceCheckList& provinces = dialog.lists[PEACE_LIST_PROVINCES];
        for (int i = 0; i < provinces.size() && i < kSurrenderListEntries; ++i) {
            const std::string& line = provinces.items[static_cast<std::size_t>(i)];
            const int province = find_province_by_name(text_before(line.c_str(), ".").c_str());
            t.provinces_to_annex[loser][i] = province;
            t.province_ticks[loser][i] = province != -1 && provinces.ticked(i) ? 1 : 0;
        }
        for (int i = 0; i < allies.size(); ++i) {
            const int ally = find_nation(allies.items[static_cast<std::size_t>(i)].c_str());
            if (valid_peace_loser(ally)) t.separate_peace_allowed[loser][ally] = allies.ticked(i) ? 0 : 1;
        }
    }
    // The record changed: it travels to the other machines even when the
    // window is then cancelled.
    mark_nation_changed(dialog.local);
}

}  // namespace ardensk
