/*
 * Chooses the one neighbouring area a computer nation's force retreats into, or -1 when there is
 * none. It works in two halves: retreat_target first picks a far goal such as a capital, depot or
 * port, and choose_neighbour then takes the permitted neighbour that lies nearest to that goal.
 * The goal is settled in stages, from home ground through depots to rules for Russia and Britain,
 * and a later stage may replace what an earlier one chose. The result is only returned and logged;
 * moving the force is left to the caller.
 */
#include "combat/ai_retreat_area.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/depot_routes.h"
#include "rules/areas/port_searches.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kNeighbours = 20;
// Access of this value or more opens foreign ground by itself; access of 1 counts only where the
// owner's zone is below 2.
constexpr int kAccessForced = 2;
constexpr int kBritishSpanishFallback = kLisbon;
constexpr int kFrenchRussianFallback = kWarsaw;

// Goes by who controls the city, not the area around it. An unused area is held by nobody, so
// callers may pass a capital that is not set.
bool holds(int nation, int area) { return ainfo.used(area) && ainfo[area].city_controller == nation; }

// The nation's access entry for the owner (the access it holds there).
int access_into(int nation, int owner)
{
    // An owner outside the nation table reads as access 0, the same as having none.
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(owner)) return 0;
    return nation_info[nation].access[owner];
}

// There is no range check here; the callers pass fixed major powers.
int months_of_peace(int nation, int other) { return nation_info[nation].enforced_peace[other]; }

bool allied(int nation, int other) { return relation_of(nation, other) == RELATION_ALLIED; }

// Britain's fallback in Spain, while it fights France beside its Spanish
// ally: the fixed area on the Spanish coast.
bool british_spanish_fallback(int owner)
{
    constexpr int kCoastNation = kPortugal;
    const int tie = relation_of(MAJOR_GREAT_BRITAIN, kCoastNation);
    // Either the fallback city is in British hands, or its nation is Britain's free state or
    // conquest. France and Spain need not still be fighting: months left of an enforced peace
    // between them count as well.
    return (holds(MAJOR_GREAT_BRITAIN, kBritishSpanishFallback) || tie == RELATION_FREE_STATE ||
            tie == RELATION_CONQUERED) &&
           at_war(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE) &&
           (at_war(MAJOR_FRANCE, MAJOR_SPAIN) || months_of_peace(MAJOR_FRANCE, MAJOR_SPAIN) > 0) &&
           owner == MAJOR_SPAIN && allied(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN);
}

// Stages 1: home, the owner's capital it holds, else its nearest port.
int home_target(int nation, int area, int owner)
{
    const int capital = capital_area_of(nation);
    // The nation's own capital comes first, both on home ground and on ground that borders it, but
    // only while the nation still holds it. Otherwise the next choices are tried in turn, down to
    // the nearest port.
    if ((owner == nation || area_borders_home_nation(area, nation) == 1) && holds(nation, capital)) return capital;
    if (nation_info.valid_index(owner) && holds(nation, capital_area_of(owner))) return capital_area_of(owner);
    if (nation == MAJOR_GREAT_BRITAIN && british_spanish_fallback(owner)) return kBritishSpanishFallback;
    return find_nearest_controlled_port(nation, area);
}

bool has_forces_in(int nation, int owner) { return strength_in_nation_territory(nation, owner) > 0; }

// France deep in Russia while Prussia or Austria may join in against it.
bool french_russian_campaign(int nation, int owner)
{
    if (nation != MAJOR_FRANCE || owner != MAJOR_RUSSIA || !at_war(MAJOR_FRANCE, MAJOR_RUSSIA)) return false;
    constexpr int kShortPeace = 4;
    // One open flank is enough, and a peace of 0 months counts as short. With 5 months left toward
    // Prussia, 6 toward Austria and no war with either, the flank is closed; with 3 toward Austria
    // it is open.
    const bool flank_open = months_of_peace(MAJOR_PRUSSIA, MAJOR_FRANCE) < kShortPeace ||
                            at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) ||
                            months_of_peace(MAJOR_AUSTRIA, MAJOR_FRANCE) < kShortPeace ||
                            at_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
    return flank_open && has_forces_in(MAJOR_FRANCE, MAJOR_RUSSIA);
}

// Stage 2: a force on foreign ground it may not count on falls back to its
// depots instead.
bool falls_back_to_depot(int nation, int owner)
{
    const int access = access_into(nation, owner);
    // Access of 2 or more sends the force to its depots only if the nation has strength in that
    // owner's territory; the weaker access tested next does not ask for that.
    if (access >= kAccessForced && has_forces_in(nation, owner)) return true;
    if (access == 1 && get_zone(owner) < 2) return true;
    if (french_russian_campaign(nation, owner)) return true;
    return nation == MAJOR_RUSSIA && owner == MAJOR_FRANCE && at_war(MAJOR_RUSSIA, MAJOR_FRANCE) &&
           !allied(MAJOR_RUSSIA, MAJOR_PRUSSIA) && !allied(MAJOR_RUSSIA, MAJOR_AUSTRIA) &&
           has_forces_in(MAJOR_RUSSIA, MAJOR_FRANCE);
}

int depot_target(int nation, int area)
{
    // The route call's own result is ignored; only the depot it writes here matters. If it stays
    // -1, the capital is used while held, and the nearest port after that.
    int depot = -1;
    (void)nearest_depot_route(nation, area, area, depot);
    if (depot != -1) return depot;
    const int capital = capital_area_of(nation);
    return holds(nation, capital) ? capital : find_nearest_controlled_port(nation, area);
}

// An unused area gives -1, which compares as nearer than any real distance, so the "farther than"
// tests below fail when their left side has no area.
int distance_or_none(int a, int b) { return ainfo.used(a) && ainfo.used(b) ? area_distance(a, b) : -1; }

// Stage 3, Russia: the fixed fallbacks of its western campaigns.
int russian_target(int area, int target)
{
    const int capital = capital_area_of(MAJOR_RUSSIA);
    // Area 272 replaces the capital only when it is nearer than area 311 and Russia's own land
    // factors there are fewer than the friendly ones in range: 4 in the field and 2 in the city
    // against 10 in range passes, as 6 is below 10.
    if (target == capital && ainfo.used(272) &&
        sum_own_field_land_factors(MAJOR_RUSSIA, 272) + sum_own_city_land_factors(MAJOR_RUSSIA, 272) <
            ai_friendly_factors_in_range(MAJOR_RUSSIA, 272) &&
        distance_or_none(area, 272) < distance_or_none(area, 311))
        target = 272;
    // Austria is looked at after Prussia, so its capital wins when both qualify. The ally must
    // still hold its capital, within 400 of the force and nearer to the Russian capital than the
    // force is.
    for (int ally : {int{MAJOR_PRUSSIA}, int{MAJOR_AUSTRIA}}) {
        const int p = capital_area_of(ally);
        if (holds(ally, p) && area_distance(area, p) < 400 &&
            distance_or_none(area, capital) > distance_or_none(p, capital))
            target = p;
    }
    constexpr int kPolishProvince = kSmolenskProvince;
    // This test comes last, so area 260 overrides the choices above. The force must be farther
    // from area 279 than 260 is, and well away from areas 216 and 235.
    if (holds(MAJOR_RUSSIA, 260) && (ainfo[area].nation == MAJOR_RUSSIA || ainfo[area].province == kPolishProvince) &&
        distance_or_none(area, 279) > distance_or_none(260, 279) && distance_or_none(area, 216) > 150 &&
        distance_or_none(area, 235) > 500)
        target = 260;
    return target;
}

// Stage 3, Britain: toward Russia from northern Germany, and out of France
// toward an ally's capital.
int british_target(int area, int target)
{
    constexpr int kFreeCity = 35;
    const int owner = ainfo[area].nation;
    const int prussia = capital_area_of(MAJOR_PRUSSIA);
    // On ground within 300 of Prussia's capital, other than nation 35's own, an alliance with
    // Russia sends the force toward the Russian capital.
    if (owner != kFreeCity && ainfo.used(prussia) && area_distance(area, prussia) < 300 &&
        allied(MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA))
        target = capital_area_of(MAJOR_RUSSIA);
    // Applies only on French ground nearer to the French capital than to the British one; equal
    // distances leave the target alone.
    if (owner == MAJOR_FRANCE &&
        distance_or_none(area, capital_area_of(MAJOR_GREAT_BRITAIN)) > distance_or_none(area, capital_area_of(MAJOR_FRANCE))) {
        // The order is the preference: the first ally found wins, so Spain comes before Austria
        // and Austria before Prussia. With no ally among them the target stays as it was.
        for (int ally : {int{MAJOR_SPAIN}, int{MAJOR_AUSTRIA}, int{MAJOR_PRUSSIA}}) {
            if (!allied(MAJOR_GREAT_BRITAIN, ally)) continue;
            target = capital_area_of(ally);
            break;
        }
    }
    return target;
}

// The place the retreat heads for; -1 when there is none.
int retreat_target(int nation, int area)
{
    const int owner = ainfo[area].nation;
    int target = home_target(nation, area, owner);
    // The depot stage is only for foreign ground whose owner is a valid nation. France's Russian
    // campaign heads for its fixed fallback instead of a depot.
    if (owner != nation && nation_info.valid_index(owner) && falls_back_to_depot(nation, owner))
        target = french_russian_campaign(nation, owner) ? kFrenchRussianFallback : depot_target(nation, area);
    // The national rules run last because they take the target so far and either keep or replace
    // it.
    if (nation == MAJOR_RUSSIA) target = russian_target(area, target);
    if (nation == MAJOR_GREAT_BRITAIN) target = british_target(area, target);
    return target;
}

bool holds_enemy_forces(int nation, int area)
{
    return count_enemy_corps_in_area(nation, area) > 0 || sum_enemy_land_factors_in_area(nation, area) > 0 ||
           sum_enemy_city_factors(nation, area) > 0;
}

bool fighting_or_besieged(int area) { return ainfo[area].battle_pending != 0 || ainfo[area].siege != 0; }

// Whether the owner of the area lets the nation in: its own ground, its
// partner's or an ally's, ground at war, or ground it holds access into.
bool open_to(int nation, int owner)
{
    if (!nation_info.valid_index(owner)) return false;
    int partner = owner;
    int code = relation_of(nation, owner);
    // A major stands for itself. For any other owner political_status may put another nation and
    // relation in place of these starting values, so the tests below look at both owner and
    // partner.
    if (nation_kind_of(owner) != NATION_KIND_MAJOR) political_status(owner, partner, code);
    if (owner == nation || partner == nation || code == RELATION_ALLIED) return true;
    if (relation_of(nation, owner) == RELATION_ALLIED || relation_of(nation, partner) == RELATION_ALLIED) return true;
    // War opens the ground too, whether it is between the nation and the owner or partner, or
    // between those two.
    if (at_war(partner, nation) || at_war(partner, owner) || at_war(nation, owner)) return true;
    if (access_into(nation, owner) >= kAccessForced || access_into(nation, partner) >= kAccessForced) return true;
    return access_into(nation, owner) == 1 && get_zone(owner) < 2;
}

bool clear_of_enemies(int nation, int area)
{
    // The battle and siege check matters apart from the enemy checks: an area with either under
    // way is refused even if no enemy is counted there.
    return ainfo[area].is_sea == 0 && enemy_faces_box(nation, area, 0, 0) == 0 &&
           enemy_faces_box(nation, area, 2, 0) == 0 && !fighting_or_besieged(area) &&
           area_has_enemy_of(nation, area) <= 0;
}

int choose_neighbour(int nation, int area, int target)
{
    const int capital = nation_info[nation].capital_area;
    int best = -1;
    // Starting from the present area's own distance means a neighbour must be strictly nearer to
    // be chosen. From 300 away, neighbours at 320, 250 and 250 give the first 250; the 320 is
    // dropped and the second 250 does not replace it.
    int best_distance = area_distance(area, target);
    for (int i = 0; i < kNeighbours; ++i) {
        const int nb = ainfo[area].neighbours[i];
        if (!ainfo.valid_index(nb)) continue;
        const int border = border_type(area, nb);
        if (border == -1 || border == BORDER_STRAIT) continue;  // a strait holds a retreat up
        if (holds_enemy_forces(nation, nb)) continue;
        // The nation's own capital is checked here because it is often the target, and the next
        // line would otherwise take it without looking for a battle, siege or enemy.
        if (nb == capital && (fighting_or_besieged(nb) || area_has_enemy_of(nation, nb) > 0)) continue;
        // The target itself is taken at once, without the open_to and clear_of_enemies tests; only
        // the checks above apply to it.
        if (nb == target) return target;
        const int d = area_distance(nb, target);
        if (d > best_distance || !open_to(nation, ainfo[nb].nation) || !clear_of_enemies(nation, nb)) continue;
        if (d < best_distance) {
            best = nb;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace

// Returns -1 for a bad nation or area, for a retreat without a target and when no neighbour will
// do, so callers cannot tell these apart by the result.
int ai_find_retreat_area(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return -1;
    const int target = retreat_target(nation, area);
    // A target of -1 or any unused area skips the search, and the log then shows NONE for both
    // names.
    const int chosen = ainfo.used(target) ? choose_neighbour(nation, area, target) : -1;
    debug_log(bounded_text("%s Retreat From %s Toward %s: %s", nation_info[nation].name, ainfo[area].name,
                           ainfo.used(target) ? ainfo[target].name : "NONE",
                           chosen != -1 ? ainfo[chosen].name : "NONE"));
    return chosen;
}

}  // namespace ardensk
