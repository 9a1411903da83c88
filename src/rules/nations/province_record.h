// The province record: the unit of income and manpower of the map. Every
// land area names its province; a province has an owner by right and a
// controller that holds it now. The record is a file format: the scenario
// database, saved games and communication files hold raw images of it.
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

#pragma pack(push, 1)

/// One province (60 bytes). In use while id is not -1.
struct PROVINCE {
    std::int32_t id;            ///< the province's own number 0..149, equal to its index; -1 = unused slot
    char name[28];              ///< province name, zero-terminated; empty in an unused slot
    std::int32_t manpower;      ///< manpower the province yields each economic phase
    std::int32_t income;        ///< money in $ the province yields each economic phase
    std::int32_t owner;         ///< nation 0..99 the province belongs to by right
    std::int32_t controller;    ///< nation 0..99 that controls the province now
    std::int32_t capital_area;  ///< area 0..849 whose city holder decides whether the province pays its controller
    std::int32_t falling;       ///< 4 while a fall of the province has begun and is not complete, else 0
    std::int32_t guerrilla;     ///< guerrilla value; 0 = no guerrillas

    /// True while the slot holds a province.
    bool in_use() const { return id != -1; }

    /// Empties the slot: all bytes zero and id -1.
    void clear();

    /// Zero-terminates every text field (after a read).
    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(PROVINCE, 60);
ARDENSK_CHECK_OFFSET(PROVINCE, id, 0);
ARDENSK_CHECK_OFFSET(PROVINCE, name, 4);
ARDENSK_CHECK_OFFSET(PROVINCE, manpower, 32);
ARDENSK_CHECK_OFFSET(PROVINCE, income, 36);
ARDENSK_CHECK_OFFSET(PROVINCE, owner, 40);
ARDENSK_CHECK_OFFSET(PROVINCE, controller, 44);
ARDENSK_CHECK_OFFSET(PROVINCE, capital_area, 48);
ARDENSK_CHECK_OFFSET(PROVINCE, falling, 52);
ARDENSK_CHECK_OFFSET(PROVINCE, guerrilla, 56);

inline void PROVINCE::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    id = -1;
}

inline void PROVINCE::terminate_texts()
{
    terminate_text(name);
}

}  // namespace ardensk
