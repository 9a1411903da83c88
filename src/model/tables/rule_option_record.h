// The rule-option record: a named rule switch that a scenario carries in its
// database, so that one program plays variants of the rules. The record is a
// file format: the scenario database holds all 100 of them.
#pragma once

#include <cstring>

#include "model/layout/record_layout.h"

namespace ardensk {

#pragma pack(push, 1)

/// One rule switch (68 bytes). Not in use while its name is empty.
struct RULE_OPTION {
    char name[64];       ///< switch name, zero-terminated, compared exactly (case-sensitive); empty = unused
    std::int32_t value;  ///< the switch's value; 0 by default

    /// True while the switch has a name.
    bool in_use() const { return name[0] != '\0'; }

    /// Empties the switch: all bytes zero (empty name, value 0).
    void clear();

    /// Zero-terminates every text field (after a read).
    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(RULE_OPTION, 68);
ARDENSK_CHECK_OFFSET(RULE_OPTION, name, 0);
ARDENSK_CHECK_OFFSET(RULE_OPTION, value, 64);

inline void RULE_OPTION::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

inline void RULE_OPTION::terminate_texts()
{
    terminate_text(name);
}

}  // namespace ardensk
