// The nations of the scenario: names, kinds, treasuries and relations.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "scenario_fill.h"

namespace ardensk::data {

namespace {

// The position of a word in this list is the number stored in pool_type, guard being 0 and
// transport 7, so a changed order changes the meaning of the stored pools.
const std::vector<std::string>& factor_names()
{
    static const std::vector<std::string> names = {"guard", "infantry", "militia", "cavalry",
                                                   "artillery", "heavy", "light", "transport"};
    return names;
}

int relation_code(const SourceRecord& r, const std::string& word)
{
    static const std::vector<std::pair<std::string, int>> codes = {
        {"neutral", RELATION_NEUTRAL}, {"influenced", RELATION_INFLUENCED}, {"allied", RELATION_ALLIED},
        {"freestate", RELATION_FREE_STATE}, {"conquered", RELATION_CONQUERED}, {"war", RELATION_WAR}};
    for (const auto& [name, code] : codes)
        if (name == word) return code;
    // No value is returned after this call, so the function relies on fail not coming back.
    r.fail("unknown relation '" + word + "'");
}

// The map colour, written RRGGBB in the sources, is kept as the game keeps
// colours: 0x00BBGGRR.
std::int32_t colour_value(const SourceRecord& r)
{
    const std::string text = r.text("color", "808080");
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(text.c_str(), &end, 16);
    if (text.size() != 6 || end == nullptr || *end != '\0') r.fail("color=" + text + " is not RRGGBB");
    // The first two digits are red and end up in the low byte: FF8000 splits into red 255, green
    // 128 and blue 0, and is kept as 0x000080FF.
    const unsigned long red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    return static_cast<std::int32_t>(red | (green << 8) | (blue << 16));
}

// A nation as a fresh scenario holds it: empty lists are -1, no prisoners,
// no pending acts.
void blank_nation(NATION& n, int id)
{
    // clear has to come first, since it would wipe the starting values set below.
    n.clear();
    n.id = id;
    set_text(n.special_rules, "0");
    n.patron_major = -1;
    n.manipulation_level = 3;
    // The first kPlayerCount nations sit in the seat of their own number; the others have no seat.
    n.seat = static_cast<std::int8_t>(id < kPlayerCount ? id : -1);
    n.capital_area = -1;
    for (int e = 0; e < 36; ++e) {
        // add_pool_entry takes a pool_type of -1 as a free entry, so these marks must be in place
        // before a pool record is read.
        n.pool_type[e] = -1;
        n.pool_qty[e] = 0;
        n.pool_turn[e] = -1;
    }
    n.manipulation_target[0] = n.manipulation_target[1] = -1;
    n.playback_direction = 1;
    n.eln_result = -1;
    n.nuisance_from = -1;
    n.controller = -1;
    n.kingdom_creator = -1;
    for (int i = 0; i < 150; ++i) {
        n.kingdom_provinces[i] = -1;
        n.province_prev_owner[i] = -1;
    }
    for (int i = 0; i < 100; ++i) n.dow_received[i] = -1;
    n.cede_province = -1;
    n.cede_to = -1;
    for (int i = 0; i < 3; ++i) n.insurrection_areas[i] = -1;
    n.second_capital_area = -1;
    n.show_conquered = n.show_free_states = n.show_home_nation = 1;
    SURRENDER_TERMS& s = n.surrender_terms;
    for (int l = 0; l < 10; ++l) {
        for (int k = 0; k < 30; ++k) {
            s.term_rows[l][k] = -1;
            s.corps_to_remove[l][k] = -1;
            s.leaders_to_remove[l][k] = -1;
            s.fleets_to_remove[l][k] = -1;
            s.provinces_to_annex[l][k] = -1;
        }
        s.offers[l].conditional_offer = -1;
    }
}

// Fills one nation from its record. The number must be in range and not yet used. blank_nation
// runs before the record is read, so whatever the record does not set keeps its starting value.
void fill_nation(const SourceRecord& r)
{
    const int id = r.word_int(0);
    if (!nation_info.valid_index(id)) r.fail("nation numbers run from 0 to 99");
    if (nation_info.used(id)) r.fail("nation " + std::to_string(id) + " is given twice");
    NATION& n = nation_info[id];
    blank_nation(n, id);
    const std::string& name = r.word(1);
    if (name.empty() || name.size() > 254) r.fail("a nation needs a name");
    set_text(n.name, name.c_str());
    n.kind = static_cast<std::int8_t>(r.choice("kind", {"minor", "major", "creatable"}, 0));
    set_text(n.special_rules, r.text("rules", "0").c_str());
    n.capital_area = r.integer("capital", -1);
    // A number out of range is pulled in without an error: pp=50 is stored as 39.
    n.pp = static_cast<std::int8_t>(std::clamp(r.integer("pp", 0), 0, 39));
    n.money = r.integer("money", 0);
    n.manpower = r.integer("manpower", 0);
    n.vp_target = r.integer("vp_target", 0);
    // Without its own key the alternate target equals the main one, which is why vp_target has to
    // be read first.
    n.vp_target_alternate = r.integer("vp_alternate", n.vp_target);
    n.vp_needed = n.vp_target;
    n.us_trade = r.integer("us_trade", 0) == 1 ? 1 : 0;
    n.color = colour_value(r);
    n.free_state_color = n.color;
    n.alliance_number = static_cast<std::int8_t>(r.integer("alliance", 0));
    n.influence_number = static_cast<std::int8_t>(r.integer("influence", 0));
    n.patron_major = r.integer("patron", -1);
    // A major's place in the order of play, the same in every phase group;
    // two majors on one place would leave one of them without a turn.
    const int order = r.integer("order", 0);
    if (order < 0 || order > 9) r.fail("a place in the order of play runs from 0 to 9");
    for (auto& group : n.play_order) group[1] = order;
}

// Enters one relation on both nations. For major 1 and minor 40 with freestate, in either order,
// 40 gets relation[1], controller 1 and status 3, and 1 gets relation[40]. Both nations must be
// given already, and a nation cannot be paired with itself.
void set_relation_pair(const SourceRecord& r)
{
    const int a = r.word_int(0), b = r.word_int(1);
    if (!nation_info.used(a) || !nation_info.used(b) || a == b) r.fail("a relation needs two given nations");
    const int code = relation_code(r, r.word(2));
    const bool held = code == RELATION_FREE_STATE || code == RELATION_CONQUERED;
    // The major of a pair holds the other; of two minors, the first named.
    const int minor = nation_info[b].kind == NATION_KIND_MAJOR ? a : b;
    const int holder = minor == a ? b : a;
    nation_info[minor].relation[holder] = static_cast<std::int8_t>(code);
    // A minor that holds another keeps its own first tie: written back, the
    // hold would make the holder look held by its own free state.
    const bool minor_holder = nation_info[holder].kind != NATION_KIND_MAJOR;
    // For minors 40 and 41 with conquered, only relation[40] of nation 41 is written. Other
    // relations between minors, such as war, are written on both sides.
    if (!(held && minor_holder)) nation_info[holder].relation[minor] = static_cast<std::int8_t>(code);
    // Only a free state or a conquest sets the controller; the other relations leave controller
    // and status_code as they were.
    if (held) {
        nation_info[minor].controller = holder;
        nation_info[minor].status_code = code == RELATION_FREE_STATE ? 3 : 0;
    }
}

// Puts one pool record into the first free entry of its nation, so the entries keep the order of
// the records. A 37th record for the same nation is an error, and a record without a turn counts
// from turn 1.
void add_pool_entry(const SourceRecord& r)
{
    const int id = r.word_int(0);
    if (!nation_info.used(id)) r.fail("a force pool needs a given nation");
    const auto& names = factor_names();
    auto found = std::find(names.begin(), names.end(), r.word(1));
    if (found == names.end()) r.fail("unknown factor type '" + r.word(1) + "'");
    NATION& n = nation_info[id];
    for (int e = 0; e < 36; ++e) {
        if (n.pool_type[e] != -1) continue;
        n.pool_type[e] = static_cast<std::int32_t>(found - names.begin());
        n.pool_qty[e] = r.word_int(2);
        n.pool_turn[e] = r.integer("turn", 1);
        return;
    }
    r.fail("the force pool of nation " + std::to_string(id) + " is full (36 entries)");
}

// Marks the provinces a creatable nation may be formed from. It checks them against province_info,
// so the provinces must be filled before the nations.
void fill_kingdom(const SourceRecord& r)
{
    const int id = r.word_int(0);
    if (!nation_info.used(id) || nation_info[id].kind != 2) r.fail("a kingdom must be a creatable nation");
    NATION& n = nation_info[id];
    for (int p : parse_int_list(r, "provinces")) {
        if (!province_info.used(p)) r.fail("province " + std::to_string(p) + " is not given");
        // The array is indexed by province number, not packed as a list: province 12 sets entry 12
        // to 1, and unmarked entries stay -1.
        n.kingdom_provinces[p] = 1;
    }
    n.kingdom_min_provinces = r.integer("min", 1);
    n.kingdom_creation_pp = r.integer("pp", 0);
}

// Majors at peace trade with each other; a nation holding American trade
// trades with the United States both ways, as the trade order leaves it.
void open_trade()
{
    for (int a : nation_info.used_indices())
        for (int b : nation_info.used_indices()) {
            if (a == b || nation_info[a].kind != 1 || nation_info[b].kind != 1) continue;
            // The loops visit both a,b and b,a, and each nation's entry follows its own side of
            // the relation.
            nation_info[a].trade[b] = nation_info[a].relation[b] == RELATION_WAR ? 0 : 1;
        }
    // The number of the United States is looked up by its exact name, and its absence is an error
    // only if some nation has us_trade set. This part runs after the loop above because it
    // overrides a 0 that war has put there.
    int us = -1;
    for (int i : nation_info.used_indices())
        if (std::string(nation_info[i].name) == "United States") us = i;
    for (int a : nation_info.used_indices()) {
        if (nation_info[a].us_trade != 1) continue;
        if (us == -1) throw SourceError("nations: American trade needs the nation named \"United States\"");
        nation_info[a].trade[us] = 1;
        nation_info[us].trade[a] = 1;
    }
}

}  // namespace

// Nations are filled in a first pass over all records, so a relation, pool or kingdom record may
// stand before the nation it names. Trade comes last because it reads the finished relations.
void fill_nations(const std::vector<SourceRecord>& records)
{
    for (const SourceRecord& r : records)
        if (r.kind == "nation") fill_nation(r);
    for (const SourceRecord& r : records) {
        if (r.kind == "nation") continue;
        if (r.kind == "relation") set_relation_pair(r);
        else if (r.kind == "pool") add_pool_entry(r);
        else if (r.kind == "kingdom") fill_kingdom(r);
        else r.fail("unknown record '" + r.kind + "'");
    }
    open_trade();
}

}  // namespace ardensk::data
