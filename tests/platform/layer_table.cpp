#include "layer_table.h"

#include <regex>

namespace ardensk::test {

namespace {

constexpr const char* kLayoutFiles =
    R"(src/(.*_(record|blocks|codes|state)|model/store/(record_layout|record_array|ged_header))\.(h|cpp))";

// Tried from the top: a file's own role (a record layout, the program)
// decides before the folder it sits in.
const LayerRule kRules[] = {
    // 9: the program and the builders of the game folder.
    {R"(app/.*)", 9},
    {R"(data/.*)", 9},
    // 8: the forms, drawn with Qt.
    {R"(src/.*/forms/.*)", 8},
    // 7: the window layer over Qt. Like the rest of src/platform it knows
    // nothing of the game: it takes what it shows as arguments.
    {R"(src/platform/gui/.*)", 7, R"(src/platform/.*)"},
    // 1: no game knowledge.
    {R"(src/platform/.*)", 1},
    {R"(src/model/util/.*)", 1},  // file copies, checksums, number texts, tag files, the version
    // 2: record layouts, codes and plain state structs, in the folder of
    // their family, with the store's layout helpers and file header. They
    // include nothing but each other, so that any layer can hold a record.
    {kLayoutFiles, 2, kLayoutFiles},
    // 3: the store, its tables, its files and its bookkeeping of changes.
    {R"(src/model/store/.*)", 3},
    // 4: record queries and bookkeeping. The lookups' reads of seat and
    // battle records stand below the lookups that use them.
    {R"(src/model/tables/lookups_record_reads\.(h|cpp))", 4},
    // 5: the named rules-table lookups are rules.
    {R"(src/model/tables/lookups_.*)", 5},
    // 4: the dice and the query of the scenario's rule switches.
    {R"(src/model/tables/(dice|rule_options)\.(h|cpp))", 4},
    // 3: the rules tables and the game definition, loaded into the store
    // with their files.
    {R"(src/model/tables/.*)", 3},
    // 5: the area queries that ask the diplomacy rules, the rules library or
    // the computer player, the depot routes that ask for access, and the
    // ship orders of a port, which record a command for the other players.
    {R"(src/model/areas/(area_rule_queries|depot_routes|port_ship_orders)\.(h|cpp))", 5},
    // 5: the city falls and rechecks, which move units and ask the port and
    // capital rules.
    {R"(src/model/areas/city_control\.(h|cpp))", 5},
    // 5: placing a depot and finding the one that supplies an area, which
    // ask the supply rules, the route search and the phase.
    {R"(src/model/areas/(depot_placement|supplying_depots)\.(h|cpp))", 5},
    // 5: the placement of units and its box choice, the move costs, the
    // route search and the reach of a unit, which ask the relations,
    // access, entry status, supply, season and step rules.
    {R"(src/model/areas/(area_placement|area_box_choice|move_costs|path_search|reach_search)\.(h|cpp))", 5},
    // 5: the port searches, which measure by the route search and decide a
    // port's holder; the sweep of units off foreign land, which evacuates.
    {R"(src/model/areas/(port_searches|illegal_unit_evacuation)\.(h|cpp))", 5},
    // 5: the siege and blockade rules that move units between boxes: the
    // besiegers between the city and the field, fleets in and out of a port.
    {R"(src/model/areas/(siege_moves|port_blockade_refresh)\.(h|cpp))", 5},
    // 5: the city holder, which asks the free-state and capital rules.
    {R"(src/model/areas/area_control\.(h|cpp))", 5},
    // 4: the areas' box lists: the queries of them and the placement that
    // fills them.
    {R"(src/model/areas/.*)", 4},
    // 4: what a unit is, where it stands, what it is called, who lent it and
    // the small questions asked of it.
    {R"(src/model/units/(unit_classes|unit_location|unit_names|loans|unit_queries)\.(h|cpp))", 4},
    // 5: the rules that make, change and reset units.
    {R"(src/model/units/.*)", 5},
    // 4: the headline log, model state that the rules write and the map shows.
    {R"(src/model/headlines/.*)", 4},
    // 4: the developer log, model state that the computer player writes.
    {R"(src/tools/debug_log\.(h|cpp))", 4},
    // 4: the program's text lists, which the rules and the headlines read;
    // loaded from the program text files, nothing of a window.
    {R"(src/ui/program_texts\.(h|cpp))", 4},
    // 4: the program's settings file, which the load counters of saved
    // games and battle files write; nothing of a window.
    {R"(src/ui/config_file\.(h|cpp))", 4},
    // 4: the nation queries every rule asks, with the checked reads of
    // relations; and what a fleet carries.
    {R"(src/rules/movement/carrier_queries\.(h|cpp))", 4},
    {R"(src/rules/nations/(nation_queries|relation_reads)\.(h|cpp))", 4},
    // 5: the rules, battles, seats and files of games, dialogs' models and
    // the computer player.
    {R"(src/(rules|combat|games|dialogs|ai)/.*)", 5},
    // 4: the map window's selection, which the rules read and write, and the
    // screen layouts' bookkeeping, which the battle rules fill and hit-test.
    {R"(src/ui/(map_selection|screen_layouts)\.(h|cpp))", 4},
    // 6: logic-side window state and the headless twins of the forms.
    {R"(src/ui/.*)", 6},
};

bool matches(const char* pattern, const std::string& path)
{
    return std::regex_match(path, std::regex(pattern));
}

const LayerRule* rule_of(const std::string& path)
{
    for (const LayerRule& rule : kRules)
        if (matches(rule.pattern, path)) return &rule;
    return nullptr;
}

}  // namespace

std::optional<int> layer_of(const std::string& path)
{
    const LayerRule* rule = rule_of(path);
    if (rule == nullptr) return std::nullopt;
    return rule->layer;
}

std::optional<std::string> include_break(const std::string& includer, const std::string& included)
{
    const LayerRule* from = rule_of(includer);
    const LayerRule* to = rule_of(included);
    if (from == nullptr) return includer + " has no layer";
    if (to == nullptr) return included + " has no layer";
    if (from->only != nullptr && !matches(from->only, included))
        return includer + " may include only " + from->only;
    if (to->layer > from->layer)
        return "layer " + std::to_string(from->layer) + " includes layer " + std::to_string(to->layer);
    return std::nullopt;
}

}  // namespace ardensk::test
