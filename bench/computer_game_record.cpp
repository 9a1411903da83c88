/*
 * Builds a yearly score for each major out of two sources: the text of the battle headlines and
 * the state of the store. Battles and lost units pile up in one set of running counters, and
 * closing a year copies those, adds what each major holds at that moment and starts the counters
 * again. Headlines and units therefore have to be taken in before the year is closed, or they
 * count towards the next one. Wars, capitals and unit areas are noticed by comparing the store
 * with what the previous call remembered.
 */
#include "computer_game_record.h"

#include <cstdio>

#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_record.h"
#include "rules/nations/province_record.h"

namespace ardensk::bench {

namespace {

// The headings a battle's report begins with; the attacker's name comes
// after the colon, the defender's after the verb.
constexpr const char* kBattleHeadings[] = {"LAND BATTLE: ", "NAVAL BATTLE: ", "CITY BATTLE: ", "SIEGE BATTLE: "};
constexpr const char* kBattleVerbs[] = {" Attacking ", " Assaulting "};

// A headline without its date ("1805, Jun ").
std::string undated(const std::string& line)
{
    // "1805, Jun France Wins Ulm" has its comma at 4 and the space after the month at 9, so the
    // text from 10 on is kept. A line without a comma and space comes back whole.
    const std::size_t comma = line.find(", ");
    if (comma == std::string::npos) return line;
    const std::size_t month_end = line.find(' ', comma + 2);
    return month_end == std::string::npos ? line : line.substr(month_end + 1);
}

bool starts_with(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The major whose name the text begins with, followed by `after`; -1 none.
int major_named_at(const std::string& text, std::size_t at, const std::string& after)
{
    // `at` must not lie past the end of the text, or compare throws. Requiring `after` behind the
    // name keeps a name that merely begins a longer one from matching.
    for (int major = 0; major < kMajorPowerCount; ++major) {
        const std::string name = nation_info[major].name;
        if (text.compare(at, name.size(), name) == 0 && text.compare(at + name.size(), after.size(), after) == 0)
            return major;
    }
    return -1;
}

bool at_war_either_way(int a, int b)
{
    // Each nation keeps its own relation row, so a war entered in just one of the two still counts
    // here.
    return nation_info[a].relation[b] == RELATION_WAR || nation_info[b].relation[a] == RELATION_WAR;
}

bool counted_unit(int unit)
{
    return unit_is_kind(unit, UNIT_KIND_CORPS) || unit_is_kind(unit, UNIT_KIND_FLEET);
}

// Taken off the map: back to the pool, out of the game or captured; a unit
// aboard a carrier is still in play.
bool off_the_map(int area)
{
    return area == LOCATION_UNPLACED || area == LOCATION_FORCE_POOL || area == LOCATION_OUT_OF_GAME ||
           area == LOCATION_CAPTURED;
}

}  // namespace

void ComputerGameRecord::read_headlines(const std::vector<std::string>& newest_first)
{
    // Walks from the back, oldest line first; the test before the decrement keeps the unsigned
    // index from wrapping on an empty list.
    for (std::size_t i = newest_first.size(); i-- > 0;) read_headline(undated(newest_first[i]));
}

void ComputerGameRecord::note_events(const std::string& date)
{
    // An empty holder list marks the first call, which stores the standing without reporting it as
    // news.
    const bool first = capital_holders_.empty();
    if (first) capital_holders_.assign(kMajorPowerCount, -1);
    for (int major = 0; major < kMajorPowerCount; ++major) {
        // Starting at major + 1 visits each pair once, so a war gives one event and not two.
        for (int other = major + 1; other < kMajorPowerCount; ++other) {
            const bool war = at_war_either_way(major, other);
            auto& was = wars_[static_cast<std::size_t>(major)][static_cast<std::size_t>(other)];
            if (!first && war != was)
                events_.push_back(date + " " + nation_info[major].name + (war ? " and " : " end their war with ") +
                                  nation_info[other].name + (war ? " at war" : ""));
            was = war;
        }
        const int capital = nation_info[major].capital_area;
        const int holder = ainfo.used(capital) ? ainfo[capital].controller : -1;
        int& held_by = capital_holders_[static_cast<std::size_t>(major)];
        if (!first && holder != held_by)
            events_.push_back(date + " " + nation_info[major].name + "'s capital " + ainfo[capital].name +
                              " held by " + (nation_info.used(holder) ? nation_info[holder].name : "none"));
        held_by = holder;
    }
}

void ComputerGameRecord::read_headline(const std::string& text)
{
    for (const char* heading : kBattleHeadings) {
        if (!starts_with(text, heading)) continue;
        const std::size_t at = std::string(heading).size();
        for (const char* verb : kBattleVerbs) {
            const int attacker = major_named_at(text, at, verb);
            if (attacker == -1) continue;
            ++counting_[static_cast<std::size_t>(attacker)].battles_fought;
            // In "LAND BATTLE: France Attacking Austria At Ulm" the attacker starts at 13 and the
            // defender at 13 + 6 + 11 = 30.
            const std::size_t defender_at = at + std::string(nation_info[attacker].name).size() + std::string(verb).size();
            const int defender = major_named_at(text, defender_at, " At ");
            // A minor defender gives -1, and then the attacker alone is credited.
            if (defender != -1 && defender != attacker) ++counting_[static_cast<std::size_t>(defender)].battles_fought;
            return;
        }
        // A minor attacking a major: only the defender is a major.
        const std::size_t verb_at = text.find(" Attacking ", at);
        if (verb_at == std::string::npos) return;
        // 11 is the length of " Attacking " with both its spaces.
        const int defender = major_named_at(text, verb_at + 11, " At ");
        if (defender != -1) ++counting_[static_cast<std::size_t>(defender)].battles_fought;
        return;
    }
    const int winner = major_named_at(text, 0, " " + label_text(kBattleWonLabel) + " ");
    if (winner != -1) ++counting_[static_cast<std::size_t>(winner)].battles_won;
}

void ComputerGameRecord::note_units()
{
    if (unit_areas_.empty()) unit_areas_.assign(kUnitCount, static_cast<std::int16_t>(LOCATION_UNPLACED));
    for (int unit = 0; unit < kUnitCount; ++unit) {
        // A unit whose slot is no longer in use counts as unplaced, so its disappearance from an
        // area is a loss too.
        const int area = unit_info.used(unit) ? unit_info[unit].area : LOCATION_UNPLACED;
        const int before = unit_areas_[static_cast<std::size_t>(unit)];
        const int nation = unit_info[unit].nation;
        // Only the step from a real area to off the map counts, so a unit that stays off is not
        // counted again at the next call.
        if (before >= 0 && off_the_map(area) && nation >= 0 && nation < kMajorPowerCount && counted_unit(unit))
            ++counting_[static_cast<std::size_t>(nation)].units_lost;
        unit_areas_[static_cast<std::size_t>(unit)] = static_cast<std::int16_t>(area);
    }
}

void ComputerGameRecord::close_year(int year)
{
    // The running counters leave the standing fields at zero, so the increments below start from
    // nothing.
    MajorsYear standing = counting_;
    for (int major = 0; major < kMajorPowerCount; ++major) {
        MajorYear& m = standing[static_cast<std::size_t>(major)];
        const NATION& n = nation_info[major];
        m.money = n.money;
        m.manpower = n.manpower;
        m.vp = n.vp;
        m.pp = n.pp;
        // Reads the major's own relation row only, unlike the check used for the events.
        for (int other = 0; other < kMajorPowerCount; ++other)
            if (other != major && n.relation[other] == RELATION_WAR) ++m.wars;
        for (int area : ainfo.used_indices())
            if (ainfo[area].controller == major && ainfo[area].is_sea == 0) ++m.areas;
        for (int province : province_info.used_indices())
            if (province_info[province].controller == major) ++m.provinces;
    }
    // Closing the same year again replaces its earlier row.
    years_[year] = standing;
    counting_ = MajorsYear{};
}

std::string ComputerGameRecord::table() const
{
    std::string out = "year  major            areas provs  money  men   vp  pp wars fought won lost\n";
    char row[160];
    for (const auto& [year, majors] : years_) {
        for (int major = 0; major < kMajorPowerCount; ++major) {
            const MajorYear& m = majors[static_cast<std::size_t>(major)];
            // A row longer than the buffer would be cut short, not overrun it.
            std::snprintf(row, sizeof row, "%4d  %-15s %6d %5d %6d %4d %4d %3d %4d %6d %3d %4d\n", year,
                          kMajorPowerNames[major], m.areas, m.provinces, m.money, m.manpower, m.vp, m.pp, m.wars,
                          m.battles_fought, m.battles_won, m.units_lost);
            out += row;
        }
    }
    return out;
}

}  // namespace ardensk::bench
