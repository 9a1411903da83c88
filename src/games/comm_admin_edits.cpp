/*
 * Carries an administrator's changes between machines in files of type COMM_ADMIN_EDITS. The
 * sending side writes one only in e-mail play, with edits unsent and the signing key at hand. The
 * receiving side gathers the files newer than the counter in the save header and applies them in
 * order. Each file taken moves that counter on, so it is not taken twice.
 */
#include "games/comm_admin_edits.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "games/comm_admin.h"
#include "games/comm_admin_key.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_writer.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "model/util/number_text.h"
#include "platform/paths.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

// The counter is kept as text; text without a number reads as 0, so any file with a positive
// counter is then newer.
int local_sequence()
{
    return static_cast<int>(std::strtol(game_context.saved_game.save_header.sequence, nullptr, 10));
}

// The pattern of this game's edits files in ".\commin"; empty when the
// game's name makes no file name.
std::string edits_file_pattern()
{
    std::string game = game_state.game_name;
    std::replace(game.begin(), game.end(), ' ', '_');
    const std::optional<std::string> safe = sanitize_file_name(game);
    if (!safe) return {};
    return std::string(kCommInFolder) + "\\" + *safe + "_admin_edits_*.pbm";
}

}  // namespace

int send_admin_edits()
{
    if (!is_email_play() || !admin_edits_unsent() || !has_admin_signing_key()) return 0;
    if (write_comm_file(COMM_ADMIN_EDITS, get_local_nation(), -1, -1, -1) == kCommDone) return 1;
    show_game_message(get_local_nation(), kAdminEditsNotSent, true);
    return -1;
}

int process_admin_edits_file(const std::string& path)
{
    if (read_comm_header(path) != kCommDone) return -1;
    if (comm_header.type != COMM_ADMIN_EDITS || comm_header.sender == get_local_nation() ||
        comm_header.sequence <= local_sequence())
        return 0;
    CommRefusal refusal;
    const int applied = apply_comm_file(path, true, &refusal);
    if (applied != kCommDone) {
        show_game_message(-1, comm_refusal_text(applied, refusal), true);
        return -1;
    }
    // Set only after the file was applied: a refused file stays newer than the counter and can be
    // tried again.
    set_text(game_context.saved_game.save_header.sequence, std::to_string(comm_header.sequence).c_str());
    return 1;
}

int read_admin_edits_files()
{
    const std::string pattern = edits_file_pattern();
    if (pattern.empty()) return 0;
    std::vector<std::pair<int, std::string>> waiting;
    for (const fs::path& file : find_game_files(pattern)) {
        if (read_comm_header(file.string()) != kCommDone || comm_header.type != COMM_ADMIN_EDITS) continue;
        if (comm_header.sequence > local_sequence()) waiting.emplace_back(comm_header.sequence, file.string());
    }
    // Pairs sort by counter first. With 7 and 5 waiting, 5 must go first, since taking 7 would
    // make 5 count as old.
    std::sort(waiting.begin(), waiting.end());
    int taken = 0;
    for (const auto& [sequence, path] : waiting) {
        const int result = process_admin_edits_file(path);
        // Going on to a newer file would move the counter past the refused one and shut it out.
        if (result < 0) return -1;
        taken += result;
    }
    return taken;
}

}  // namespace ardensk
