/*
 * Picks the box a unit takes in an area by running it through layered rules in which a later match
 * overrides an earlier one. choose_area_loc gathers the facts once into a Placing, which the
 * helpers only read. Fleets and naval leaders at sea are settled at once, and everything else goes
 * through land_box. That splits into quiet ground, war and peace, and naval_box has the last word
 * for units with ship factors. The order of the tests is therefore part of the rules, and moving
 * one changes the outcome.
 */
#include "rules/areas/area_box_choice.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/area_control.h"
#include "rules/areas/area_placement.h"
#include "rules/supply/siege_supply.h"
#include "rules/units/leaders.h"

namespace ardensk {

namespace {

// The order is a preference: both passes of fleet_box_at_sea take the first box that fits.
constexpr int kFleetBoxes[] = {AREALOC_PORT, AREALOC_BLOCKADE, 7, 8, 9, 10, 11};

// Everything the box choice reads of the unit and the area, taken once.
struct Placing {
    int unit;       ///< the unit being placed
    int area;       ///< the area it goes to
    int wanted;     ///< the box it asks for
    int kind;       ///< its UNIT_CLASS_KIND
    bool naval;     ///< it holds ship factors
    int n;          ///< its nation
    int s;          ///< its owning side: the lender of a lent unit, else its nation
    int an;         ///< the area's nation, -1 at sea
    int ac;         ///< the area's controller
    int cc;         ///< the city holder
    bool enemies;   ///< enemy land or city factors stand in the area
};

// Majors and negative numbers stand for themselves; a minor becomes its controlling power, which
// is -1 when it has none.
int side_of(int x) { return x < 0 || is_major_power(x) ? x : controlling_power(x); }

// Unlike side_of, an uncontrolled minor holding the city stays itself instead of turning into -1,
// so relations can still be looked up for it.
int city_side_of(int cc)
{
    const int side = side_of(cc);
    return side == -1 ? cc : side;
}

// True when an enemy of the nation stands in the box itself: enemy_faces_box looks across from the
// box it is given, so it gets the opposite one.
bool hostile(const Placing& p, int box, int nation)
{
    return enemy_faces_box(nation, p.area, opposite_box(box), 0) == 1;
}

bool has_city_box(int area) { return ainfo[area].loc_pos[AREALOC_CITY_FIRST].x != -1; }

bool friendly_majority(int m, int n)
{
    return m == n || controlling_power(m) == n || controlling_power(n) == m || same_controller(m, n) == 1;
}

// Two passes, so that joining friends beats taking a free box. If the port box has no majority
// nation and box 8 is held by a friendly one, the fleet goes to 8; only without friends does the
// first free box win.
int fleet_box_at_sea(const Placing& p)
{
    for (int box : kFleetBoxes) {
        const int m = box_majority_nation(p.area, box);
        if (m != -1 && friendly_majority(m, p.n)) return box;
    }
    for (int box : kFleetBoxes)
        if (box_majority_nation(p.area, box) == -1) return box;
    return -1;
}

// A naval leader goes where the unit he commands lies, whatever box was asked for. His slot is
// stored here already, before any placement is carried out.
int naval_leader_box(const Placing& p)
{
    const int commanded = find_unit_commanded_by(p.unit);
    if (commanded == -1) return p.wanted;
    const int box = unit_info[commanded].slot;
    if (unit_info[p.unit].slot != box) {
        unit_info[p.unit].slot = box;
        mark_unit_changed(p.unit);
    }
    return box;
}

// City box 1 or 3 by who stands in which: the side the enemy is not in.
int city_box_by_enemies(const Placing& p, int preferred)
{
    const bool h3 = hostile(p, AREALOC_CITY_OPPOSING, p.n);
    const bool h1 = hostile(p, AREALOC_CITY_FIRST, p.n);
    if (h3 && !h1) return AREALOC_CITY_FIRST;
    if (h1 && !h3) return AREALOC_CITY_OPPOSING;
    // With enemies in both city boxes the unit stays outside, in the field box on the same side as
    // the garrison's city box.
    if (h1 && h3) return garrison_city_box(p.area) == AREALOC_CITY_FIRST ? AREALOC_FIELD_FIRST : AREALOC_FIELD_OPPOSING;
    return preferred;
}

// A fleet on friendly ground without enemies: the port, or off it.
int friendly_port_box(const Placing& p)
{
    if (ainfo[p.area].port == PORT_NONE) return -1;
    const int h = city_side_of(p.cc);
    const int t = side_of(p.s);
    const int q = relation_of(h, t);
    int box = AREALOC_BLOCKADE;
    // The port opens only to the city holder's own side, an ally or a neutral, and only while no
    // enemy lies in it; in other cases the default off the port stands.
    if (h == t || q == RELATION_ALLIED || q == RELATION_NEUTRAL)
        box = hostile(p, AREALOC_PORT, p.s) ? AREALOC_BLOCKADE : AREALOC_PORT;
    // Tested last, against the city holder itself and not its controlling power, so a war with a
    // minor holder keeps the fleet out even where the powers are on good terms.
    if (at_war(p.s, p.cc)) box = AREALOC_BLOCKADE;
    // A naval leader may not stand alone: without friendly units in the chosen box he is refused.
    if (p.kind == UNIT_KIND_LEADER && count_friendly_units_at(p.area, box, p.n) == 0) return -1;
    return box;
}

// Handles a field wish or no wish first, then a city wish; a wish for another box returns r as it
// came in.
int war_box(const Placing& p, int r)
{
    if (p.wanted == -1 || p.wanted == AREALOC_FIELD_FIRST || p.wanted == AREALOC_FIELD_OPPOSING) {
        r = enemy_field_box(p.s, p.area) == 0 ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST;
        if (hostile(p, AREALOC_FIELD_OPPOSING, p.s)) r = AREALOC_FIELD_FIRST;
        // The checks run in order and the last match wins: an enemy in the opposing field only
        // gives the first field box, enemies in both give the opposing one.
        if (hostile(p, AREALOC_FIELD_FIRST, p.s) && hostile(p, AREALOC_FIELD_OPPOSING, p.s)) r = AREALOC_FIELD_OPPOSING;
        return r;
    }
    if (p.wanted != AREALOC_CITY_FIRST && p.wanted != AREALOC_CITY_OPPOSING) return r;
    r = city_box_by_enemies(p, has_city_box(p.area) ? AREALOC_CITY_OPPOSING : AREALOC_FIELD_OPPOSING);
    // Garrisons keep the city box found above. Other units are drawn out to the field box across
    // from the enemy, unless they already stand in this area's city box on that side. With the
    // enemy in the first field box, a unit in the opposing city box stays there, while one
    // arriving goes to the opposing field box.
    if (p.kind != UNIT_KIND_GARRISON) {
        const COUNTER& u = unit_info[p.unit];
        const bool here = u.area == p.area;
        if (hostile(p, AREALOC_FIELD_FIRST, p.n))
            r = here && u.slot == AREALOC_CITY_OPPOSING ? AREALOC_CITY_OPPOSING : AREALOC_FIELD_OPPOSING;
        if (hostile(p, AREALOC_FIELD_OPPOSING, p.n))
            r = here && u.slot == AREALOC_CITY_FIRST ? AREALOC_CITY_FIRST : AREALOC_FIELD_FIRST;
    }
    if (p.kind == UNIT_KIND_DEPOT) {
        // For a depot a supply code of 0 or more is taken as the box and overrides everything
        // before it; a negative code leaves the choice alone.
        const int code = get_area_supply_code(p.s, p.area);
        if (code >= 0) r = code;
    }
    return r;
}

// Only in an uncontrolled minor's area do enemies in the field push the unit to the other side.
// Access then decides anew for garrisons and for wishes for the first city or field box; other
// wishes keep r.
int peace_box(const Placing& p, int r)
{
    if (!is_major_power(p.an) && controlling_power(p.an) == -1) {
        if (hostile(p, AREALOC_FIELD_FIRST, p.n)) r = AREALOC_FIELD_OPPOSING;
        if (hostile(p, AREALOC_FIELD_OPPOSING, p.n)) r = AREALOC_FIELD_FIRST;
    }
    if (has_access(p.n, p.an) != 0) {
        if (p.kind == UNIT_KIND_GARRISON)
            r = AREALOC_CITY_FIRST;
        else if (p.wanted == AREALOC_CITY_FIRST)
            r = AREALOC_CITY_FIRST;
        else if (p.wanted == AREALOC_FIELD_FIRST)
            r = enemy_field_box(p.s, p.area) == 0 ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST;
    }
    return r;
}

// A unit with ship factors: the port box when it may lie there, else off it.
int naval_box(const Placing& p, int r)
{
    // From here each matching line overwrites the one before. Take a fleet at peace with the
    // city's side, with access above 0 and an enemy fleet in port: the enemy sends it off the
    // port, access brings it back in, and only a blockader at war with it can send it out again.
    if (!p.naval) return r;
    r = at_war(p.n, p.ac) ? AREALOC_BLOCKADE : AREALOC_PORT;
    // Without a port no later rule applies, and a unit with ship factors is refused.
    if (ainfo[p.area].port == PORT_NONE) return -1;
    const int h = city_side_of(p.cc);
    const int t = side_of(p.s);
    const int q = relation_of(t, h);
    const bool at_peace = q == RELATION_NEUTRAL || q == RELATION_INFLUENCED || q == RELATION_ALLIED;
    const int enemy_in_port = find_enemy_fleet_in_port(p.n, p.area);
    // The access table is read only with two valid nation numbers; a side of -1 counts as no
    // access.
    const int access = nation_info.valid_index(h) && nation_info.valid_index(t) ? nation_info[h].access[t] : 0;
    if (at_peace && enemy_in_port != -1) r = AREALOC_BLOCKADE;
    if (at_war(t, p.cc)) r = AREALOC_BLOCKADE;
    if (access > 0) r = AREALOC_PORT;
    if (at_peace && access == 0 && !at_war(t, p.cc) && !at_war(p.s, p.cc) && enemy_in_port == -1) r = AREALOC_PORT;
    if ((relation_of(t, p.cc) == RELATION_FREE_STATE || t == h) && enemy_in_port == -1) r = AREALOC_PORT;
    // Stands last because it overrides even access and ownership of the port: a blockader at war
    // with the unit keeps it in the blockade box.
    if (find_port_blockader_at_war(p.n, p.area) != -1) r = AREALOC_BLOCKADE;
    return r;
}

// Steps aside from an enemy in the field. With enemies on both sides the first line moves the unit
// to the opposing box and the second moves it back to the first; city boxes pass through
// unchanged.
int own_ground_box(const Placing& p, int r)
{
    if (r == AREALOC_FIELD_FIRST && hostile(p, AREALOC_FIELD_FIRST, p.s)) r = AREALOC_FIELD_OPPOSING;
    if (r == AREALOC_FIELD_OPPOSING && hostile(p, AREALOC_FIELD_OPPOSING, p.s)) r = AREALOC_FIELD_FIRST;
    return r;
}

// Every tie has to be missing: control of the area, access of exactly 1, a free state relation in
// either direction, and a common controller with the area's controller or its nation.
bool on_hostile_ground(const Placing& p)
{
    return p.ac != p.n && has_access(p.n, p.ac) != 1 && relation_of(p.n, p.ac) != RELATION_FREE_STATE &&
           relation_of(p.ac, p.n) != RELATION_FREE_STATE && same_controller(p.n, p.ac) == -1 &&
           same_controller(p.n, p.an) == -1;
}

int land_box(const Placing& p)
{
    int r = 0;
    if (!on_hostile_ground(p) && !p.enemies) {
        if (p.kind == UNIT_KIND_FLEET || (p.kind == UNIT_KIND_LEADER && p.naval)) return friendly_port_box(p);
        if (p.wanted == AREALOC_CITY_FIRST || p.wanted == AREALOC_CITY_OPPOSING)
            r = city_box_by_enemies(p, has_city_box(p.area) ? AREALOC_CITY_FIRST : AREALOC_FIELD_FIRST);
    }
    // A sea area or one without a nation counts as own ground, so a unit other than a fleet or
    // naval leader is settled there without the war and peace rules.
    const bool own = p.ac == p.n || has_access(p.n, p.ac) != 0 || controlling_power(p.n) == p.ac || p.an == -1 ||
                     ainfo[p.area].is_sea == 1;
    if (own && sum_enemy_land_factors_in_area(p.n, p.area) <= 0 && sum_enemy_city_factors(p.n, p.area) <= 0)
        return own_ground_box(p, r);
    // Fleets skip the field and city rules and are decided by naval_box alone.
    if (p.kind != UNIT_KIND_FLEET) {
        const bool war =
            at_war(p.n, p.ac) || at_war(p.n, controlling_power(p.an)) || at_war(p.n, p.an) || p.enemies;
        // A unit asking for a city box where enemies hold the city gets it:
        // it joins the besieged or the besiegers as it asked.
        const bool city_wish = p.wanted == AREALOC_CITY_FIRST || p.wanted == AREALOC_CITY_OPPOSING;
        if (war && city_wish && sum_enemy_city_factors(p.n, p.area) > 0) return p.wanted;
        if (war) {
            r = war_box(p, r);
        } else {
            r = peace_box(p, r);
        }
    }
    return naval_box(p, r);
}

}  // namespace

int choose_area_loc(int unit, int area, int wanted)
{
    if (!unit_info.used(unit) || !ainfo.valid_index(area)) return -1;
    // Comes before all the rules, so even a wish of -1 is handed back as it is.
    if (forced_placement != 0) return wanted;
    AINFO& a = ainfo[area];
    const COUNTER& u = unit_info[unit];
    Placing p{};
    p.unit = unit;
    p.area = area;
    p.wanted = wanted;
    p.kind = unit_kind(unit);
    p.naval = u.naval_flag != 0;
    p.n = u.nation;
    // A lent unit is judged by its lender's relations, except one of nation 76 or 77, which keeps
    // its own.
    p.s = u.lender != -1 && u.nation != 76 && u.nation != 77 ? u.lender : u.nation;
    p.an = a.nation;
    p.ac = a.controller;
    p.cc = a.city_controller;
    // More than a read: it may store a new holder and controller for the area, and it empties
    // message_buffer.
    if (p.cc == -1) p.cc = resolve_area_control(area);
    if (p.an == -1 && (p.kind == UNIT_KIND_FLEET || (p.kind == UNIT_KIND_LEADER && p.naval)))
        return p.kind == UNIT_KIND_LEADER ? naval_leader_box(p) : fleet_box_at_sea(p);
    p.enemies = sum_enemy_land_factors_in_area(p.n, area) != 0 || sum_enemy_city_factors(p.n, area) != 0;
    return land_box(p);
}

}  // namespace ardensk
