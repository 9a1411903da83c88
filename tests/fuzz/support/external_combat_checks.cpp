/*
 * Builds a seed results file from the battle in hand, and runs the external results reader against
 * a byte copy of the store. The check does not set the battle up itself, so its caller must have
 * done so. A refusal must leave the store identical to the copy, while applied results are not
 * examined further.
 */
#include "support/external_combat_checks.h"

#include <cstring>
#include <memory>

#include "combat/external_combat.h"
#include "model/store/store.h"
#include "support/battle_file_checks.h"
#include "support/store_checks.h"

namespace ardensk::fuzz {

std::vector<std::uint8_t> results_file_of_the_battle_in_hand()
{
    set_up_battle_in_hand();
    std::string text;
    for (std::string line : external_combat_file_lines(kBattleInHandArea, 0)) {
        if (line == "~w") line = "~w0";
        text += line + "\n";
    }
    return {text.begin(), text.end()};
}

void read_external_results_and_check(const std::string& path)
{
    const auto store_before = std::make_unique<GameStore>();
    // Copied byte for byte, so that padding matches too in the memcmp below.
    std::memcpy(static_cast<void*>(store_before.get()), &live_store, sizeof(GameStore));
    const int result = read_external_combat_results(kBattleInHandArea, 0, path);
    require(result >= EXTERNAL_RESULTS_BAD_WINNER && result <= EXTERNAL_RESULTS_APPLIED,
            "the external results reader returned a code it does not name");
    if (result == EXTERNAL_RESULTS_APPLIED) return;
    require(std::memcmp(store_before.get(), &live_store, sizeof(GameStore)) == 0,
            "refused external results changed the store");
}

}  // namespace ardensk::fuzz
