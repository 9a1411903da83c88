/*
 * Turns the nation, relation and province records of the open scenario into texts and panel
 * values, and writes edits straight back into them. The picked and the listed nation are held in
 * the ScenarioEditor as names and looked up again on use, so a relation edit made before both are
 * set changes nothing. The working order is therefore editor_pick_nation, then
 * editor_show_relation, then the relation edits, which act on that pair. Some values of a pair sit
 * in the picked nation's record and others in the listed nation's, so direction matters
 * throughout.
 */
#include "ui/editor/editor_nations.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "model/areas/force_pools.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_morale.h"
#include "model/queries/nation_queries.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "rules/diplomacy/cessions.h"
#include "rules/nations/provinces.h"
#include "rules/nations/relations.h"

namespace ardensk {

namespace {

constexpr int kTroopTypes = 8;
constexpr int kPsRow = 3;
// The troop rows of the morale table that rows 14, 15 and 16 show.
constexpr int kMoraleRows[3] = {MORALE_GUARD, MORALE_INFANTRY, MORALE_CAVALRY};

// The whole number of a cell, nullopt when the cell is not one as a whole.
std::optional<long long> whole_number(const std::string& text)
{
    // Blanks at both ends are trimmed by hand because std::from_chars skips no leading space and
    // the end test below would reject a trailing one.
    std::size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    std::size_t last = text.size();
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    if (first == last) return std::nullopt;
    // std::from_chars takes a minus sign but no plus, so "+5" is read from the 5 on.
    if (text[first] == '+') ++first;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + last, value);
    // Both tests are needed: "12a" converts without an error but stops at the 'a', and a number
    // too large for long long sets the error. Such a number is refused here, not limited.
    if (error != std::errc() || end != text.data() + last) return std::nullopt;
    return value;
}

int limited(long long value, long long lowest, long long highest)
{
    // The clamp works on the wide value, before the cast, so nothing wraps: with the limits of an
    // int8, 200 becomes 127 and -300 becomes -128.
    return static_cast<int>(std::clamp(value, lowest, highest));
}

constexpr long long kInt32Lowest = std::numeric_limits<std::int32_t>::min();
constexpr long long kInt32Highest = std::numeric_limits<std::int32_t>::max();

std::string float_text(float value)
{
    char text[32];
    // Fifteen significant digits print 2.5 as "2.5" but also show the rounding of a float: 0.1f
    // comes out as "0.100000001490116".
    std::snprintf(text, sizeof text, "%.15g", static_cast<double>(value));
    return text;
}

}  // namespace

std::vector<std::string> editor_nation_list()
{
    std::vector<std::string> names;
    for (int n : nation_info.used_indices())
        if (nation_info[n].name[0] != '*') names.emplace_back(nation_info[n].name);
    return names;
}

NationGrid editor_nation_grid_titles()
{
    // The six titles fill rows 0 to 5; the other rows start empty and get the troop types (6 to
    // 13) and the morale titles (14 to 16).
    NationGrid titles = {"Starting VPs", "Victory (NonEM)", "Victory (EM)", "Start PS", "Start Manpower", "Start Money"};
    for (int t = 0; t < kTroopTypes; ++t) titles[static_cast<std::size_t>(kFirstPoolRow + t)] = troop_type_name(t);
    titles[kFirstMoraleRow] = "Guard Morale";
    titles[kFirstMoraleRow + 1] = "Infantry Morale";
    titles[kFirstMoraleRow + 2] = "Cavalry Morale";
    return titles;
}

int editor_pick_nation(ScenarioEditor& editor, const std::string& name)
{
    // The lookup comes before any assignment, so an unknown name leaves the earlier pick and the
    // current nation as they were.
    const int nation = find_nation(name.c_str());
    if (nation == -1) return -1;
    editor.nation_name = name;
    editor.unit_line = -1;
    editor.relation_line = -1;
    // With no listed nation picked_pair fails, so the relation edits do nothing until a line of
    // the new nation's list is shown.
    editor.listed_nation.clear();
    game_state.current_nation = nation;
    return nation;
}

int editor_picked_nation(const ScenarioEditor& editor)
{
    return editor.nation_name.empty() ? -1 : find_nation(editor.nation_name.c_str());
}

NationGrid editor_nation_grid_values(int nation)
{
    NationGrid values;
    // An unused record gives seventeen empty texts. Such a grid cannot be written back, since its
    // empty number rows do not convert.
    if (!nation_info.used(nation)) return values;
    const NATION& n = nation_info[nation];
    const int figures[6] = {n.vp, n.vp_target, n.vp_target_alternate, n.pp, n.manpower, n.money};
    for (int row = 0; row < 6; ++row) values[static_cast<std::size_t>(row)] = std::to_string(figures[row]);
    for (int t = 0; t < kTroopTypes; ++t)
        values[static_cast<std::size_t>(kFirstPoolRow + t)] = std::to_string(force_pool_count(nation, 0, t));
    const bool major = n.kind == NATION_KIND_MAJOR;
    values[kFirstMoraleRow] = major ? float_text(get_morale(nation, MORALE_GUARD)) : "NA";
    values[kFirstMoraleRow + 1] = float_text(get_morale(nation, MORALE_INFANTRY));
    values[kFirstMoraleRow + 2] = float_text(get_morale(nation, MORALE_CAVALRY));
    return values;
}

bool editor_nation_grid_typed(ScenarioEditor& editor, const NationGrid& values, const std::string& cell_text)
{
    // The typed cell only decides whether to go on; the values stored come from the whole grid. A
    // lone "-" stops here, while "2." passes this test and then fails if it stands in a number
    // row.
    if (cell_text.empty()) return false;
    const char last = cell_text.back();
    if (!std::isdigit(static_cast<unsigned char>(last)) && last != '.') return false;
    const int nation = editor_picked_nation(editor);
    if (nation == -1) return false;

    // All fourteen number rows are converted into this array before the record is touched, which
    // is what keeps a failed row from leaving a partial write.
    long long numbers[kFirstMoraleRow] = {};
    for (int row = 0; row < kFirstMoraleRow; ++row) {
        const std::optional<long long> number = whole_number(values[static_cast<std::size_t>(row)]);
        if (!number) return false;
        numbers[row] = *number;
    }
    NATION& n = nation_info[nation];
    n.vp = limited(numbers[0], kInt32Lowest, kInt32Highest);
    n.vp_target = limited(numbers[1], kInt32Lowest, kInt32Highest);
    n.vp_target_alternate = limited(numbers[2], kInt32Lowest, kInt32Highest);
    // This field is stored in eight bits, so it has its own narrower limits; the other five
    // figures use the 32-bit ones.
    n.pp = static_cast<std::int8_t>(limited(numbers[kPsRow], std::numeric_limits<std::int8_t>::min(),
                                            std::numeric_limits<std::int8_t>::max()));
    n.manpower = limited(numbers[4], kInt32Lowest, kInt32Highest);
    n.money = limited(numbers[5], kInt32Lowest, kInt32Highest);
    // Only the pool of turn 0 and before is rewritten: entries that come
    // later are not shown and stay as they are.
    for (int t = 0; t < kTroopTypes; ++t) {
        // Pool counts have a floor of zero: -5 is stored as 0.
        const int quantity = limited(numbers[kFirstPoolRow + t], 0, kInt32Highest);
        // A result of 0 from the set is the cue to add an entry with the same quantity.
        if (force_pool_set(nation, 0, t, quantity) == 0) force_pool_add(nation, 0, t, quantity);
    }
    // The morale texts are passed on as typed, without the whole-number check, and for a major
    // only, so the "NA" shown for other nations is not written.
    if (n.kind == NATION_KIND_MAJOR)
        for (int k = 0; k < 3; ++k)
            set_morale_cell(nation, kMoraleRows[k], values[static_cast<std::size_t>(kFirstMoraleRow + k)].c_str());
    mark_editor_caption(editor);
    return true;
}

const char* const kStatusNames[kStatusItems] = {"Neutral", "Influenced", "Conquered", "Freestate", "Allied", "At War"};
const char* const kAccessNames[kAccessItems] = {"None", "Voluntary", "Forced", "Temporary"};

namespace {

// The relation codes of the status items, in item order.
constexpr int kStatusCodes[kStatusItems] = {RELATION_NEUTRAL,    RELATION_INFLUENCED, RELATION_CONQUERED,
                                            RELATION_FREE_STATE, RELATION_ALLIED,     RELATION_WAR};
// Runs in the order of kAccessNames. Three temporary codes exist, but picking "Temporary" stores
// the last of them.
constexpr int kAccessCodes[kAccessItems] = {ACCESS_NONE, ACCESS_VOLUNTARY, ACCESS_FORCED, ACCESS_TEMPORARY_3};

bool is_major(int nation) { return nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MAJOR; }

bool listed(const NATION& n) { return n.name[0] != '\0' && n.name[0] != '*'; }

// The '.' after the name is part of the format: editor_relation_line_nation cuts the line there to
// get the name back. Being out of the game is tested first and hides an alliance or a war.
std::string major_line(const NATION& major, int toward)
{
    const std::string name = major.name;
    if (major.status == NATION_STATUS_OUT) return name + ".(X)";
    const int code = nation_info.used(toward) ? static_cast<int>(nation_info[toward].relation[major.id]) : 0;
    if (code == RELATION_ALLIED) return name + ".(A)";
    if (code == RELATION_WAR) return name + ".(W)";
    return name + ".";
}

// political_status supplies the partner and the relation code. A partner is shown only for the
// four codes below and a used record; a minor called A influenced by B reads "A. B(I)", otherwise
// just "A.".
std::string minor_line(int minor)
{
    const std::string name = nation_info[minor].name;
    int partner = -1;
    int code = 0;
    political_status(minor, partner, code);
    const char* suffix = nullptr;
    switch (code) {
    case RELATION_INFLUENCED: suffix = "(I)"; break;
    case RELATION_ALLIED: suffix = "(A)"; break;
    case RELATION_FREE_STATE: suffix = "(FS)"; break;
    case RELATION_CONQUERED: suffix = "(C)"; break;
    default: break;
    }
    if (suffix == nullptr || !nation_info.used(partner)) return name + ".";
    return name + ". " + nation_info[partner].name + suffix;
}

// The picked nation S and the listed nation L, or false when either is
// not found.
bool picked_pair(const ScenarioEditor& editor, int& s, int& l)
{
    // Both results are assigned even when the function returns false, so a caller must test the
    // return value before using either as an index.
    s = editor_picked_nation(editor);
    l = editor.listed_nation.empty() ? -1 : find_nation(editor.listed_nation.c_str());
    return s != -1 && l != -1;
}

// Runs one edit of the pair S and L when both are found, and marks the
// caption.
template <class Edit>
void edit_pair(ScenarioEditor& editor, Edit edit)
{
    int s = -1;
    int l = -1;
    // A missing nation ends the edit before the caption is marked, so the caption changes only
    // together with a call of the edit.
    if (!picked_pair(editor, s, l)) return;
    edit(s, l);
    mark_editor_caption(editor);
}

int item_of_code(const int* codes, int count, int code)
{
    for (int i = 0; i < count; ++i)
        if (codes[i] == code) return i;
    return -1;
}

}  // namespace

std::vector<std::string> editor_fill_relation_list(int nation)
{
    std::vector<std::string> lines;
    // Walks every record and filters by name, so the nation itself is in its own list;
    // editor_show_relation reports that case as same_nation.
    for (int n = 0; n < nation_info.size; ++n) {
        const NATION& other = nation_info[n];
        if (!listed(other)) continue;
        lines.push_back(other.kind == NATION_KIND_MAJOR ? major_line(other, nation) : minor_line(n));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string editor_relation_line_nation(const std::string& line) { return line.substr(0, line.find('.')); }

RelationPanelView editor_show_relation(ScenarioEditor& editor, const std::string& line)
{
    RelationPanelView view;
    // Remembered before the lookup, so the later edits refer to this line even though only its
    // name is kept.
    editor.listed_nation = editor_relation_line_nation(line);
    int s = -1;
    int l = -1;
    if (!picked_pair(editor, s, l)) return view;
    view.found = true;
    view.listed_is_major = is_major(l);
    view.same_nation = s == l;
    // Access and relation are read from the listed nation's record toward the picked one, while
    // the ban and the peace below come from the picked nation's record.
    const int access = nation_info[l].access[s];
    view.status = item_of_code(kStatusCodes, kStatusItems, nation_info[l].relation[s]);
    view.alliance_ban = nation_info[s].alliance_ban[l];
    view.enforced_peace = nation_info[s].enforced_peace[l];
    if (view.listed_is_major) view.stance = get_major_alliance_mod(s, l);
    // The temporary codes share one list item, the last. Any other code is searched for in the
    // table and gives -1 when it is not there.
    view.access = access >= ACCESS_TEMPORARY_1 && access <= ACCESS_TEMPORARY_3
                      ? kAccessItems - 1
                      : item_of_code(kAccessCodes, kAccessItems, access);
    return view;
}

void editor_relation_status_picked(ScenarioEditor& editor, int status)
{
    int s = -1;
    int l = -1;
    if (!picked_pair(editor, s, l) || status < 0 || status >= kStatusItems) return;
    // The caption is marked for any found pair, even one that matches neither branch below, such
    // as a picked minor. That is why edit_pair is not needed here, though the pair check is the
    // same.
    mark_editor_caption(editor);
    const int code = kStatusCodes[status];
    if (is_major(s) && !is_major(l))
        set_minor_relation(l, code, s);
    else if (is_major(s) && is_major(l) && s != l)
        set_relation(s, l, code);
}

void editor_alliance_ban_changed(ScenarioEditor& editor, int months)
{
    edit_pair(editor, [months](int s, int l) {
        nation_info[s].alliance_ban[l] = months;
        nation_info[l].alliance_ban[s] = months;
    });
}

void editor_enforced_peace_changed(ScenarioEditor& editor, int months)
{
    edit_pair(editor, [months](int s, int l) {
        nation_info[s].enforced_peace[l] = months;
    });
}

void editor_stance_changed(ScenarioEditor& editor, int value)
{
    edit_pair(editor, [value](int s, int l) { set_major_alliance_mod(s, l, value); });
}

void editor_access_picked(ScenarioEditor& editor, int access)
{
    // The index is checked before the table is read with it in the edit.
    if (access < 0 || access >= kAccessItems) return;
    edit_pair(editor, [access](int s, int l) {
        nation_info[l].access[s] = kAccessCodes[access];
    });
}

std::vector<std::string> editor_fill_conquered_provinces(int nation, std::vector<int>& ticks)
{
    // Name and tick are sorted as one pair so that they stay together: (B, 1) and (A, 0) give the
    // names A, B and the ticks 0, 1.
    std::vector<std::pair<std::string, int>> lines;
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        if (!is_major(province.owner) || province.owner == nation) continue;
        lines.emplace_back(province.name, province.controller == nation ? 1 : 0);
    }
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> names;
    // The caller's vector may still hold an earlier list; clearing it keeps entry i in step with
    // line i.
    ticks.clear();
    for (const auto& [name, tick] : lines) {
        names.push_back(name);
        ticks.push_back(tick);
    }
    return names;
}

void editor_conquered_province_clicked(ScenarioEditor& editor, const std::string& province_name, bool ticked)
{
    const int s = editor_picked_nation(editor);
    if (!is_major(s)) return;
    const int province = find_province(province_name.c_str());
    if (province == -1) return;
    const PROVINCE& p = province_info[province];
    // Unticking returns the province to its owner, whoever controls it at that moment.
    const int receiver = ticked ? s : p.owner;
    // A click that finds the province with its receiver already (the tick
    // reported twice) hands nothing over.
    if (p.controller == receiver) return;
    // The giver is the present controller, which need not be the owner: a province owned by A and
    // held by B passes from B to the picked nation.
    cede_province(p.controller, receiver, province);
}

}  // namespace ardensk
