// The area record: one of the 850 land and sea areas of the map, with its
// geography, its political state, its city and port, the ships building in
// its port, its siege and battle flags and the 20 unit boxes that hold the
// numbers of the units standing in it. The record is a file format: the
// scenario database and every saved game hold raw images of it.
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

// Unit boxes of an area (the first index of AINFO.loc_units, AINFO.loc_top
// and AINFO.loc_pos, and the value of COUNTER.slot). Opposite boxes are 0 and
// 2, 1 and 3, 4 and 5. An area has a box only where its loc_pos is not -1.
inline constexpr int AREALOC_FIELD_FIRST = 0;      ///< field box of the first side
inline constexpr int AREALOC_CITY_FIRST = 1;       ///< city box of the first side: inside the city, the garrison's side
inline constexpr int AREALOC_FIELD_OPPOSING = 2;   ///< field box of the opposing side
inline constexpr int AREALOC_CITY_OPPOSING = 3;    ///< city box of the opposing side, normally the besiegers
inline constexpr int AREALOC_PORT = 4;             ///< port box: fleets in port; in a sea area the first fleet box
inline constexpr int AREALOC_BLOCKADE = 5;         ///< blockade box: enemy fleets off the port; in a sea area a further fleet box
inline constexpr int AREALOC_MARKERS = 6;          ///< holds no units; its position anchors the area's marker pictures
inline constexpr int AREALOC_SEA_FLEET_FIRST = 7;  ///< first of the further fleet boxes 7..11 of a sea area
inline constexpr int AREALOC_SEA_FLEET_LAST = 11;  ///< last of the further fleet boxes of a sea area; boxes 12..19 are not used
inline constexpr int AREALOC_BOX_COUNT = 20;       ///< boxes per area, 0..19
inline constexpr int AREALOC_BOX_CAPACITY = 30;    ///< unit entries per box list, 0..29

/// Terrain of an area (AINFO.terrain).
enum TERRAIN : int {
    TERRAIN_CLEAR = 0,      ///< "Clear"
    TERRAIN_MOUNTAINS = 1,  ///< "Mountains"
    TERRAIN_MARSH = 2,      ///< "Marsh"
    TERRAIN_DESERT = 3,     ///< "Desert"
    TERRAIN_FOREST = 4,     ///< "Forest"
};

/// Weather zone of an area (AINFO.weather_zone). Zones 1 and 2 are the winter
/// zones of the land; the winter forage modifier applies in zones 0 to 2 only.
enum WEATHER_ZONE : int {
    WEATHER_ZONE_0 = 0,  ///< no winter moves; the winter forage modifier applies
    WEATHER_ZONE_1 = 1,  ///< winter zone: "(Winter)" and winter move costs in December to February; a sea of this zone is closed to fleets then
    WEATHER_ZONE_2 = 2,  ///< winter zone: "(Winter)" and winter move costs in December to February
    WEATHER_ZONE_3 = 3,  ///< this zone and every higher one: no winter moves and no winter forage modifier
};

/// Port of an area (AINFO.port).
enum PORT_SIZE : int {
    PORT_NONE = 0,    ///< no port
    PORT_SMALL = 1,   ///< "Small Port (5)"
    PORT_MEDIUM = 2,  ///< "Medium Port (10)"
    PORT_LARGE = 3,   ///< "Large Port (15)"
};

#pragma pack(push, 1)

/// One map area (4316 bytes). In use while id is not -1.
struct AINFO {
    std::int32_t id;                        ///< the area's own number 0..849, equal to its index; -1 = free record
    std::uint8_t reserved_4[4];             ///< not used
    std::int32_t setup_limit;               ///< most factors one nation may set up here in the setup phase; 0 = no limit
    char name[25];                          ///< area name, zero-terminated; empty in a free record
    std::uint8_t is_sea;                    ///< 1 sea area, 0 land area
    std::int8_t terrain;                    ///< TERRAIN of the area
    std::int8_t forage;                     ///< forage value of the area
    std::uint8_t reserved_40[1];            ///< not used
    std::int8_t weather_zone;               ///< WEATHER_ZONE of the area
    std::int8_t move_cost;                  ///< base cost in movement points to enter the area
    std::int8_t nation;                     ///< nation 0..99 the area belongs to; -1 for a sea area
    std::int32_t province;                  ///< province 0..149 the area belongs to
    std::uint8_t reserved_48[4];            ///< not used
    std::int8_t controller;                 ///< nation 0..99 that controls the area
    char note[255];                         ///< free text of the area, emptied each turn by the path reset; nothing reads it
    std::int8_t trade[2];                   ///< two trade values shown for a port as "Trade : %d/%d"; nothing else reads them
    char city_name[26];                     ///< name of the area's city, zero-terminated; "None" when it has none
    std::int32_t fort;                      ///< fortification value of the city
    std::int32_t city_controller;           ///< nation 0..99 holding the city; -1 while not yet decided
    std::int8_t city_size;                  ///< size of the city; 0 = no city
    std::uint8_t port;                      ///< PORT_SIZE of the area's port; 0 = no port
    std::uint8_t reserved_346[2];           ///< not used
    std::int32_t harbor_defense;            ///< harbor defense of the port
    std::int32_t pool_type[36];             ///< ships building in the port: FACTOR_TYPE of each entry (5..7); -1 = free entry
    std::int32_t pool_qty[36];              ///< ships building in the port: factors of each entry
    std::int32_t pool_turn[36];             ///< ships building in the port: turn from which each entry is available; -1 = free entry
    std::uint8_t siege;                     ///< 1 while the city is besieged, else 0
    std::uint8_t comm_flag;                 ///< carried with the siege flag in communication files; nothing reads it
    std::uint8_t siege_battle_done;         ///< 1 once a siege battle was fought or an assault declined; no new siege starts while set
    std::uint8_t battle_pending;            ///< 1 when opposing forces face each other here and a battle is to be fought this phase
    std::uint8_t portblockade;              ///< 1 while an enemy fleet in the blockade box blockades the port
    std::uint8_t reserved_789[3];           ///< not used
    std::int32_t loc_units[20][30];         ///< per AREALOC box the unit numbers 0..549 standing in it, filled from the front; -1 = free entry
    std::int32_t loc_top[20];               ///< per box the list index 0..29 of the unit shown on top on the map; -1 = none
    MAP_POINT loc_pos[20];                  ///< per box the map position in pixels of its counter square; -1 in x or y = no such box
    MAP_POINT outline[40];                  ///< outline polygon of the area in map pixels; unused points (-1, -1)
    std::int8_t outline_count;              ///< outline points in use, 0..40
    std::uint8_t reserved_3753[3];          ///< not used
    std::int32_t neighbours[20];            ///< adjacent areas 0..849; -1 = no neighbour in this position
    std::int32_t border_types[20];          ///< BORDER_TYPE of the border with the neighbour in the same position
    std::uint8_t reserved_3916[400];        ///< not used

    /// True while the record holds an area.
    bool in_use() const { return id != -1; }

    /// Empties the record as a freshly loaded store does before it reads the
    /// areas of a file: zero bytes, id -1, no outline, no boxes, empty box
    /// lists, an empty port pool and no neighbours.
    void clear();

    /// Zero-terminates every text field (after a read).
    void terminate_texts();
};

#pragma pack(pop)

/// Entries of the port pool (AINFO.pool_type, pool_qty, pool_turn).
inline constexpr int kAreaPoolEntries = static_cast<int>(sizeof(AINFO::pool_type) / sizeof(AINFO::pool_type[0]));
/// Entries of AINFO.neighbours.
inline constexpr int kAreaNeighbourSlots = static_cast<int>(sizeof(AINFO::neighbours) / sizeof(AINFO::neighbours[0]));

ARDENSK_CHECK_SIZE(AINFO, 4316);
ARDENSK_CHECK_OFFSET(AINFO, id, 0);
ARDENSK_CHECK_OFFSET(AINFO, reserved_4, 4);
ARDENSK_CHECK_OFFSET(AINFO, setup_limit, 8);
ARDENSK_CHECK_OFFSET(AINFO, name, 12);
ARDENSK_CHECK_OFFSET(AINFO, is_sea, 37);
ARDENSK_CHECK_OFFSET(AINFO, terrain, 38);
ARDENSK_CHECK_OFFSET(AINFO, forage, 39);
ARDENSK_CHECK_OFFSET(AINFO, reserved_40, 40);
ARDENSK_CHECK_OFFSET(AINFO, weather_zone, 41);
ARDENSK_CHECK_OFFSET(AINFO, move_cost, 42);
ARDENSK_CHECK_OFFSET(AINFO, nation, 43);
ARDENSK_CHECK_OFFSET(AINFO, province, 44);
ARDENSK_CHECK_OFFSET(AINFO, reserved_48, 48);
ARDENSK_CHECK_OFFSET(AINFO, controller, 52);
ARDENSK_CHECK_OFFSET(AINFO, note, 53);
ARDENSK_CHECK_OFFSET(AINFO, trade, 308);
ARDENSK_CHECK_OFFSET(AINFO, city_name, 310);
ARDENSK_CHECK_OFFSET(AINFO, fort, 336);
ARDENSK_CHECK_OFFSET(AINFO, city_controller, 340);
ARDENSK_CHECK_OFFSET(AINFO, city_size, 344);
ARDENSK_CHECK_OFFSET(AINFO, port, 345);
ARDENSK_CHECK_OFFSET(AINFO, reserved_346, 346);
ARDENSK_CHECK_OFFSET(AINFO, harbor_defense, 348);
ARDENSK_CHECK_OFFSET(AINFO, pool_type, 352);
ARDENSK_CHECK_OFFSET(AINFO, pool_qty, 496);
ARDENSK_CHECK_OFFSET(AINFO, pool_turn, 640);
ARDENSK_CHECK_OFFSET(AINFO, siege, 784);
ARDENSK_CHECK_OFFSET(AINFO, comm_flag, 785);
ARDENSK_CHECK_OFFSET(AINFO, siege_battle_done, 786);
ARDENSK_CHECK_OFFSET(AINFO, battle_pending, 787);
ARDENSK_CHECK_OFFSET(AINFO, portblockade, 788);
ARDENSK_CHECK_OFFSET(AINFO, reserved_789, 789);
ARDENSK_CHECK_OFFSET(AINFO, loc_units, 792);
ARDENSK_CHECK_OFFSET(AINFO, loc_top, 3192);
ARDENSK_CHECK_OFFSET(AINFO, loc_pos, 3272);
ARDENSK_CHECK_OFFSET(AINFO, outline, 3432);
ARDENSK_CHECK_OFFSET(AINFO, outline_count, 3752);
ARDENSK_CHECK_OFFSET(AINFO, reserved_3753, 3753);
ARDENSK_CHECK_OFFSET(AINFO, neighbours, 3756);
ARDENSK_CHECK_OFFSET(AINFO, border_types, 3836);
ARDENSK_CHECK_OFFSET(AINFO, reserved_3916, 3916);

inline void AINFO::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    id = -1;
    for (int p = 0; p < 40; ++p) {
        outline[p].x = -1;
        outline[p].y = -1;
    }
    for (int b = 0; b < AREALOC_BOX_COUNT; ++b) {
        loc_pos[b].x = -1;
        loc_pos[b].y = -1;
        loc_top[b] = -1;
        for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) loc_units[b][i] = -1;
    }
    for (int e = 0; e < kAreaPoolEntries; ++e) {
        pool_type[e] = -1;
        pool_qty[e] = 0;
        pool_turn[e] = -1;
    }
    for (int n = 0; n < kAreaNeighbourSlots; ++n) neighbours[n] = -1;
}

inline void AINFO::terminate_texts()
{
    terminate_text(name);
    terminate_text(note);
    terminate_text(city_name);
}

}  // namespace ardensk
