// Unit classes and the units of January 1805.
#include <algorithm>
#include <cstring>

#include "model/store/store.h"
#include "scenario_fill.h"

namespace ardensk::data {

namespace {

constexpr int kMarkerKind = 4;     // a class kind no rule gives a meaning: the port markers
constexpr int kLeaderKind = 5;
// Units keep their class number in a signed byte, which ends at 127.
constexpr int kMaxClassIndex = 127;

// The position of a key is the factor index in both the class and the unit records, and the ship
// factors must stay at the end, because fill_unit_classes() tells sea from land by comparing the
// index with FACTOR_FIRST_SHIP.
const std::vector<std::string>& factor_keys()
{
    static const std::vector<std::string> keys = {"guard", "infantry", "militia", "cavalry",
                                                  "artillery", "heavy", "light", "transport"};
    return keys;
}

// There is no default: a class without kind= searches for an empty name and fails.
int class_kind(const SourceRecord& r)
{
    static const std::vector<std::pair<std::string, int>> kinds = {
        {"corps", 0}, {"fleet", 1}, {"garrison", 2}, {"depot", 3}, {"marker", kMarkerKind}, {"leader", kLeaderKind}};
    const std::string text = r.text("kind");
    for (const auto& [name, kind] : kinds)
        if (name == text) return kind;
    r.fail("kind=" + text + " is not a unit class kind");
}

// "N" gives current and maximum N, "N/M" current N of a maximum M.
void parse_factor(const SourceRecord& r, const std::string& key, int& current, int& maximum)
{
    const std::string text = r.text(key);
    const std::size_t slash = text.find('/');
    // Without a slash, substr() takes the whole text and the maximum copies the current value, so
    // "5" gives 5 of 5 and "3/8" gives 3 of 8. "8/3" fails because the maximum may not be below
    // the current value, and 127 is the most a signed byte holds.
    std::optional<int> cur = parse_int(text.substr(0, slash));
    std::optional<int> max = slash == std::string::npos ? cur : parse_int(text.substr(slash + 1));
    if (!cur || !max || *cur < 0 || *max < *cur || *max > 127) r.fail(key + "=" + text + " is not N or N/M");
    current = *cur;
    maximum = *max;
}

// The special-unit code of a unit, by the name the sources give it.
std::string special_code(const SourceRecord& r)
{
    static const std::vector<std::pair<std::string, std::string>> codes = {
        {"cossack", "1100000000000000"}, {"freikorps", "1200000000000000"}, {"guerrilla", "1300000000000000"},
        {"feudal", "1400000000000000"},  {"insurrection", "1500000000000000"}, {"political", "1070000000000000"}};
    if (!r.has("special")) return "0000000000000000";
    for (const auto& [name, code] : codes)
        if (name == r.text("special")) return code;
    r.fail("special=" + r.text("special") + " is not a special unit type");
}

// A unit set in its place: listed in the box of its area, its phase record
// at that place.
void place_unit(const SourceRecord& r, COUNTER& u, int area, int box)
{
    // The start and moved places are set to the same spot, so the unit begins without a recorded
    // move.
    u.area = area;
    u.slot = box;
    u.start_area = u.moved_area = area;
    u.start_slot = u.moved_slot = box;
    // Negative areas are codes for places off the map, which have no box list to enter.
    if (area < 0) return;
    if (!ainfo.used(area)) r.fail("area " + std::to_string(area) + " is not given");
    AINFO& a = ainfo[area];
    // A negative x in loc_pos marks a box the area does not have, so the areas must be filled
    // before the units.
    if (box < 0 || box >= AREALOC_BOX_COUNT || a.loc_pos[box].x < 0) r.fail("area " + std::to_string(area) + " has no box " + std::to_string(box));
    // Takes the first free entry, marked by -1, so units stand in a box in the order of their
    // records. The entry stores u.id, which the caller must have set already.
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
        if (a.loc_units[box][i] != -1) continue;
        a.loc_units[box][i] = u.id;
        // The first unit placed makes entry 0 the top one; later units leave it as it is.
        if (a.loc_top[box] < 0) a.loc_top[box] = 0;
        return;
    }
    r.fail("box " + std::to_string(box) + " of area " + std::to_string(area) + " is full");
}

// Garrisons go to the first city box, fleets to the port, and other kinds to the first field box
// unless the area is sea. Only fleets and garrisons return before the sea test; a garrison then
// depends on place_unit() finding a city box there.
int default_box(const SourceRecord& r, int kind, int area)
{
    if (kind == 2) return AREALOC_CITY_FIRST;
    if (kind == 1) return AREALOC_PORT;
    if (area >= 0 && ainfo.used(area) && ainfo[area].is_sea) r.fail("only fleets stand at sea");
    return AREALOC_FIELD_FIRST;
}

// Builds one unit from its record and its class, so classes, nations and areas have to be filled
// first. Ratings and nation come from the class unless the record gives its own, while movement
// and the naval and land flags are always the class's. The record is complete except for its
// location before place_unit() enters it in an area.
void fill_unit(const SourceRecord& r)
{
    const int id = r.word_int(0);
    if (!unit_info.valid_index(id)) r.fail("unit numbers run from 0 to 549");
    if (unit_info.used(id)) r.fail("unit " + std::to_string(id) + " is given twice");
    const int class_index = r.integer("class", -1);
    // Checked before the class is read, since the defaults below come from it.
    if (!unit_classes.used(class_index)) r.fail("unit " + std::to_string(id) + " needs a given class");
    const UNIT_CLASS& c = unit_classes[class_index];
    COUNTER& u = unit_info[id];
    u.clear();
    u.id = id;
    const std::string& name = r.word(1);
    if (name.size() > sizeof u.name - 1) r.fail("the unit name is longer than 63 characters");
    set_text(u.name, name.c_str());
    set_text(u.type_code, special_code(r).c_str());
    u.class_index = static_cast<std::int8_t>(class_index);
    u.nation = static_cast<std::int8_t>(r.integer("nation", c.nation));
    if (!nation_info.used(u.nation)) r.fail("unit " + std::to_string(id) + " belongs to no given nation");
    u.lender = -1;
    u.battle_state = 0;
    u.move_flag = 0;
    u.strategic_rating = static_cast<std::int8_t>(r.integer("strategic", c.strategic_rating));
    u.tactical_rating = static_cast<std::int8_t>(r.integer("tactical", c.tactical_rating));
    u.seniority = static_cast<std::int8_t>(r.integer("seniority", 0));
    u.tmr = static_cast<std::int8_t>(r.integer("tmr", 0));
    u.movement = c.movement;
    // The unit starts with its full movement still to spend.
    u.movement_points = c.movement;
    u.naval_flag = c.naval_flag;
    u.land_flag = c.land_flag;
    const auto& keys = factor_keys();
    for (std::size_t t = 0; t < keys.size(); ++t) {
        // A factor not named in the record is left as clear() set it; the class maximum is not
        // copied in.
        if (!r.has(keys[t])) continue;
        int current = 0, maximum = 0;
        parse_factor(r, keys[t], current, maximum);
        u.factors[t][COUNTER::factor_maximum] = static_cast<std::int8_t>(maximum);
        u.factors[t][COUNTER::factor_current] = static_cast<std::int8_t>(current);
    }
    std::vector<int> homes = r.has("home_provinces") ? parse_int_list(r, "home_provinces") : std::vector<int>{};
    // Checked before the copy, which would otherwise write past the ten entries.
    if (homes.size() > 10) r.fail("a unit has at most ten home provinces");
    for (std::size_t i = 0; i < homes.size(); ++i) u.home_provinces[i] = homes[i];
    for (int i = 0; i < 36; ++i) {
        u.move_path[i] = -1;
        u.move_slots[i] = -1;
    }
    u.supply_state = 0;
    u.forage_status = 0;
    u.forage_flag = 0;
    u.standing_orders = static_cast<std::int8_t>(c.kind == 2 ? 8 : 0);
    u.order_target = -1;
    u.intercept_mode = -1;
    u.order_kind = -1;
    u.attack_chit = 255;
    u.defense_chit = 255;
    u.leader_link = -1;
    int area = LOCATION_UNPLACED;
    // available= wins over area=, and its number is subtracted from the base: available=3 gives
    // LOCATION_AVAILABLE_BASE - 3. The word "unplaced" is tested first because integer() would
    // fail on it, and a record with neither key is unplaced too.
    if (r.has("available")) {
        area = LOCATION_AVAILABLE_BASE - r.integer("available", 0);
    } else if (r.text("area") != "unplaced") {
        area = r.integer("area", LOCATION_UNPLACED);
    }
    // default_box() is evaluated even when box= is given, so its refusal of land units at sea
    // holds for an explicit box as well.
    const int box = area >= 0 ? r.integer("box", default_box(r, c.kind, area)) : -1;
    place_unit(r, u, area, box);
    u.home_area = area >= 0 ? area : -1;
}

// Unit 0 stands for "none" in the rules: a record in use that is neither a
// corps, a fleet, a garrison nor a depot, out of the game and of no nation.
void fill_dummy_unit(const SourceRecord& r, int marker_class)
{
    // The line has to name number 0 itself; another number fails before record 0 is touched.
    if (r.word_int(0) != 0) r.fail("only unit 0 is the dummy unit");
    COUNTER& u = unit_info[0];
    u.clear();
    u.id = 0;
    set_text(u.name, "None");
    u.class_index = static_cast<std::int8_t>(marker_class);
    u.nation = -1;
    u.lender = -1;
    u.battle_state = 0;
    u.move_flag = 0;
    // The place is written directly, without place_unit(), so the dummy appears in no box list.
    u.area = LOCATION_OUT_OF_GAME;
    u.slot = -1;
    u.start_area = u.moved_area = LOCATION_OUT_OF_GAME;
    u.start_slot = u.moved_slot = -1;
    u.order_target = u.intercept_mode = u.order_kind = u.home_area = -1;
    u.attack_chit = u.defense_chit = 255;
    for (int i = 0; i < 36; ++i) u.move_path[i] = u.move_slots[i] = -1;
}

}  // namespace

// Has to run before fill_units(), which looks up the class of each unit here. Numbers may come in
// any order and leave gaps, but none may be given twice.
void fill_unit_classes(const std::vector<SourceRecord>& records)
{
    for (const SourceRecord& r : records) {
        if (r.kind != "class") r.fail("unknown record '" + r.kind + "'");
        const int id = r.word_int(0);
        if (id < 0 || id > kMaxClassIndex) r.fail("class numbers run from 0 to 127");
        if (unit_classes.used(id)) r.fail("class " + std::to_string(id) + " is given twice");
        UNIT_CLASS& c = unit_classes[id];
        c.clear();
        const std::string& name = r.word(1);
        if (name.empty() || name.size() > sizeof c.name - 1) r.fail("a class name has 1 to 24 characters");
        set_text(c.name, name.c_str());
        c.kind = static_cast<std::int8_t>(class_kind(r));
        set_text(c.bitmap, r.text("bitmap").c_str());
        if (c.bitmap[0] == '\0') r.fail("a class needs its counter picture (bitmap=)");
        c.nation = static_cast<std::int8_t>(r.integer("nation", -1));
        c.movement = static_cast<std::int8_t>(r.integer("movement", 0));
        c.strategic_rating = static_cast<std::int8_t>(r.integer("strategic", 0));
        c.tactical_rating = static_cast<std::int8_t>(r.integer("tactical", 0));
        c.militia_morale = static_cast<float>(r.real("militia_morale", 0.0));
        c.cavalry_morale = static_cast<float>(r.real("cavalry_morale", 0.0));
        const auto& keys = factor_keys();
        for (std::size_t t = 0; t < keys.size(); ++t) {
            // The flags follow from the factors: a class with only infantry=5 gets the land flag,
            // one with only transport=5 the naval flag, and a class with both kinds gets both.
            // Zero counts as not having the factor and sets nothing.
            c.max_factors[t] = static_cast<std::int8_t>(r.integer(keys[t], 0));
            if (c.max_factors[t] == 0) continue;
            if (t >= FACTOR_FIRST_SHIP) c.naval_flag = 1;
            else c.land_flag = 1;
        }
        // A leader class holds no factors, but its generals command corps,
        // which asks for the land flag.
        if (c.kind == kLeaderKind) c.land_flag = 1;
    }
}

void fill_units(const std::vector<SourceRecord>& records)
{
    for (const SourceRecord& r : records) {
        if (r.kind == "dummy") {
            const int marker_class = r.integer("class", -1);
            // used() is asked first so that the kind is read only from a class that was given; a
            // missing class= becomes -1 and fails here.
            if (!unit_classes.used(marker_class) || unit_classes[marker_class].kind != kMarkerKind)
                r.fail("the dummy unit needs a marker class");
            fill_dummy_unit(r, marker_class);
        } else if (r.kind == "unit") {
            fill_unit(r);
        } else {
            r.fail("unknown record '" + r.kind + "'");
        }
    }
}

}  // namespace ardensk::data
