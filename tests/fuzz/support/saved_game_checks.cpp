/*
 * Loads a saved game and compares the live state with copies taken just before. A refused save
 * must match those copies; a loaded one is checked for its limits, then saved and loaded once more
 * to show that nothing is lost on the way. That second round trip starts from whatever game is
 * live, so the turn file checks use it as well. The static copies are overwritten on each call.
 */
#include "support/saved_game_checks.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/saved_games.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace ardensk::fuzz {

void require_saved_again_loads_the_same()
{
    static const std::unique_ptr<GameStore> loaded = std::make_unique<GameStore>();
    std::memcpy(static_cast<void*>(loaded.get()), &live_store, sizeof(GameStore));
    // A copy, since the load below replaces the live log.
    const std::vector<std::string> log = headline_log().headlines;
    const std::string again = (scratch_folder() / "Save" / "again.sav").string();
    require(save_game(again.c_str()) == SAVE_OK, "an accepted save could not be saved again");
    // From here on the live store holds the reloaded game, and `loaded` the game as it was before
    // saving.
    require(load_game(again.c_str()) == SAVE_OK, "an accepted save saved again does not load");
    // Saving stamps the header's counts; everything else must come back.
    std::memcpy(static_cast<void*>(&loaded->db_header), &db_header, sizeof db_header);
    require(std::memcmp(loaded.get(), &live_store, sizeof(GameStore)) == 0,
            "an accepted save saved again loads to another state");
    require(log == headline_log().headlines, "an accepted save saved again loads another headline log");
}

std::string write_saved_game_record()
{
    // Apart from the version the header stays cleared, and the file is exactly this one record.
    SAVE_HEADER header;
    header.clear();
    set_text(header.version, kProgramVersion);
    return write_scratch_file("Save/input.sav", {Bytes(reinterpret_cast<const std::uint8_t*>(&header), sizeof header)});
}

void load_saved_game_and_check(const std::string& record_path)
{
    // One copy for the life of the process: the store is large.
    static const std::unique_ptr<GameStore> before = std::make_unique<GameStore>();
    std::memcpy(static_cast<void*>(before.get()), &live_store, sizeof(GameStore));
    // Neither the saved-game state nor the headline log is covered by the store's copy, so each is
    // kept and compared on its own.
    const SavedGameState saved_before = game_context.saved_game;
    const HeadlineLog log_before = headline_log();
    const int result = load_game(record_path.c_str());
    require(result == SAVE_OK || (result >= SAVE_FILE_TOO_LARGE && result <= SAVE_NO_RECORD_FILE),
            "the saved-game reader returned a code it does not name");
    if (result != SAVE_OK) {
        require(std::memcmp(before.get(), &live_store, sizeof(GameStore)) == 0, "a refused save changed the store");
        require(std::memcmp(&saved_before, &game_context.saved_game, sizeof saved_before) == 0,
                "a refused save changed the save header or the turn headlines");
        require(log_before.headlines == headline_log().headlines && log_before.log == headline_log().log,
                "a refused save changed the headline log");
        return;
    }
    require(count_turn_headlines() <= kTurnHeadlineCount, "more turn headlines than entries");
    // The empty list picks the overload that checks every unit in use, links and box places
    // included, not the looser one without arguments.
    require_units_in_place({});
    for (const TURN_HEADLINE& entry : turn_headlines)
        require(std::memchr(entry.text, '\0', sizeof entry.text) != nullptr, "a turn headline runs past its field");
    // 254 characters still pass, 255 do not.
    for (const std::string& line : headline_log().headlines) require(line.size() < 255, "a log line too long for a save");
    require_saved_again_loads_the_same();
}

}  // namespace ardensk::fuzz
