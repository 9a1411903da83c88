/*
 * Joins three scenario sources into a list of leaders and puts one HTML section per leader into a
 * help page. The nations give the names and the unit classes tell which classes are leaders; the
 * units are then filtered through both maps, so these must be filled first. The page step works on
 * strings alone and leaves reading and writing the file to the caller.
 */
#include "help_book.h"

#include <map>
#include <set>

#include "source_records.h"

namespace ardensk::data {

namespace {

constexpr const char* kLeadersMarker = "<!-- leaders -->";

// 1 gives A and 26 gives Z; other values, such as the default 0 of a unit without the field, give
// a dash.
char seniority_letter(int seniority)
{
    return seniority >= 1 && seniority <= 26 ? static_cast<char>('A' + seniority - 1) : '-';
}

}  // namespace

std::vector<LeaderTopic> read_leader_topics(const std::filesystem::path& scenario_sources)
{
    std::map<int, std::string> nation_names;
    for (const SourceRecord& r : read_source_file(scenario_sources / "nations.txt"))
        if (r.kind == "nation") nation_names[r.word_int(0)] = r.word(1);
    std::map<int, int> leader_class_nation;
    for (const SourceRecord& r : read_source_file(scenario_sources / "unit_classes.txt"))
        if (r.kind == "class" && r.text("kind") == "leader") leader_class_nation[r.word_int(0)] = r.integer("nation", -1);

    std::vector<LeaderTopic> leaders;
    std::set<std::string> seen;
    for (const SourceRecord& r : read_source_file(scenario_sources / "units.txt")) {
        if (r.kind != "unit") continue;
        const auto found = leader_class_nation.find(r.integer("class", -1));
        if (found == leader_class_nation.end()) continue;
        // The topic is found by the leader's display name: his counter name
        // less the nation's letters and the blank after them.
        const std::string& counter_name = r.word(1);
        // "FR Name" becomes "Name"; a name of three characters or fewer is kept whole, as cutting
        // three would leave an empty anchor.
        const std::string name = counter_name.size() > 3 ? counter_name.substr(3) : counter_name;
        // The name is the anchor and must be unique, so the first unit of a name wins, even if a
        // later one has other ratings.
        if (!seen.insert(name).second) continue;
        LeaderTopic t;
        t.name = name;
        // The unit's own nation goes before that of its class. An unknown number yields an empty
        // name, which the page shows as "A leader".
        t.nation = nation_names[r.integer("nation", found->second)];
        t.strategic = r.integer("strategic", 0);
        t.tactical = r.integer("tactical", 0);
        t.seniority = r.integer("seniority", 0);
        leaders.push_back(t);
    }
    return leaders;
}

std::string html_escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // Each input character is looked at once, so the ampersand of a replacement is not escaped
        // again. Single quotes pass through, so attributes built from the result need double
        // quotes.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string with_leader_topics(const std::string& page, const std::vector<LeaderTopic>& leaders)
{
    // Only the first marker is replaced.
    const std::size_t at = page.find(kLeadersMarker);
    if (at == std::string::npos) return page;
    std::string sections;
    for (const LeaderTopic& l : leaders) {
        const std::string name = html_escaped(l.name);
        sections += "<h3><a name=\"" + name + "\" id=\"" + name + "\"></a>" + name + "</h3>\n";
        sections += "<p>" + html_escaped(l.nation.empty() ? "A" : l.nation) + " leader. Strategic rating " +
                    std::to_string(l.strategic) + ", tactical rating " + std::to_string(l.tactical) + ", seniority " +
                    seniority_letter(l.seniority) + ".</p>\n";
    }
    return page.substr(0, at) + sections + page.substr(at + std::string(kLeadersMarker).size());
}

}  // namespace ardensk::data
