/*
 * Works out afresh how dominant a major is and stores the result in its nation record. A base
 * value of 0 or 1 from the political zone is written first, and only a major at peace with the
 * other majors can have it replaced by 2. For France and Great Britain the 2 marks a lost sphere,
 * counted in losses; for the other majors it marks a completed one, counted in points against a
 * threshold of their own. The helpers only read control of nations and provinces, so the outcome
 * depends on the map at the time of the call.
 */
#include "ai/economy/dominant_power.h"

#include <algorithm>
#include <initializer_list>

#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_plan_fields.h"

namespace ardensk {

namespace {

using Numbers = std::initializer_list<int>;

constexpr int kTopZone = 3;
constexpr int kLevelDominant = 2;
constexpr int kLostSphere = 6;  // states and provinces France or Great Britain may lose before it drops

// The nations and provinces a rising major counts: each single nation,
// each group of nations held together and each province is a point.
constexpr int kGerman[] = {13, 14, 17, 19, 22, 23};  // the small German states
constexpr int kConfederation = 77;                   // a league of them founded in play
constexpr int kBalkan[] = {11, 12, 37, 38, 39, 40, 42};
constexpr int kBalkanLeague = 76;

bool holds(int major, int nation)
{
    return controlling_power(nation) == major;
}

bool holds_all(int major, Numbers nations)
{
    return std::all_of(nations.begin(), nations.end(), [major](int n) { return holds(major, n); });
}

int count_held(int major, Numbers nations)
{
    return static_cast<int>(std::count_if(nations.begin(), nations.end(), [major](int n) { return holds(major, n); }));
}

// An invalid province gives -1, which matches no major, so it counts as not held.
int province_controller(int province)
{
    return province_info.valid_index(province) ? province_info[province].controller : -1;
}

int count_controlled(int major, Numbers provinces)
{
    return static_cast<int>(std::count_if(provinces.begin(), provinces.end(),
                                          [major](int p) { return province_controller(p) == major; }));
}

// One point for a league the major holds, or for at least five of its
// members held one by one.
template <int N>
int league_point(int major, int league, const int (&members)[N])
{
    // The league and its members are alternatives and never add up to more than one point. Four
    // members held singly give nothing.
    if (holds(major, league)) return 1;
    const int held = static_cast<int>(std::count_if(std::begin(members), std::end(members),
                                                    [major](int n) { return holds(major, n); }));
    return held >= 5 ? 1 : 0;
}

// Six states and one province make 7 possible losses, so the limit of 6 is reached once France
// keeps at most one of them.
int french_losses()
{
    const Numbers states = {8, 9, 10, 15, 24, 25};
    const int lost = static_cast<int>(states.size()) - count_held(MAJOR_FRANCE, states);
    return lost + (province_controller(23) != MAJOR_FRANCE ? 1 : 0);
}

// Four states and three provinces also make 7, which puts Great Britain under the same measure as
// France.
int british_losses()
{
    const Numbers states = {7, 19, 45, 47};
    const Numbers provinces = {25, 26, 27};
    return static_cast<int>(states.size()) - count_held(MAJOR_GREAT_BRITAIN, states) +
           static_cast<int>(provinces.size()) - count_controlled(MAJOR_GREAT_BRITAIN, provinces);
}

// Russia counts two provinces held by a state it controls as its own.
int russian_held(int province)
{
    const int c = province_controller(province);
    // The test for 0 or more keeps a province without a controller from being looked up as a
    // nation.
    return c == MAJOR_RUSSIA || (c >= 0 && controlling_power(c) == MAJOR_RUSSIA) ? 1 : 0;
}

// The points of a rising major and whether they reach its threshold.
bool sphere_complete(int m)
{
    // Groups inside holds_all give one point together and nothing when a single member is missing.
    // The highest possible scores are 5 for Spain, 6 for Prussia and Turkey, and 7 for Russia and
    // Austria, so a new entry in a list also makes its threshold easier to reach.
    switch (m) {
    case MAJOR_SPAIN:
        // Three single nations and two groups give 5 at most, so Spain needs every one of them.
        return count_held(m, {7, 11, 47}) + (holds_all(m, {25, 26, 29}) ? 1 : 0) + (holds_all(m, {30, 31}) ? 1 : 0) ==
               5;
    case MAJOR_PRUSSIA:
        return league_point(m, kConfederation, kGerman) + count_held(m, {9, 33, 63}) + count_controlled(m, {23, 81}) >=
               4;
    case MAJOR_TURKEY:
        return league_point(m, kBalkanLeague, kBalkan) + count_controlled(m, {87, 88, 102, 105, 124}) >= 5;
    case MAJOR_RUSSIA:
        return (holds_all(m, {34, 35}) ? 1 : 0) + count_held(m, {63}) + russian_held(89) + russian_held(90) +
                   count_controlled(m, {106, 107, 121}) >=
               6;
    case MAJOR_AUSTRIA:
        return league_point(m, kConfederation, kGerman) + count_held(m, {10, 24}) +
                   (holds_all(m, {25, 26, 29}) ? 1 : 0) + count_controlled(m, {73, 110, 111}) >=
               5;
    default: return false;
    }
}

// Compares the owner of each province with its present controller; one province in other hands is
// enough to fail. A major that owns no province passes.
bool holds_own_provinces(int major)
{
    for (int p = 0; p < kProvinceCount; ++p) {
        if (!province_info.used(p) || province_info[p].owner != major) continue;
        if (province_info[p].controller != major) return false;
    }
    return true;
}

// The text serves as the format and must hold exactly one %s, for the nation's name.
void headline(int major, const char* text)
{
    add_headline(bounded_text(text, nation_info[major].name));
}

}  // namespace

void ai_update_dominant_power(int major)
{
    if (!is_major_power(major) || !nation_info.used(major)) return;
    const int zone = get_zone(major);
    const bool western = major == MAJOR_FRANCE || major == MAJOR_GREAT_BRITAIN;
    // Written before the exits below, so a 2 from an earlier call does not last by itself. In zone
    // 3 France gets 0 and Austria 1; in zone 2 it is the other way round.
    set_dominance(major, western ? (zone < kTopZone ? 1 : 0) : (zone == kTopZone ? 1 : 0));
    const bool at_peace = count_major_enemies(major) == 0;
    // Stands before both branches, so France or Great Britain at war with a major also keeps the
    // zone value, whatever it has lost.
    if (!at_peace) return;
    if (western) {
        const int lost = major == MAJOR_FRANCE ? french_losses() : british_losses();
        if (lost < kLostSphere) return;
        set_dominance(major, kLevelDominant);
        headline(major, "%s Loses Dominant Power Status");
        return;
    }
    if (!holds_own_provinces(major) || !sphere_complete(major)) return;
    set_dominance(major, kLevelDominant);
    headline(major, "%s Gains Dominant Power Status");
}

}  // namespace ardensk
