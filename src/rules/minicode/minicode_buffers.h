// The command buffers of the player seats: one buffer of 200 recorded
// commands per seat (nations 0..9), filled during a nation's part of a phase,
// sent whole to the other machines and replayed there.
#pragma once

#include <string>

#include "rules/minicode/minicode_codes.h"

namespace ardensk {

/// What one command carries, as mc_add writes it into a free record. The
/// defaults are the values every builder passes for what a kind leaves
/// unused.
struct MinicodeCommand {
    int kind = -1;                      ///< MINICODE_KIND, 0..27
    int arg[kMinicodeArgs] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};  ///< arguments by kind; -1 unused
    float real_value = -1.0f;           ///< always -1.0
    int area = -1;                      ///< kind 11: the unit's area; else -1
    int area_slot = -1;                 ///< kind 11: the unit's box; else -1
    int unit_class = -1;                ///< kind 11: the unit's class; else -1
    int nation = -1;                    ///< kind 11: the unit's nation; else -1
    int flag = 0;                       ///< always 0
    int extra = -1;                     ///< always -1
    std::string text;                   ///< at most 254 characters; empty for none
};

/// Results of mc_add besides the slot used.
inline constexpr int kMinicodeInvalidKind = -1;
inline constexpr int kMinicodeBufferFull = -2;

/// 1 when 0 <= kind <= 27, else 0.
int mc_valid_kind(int kind);

/// Empties the 200 records of the nation's buffer (the tail of each record
/// is left as it is); a nation without a seat is ignored.
void mc_clear(int nation);

/// mc_clear of every seat 0..9 whose nation is a major power; returns 0.
int mc_clear_all();

/// The records in use in the nation's buffer; 0 for a nation without a seat.
int mc_count(int nation);

/// The sum of mc_count over the seats 0..9 whose nation is a major power.
int mc_count_all();

/// The highest slot in use in the nation's buffer, -1 when none is.
int mc_last_used_slot(int nation);

/// Adds the command to the nation's buffer: into the first free record, or,
/// for a unit setup (kind 11), over the earlier unit setup of the same unit
/// (arg[0]) wherever it stands, so that a unit moved several times in a
/// turn is recorded once. Records of other kinds are never replaced. The
/// record's tail becomes 0 0; its spare values are left alone; the text is
/// cut to 254 characters. Returns the slot used; kMinicodeBufferFull when no
/// record is free (whatever the kind) or the nation has no seat;
/// kMinicodeInvalidKind for a kind outside 0..27. Nothing changes then.
int mc_add(int nation, const MinicodeCommand& command);

}  // namespace ardensk
