// The buying half of the computer player's budget: the working figures a
// budget carries from its split to its purchases, and the purchases of land
// factors, ships, extra infantry and militia, written into the pools.
#pragma once

#include "model/units/unit_record.h"

namespace ardensk {

/// The working figures of one budget run, in $ and manpower.
struct AiBudget {
    int nation = -1;
    bool major = false;
    bool guerrilla = false;   ///< the nation has a guerrilla target
    int money = 0;            ///< money still to spend
    int manpower = 0;         ///< manpower still to spend
    int militia = 0;          ///< manpower kept for militia
    int land = 0;             ///< land money
    int sea = 0;              ///< sea money
    int ship_manpower = 0;    ///< manpower kept for ships
    int port = -1;            ///< area where ships are built, -1 none
    int built[FACTOR_TYPE_COUNT] = {};  ///< factors bought per type
    int time[FACTOR_TYPE_COUNT] = {};   ///< build time in turns per type
};

/// Buys land factors by share, ships when there is a port, extra infantry
/// from what is left and militia from the militia manpower, taking each
/// purchase from the figures; logs every purchase.
void ai_buy_forces(AiBudget& budget);

/// Puts the factors bought into the nation's force pool and the ships into
/// the port's pool (one heavy ship of several to a French fleet in area
/// 93 or a Russian one in 223 that has room), each ready after its build
/// time; logs each entry and the pools that were full.
void ai_deliver_forces(const AiBudget& budget);

}  // namespace ardensk
