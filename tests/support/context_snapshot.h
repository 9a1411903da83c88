// A copy of the whole game context, taken before a rule runs, to check
// afterwards that every record the rule changed is marked changed, so that
// the next communication file carries it. Fields that no communication file
// sends may change without a mark; they are named in a short list.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/context/game_context.h"

namespace ardensk {

// The records that carry change marks.
enum class MarkedTable { players, nations, areas, units, provinces };

// A field of a marked record that may change without a mark: bytes
// [offset, offset + size) of each record of the table.
struct UnsentField {
    MarkedTable table;   ///< the table whose records hold the field
    std::size_t offset;  ///< first byte of the field in its record
    std::size_t size;    ///< bytes of the field
};

// The fields of the marked records that no communication file sends: an
// area's unit boxes, which the receiving machine rebuilds from the unit
// records it is sent.
const std::vector<UnsentField>& unsent_fields();

class ContextSnapshot {
public:
    // Copies the live game context.
    ContextSnapshot();

    // The context as it was when the snapshot was taken.
    const GameContext& before() const { return *before_; }

    // Every record of a marked table whose bytes differ from the snapshot
    // outside the unsent fields and whose change mark is not set, as
    // "unit 3", "province 0" ..., in table and index order.
    std::vector<std::string> unmarked_changes(const std::vector<UnsentField>& unsent = unsent_fields()) const;

    // Everything of the game a received file could change that differs
    // between the snapshot and the live context, whether marked or not:
    // each differing record of the marked tables ("unit 3"), of the
    // minicode buffers ("commands of seat 1") and battles ("battles of area
    // 5"), and "game state", "save header", "staged seats", "turn
    // headlines", "headline list", "held nations" as whole groups. Empty
    // when the game is as it was.
    std::vector<std::string> differences(const std::vector<UnsentField>& unsent = {}) const;

private:
    std::unique_ptr<GameContext> before_;  ///< the copy (too large for the stack)
};

}  // namespace ardensk
