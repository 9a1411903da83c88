// France's late withdrawal from its exposed fronts (their forces and what
// each gives up), the step of a front's corps toward a gathering area, and
// the garrison a retreating corps leaves behind in a city it gives up.
#pragma once

namespace ardensk {

/// The land factors of the nation's army and of its corps on each front.
struct AiFrontForces {
    int total = 0;    ///< its corps on the map less the enemy near its capital
    int spain = 0;    ///< its own corps within 500 of area 70
    int prussia = 0;  ///< its own corps within 500 of area 776
    int russia = 0;   ///< its and its satellites' corps in Russia, their strength there added once more while given up
    int austria = 0;  ///< its own corps within 500 of area 647
    bool russia_given_up = false;  ///< at war with Russia while Prussia or Austria is, or soon may be, at war too
};

/// The land factors each front is to give up.
struct AiWithdrawalAmounts {
    int spain = 0;
    int prussia = 0;
    int russia = 0;
    int austria = 0;
};

/// The area lies on the front named by the nation it faces (2 Spain, 3
/// Prussia, 5 Russia, 6 Austria: within 500 of the front's area, or in
/// Russia); every area lies on a front of any other number.
bool ai_area_on_front(int front, int area);

/// Counts the nation's corps on each front. Every front where one of them
/// stands has its nation's withdrawal mark cleared to 0. All 0 for a nation
/// outside the table.
AiFrontForces ai_front_forces(int nation);

/// The factors each front gives up: beyond a share of the army that
/// depends on the wars the nation fights, all of Russia when it is given
/// up, everything doubled while the enemy near Paris outnumbers France's
/// field army there.
AiWithdrawalAmounts ai_withdrawal_amounts(int nation, const AiFrontForces& forces);

/// Orders back, front by front (Spain, Prussia, Russia, Austria), the
/// factors of the nation's corps beyond the share of its army each front
/// may hold, toward a gathering area, and carries the orders out at once;
/// a front that gave up anything gets its nation's withdrawal mark set to
/// 1. Logged. The land factors ordered on all fronts; 0 for a nation
/// outside the table.
int ai_withdraw_units(int nation);

/// Orders the nation's own free corps standing on the front (2 Spain, 3
/// Prussia, 5 Russia, 6 Austria; any corps for another number), nearest to
/// the gathering area first, up to three steps toward it, with the goal
/// number written on each order, until the seat's level share of `factors`
/// is ordered or 15 corps are; a corps in a city box it may leave steps
/// into the field. Logged. The land factors ordered; 0 for a gathering
/// area or nation outside the table.
int ai_withdraw_toward(int nation, int front, int gathering_area, int factors, int goal);

/// Leaves a garrison of the nation in the city of the area the unit gives
/// up: when the nation holds the city and the unit (not feudal, not an
/// insurrection) has current infantry or militia, a garrison with maxima of
/// 5 x the city's size receives one of its infantry (else militia) factors.
/// 1 when one was created, the unit number plus 1 of the nation's garrison
/// already there, -1 when nothing can be done (nothing is changed then).
int ai_create_retreat_garrison(int nation, int area, int unit);

}  // namespace ardensk
