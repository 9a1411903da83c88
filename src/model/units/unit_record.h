// The unit counter and the unit class: every force on the map (corps, fleet,
// garrison, depot, leader) is a COUNTER, and its class says what kind of
// counter it is and what a new counter of the class starts with. Both records
// are file formats: the scenario database and the saved game hold raw images
// of them.
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

/// The special-unit codes the scenario editor writes into COUNTER.type_code.
inline constexpr const char* kOrdinaryUnitCode = "0000000000000000";
inline constexpr const char* kCossackCode = "1100000000000000";
inline constexpr const char* kFreikorpsCode = "1200000000000000";
inline constexpr const char* kFeudalCode = "1400000000000000";
inline constexpr const char* kInsurrectionCode = "1500000000000000";

/// Kinds of factors: the index t of COUNTER.factors, UNIT_CLASS.max_factors,
/// the force pools and the prisoners of a nation. Types 0..4 are the land
/// factors, 5..7 the ship factors. Infantry and militia share one capacity.
enum FACTOR_TYPE : int {
    FACTOR_GUARD = 0,        ///< guard ("Guard")
    FACTOR_INFANTRY = 1,     ///< infantry ("Infantry")
    FACTOR_MILITIA = 2,      ///< militia ("Militia")
    FACTOR_CAVALRY = 3,      ///< cavalry ("Cavalry")
    FACTOR_ARTILLERY = 4,    ///< artillery ("Artillery")
    FACTOR_HEAVY_SHIPS = 5,  ///< heavy ships ("Hvyship", listed as "Hvy Ship")
    FACTOR_LIGHT_SHIPS = 6,  ///< light ships ("Ltship", listed as "Lt Ship")
    FACTOR_TRANSPORTS = 7,   ///< transports ("Transport", listed as "Xport")
    FACTOR_TYPE_COUNT = 8,   ///< number of factor types
    FACTOR_FIRST_SHIP = FACTOR_HEAVY_SHIPS,  ///< first of the ship factor types
};

/// Places off the map: the negative values of COUNTER.area.
enum COUNTER_LOCATION : int {
    LOCATION_UNPLACED = -1,        ///< not placed yet ("Ready To Be Placed")
    LOCATION_ABOARD = -2,          ///< aboard a carrier; COUNTER.carrier and COUNTER.slot name the carrier
    LOCATION_PIRACY = -3,          ///< off the map on a piracy mission (box -1)
    LOCATION_ANTI_PIRACY = -4,     ///< off the map on an anti-piracy mission (box -1)
    LOCATION_FORCE_POOL = -5,      ///< in the force pool ("Ready To Be Bought")
    LOCATION_OFF_MAP = -6,         ///< off the map
    LOCATION_OUT_OF_GAME = -7,     ///< out of the game ("Out Of Game")
    LOCATION_CAPTURED = -8,        ///< captured; COUNTER.slot holds the captor nation ("Captured!")
    LOCATION_EXILE = -9,           ///< in exile ("Exile!")
    LOCATION_AVAILABLE_BASE = -1000,  ///< a value below this: available at turn n = -value - 1000 ("Avail:%s-%d")
};

/// COUNTER.leader_link of a leader while it commands units.
inline constexpr int kLeaderLinkCommanding = -128;

#pragma pack(push, 1)

/// One unit counter (640 bytes). In use while id is not -1.
/// The one "no preset chit" value of COUNTER.attack_chit and defense_chit;
/// a -1 written into the byte reads as this value too.
inline constexpr std::uint8_t kNoPresetChit = 255;

struct COUNTER {
    static constexpr int factor_maximum = 0;  ///< second index of factors: the maximum
    static constexpr int factor_current = 1;  ///< second index of factors: the current count

    std::int32_t id;                    ///< the unit's own number 0..549, equal to its index; -1 = free slot
    char type_code[17];                 ///< special-unit code, 16 characters; "0000000000000000" for an ordinary unit
    std::int8_t nation;                 ///< nation 0..99 that owns and commands the unit; for a loaned unit the borrower
    std::uint8_t reserved_22[2];        ///< not used
    std::int32_t lender;                ///< for a loaned unit the nation 0..99 that lent it; -1 = not loaned
    std::int32_t home_provinces[10];    ///< provinces 0..149 where a Cossack, feudal or insurrection unit belongs; -1 = empty entry
    std::int32_t home_areas[10];        ///< areas 0..849 where a Freikorps unit belongs; -1 = empty entry
    std::int32_t battle_state;          ///< 0 not engaged; 1 or 2 engaged in a battle where it stands
    std::int32_t move_flag;             ///< 0 normal; 1 halted this phase; 2 keeps its movement points at the next refill
    std::uint8_t reserved_116[4];       ///< not used
    char name[64];                      ///< counter name, zero-terminated; a garrison bears its city's name
    std::int8_t class_index;            ///< index of its UNIT_CLASS; the class's kind is the unit's kind
    std::uint8_t reserved_185[7];       ///< not used
    std::int8_t strategic_rating;       ///< a leader's strategic rating, from its class
    std::int8_t tactical_rating;        ///< a leader's tactical rating, from its class
    std::uint8_t reserved_194[2];       ///< not used
    std::int32_t leader_link;           ///< a unit: the leader commanding it, -1 none; a leader: -128 while commanding, -1 free
    std::int8_t tmr;                    ///< the unit's TMR rating
    std::int8_t seniority;              ///< a leader's seniority, 1 = 'A'
    std::int8_t movement;               ///< movement allowance in points per turn, from its class
    std::int8_t movement_points;        ///< movement points left this phase
    std::uint8_t reserved_204[4];       ///< not used
    std::int8_t factors[8][2];          ///< per FACTOR_TYPE: [t][0] maximum, [t][1] current factors (0..maximum)
    std::uint8_t reserved_224[14];      ///< not used; a setup file restores bytes 227..231 and 233..237 with the factors
    std::uint8_t naval_flag;            ///< 1 when the unit holds ship factors, from its class
    std::uint8_t land_flag;             ///< 1 when the unit holds land factors, from its class
    std::uint8_t no_embark;             ///< not 0: the computer player never picks the unit for an amphibious load
    std::int8_t forage_status;          ///< 0 after the phase reset; 1 changes the forage numbers
    std::uint8_t reserved_242[2];       ///< not used
    std::int32_t area;                  ///< area 0..849 where the unit stands, or a COUNTER_LOCATION code
    std::int32_t slot;                  ///< its AREALOC box in the area; aboard: the carrier; captured: the captor; -1 or -5 off the map
    std::int32_t carrier;               ///< the unit carrying this one (area -2); -1 = none
    std::int32_t cargo[10];             ///< the units this one carries; -1 = empty entry
    std::int8_t supply_state;           ///< supply state of the unit (2 foraged, 3 forage failed ...)
    std::uint8_t reserved_297[3];       ///< not used
    std::int32_t move_path[36];         ///< areas of the current move, entry 0 the start; -1 after the last
    std::int32_t move_slots[36];        ///< the box at each step of move_path
    std::int32_t start_area;            ///< area at the start of the phase
    std::int32_t start_slot;            ///< box at the start of the phase
    std::int32_t moved_area;            ///< area after its last move this phase
    std::int32_t moved_slot;            ///< box after its last move this phase
    std::int8_t standing_orders;        ///< garrison 7, 8 (default), 9, 12 breach/sortie; leader 0 or 11 anti-guerrilla; Cossack/Freikorps 8 stand, 10 retreat; fleet its interception range or computer mission (0 stay, 1 blockade, 3 sortie)
    std::uint8_t reserved_605[3];       ///< not used
    std::int32_t order_target;          ///< the computer player's operation for the unit (its theatre nation); -1 = none
    std::int32_t intercept_mode;        ///< a fleet's interception choice; the computer player's order; -1 = free
    std::int32_t home_area;             ///< area (a corps: that area's province) written when links are reset; nothing reads it
    std::int32_t order_kind;            ///< the computer player's order code for the unit (e.g. 12 or 14); -1 = none
    std::uint8_t attack_chit;           ///< a leader's preset attack chit; kNoPresetChit (255) = none
    std::uint8_t defense_chit;          ///< a leader's preset defence chit; kNoPresetChit (255) = none
    std::uint8_t reserved_626[2];       ///< not used
    std::int32_t forage_flag;           ///< set by foraging and the supply routines
    std::uint8_t reserved_632[8];       ///< not used

    /// True while the slot holds a unit.
    bool in_use() const { return id != -1; }

    /// Makes the record a blank, free slot: the bytes of a freshly blanked
    /// counter (all 0xFF, the 255 bytes from the name on zero, id -1, code
    /// "0000000000000000", no homes, no leader, no carrier, no cargo), and off
    /// the map (area and box -1).
    void clear();

    /// Zero-terminates every text field (after a read).
    void terminate_texts();
};

/// One unit class (312 bytes). Not in use while its name is empty.
struct UNIT_CLASS {
    char name[25];                      ///< class name, zero-terminated; empty = class not in use
    std::int8_t kind;                   ///< UNIT_CLASS_KIND of every unit of the class: 0 corps, 1 fleet, 2 garrison, 3 depot, 5 leader
    char bitmap[255];                   ///< counter picture file in Graphics\counters, zero-terminated
    std::int8_t movement;               ///< movement allowance of new units, in points per turn
    std::uint8_t naval_flag;            ///< 1 when the class holds ship factors
    std::uint8_t land_flag;             ///< 1 when the class holds land factors
    float militia_morale;               ///< morale of the militia of a guerrilla unit of the class
    float cavalry_morale;               ///< morale of the cavalry of a Cossack or Freikorps unit of the class
    std::uint8_t reserved_292[8];       ///< not used
    std::int8_t max_factors[8];         ///< per FACTOR_TYPE the maximum factors of a new unit; ship entries only choose a class
    std::uint8_t reserved_308[1];       ///< not used
    std::int8_t strategic_rating;       ///< strategic rating of a leader class
    std::int8_t tactical_rating;        ///< tactical rating of a leader class
    std::int8_t nation;                 ///< nation 0..99 the class belongs to

    /// True while the class has a name.
    bool in_use() const { return name[0] != '\0'; }

    /// Empties the class: all bytes zero, so its name is empty.
    void clear();

    /// Zero-terminates every text field (after a read).
    void terminate_texts();
};

#pragma pack(pop)

/// Entries of COUNTER.cargo.
inline constexpr int kCargoEntries = static_cast<int>(sizeof(COUNTER::cargo) / sizeof(COUNTER::cargo[0]));

ARDENSK_CHECK_SIZE(COUNTER, 640);
ARDENSK_CHECK_OFFSET(COUNTER, id, 0);
ARDENSK_CHECK_OFFSET(COUNTER, type_code, 4);
ARDENSK_CHECK_OFFSET(COUNTER, nation, 21);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_22, 22);
ARDENSK_CHECK_OFFSET(COUNTER, lender, 24);
ARDENSK_CHECK_OFFSET(COUNTER, home_provinces, 28);
ARDENSK_CHECK_OFFSET(COUNTER, home_areas, 68);
ARDENSK_CHECK_OFFSET(COUNTER, battle_state, 108);
ARDENSK_CHECK_OFFSET(COUNTER, move_flag, 112);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_116, 116);
ARDENSK_CHECK_OFFSET(COUNTER, name, 120);
ARDENSK_CHECK_OFFSET(COUNTER, class_index, 184);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_185, 185);
ARDENSK_CHECK_OFFSET(COUNTER, strategic_rating, 192);
ARDENSK_CHECK_OFFSET(COUNTER, tactical_rating, 193);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_194, 194);
ARDENSK_CHECK_OFFSET(COUNTER, leader_link, 196);
ARDENSK_CHECK_OFFSET(COUNTER, tmr, 200);
ARDENSK_CHECK_OFFSET(COUNTER, seniority, 201);
ARDENSK_CHECK_OFFSET(COUNTER, movement, 202);
ARDENSK_CHECK_OFFSET(COUNTER, movement_points, 203);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_204, 204);
ARDENSK_CHECK_OFFSET(COUNTER, factors, 208);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_224, 224);
ARDENSK_CHECK_OFFSET(COUNTER, naval_flag, 238);
ARDENSK_CHECK_OFFSET(COUNTER, land_flag, 239);
ARDENSK_CHECK_OFFSET(COUNTER, no_embark, 240);
ARDENSK_CHECK_OFFSET(COUNTER, forage_status, 241);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_242, 242);
ARDENSK_CHECK_OFFSET(COUNTER, area, 244);
ARDENSK_CHECK_OFFSET(COUNTER, slot, 248);
ARDENSK_CHECK_OFFSET(COUNTER, carrier, 252);
ARDENSK_CHECK_OFFSET(COUNTER, cargo, 256);
ARDENSK_CHECK_OFFSET(COUNTER, supply_state, 296);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_297, 297);
ARDENSK_CHECK_OFFSET(COUNTER, move_path, 300);
ARDENSK_CHECK_OFFSET(COUNTER, move_slots, 444);
ARDENSK_CHECK_OFFSET(COUNTER, start_area, 588);
ARDENSK_CHECK_OFFSET(COUNTER, start_slot, 592);
ARDENSK_CHECK_OFFSET(COUNTER, moved_area, 596);
ARDENSK_CHECK_OFFSET(COUNTER, moved_slot, 600);
ARDENSK_CHECK_OFFSET(COUNTER, standing_orders, 604);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_605, 605);
ARDENSK_CHECK_OFFSET(COUNTER, order_target, 608);
ARDENSK_CHECK_OFFSET(COUNTER, intercept_mode, 612);
ARDENSK_CHECK_OFFSET(COUNTER, home_area, 616);
ARDENSK_CHECK_OFFSET(COUNTER, order_kind, 620);
ARDENSK_CHECK_OFFSET(COUNTER, attack_chit, 624);
ARDENSK_CHECK_OFFSET(COUNTER, defense_chit, 625);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_626, 626);
ARDENSK_CHECK_OFFSET(COUNTER, forage_flag, 628);
ARDENSK_CHECK_OFFSET(COUNTER, reserved_632, 632);

ARDENSK_CHECK_SIZE(UNIT_CLASS, 312);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, name, 0);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, kind, 25);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, bitmap, 26);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, movement, 281);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, naval_flag, 282);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, land_flag, 283);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, militia_morale, 284);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, cavalry_morale, 288);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, reserved_292, 292);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, max_factors, 300);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, reserved_308, 308);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, strategic_rating, 309);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, tactical_rating, 310);
ARDENSK_CHECK_OFFSET(UNIT_CLASS, nation, 311);

inline void COUNTER::clear()
{
    // A blanked counter: every byte 0xFF, then the 255 bytes from the name on
    // (name, class, ratings, factors, flags, supply state and the first bytes
    // of move_path) zero; the path itself is set before the unit first moves.
    unsigned char* bytes = reinterpret_cast<unsigned char*>(this);
    std::memset(static_cast<void*>(bytes), 0xFF, sizeof *this);
    std::memset(static_cast<void*>(bytes + offsetof(COUNTER, name)), 0, 255);
    id = -1;
    set_text(type_code, kOrdinaryUnitCode);
    for (int i = 0; i < 10; ++i) {
        home_provinces[i] = -1;
        home_areas[i] = -1;
        cargo[i] = -1;
    }
    leader_link = -1;
    carrier = -1;
    // Off the map: the zeroed bytes above would otherwise read as area 0, box 0.
    area = LOCATION_UNPLACED;
    slot = -1;
}

inline void COUNTER::terminate_texts()
{
    terminate_text(type_code);
    terminate_text(name);
}

inline void UNIT_CLASS::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

inline void UNIT_CLASS::terminate_texts()
{
    terminate_text(name);
    terminate_text(bitmap);
}

}  // namespace ardensk
