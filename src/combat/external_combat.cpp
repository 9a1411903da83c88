/*
 * Turns one battle into a text file of "~" keyed lines and takes a results file in the same keys
 * back into the game state. Writing builds all lines in memory first and then puts them in the
 * file as one text. Reading goes in two stages: check_external_combat_results only gathers winner
 * and factor changes into an ExternalCombatResults, and read_external_combat_results touches
 * `battles` and `unit_info` once that check has passed. Writer and reader share kFactorKeys and
 * the "~aa", "~bb", "~u" and "~w" prefixes, so a change to a key or to a number's width has to be
 * made on both sides.
 */
#include "combat/external_combat.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>

#include "combat/battle_record.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_window_steps.h"
#include "model/areas/area_record.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_morale.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

const char* const kFullMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
// Indexed by the area's terrain, 0 to 4; external_combat_file_lines tests that range before it
// looks here.
const char* const kTerrainNames[] = {"Clear", "Mountains", "Marsh", "Desert", "Forest"};
// The factor keys by FACTOR_TYPE: guard, infantry, militia, cavalry,
// artillery, heavy ships, light ships, transports.
const char kFactorKeys[FACTOR_TYPE_COUNT] = {'e', 'i', 'm', 'c', 'a', 'h', 'l', 't'};
// In the order of kFactorKeys. The leading "#" keeps the reader from taking these lines as factor
// lines, since it looks for "~" as the first character.
const char* const kFactorComments[FACTOR_TYPE_COUNT] = {
    "#~eNumber Of Guard Factors",     "#~iNumber Of Infantry Factors", "#~mNumber Of Militia Factors",
    "#~cNumber Of Cavalry Factors",   "#~aNumber Of Artillery Factors", "#~hNumber Of Heavy Ships",
    "#~lNumber Of Light Ships",       "#~tNumber Of Transports"};

// A non-null result also vouches for the indexes: callers go on to use ainfo[area] and
// battles[area][slot] without a further test.
const BATTLE* battle_at(int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    return b != nullptr && ainfo.used(area) ? b : nullptr;
}

// Takes a unit number straight from a results file, so the range is tested before it indexes the
// arrays. Units of an outflanking group count as well, although add_side_lines writes out just the
// main group.
bool listed_in_battle(const BATTLE& b, int unit)
{
    if (unit < 0 || unit >= kUnitCount) return false;
    for (int side = 0; side < 2; ++side)
        if (b.units[side][unit] != -1 || b.outflank_units[side][unit] != -1) return true;
    return false;
}

void add_side_lines(std::vector<std::string>& lines, const BATTLE& b, int area, int slot, int side)
{
    lines.push_back(bounded_text("# %s Forces (%s) Morale %2.2f", side == 0 ? "Attacker" : "Defender",
                                 nation_name_of(side == 0 ? b.attacker : b.defender),
                                 static_cast<double>(compute_side_morale(area, slot, side))));
    lines.emplace_back();
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info.used(unit)) continue;
        // The id is written here, but the reader uses the number it gets back as an index into
        // unit_info, so a unit's id has to equal its index.
        const COUNTER& u = unit_info[unit];
        // A blank ends the unit number, so that a name that begins with a
        // digit never reads as part of it; the reader still takes a number
        // followed directly by a name.
        lines.push_back(bounded_text("~u%d %s  T:%d  S:%d  M%2.2f", u.id, get_unit_display_name(unit), u.tactical_rating,
                                     u.strategic_rating, static_cast<double>(get_unit_morale(unit))));
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
            lines.push_back(bounded_text("~%c%d", kFactorKeys[t], u.factors[t][COUNTER::factor_current]));
        lines.emplace_back();
    }
}

// The value after a key: up to `width` characters, leading blanks
// allowed, an optional sign, digits up to the first other character.
// Nothing when no digit is there or digits run on past the field, so that
// a longer number is never read cut short.
std::optional<int> key_value(std::string_view rest, std::size_t width)
{
    // Blanks and the sign use up the field too. With width 4, "-255" fits exactly, while " -255"
    // stops after "-25" with a digit still following and gives nothing.
    std::size_t i = 0;
    while (i < rest.size() && i < width && rest[i] == ' ') ++i;
    bool negative = false;
    if (i < rest.size() && i < width && (rest[i] == '-' || rest[i] == '+')) negative = rest[i++] == '-';
    const std::size_t digits_from = i;
    // The callers' widths of 3 and 4 keep this far below overflow.
    long value = 0;
    while (i < rest.size() && i < width && std::isdigit(static_cast<unsigned char>(rest[i]))) value = value * 10 + (rest[i++] - '0');
    // Reached with no digits by an empty rest, by blanks alone or by a lone sign, so a key without
    // a number never passes as 0.
    if (i == digits_from) return std::nullopt;
    if (i == width && i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i]))) return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

// The index found serves both as FACTOR_TYPE and as the test whether a character is a factor key
// at all; -1 means it is not.
int factor_type_of_key(char key)
{
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        if (kFactorKeys[t] == key) return t;
    return -1;
}

// The code a faulty line of that key earns.
int fault_of_key(std::string_view line)
{
    // "~aa" has to be tested before the factor keys, because "~a" alone is the artillery key.
    // EXTERNAL_RESULTS_APPLIED at the end stands for a line without a known key, hence no fault.
    if (line.rfind("~aa", 0) == 0) return EXTERNAL_RESULTS_WRONG_AREA;
    if (line.rfind("~bb", 0) == 0) return EXTERNAL_RESULTS_WRONG_SLOT;
    if (line.rfind("~u", 0) == 0) return EXTERNAL_RESULTS_BAD_UNIT;
    if (line.rfind("~w", 0) == 0) return EXTERNAL_RESULTS_BAD_WINNER;
    if (line.size() >= 2 && line[0] == '~' && factor_type_of_key(line[1]) != -1) return EXTERNAL_RESULTS_BAD_FACTOR;
    return EXTERNAL_RESULTS_APPLIED;
}

}  // namespace

std::string external_combat_base_name(int area, int slot)
{
    const BATTLE* b = battle_at(area, slot);
    if (b == nullptr) return "";
    const std::string name = b->type == BATTLE_TYPE_SIEGE ? bounded_text("Siege of %s", ainfo[area].city_name)
                                                          : bounded_text("Battle of %s", ainfo[area].name);
    // A name that cannot be made safe becomes empty, which both path functions pass on as an empty
    // path and the file functions then refuse.
    return sanitize_file_name(name).value_or("");
}

std::string external_battle_file_path(int area, int slot)
{
    const std::string base = external_combat_base_name(area, slot);
    return base.empty() ? "" : ".\\Battles\\" + base + ".wqm";
}

std::string external_results_file_path(int area, int slot)
{
    const std::string base = external_combat_base_name(area, slot);
    return base.empty() ? "" : ".\\Battles\\" + base + ".res";
}

std::vector<std::string> external_combat_file_lines(int area, int slot)
{
    std::vector<std::string> lines;
    const BATTLE* b = battle_at(area, slot);
    if (b == nullptr) return lines;
    const AINFO& a = ainfo[area];
    const bool siege = b->type == BATTLE_TYPE_SIEGE;
    lines.push_back(siege ? bounded_text("Siege Of %s", a.city_name) : bounded_text("Battle Of %s", a.name));
    // Months count from 0, so 11 is December; a month outside 0 to 11 is written as January rather
    // than read past the table.
    const int month = game_state.month >= 0 && game_state.month < 12 ? game_state.month : 0;
    lines.push_back(bounded_text("%s, %d", kFullMonthNames[month], game_state.year));
    lines.emplace_back();
    lines.emplace_back("#System Field Lines (Lines That WqM For PC Reads) Begin With \"~\"");
    lines.emplace_back("#Comment Lines Begin With \"#\" And Are Optional");
    lines.emplace_back();
    // The reader allows three characters for each of these two numbers, so an area or slot of 1000
    // or more would be refused on the way back.
    lines.push_back(bounded_text("~aa%d", area));
    lines.push_back(bounded_text("~bb%d", slot));
    lines.emplace_back();
    lines.emplace_back("#Nation IDs. To Indicate Winner, Use ~w And Nation's ID Number");
    lines.emplace_back("#Examples:");
    lines.emplace_back("#~w0 Will Enable Nation 0 (Attacker) To Win");
    lines.emplace_back("#~w1 Will Enable Nation 1 (Defender) To Win");
    lines.emplace_back("#~w-255 Will End The Battle Without A Winner");
    lines.emplace_back();
    // The 0 and 1 are sides, attacker and defender, not indexes of nations. The reader skips these
    // two lines, as neither digit is a factor key.
    lines.push_back(bounded_text("~0%s", nation_name_of(b->attacker)));
    lines.push_back(bounded_text("~1%s", nation_name_of(b->defender)));
    lines.emplace_back();
    lines.emplace_back("#Fill Winner In Below");
    lines.emplace_back();
    // Left without a number on purpose: a file returned with this line unfilled has no digit after
    // the key and is refused as EXTERNAL_RESULTS_BAD_WINNER.
    lines.emplace_back("~w");
    lines.emplace_back();
    lines.push_back(std::string("Terrain : ") + (a.terrain >= 0 && a.terrain <= 4 ? kTerrainNames[a.terrain] : ""));
    lines.emplace_back();
    lines.emplace_back("#Unit info format:");
    lines.emplace_back("#~uUnitname With Tactical And Strategic Numeric Values");
    for (const char* comment : kFactorComments) lines.emplace_back(comment);
    lines.emplace_back("#Change These Numbers To Reflect New Force Levels");
    lines.emplace_back();
    add_side_lines(lines, *b, area, slot, 0);
    add_side_lines(lines, *b, area, slot, 1);
    return lines;
}

int write_external_combat_file(int area, int slot, const std::string& path)
{
    std::string text;
    for (const std::string& line : external_combat_file_lines(area, slot)) text += line + "\n";
    // A folder that cannot be made is not reported here; opening the file then fails and leads to
    // the message below.
    std::error_code ignored;
    if (!path.empty()) std::filesystem::create_directories(resolve_game_path(path).parent_path(), ignored);
    AtomicFile file;
    // The text is empty when there is no such battle, so that case fails before a file is opened.
    // The steps stop at the first failure, and commit is reached only after a full write.
    if (text.empty() || path.empty() || !file.open(resolve_game_path(path)) || !file.write(text.data(), text.size()) ||
        !file.commit()) {
        show_message_box("ERROR, Could Not Create Battle File!", true);
        return 0;
    }
    return 1;
}

// Faults are reported in the order of the lines, and missing keys only after the last line. On a
// refusal `results` may already hold changes from earlier lines, so it is usable only with
// EXTERNAL_RESULTS_APPLIED. Factor lines are optional: area, slot and winner alone make a valid
// file that leaves the forces as they are.
int check_external_combat_results(const std::vector<std::string>& lines, int area, int slot,
                                  ExternalCombatResults& results)
{
    results = ExternalCombatResults{};
    const BATTLE* b = battle_at(area, slot);
    if (b == nullptr) return EXTERNAL_RESULTS_WRONG_AREA;
    bool area_seen = false, slot_seen = false, winner_seen = false;
    // The unit that factor lines apply to; it stays in force across blank and comment lines until
    // the next "~u".
    int unit = -1;
    for (std::string line : lines) {
        // Removed before the length is measured, so a line of 254 characters with a Windows line
        // end still passes.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kExternalCombatLineLimit) {
            const int fault = fault_of_key(line);
            if (fault != EXTERNAL_RESULTS_APPLIED) return fault;
            continue;  // an over-long comment says nothing
        }
        const std::string_view l(line);
        if (l.rfind("~aa", 0) == 0) {
            // A key without a readable number gives an empty optional, which is unequal to any
            // area, so it is refused like a wrong one.
            if (key_value(l.substr(3), 3) != area) return EXTERNAL_RESULTS_WRONG_AREA;
            area_seen = true;
        } else if (l.rfind("~bb", 0) == 0) {
            if (key_value(l.substr(3), 3) != slot) return EXTERNAL_RESULTS_WRONG_SLOT;
            slot_seen = true;
        } else if (l.rfind("~u", 0) == 0) {
            const std::optional<int> value = key_value(l.substr(2, 3), 3);
            if (!value || !listed_in_battle(*b, *value) || !unit_info.used(*value)) return EXTERNAL_RESULTS_BAD_UNIT;
            unit = *value;
        } else if (l.rfind("~w", 0) == 0) {
            const std::optional<int> value = key_value(l.substr(2), 4);
            if (!value || (*value != 0 && *value != 1 && *value != kBattleNoWinner)) return EXTERNAL_RESULTS_BAD_WINNER;
            // A later "~w" line replaces an earlier one.
            results.winner_code = *value;
            winner_seen = true;
        } else if (l.size() >= 2 && l[0] == '~' && factor_type_of_key(l[1]) != -1) {
            const int type = factor_type_of_key(l[1]);
            if (unit == -1) return EXTERNAL_RESULTS_NO_UNIT_YET;
            const std::optional<int> value = key_value(l.substr(2), 3);
            // With a maximum of 12, "~i9" passes, while "~i13" and "~i-1" are refused.
            if (!value || *value < 0 || *value > unit_info[unit].factors[type][COUNTER::factor_maximum])
                return EXTERNAL_RESULTS_BAD_FACTOR;
            // Repeated lines for one unit and type are all kept and applied in file order, so the
            // last value stands.
            results.factors.push_back(ExternalFactorChange{unit, type, *value});
        }
    }
    if (!area_seen) return EXTERNAL_RESULTS_WRONG_AREA;
    if (!slot_seen) return EXTERNAL_RESULTS_WRONG_SLOT;
    if (!winner_seen) return EXTERNAL_RESULTS_BAD_WINNER;
    return EXTERNAL_RESULTS_APPLIED;
}

int read_external_combat_results(int area, int slot, const std::string& path)
{
    const std::optional<WholeFile> file = path.empty() ? std::nullopt : read_whole_file(resolve_game_path(path), kLargestTextFileBytes);
    // An empty path, a failed read and a file not read completely all end here with the same code.
    if (!file || !file->complete()) {
        show_message_box("ERROR, Could Not Open Battle File!", true);
        return EXTERNAL_RESULTS_CANNOT_OPEN;
    }
    const std::span<const std::byte> bytes = file->bytes();
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ExternalCombatResults results;
    const int checked = check_external_combat_results(split_text_lines(text), area, slot, results);
    if (checked != EXTERNAL_RESULTS_APPLIED) return checked;
    // Indexing directly is possible because the check above succeeds only when battle_at has found
    // the battle.
    BATTLE& b = battles[area][slot];
    b.corps_count[0] = count_battle_side_corps(area, slot, 1);
    b.corps_count[1] = count_battle_side_corps(area, slot, 0);
    for (const ExternalFactorChange& change : results.factors) {
        unit_info[change.unit].factors[change.type][COUNTER::factor_current] = static_cast<std::int8_t>(change.value);
        mark_unit_changed(change.unit);
    }
    // Turns the file's side code into the nation stored in the battle. Factors and winner are both
    // in place before conclude_battle runs.
    b.winner = results.winner_code == 0 ? b.attacker : results.winner_code == 1 ? b.defender : kBattleNoWinner;
    add_headline("External Combat System Results Above");
    conclude_battle(area, slot);
    return EXTERNAL_RESULTS_APPLIED;
}

void show_external_combat_error(int code)
{
    const char* text = nullptr;
    switch (code) {
        case EXTERNAL_RESULTS_WRONG_AREA: text = "Invalid ~aa Value (Area)!"; break;
        case EXTERNAL_RESULTS_WRONG_SLOT: text = "Invalid ~bb Value (Battle Number)!"; break;
        case EXTERNAL_RESULTS_BAD_UNIT: text = "Invalid ~u (Unit Number)!"; break;
        case EXTERNAL_RESULTS_NO_UNIT_YET:
        case EXTERNAL_RESULTS_BAD_FACTOR: text = "Invalid Unit Parameter(s)!"; break;
        case EXTERNAL_RESULTS_BAD_WINNER: text = "Invalid ~W Parameter (Winner)!"; break;
        // Covers success and EXTERNAL_RESULTS_CANNOT_OPEN; the latter has already been told in a
        // message box by the reader.
        default: return;
    }
    show_game_message(-1, text, true);
}

}  // namespace ardensk
