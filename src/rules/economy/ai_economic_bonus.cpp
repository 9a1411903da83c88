/*
 * Works out a bonus in two parts: a fraction of income and manpower, and dice for victory and
 * political points. level_figures gives the starting fraction and dice for the seat's player type,
 * and grown_fraction adds a step for each circumstance that applies, with no upper limit. Nothing
 * in the game state is written; the results go back through the reference parameters.
 */
#include "rules/economy/ai_economic_bonus.h"

#include <initializer_list>

#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/economy/province_sums.h"
#include "rules/economy/sphere_minors.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kTopZone = 3;

struct LevelFigures {
    float base;       // fraction of income and manpower
    double vp_share;  // fraction of the victory points needed drawn as a bonus
    int pp_die;       // the political-point die size
};

// Other seat types start from zero, but grown_fraction can still raise their fraction, because
// strong computer majors and enforced peaces count for them as well. A caller that wants a bonus
// for computer players only has to test that itself.
LevelFigures level_figures(int nation)
{
    switch (seat_player_type(nation)) {
    case PLAYER_TYPE_EASY_AI: return {0.1f, 0.01, 0};
    case PLAYER_TYPE_MED_AI: return {0.2f, 0.03, 2};
    case PLAYER_TYPE_HARD_AI: return {0.3f, 0.05, 3};
    default: return {0.0f, 0.0, 0};
    }
}

bool computer(int nation)
{
    return is_computer_player(nation) != 0;
}

// A rival played by a person that holds minors of the nation's sphere.
struct CatchUpRow {
    int nation;
    int rival;
    // The list only refers to its numbers. They last as long as the table because the rows are
    // initialised in place at namespace scope; a row built inside a function would refer to
    // numbers that end with it.
    std::initializer_list<int> minors;
};

// A pair may have several rows, and each that applies adds its own 0.1. For a computer France with
// a human Great Britain, British control of 8 and 15 meets one row and adds 0.1; control of 8 and
// 76 meets two and adds 0.2.
const CatchUpRow kCatchUp[] = {
    {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {8, 15, 33, 40}},  {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {76}},
    {MAJOR_FRANCE, MAJOR_PRUSSIA, {8, 9, 15, 33}},        {MAJOR_FRANCE, MAJOR_SPAIN, {76}},
    {MAJOR_FRANCE, MAJOR_RUSSIA, {15, 33, 40, 63}},       {MAJOR_GREAT_BRITAIN, MAJOR_FRANCE, {7, 30, 35, 40}},
    {MAJOR_GREAT_BRITAIN, MAJOR_FRANCE, {77}},            {MAJOR_SPAIN, MAJOR_GREAT_BRITAIN, {30, 40, 41, 42}},
    {MAJOR_SPAIN, MAJOR_GREAT_BRITAIN, {76}},             {MAJOR_SPAIN, MAJOR_TURKEY, {7, 26, 30, 31}},
    {MAJOR_SPAIN, MAJOR_TURKEY, {76}},                    {MAJOR_PRUSSIA, MAJOR_FRANCE, {23, 33}},
    {MAJOR_PRUSSIA, MAJOR_FRANCE, {77}},                  {MAJOR_TURKEY, MAJOR_GREAT_BRITAIN, {30, 40, 41, 42}},
    {MAJOR_TURKEY, MAJOR_GREAT_BRITAIN, {76}},            {MAJOR_TURKEY, MAJOR_SPAIN, {30, 40, 41, 42}},
    {MAJOR_TURKEY, MAJOR_SPAIN, {76}},                    {MAJOR_TURKEY, MAJOR_RUSSIA, {30, 40, 41, 42}},
    {MAJOR_RUSSIA, MAJOR_FRANCE, {33, 35}},               {MAJOR_RUSSIA, MAJOR_FRANCE, {77}},
    {MAJOR_RUSSIA, MAJOR_TURKEY, {26, 30, 70, 72}},       {MAJOR_RUSSIA, MAJOR_TURKEY, {76}},
    {MAJOR_AUSTRIA, MAJOR_FRANCE, {22, 26}},              {MAJOR_AUSTRIA, MAJOR_FRANCE, {77}},
    {MAJOR_AUSTRIA, MAJOR_SPAIN, {76}},                   {MAJOR_AUSTRIA, MAJOR_TURKEY, {76}},
};

bool row_applies(const CatchUpRow& row, int nation)
{
    if (row.nation != nation || computer(row.rival) || relation_of(nation, row.rival) == RELATION_ALLIED)
        return false;
    // One minor under the rival's control is enough; further ones in the same row add nothing.
    for (int minor : row.minors)
        if (controlling_power(minor) == row.rival) return true;
    return false;
}

// The additions to the base fraction, made one by one in single precision.
float grown_fraction(int nation, float f)
{
    const int enemy = get_traditional_enemy(nation);
    if (computer(nation)) {
        const int zone = get_zone(nation);
        if (zone == 1) f += 0.05f;
        if (zone == 0) f += 0.1f;
        // The sign test must come first, as a negative number means there is no enemy to look up.
        if (enemy >= 0 && !computer(enemy) && get_zone(enemy) == kTopZone) f += 0.1f;
    }
    // Each computer major in a strong zone that the nation dislikes and
    // whose sphere it does not share adds the step of a lead zone.
    for (int i = 0; i < kMajorPowerCount; ++i) {
        if (i == nation || i == enemy || !computer(i) || !is_major_power(i) || get_zone(i) < kTopZone) continue;
        // A modifier of -1 with one sphere minor held gives -2 and adds the step; -1 with none
        // held does not.
        if (get_major_alliance_mod(nation, i) - sphere_minors_held_by(nation, i) <= -2) f += 0.05f;
    }
    if (computer(nation))
        for (const CatchUpRow& row : kCatchUp)
            if (row_applies(row, nation)) f += 0.1f;
    for (int i = 0; i < kNationCount; ++i)
        if (nation_info[nation].enforced_peace[i] > 0) f += 0.1f;
    return f;
}

}  // namespace

void ai_economic_bonus(int nation, int& vp, int& money, int& manpower, int& pp)
{
    // Zeroed before the range test, so the caller gets defined results for a bad number too.
    vp = money = manpower = pp = 0;
    if (!nation_info.valid_index(nation)) return;
    const LevelFigures level = level_figures(nation);
    const float f = grown_fraction(nation, level.base);
    // The cast drops the fraction: a Medium player in zone 0 with no other step has 0.2 + 0.1, and
    // a manpower of 55 gives 16.5, so 16.
    manpower = static_cast<int>(static_cast<float>(nation_manpower(nation)) * f);
    money = static_cast<int>(static_cast<float>(nation_income(nation, false)) * f);
    vp = random(static_cast<int>(nation_info[nation].vp_needed * level.vp_share));
    pp = random(level.pp_die);
}

}  // namespace ardensk
