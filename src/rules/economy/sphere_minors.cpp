/*
 * Rates how much minors matter to the majors, in two independent ways. One is a lookup of a
 * minor's rank in a fixed table of spheres; the other is a score of how heavily another nation's
 * holdings weigh on a major. The score does not use the table but has point values of its own per
 * minor, so a change to one does not reach the other. It adds up minors held, provinces held,
 * exiles and a set of standing terms that read enforced peace, computer or human play and forces.
 */
#include "rules/economy/sphere_minors.h"

#include "model/areas/strength_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// Valid for 0 to 6 here; bit(2) | bit(6) is 4 + 64 = 68, and a major is found in a mask by testing
// its own bit.
constexpr unsigned bit(int major) { return 1U << major; }

struct SphereRow {
    int minor;        ///< the minor country
    unsigned first;   ///< majors (bit per major 0..6) counting it first rank
    unsigned second;  ///< majors counting it second rank
};

// The lookup stops at the first row for a minor, so a minor may have one row only; a second would
// never be read. The order of rows does not matter otherwise.
constexpr SphereRow kSpheres[] = {
    {7, bit(1) | bit(2), 0},
    {8, bit(0) | bit(6), bit(1)},
    {10, bit(6), 0},
    {11, 0, bit(2)},
    {12, bit(2), 0},
    {13, bit(6), 0},
    {14, bit(6), 0},
    {15, bit(0) | bit(3), bit(1)},
    {16, bit(3), 0},
    {17, 0, bit(3)},
    {18, bit(3), 0},
    {19, bit(1), bit(3)},
    {20, bit(3), 0},
    {22, bit(0) | bit(6), 0},
    {23, bit(6), bit(3)},
    {25, bit(2) | bit(6), 0},
    {26, bit(0) | bit(6), 0},
    {27, bit(0) | bit(2) | bit(6), 0},
    {28, bit(0) | bit(2) | bit(6), 0},
    {29, bit(2), 0},
    {30, bit(0) | bit(2) | bit(6), 0},
    {31, bit(1) | bit(2), 0},
    {33, bit(1) | bit(3) | bit(5), bit(0)},
    {34, bit(5), 0},
    {35, bit(1), bit(5)},
    {40, bit(1), bit(0) | bit(4)},
    {41, bit(4) | bit(5), 0},
    {42, bit(4), 0},
    {43, bit(2) | bit(4), 0},
    {45, bit(1) | bit(2) | bit(4) | bit(5), 0},
    {47, bit(1) | bit(2), 0},
    {56, bit(3), 0},
    {58, bit(3), 0},
    {63, bit(0), bit(5)},
    {65, bit(0), 0},
    {67, bit(3), 0},
    {74, bit(1) | bit(5), 0},
    {75, bit(4) | bit(5), 0},
    {76, 0, bit(4)},
    {77, 0, bit(1) | bit(3) | bit(6)},
};

// The creatable state whose minor points count only while its special
// counter is 0.
constexpr int kCreatableState = kPoland;

// The points a minor the other nation holds is worth against the major.
int held_minor_points(int a, int b, int minor)
{
    const bool state_open = nation_info.used(kCreatableState) && nation_info[kCreatableState].special_counter == 0;
    // `a` is the major whose interest is weighed and `b` the nation holding the minor. For minor
    // 7, major 2 counts 1 and another 1 unless France is the holder, so 2 against any other
    // holder.
    switch (minor) {
    case 7: return (a == 1 || a == 2 ? 1 : 0) + (a == 2 && b != MAJOR_FRANCE ? 1 : 0);
    case 8: return a == 0 ? 1 : a == 1 ? 3 : 0;
    case 11:
    case 12:
    case 29: return a == 2 ? 1 : 0;
    case 15:
    case 45:
    case 47: return a == 1 ? 1 : 0;
    case 24:
    case 25: return a == 0 ? 1 : 0;
    case 33:
    case 34: return 1;
    // Major 1 counts 2 whoever holds it; major 5 counts 1, or 2 when the holder is major 1 or 2.
    case 35: return (a == 5 ? 1 : 0) + (a == 1 ? 2 : 0) + (a == 5 && (b == 1 || b == 2) ? 1 : 0);
    case 40: return (a == 1 || a == 4 ? 1 : 0) + (a == 4 && (b == 2 || b == 3) ? 1 : 0);
    case 42: return a == 4 ? 1 : 0;
    case kCreatableState:
        // While the state is not in use or its special counter is not 0, holding it weighs nothing
        // for any major.
        if (!state_open) return 0;
        return a == 5 || a == 6 ? 1 : a == 3 ? 2 : 0;
    case 77: return a == 0 || a == 6 ? 1 : a == 3 ? 2 : 0;
    default: return 0;
    }
}

// Tests for exactly 0, and `computer` for exactly 1, so the two are not each other's opposite
// should the query return some other value.
bool human(int nation) { return is_computer_player(nation) == 0; }

bool computer(int nation) { return is_computer_player(nation) == 1; }

// EP(x, y): x keeps an enforced peace toward y.
bool enforced_peace(int x, int y) { return nation_info.used(x) && nation_info[x].enforced_peace[y] > 0; }

// A human major outguns a computer Great Britain at sea or stands in its lands.
bool threatens_britain(int nation)
{
    // The human and computer tests stand first so that the force sums are skipped when they cannot
    // matter. Equal fleets are no threat; it takes more.
    return human(nation) && computer(MAJOR_GREAT_BRITAIN) &&
           (sum_forces(nation, kForceFleets) > sum_forces(MAJOR_GREAT_BRITAIN, kForceFleets) ||
            strength_in_nation_territory(nation, MAJOR_GREAT_BRITAIN) > 0);
}

// A human Turkey stands in the lands of a computer Russia.
bool turkey_in_russia()
{
    return human(MAJOR_TURKEY) && computer(MAJOR_RUSSIA) && strength_in_nation_territory(MAJOR_TURKEY, MAJOR_RUSSIA) > 0;
}

// The fifteen standing terms; those with an enforced-peace alternative
// count for every major while that peace runs.
int standing_points(int a)
{
    const bool russia_human = human(MAJOR_RUSSIA);
    const bool france_human = human(MAJOR_FRANCE);
    const bool turkey_human = human(MAJOR_TURKEY);
    const bool ep_prussia_russia = enforced_peace(MAJOR_PRUSSIA, MAJOR_RUSSIA);
    const bool ep_austria_russia = enforced_peace(MAJOR_AUSTRIA, MAJOR_RUSSIA);
    const bool ep_britain_france = enforced_peace(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE);
    const bool ep_prussia_france = enforced_peace(MAJOR_PRUSSIA, MAJOR_FRANCE);
    const bool ep_austria_france = enforced_peace(MAJOR_AUSTRIA, MAJOR_FRANCE);
    const bool ep_austria_turkey = enforced_peace(MAJOR_AUSTRIA, MAJOR_TURKEY);
    const bool ep_russia_turkey = enforced_peace(MAJOR_RUSSIA, MAJOR_TURKEY);
    const bool ep_britain_spain = enforced_peace(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN);
    // Turns a condition into its points, so that each term below is one line and the terms simply
    // add up.
    const auto pts = [](bool on, int points) { return on ? points : 0; };
    int sum = 0;
    sum += pts((a == 0 || a == 1) && russia_human && ep_prussia_russia, 2);                       // terms 1, 3
    sum += pts((a == 0 || a == 1) && russia_human && ep_austria_russia, 2);                       // terms 2, 4
    // The `||` lies outside the test on `a`, so the peace alone is enough for any major. While
    // Great Britain keeps one toward France, this line and term 12 give 2 each, 4 points whichever
    // major is asked about.
    sum += pts((a == 2 && threatens_britain(MAJOR_FRANCE)) || ep_britain_france, 2);              // term 5
    sum += pts((a == 2 && france_human && ep_prussia_france) || ep_austria_france, 2);            // term 6
    sum += pts(a == 2 && turkey_human && ep_austria_turkey, 2);                                   // term 7
    // The Russia and Turkey peace works the same way in terms 8, 10 and 15, adding 1 in each, 3
    // points in all for any major.
    sum += pts((a == 2 && turkey_in_russia()) || ep_russia_turkey, 1);                            // term 8
    sum += pts(a == 3 && france_human && ep_austria_france, 2);                                   // term 9
    sum += pts((a == 3 && turkey_in_russia()) || ep_russia_turkey, 1);                            // term 10
    sum += pts((a == 4 && threatens_britain(MAJOR_SPAIN)) || ep_britain_spain, 2);                // term 11
    sum += pts((a == 5 && threatens_britain(MAJOR_FRANCE)) || ep_britain_france, 2);              // term 12
    sum += pts((a == 5 && france_human && ep_prussia_france) || ep_austria_france, 2);            // term 13
    sum += pts(a == 6 && france_human && ep_prussia_france, 2);                                   // term 14
    sum += pts((a == 6 && turkey_in_russia()) || ep_russia_turkey, 1);                            // term 15
    return sum;
}

}  // namespace

int minor_in_sphere(int major, int minor)
{
    if (major < 0 || major >= kMajorPowerCount) return 0;
    for (const SphereRow& row : kSpheres) {
        if (row.minor != minor) continue;
        if ((row.first & bit(major)) != 0) return 1;
        // The first matching row ends the search, with 0 if neither mask has the major. Minor 8
        // gives 1 for major 0, 2 for major 1 and 0 for major 2.
        return (row.second & bit(major)) != 0 ? 2 : 0;
    }
    return 0;
}

int sphere_minors_held_by(int major, int other)
{
    if (!nation_info.used(major) || !nation_info.valid_index(other)) return 0;
    int score = 0;
    // Runs over all nation numbers, majors too; `held_minor_points` has no case for a major and
    // returns 0 for it.
    for (int minor = 0; minor < kNationCount; ++minor) {
        const int r = relation_of(other, minor);
        if (r == RELATION_CONQUERED || r == RELATION_FREE_STATE) score += held_minor_points(major, other, minor);
    }
    // France and Great Britain must be tested before the comparison with MAJOR_AUSTRIA, which goes
    // by number. Four French provinces controlled by the other nation weigh 4 * 2 = 8.
    const int per_province = major == MAJOR_FRANCE ? 2 : major == MAJOR_GREAT_BRITAIN ? 3 : major <= MAJOR_AUSTRIA ? 1 : 0;
    for (int p : province_info.used_indices())
        if (province_info[p].owner == major && province_info[p].controller == other) score += per_province;
    // `other` may be a minor, while exiles are read by major number only, hence the range test.
    if (other >= 0 && other < kMajorPowerCount) score += nation_info[major].exiles[other];
    // The standing terms depend on the major alone, so they are the same for every `other`, and
    // the score can be above 0 for a nation that holds nothing.
    return score + standing_points(major);
}

}  // namespace ardensk
