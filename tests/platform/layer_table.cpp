#include "layer_table.h"

#include <regex>
#include <span>

namespace ardensk::test {

namespace {

// The record layouts and plain state structs sit beside the rules of their
// family, wherever that is; the layout helpers they are made of have a
// folder of their own.
constexpr const char* kLayoutFiles = R"(src/(.*_(record|blocks|codes|state)\.(h|cpp)|model/layout/.*))";

// A form's headless twin stands beside the form's folder, in the logic of
// its subsystem: what the window shows (`<window>_view`) and what its
// clicks do (`<window>_input`).
constexpr const char* kTwinFiles = R"(src/.*_(view|input)\.(h|cpp))";

// The ranks, within layer 5, of the computer's play (its rooms, 5.3.1 ..
// 5.3.7) and of the turn walk above it, the one layer that calls it: the
// twins and windows higher up only show what it did (the layering test
// names where they include it).
constexpr int kComputerPlayFirstRank = 31;
constexpr int kComputerPlayLastRank = 37;
constexpr int kTurnWalkRank = 40;

bool is_computer_play(const LayerRule* rule)
{
    return rule != nullptr && rule->layer == 5 && rule->rank >= kComputerPlayFirstRank &&
           rule->rank <= kComputerPlayLastRank;
}

// Tried from the top: a file's own role (a record layout, a form, a form's
// twin) decides before the folder it sits in. Apart from the two suffix
// rules, every rule names whole folders: a folder holds one layer.
const LayerRule kRules[] = {
    // 9: the program and the builders of the game folder.
    {R"(app/.*)", 9},
    // The companion programs stand on their own: they include only their own
    // folder, never the game.
    {R"(src/companions/.*)", 9, R"(src/companions/.*)"},
    {R"(data/.*)", 9},
    // 8: the forms, drawn with Qt.
    {R"(src/.*/forms/.*)", 8},
    // 7: the window layer over Qt. Like the rest of src/platform it knows
    // nothing of the game: it takes what it shows as arguments.
    {R"(src/platform/gui/.*)", 7, R"(src/platform/.*)"},
    // 1: no game knowledge.
    {R"(src/platform/.*)", 1},
    {R"(src/model/util/.*)", 1},  // file copies, checksums, number texts, tag files, the version
    // 2: record layouts, codes and plain state structs. They include nothing
    // but each other, so that any layer can hold a record.
    {kLayoutFiles, 2, kLayoutFiles},
    // 6: the forms' headless twins, beside their forms.
    {kTwinFiles, 6},
    // 3: the store, its files and its bookkeeping of changes; the one game
    // context; the rules tables and the game definition.
    {R"(src/model/(store|context|tables)/.*)", 3},
    // 4: record queries and bookkeeping: the queries of nations, relations,
    // carriers, the dice and the rule switches; the areas' box lists; what a
    // unit is and where it stands; the session's selection, screens, texts
    // and settings; the headline and developer logs; the named lookups of
    // the rules tables.
    {R"(src/model/(queries|areas|units|session|headlines|lookups)/.*)", 4},
    // 5: the rules, in an inner order. 5.0: the computer's decisions that
    // a rule asks, which read records and queries only. 5.1: the rule
    // families and the battles, peers of each other. 5.2: seats, saves and
    // play by e-mail; the dialogs' models. 5.3: the computer's play. 5.4:
    // the turn walk, which calls the computer's play, the battles, the
    // autosave and the e-mail files down. The rules ask the computer only
    // through its answers; only the turn walk calls its play.
    {R"(src/ai/answers/.*)", 5, nullptr, 0},
    {R"(src/(rules|combat)/.*)", 5, nullptr, 10},
    {R"(src/(games|dialogs)/.*)", 5, nullptr, 20},
    // The computer's play stands in rooms, each over the ones before it.
    // 5.3.1: what it knows (its records, fixed lists, odds, force ratios,
    // the coalition balance, its reading of the diplomatic world). 5.3.2: its
    // move walk (a unit's move and what entering an area starts, standing
    // orders, steps and musters toward a target). 5.3.3: economy and builds
    // (budget, reinforcements, leaders, garrisons, placements). 5.3.4:
    // diplomacy. 5.3.5: the naval planner with the amphibious operations,
    // embarkation and landings, which the land planner calls. 5.3.6: the land
    // planner. 5.3.7: the phase driver at src/ai's own top, one entry per
    // kind of phase.
    {R"(src/ai/knowledge/.*)", 5, nullptr, 31},
    {R"(src/ai/moves/.*)", 5, nullptr, 32},
    {R"(src/ai/economy/.*)", 5, nullptr, 33},
    {R"(src/ai/diplomacy/.*)", 5, nullptr, 34},
    {R"(src/ai/naval/.*)", 5, nullptr, 35},
    {R"(src/ai/land/.*)", 5, nullptr, 36},
    {R"(src/ai/.*)", 5, nullptr, 37},
    {R"(src/turns/.*)", 5, nullptr, 40},
    // 6: logic-side window state and the headless twins of the forms; the
    // scenario editor's twins have a folder of their own.
    {R"(src/ui/editor/.*)", 6},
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

std::span<const LayerRule> layer_rules() { return kRules; }

bool is_suffix_rule(const LayerRule& rule)
{
    return rule.pattern == kLayoutFiles || rule.pattern == kTwinFiles;
}

std::optional<int> layer_of(const std::string& path)
{
    const LayerRule* rule = rule_of(path);
    if (rule == nullptr) return std::nullopt;
    return rule->layer;
}

bool is_twin_file(const std::string& path)
{
    const LayerRule* rule = rule_of(path);
    return rule != nullptr && rule->pattern == kTwinFiles;
}

std::optional<std::string> computer_play_break(const std::string& includer, const std::string& included)
{
    const LayerRule* to = rule_of(included);
    if (!is_computer_play(to)) return std::nullopt;
    const LayerRule* from = rule_of(includer);
    if (is_computer_play(from) || (from != nullptr && from->layer == 5 && from->rank == kTurnWalkRank)) return std::nullopt;
    return "only the turn walk (src/turns/) includes the computer's play (src/ai/ outside src/ai/answers/)";
}

std::optional<std::string> include_break(const std::string& includer, const std::string& included)
{
    const LayerRule* from = rule_of(includer);
    const LayerRule* to = rule_of(included);
    if (from == nullptr) return includer + " has no layer";
    if (to == nullptr) return included + " has no layer";
    if (from->only != nullptr && !matches(from->only, included))
        return includer + " may include only " + from->only;
    // A rank's tens are its place in the layer, its ones the room within
    // that place: rank 35 is "5.3.5", rank 10 is "5.1".
    const auto name = [](const LayerRule& rule) {
        if (rule.layer != 5) return std::to_string(rule.layer);
        const std::string place = "5." + std::to_string(rule.rank / 10);
        return rule.rank % 10 == 0 ? place : place + "." + std::to_string(rule.rank % 10);
    };
    if (to->layer > from->layer || (to->layer == from->layer && to->rank > from->rank))
        return "layer " + name(*from) + " includes layer " + name(*to);
    return std::nullopt;
}

}  // namespace ardensk::test
