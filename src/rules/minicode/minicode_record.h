// The minicode record: one recorded command of a player seat that the other
// machines of a networked or e-mail game replay. Each seat has a buffer of
// 200 of them. The record is a file format: the buffers are saved with the
// game and sent whole in communication files.
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

#pragma pack(push, 1)

/// One recorded command (376 bytes). In use while slot is not -1.
struct MINICODE {
    std::int32_t slot;            ///< the record's own index 0..199 in its buffer; -1 = free
    std::int32_t kind;            ///< MINICODE_KIND of the command, 0..27
    std::int32_t arg[9];          ///< arguments by kind; -1 when unused
    float real_value;             ///< always -1.0
    std::int32_t area;            ///< kind 11: the unit's area 0..849; else -1
    std::int32_t area_slot;       ///< kind 11: the unit's AREALOC box in the area; else -1
    std::int32_t unit_class;      ///< kind 11: the unit's class index; else -1
    std::int32_t nation;          ///< kind 11: the unit's nation 0..99; else -1
    std::uint8_t flag;            ///< always 0
    std::uint8_t reserved_65[3];  ///< not used
    std::int32_t extra;           ///< always -1
    std::int32_t spare[10];       ///< -1 after the buffer is cleared; adding a command leaves it alone
    char text[255];               ///< text, zero-terminated; replayed as a headline when not empty
    std::uint8_t reserved_367[1]; ///< not used
    std::int32_t tail[2];         ///< set to 0 when a command is added; left alone when the buffer is cleared

    /// True while the record holds a command.
    bool in_use() const { return slot != -1; }

    /// Empties the record as clearing a buffer does: slot, kind, arguments,
    /// area, box, class, nation, extra and spare -1, real value -1.0, flag 0,
    /// text empty; the tail (and the reserved bytes) 0.
    void clear();

    /// Zero-terminates every text field (after a read).
    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(MINICODE, 376);
ARDENSK_CHECK_OFFSET(MINICODE, slot, 0);
ARDENSK_CHECK_OFFSET(MINICODE, kind, 4);
ARDENSK_CHECK_OFFSET(MINICODE, arg, 8);
ARDENSK_CHECK_OFFSET(MINICODE, real_value, 44);
ARDENSK_CHECK_OFFSET(MINICODE, area, 48);
ARDENSK_CHECK_OFFSET(MINICODE, area_slot, 52);
ARDENSK_CHECK_OFFSET(MINICODE, unit_class, 56);
ARDENSK_CHECK_OFFSET(MINICODE, nation, 60);
ARDENSK_CHECK_OFFSET(MINICODE, flag, 64);
ARDENSK_CHECK_OFFSET(MINICODE, reserved_65, 65);
ARDENSK_CHECK_OFFSET(MINICODE, extra, 68);
ARDENSK_CHECK_OFFSET(MINICODE, spare, 72);
ARDENSK_CHECK_OFFSET(MINICODE, text, 112);
ARDENSK_CHECK_OFFSET(MINICODE, reserved_367, 367);
ARDENSK_CHECK_OFFSET(MINICODE, tail, 368);

inline void MINICODE::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    slot = -1;
    kind = -1;
    for (int i = 0; i < 9; ++i) arg[i] = -1;
    real_value = -1.0f;
    area = -1;
    area_slot = -1;
    unit_class = -1;
    nation = -1;
    flag = 0;
    extra = -1;
    for (int i = 0; i < 10; ++i) spare[i] = -1;
}

inline void MINICODE::terminate_texts()
{
    terminate_text(text);
}

}  // namespace ardensk
