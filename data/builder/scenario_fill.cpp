/*
 * Fills the shared store from source records: scenario header, clock, map layout, seats, provinces
 * and options. Each fill function walks its records in order, fails on a kind it does not know,
 * and writes straight into the store, so a failure can leave the store partly filled. Provinces
 * look up areas, which must therefore be in place first. check_scenario compares areas, provinces
 * and nations with each other and belongs after all of them.
 */
#include "scenario_fill.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/store/store.h"

namespace ardensk::data {

namespace {

// Copies a text into a fixed field and refuses one that does not fit. One byte is kept for the
// closing zero, so a field of 32 takes 31 bytes. The whole field is zeroed first, which ends the
// text and leaves no older bytes behind it.
void set_checked_text(const SourceRecord& r, char* field, std::size_t size, const std::string& text)
{
    if (text.size() > size - 1) r.fail("'" + text + "' is longer than " + std::to_string(size - 1) + " characters");
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), text.size());
}

// Takes the field as an array so that its size comes from the type; a bare pointer does not
// compile here.
template <std::size_t N>
void set_field(const SourceRecord& r, char (&field)[N], const std::string& text)
{
    set_checked_text(r, field, N, text);
}

void fill_map_layout(const SourceRecord& r, const MapProjection& projection)
{
    MAP_LAYOUT& m = map_layout;
    m.tile_columns = 2;
    m.tile_rows = 2;
    m.map_width = projection.width;
    m.map_height = projection.height;
    const std::string pattern = r.text("tiles", "map_%d_%d.bmp");
    for (int c = 0; c < 2; ++c)
        for (int row = 0; row < 2; ++row) {
            MAP_RECT& rect = m.tile_rect[c][row];
            // Multiplying before halving lets neighbouring tiles share an edge and cover an odd
            // size in full: a width of 1001 gives 0 to 500 and 500 to 1001.
            rect.left = c * projection.width / 2;
            rect.top = row * projection.height / 2;
            rect.right = (c + 1) * projection.width / 2;
            rect.bottom = (row + 1) * projection.height / 2;
            char name[255];
            std::snprintf(name, sizeof name, pattern.c_str(), c, row);
            set_field(r, m.tile_file[c][row], name);
        }
}

}  // namespace

// Handles the header, clock, map and seat records, in whatever order they come, and returns the
// unit box size. That is 20 if no map record is given. The projection supplies the map size for
// the layout.
int fill_scenario_header(const std::vector<SourceRecord>& records, const MapProjection& projection)
{
    int box_size = 20;
    for (const SourceRecord& r : records) {
        if (r.kind == "header") {
            GED_HEADER& h = db_header;
            // A header key that is left out leaves its field as it was, unlike the clock below,
            // where a missing key writes a default.
            if (r.has("code")) set_field(r, h.scenario_code, r.text("code"));
            if (r.has("version")) set_field(r, h.version, r.text("version"));
            if (r.has("name")) set_field(r, h.scenario_name, r.text("name"));
            if (r.has("description")) set_field(r, h.description, r.text("description"));
            if (r.has("start_year")) set_field(r, h.start_year, r.text("start_year"));
            if (r.has("start_month")) set_field(r, h.start_month, r.text("start_month"));
            if (r.has("map_picture")) set_field(r, h.map_picture, r.text("map_picture"));
            if (r.has("table_file")) set_field(r, h.table_file, r.text("table_file"));
        } else if (r.kind == "clock") {
            GAME_STATE& g = game_state;
            g.in_progress = 0;
            g.play_mode = 0;
            g.turn = r.integer("turn", 1);
            g.month = static_cast<std::int8_t>(r.integer("month", 0));
            g.year = r.integer("year", 1805);
            g.phase = static_cast<std::int8_t>(r.integer("phase", 0));
            g.current_nation = r.integer("nation", 0);
            set_field(r, g.game_name, r.text("name"));
        } else if (r.kind == "map") {
            fill_map_layout(r, projection);
            box_size = r.integer("box_size", 20);
            // Tested before the size goes into map_settings, so a refused value is not stored
            // there.
            if (box_size < 8 || box_size > 60) r.fail("box_size must lie between 8 and 60");
            for (BOX_SIZE& b : map_settings.loc_box_size) {
                b.width = box_size;
                b.height = box_size;
            }
        } else if (r.kind == "seat") {
            const int seat = r.word_int(0);
            if (!player_info.valid_index(seat)) r.fail("seats run from 0 to 9");
            PLAYER& p = player_info[seat];
            set_field(r, p.name, r.word(1));
            p.type = static_cast<std::int8_t>(r.integer("type", 0));
            p.status = 0;
        } else {
            r.fail("unknown record '" + r.kind + "'");
        }
    }
    return box_size;
}

// Fills the provinces and settles the capital of each. It reads ainfo, so the areas must be filled
// before it, and fill_kingdom later reads the provinces it leaves.
void fill_provinces(const std::vector<SourceRecord>& records)
{
    for (const SourceRecord& r : records) {
        if (r.kind != "province") r.fail("unknown record '" + r.kind + "'");
        const int id = r.word_int(0);
        if (!province_info.valid_index(id)) r.fail("province numbers run from 0 to 149");
        if (province_info.used(id)) r.fail("province " + std::to_string(id) + " is given twice");
        PROVINCE& p = province_info[id];
        p.clear();
        p.id = id;
        set_field(r, p.name, r.word(1));
        p.owner = r.integer("owner", -1);
        // Only the range is tested here; whether the owner is a given nation is left to
        // check_scenario. A missing owner reads as -1 and fails.
        if (p.owner < 0 || p.owner >= kNationCount) r.fail("a province needs its owner");
        p.controller = r.integer("controller", p.owner);
        p.income = r.integer("income", 0);
        p.manpower = r.integer("manpower", 0);
        p.guerrilla = r.integer("guerrilla", 0);
        p.capital_area = r.integer("capital", -1);
        // Without a given capital, the land area with the largest city is taken. Starting from -1
        // lets an area with city size 0 qualify, and on a tie the area met first stays: sizes 2,
        // 5, 5 pick the second.
        if (p.capital_area < 0) {
            int best_size = -1;
            for (int a : ainfo.used_indices()) {
                const AINFO& area = ainfo[a];
                if (!area.is_sea && area.province == id && area.city_size > best_size) {
                    best_size = area.city_size;
                    p.capital_area = a;
                }
            }
        }
        // Tests a given capital and a found one alike, so a capital lying in another province is
        // refused.
        if (!ainfo.used(p.capital_area) || ainfo[p.capital_area].province != id)
            r.fail("the capital of a province must be one of its areas");
    }
}

// Fills option slots and rule slots. An option slot may be given once only, while a second rule
// record for a slot clears it and replaces the first.
void fill_options(const std::vector<SourceRecord>& records)
{
    // The position is the number stored in kind, from switch as 0 to borderpair as 3, so the order
    // must stay.
    static const std::vector<std::string> kinds = {"switch", "number", "warpair", "borderpair"};
    for (const SourceRecord& r : records) {
        if (r.kind == "option") {
            const int slot = r.word_int(0);
            if (!option_table.valid_index(slot)) r.fail("option slots run from 0 to 39");
            if (option_table.used(slot)) r.fail("option slot " + std::to_string(slot) + " is given twice");
            OPTION& o = option_table[slot];
            o.clear();
            o.slot = slot;
            const std::string& kind = r.word(1);
            auto found = std::find(kinds.begin(), kinds.end(), kind);
            if (found == kinds.end()) r.fail("unknown option kind '" + kind + "'");
            o.kind = static_cast<std::int32_t>(found - kinds.begin());
            set_field(r, o.text, r.word(2));
            // The first letter of the text carries the option's group and remains part of the
            // stored text.
            if (o.text[0] != kOptionGroupGame && o.text[0] != kOptionGroupUser) r.fail("an option text begins with G or U");
            // Any number other than 0 is stored as 1.
            o.on = static_cast<std::uint8_t>(r.integer("on", 0) != 0 ? 1 : 0);
            o.value = r.integer("value", 0);
            o.min = r.integer("min", 0);
            o.max = r.integer("max", 0);
        } else if (r.kind == "rule") {
            const int slot = r.word_int(0);
            if (!rule_options.valid_index(slot)) r.fail("rule slots run from 0 to 99");
            RULE_OPTION& ro = rule_options[slot];
            ro.clear();
            set_field(r, ro.name, r.word(1));
            ro.value = r.integer("value", 0);
        } else {
            r.fail("unknown record '" + r.kind + "'");
        }
    }
}

// Looks for references that lead nowhere once the store is filled. Faults are collected instead of
// thrown, so one run reports them all, and an empty list means that none of these tests failed.
std::vector<std::string> check_scenario()
{
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(text); };
    for (int a : ainfo.used_indices()) {
        const AINFO& area = ainfo[a];
        // Sea areas need no province, nation or harbour, so the tests below are for land alone.
        if (area.is_sea) continue;
        if (!province_info.used(area.province))
            fault("area " + std::to_string(a) + " lies in province " + std::to_string(area.province) + ", which is not given");
        if (!nation_info.used(area.nation)) fault("area " + std::to_string(a) + " belongs to a nation that is not given");
        if (area.port > 0) {
            bool harbour = false;
            for (int n = 0; n < 20; ++n)
                harbour = harbour || (area.neighbours[n] >= 0 && ainfo[area.neighbours[n]].is_sea && area.border_types[n] == 6);
            if (!harbour) fault("the port of area " + std::to_string(a) + " opens on no sea area");
        }
    }
    for (int n : nation_info.used_indices()) {
        const int capital = nation_info[n].capital_area;
        // A nation without a capital, kept as -1, is accepted; a capital that is given must be a
        // used land area.
        if (capital >= 0 && (!ainfo.used(capital) || ainfo[capital].is_sea))
            fault("the capital of nation " + std::to_string(n) + " is not a land area");
    }
    for (int p : province_info.used_indices()) {
        // Completes the owner test of fill_provinces, which cannot rely on the nations being there
        // yet.
        if (!nation_info.used(province_info[p].owner)) fault("province " + std::to_string(p) + " belongs to no given nation");
    }
    return faults;
}

}  // namespace ardensk::data
