/*
 * Carries out the map's actions for play by e-mail: loading turn and message files, replaying
 * received moves, opening the administrator's menu and sending diplomatic messages. Loading a turn
 * reads the administrator's edits, then the turn files, then brings the map up to date and
 * prepares the local part. Rewind and fast forward share replayed_sender, which takes the sender
 * from the communication header. Messages go out by mail in e-mail play; otherwise a message to
 * one nation opens the chat window.
 */
#include "ui/pbem_file_actions.h"

#include <optional>
#include <vector>

#include "games/comm_admin_edits.h"
#include "games/comm_file_writer.h"
#include "games/local_seat.h"
#include "games/pbem_admin.h"
#include "games/pbem_mail_links.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/movement/move_playback.h"
#include "ui/map_action_frame.h"
#include "ui/phase_buttons.h"

namespace ardensk {

namespace {

// The map follows the files read: view mode or the local seat's part, the
// buttons and panels, the map on the current capital.
void follow_the_files(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    if (is_pbem_view_mode() == 1) {
        map_action_mode = kMapModeViewOnly;
        show_status(get_view_mode_caption());
    } else {
        map_action_mode = 0;
        show_status("");
    }
    // set_phase_buttons may yield no view, and the buttons shown before then stay.
    if (auto view = set_phase_buttons(game_state.phase, 0)) window.show_phase_buttons(*view);
    window.show_turn();
    window.update_nation_panels();
    // The map moves only when the current nation has a record and its capital is an area in use.
    if (const NATION* nation = nation_info.find(current); nation != nullptr && ainfo.used(nation->capital_area))
        window.center_map_on_area(nation->capital_area);
    redraw_and_refresh(window);
}

// The major power whose received moves the playback buttons replay, or -1.
int replayed_sender()
{
    // The test for -1 comes before the query, and a sender that is no major power also counts as
    // none.
    const int sender = comm_header.sender;
    return sender != -1 && is_major_power(sender) ? sender : -1;
}

}  // namespace

void loadpbemfile_action(MapClickWindow& window)
{
    const int index = game_state.phase;
    // In phase indexes 3 to 6 the moves already received are played forward before any new file is
    // read. The call does nothing without a major power as sender.
    if (index >= 3 && index <= 6) pbemfastforward_action(window);
    // The administrator's edits come first: the turn files written after
    // them count on them.
    const int edits = read_admin_edits_files();
    // A negative result ends the action before any turn file is touched.
    if (edits < 0) return;
    std::vector<std::string> paths = awaited_turn_files();
    // Edits alone are a complete load, so the player is not asked for a file; the map is only
    // redrawn to show them.
    if (paths.empty() && edits > 0) return redraw_and_refresh(window);
    if (paths.empty()) {
        // A file the player picks himself is read as the expected one would be.
        const std::optional<std::string> chosen = window.choose_comm_file("Load PBEM Turn File", turn_file_filter());
        if (!chosen) return;
        paths.push_back(*chosen);
    }
    // When the files are not received, the map and the local part stay as they were.
    if (!receive_turn_files(paths)) return;
    follow_the_files(window);
    prepare_the_part();
}

void loadpbmmsg_action(MapClickWindow& window)
{
    const std::string game = game_state.game_name;
    // The filter is made of pairs of label and pattern split by "|". For a game "Demo" and local
    // nation France, the first pattern is "Demo_msg_to_France_from_*.pbm".
    const std::string filter = "Message|" + game + "_msg_to_" + nation_name_of(get_local_nation()) +
                               "_from_*.pbm|Player Sync|" + game + "_playersync.pbm";
    const std::optional<std::string> chosen = window.choose_comm_file("Load PBEM Message", filter);
    if (!chosen) return;
    receive_message_file(*chosen);
}

void pbemrewind_action(MapClickWindow& window)
{
    const int sender = replayed_sender();
    if (sender == -1) return;
    // The second argument gives the direction: 0 takes the sender's units back, 1 in the fast
    // forward plays them on.
    playback_move_units(sender, 0);
    redraw_and_refresh(window);
}

void pbemfastforward_action(MapClickWindow& window)
{
    const int sender = replayed_sender();
    if (sender == -1 || !is_email_play()) return;
    playback_move_units(sender, 1);
    redraw_and_refresh(window);
}

void showpbemadminmenu_action(MapClickWindow& window)
{
    if (!admin_functions_allowed()) {
        show_game_message(-1, kAdminRefusedText, true);
        return;
    }
    window.show_pbem_admin_menu();
    redraw_and_refresh(window);
}

void msgtonation_action(MapClickWindow& window)
{
    const int to = selected_area_nation();
    const int local = get_local_nation();
    // A message needs another major power as its receiver, so a selected area of one's own or of a
    // minor does nothing.
    if (to == local || !is_major_power(to)) return;
    if (is_email_play()) {
        if (mail_diplomatic_message(local, to) != 1) show_message_box(kMailNotOpened);
        return;
    }
    // The old recipients are cleared first, or they would remain marked beside the new one.
    clear_message_recipients();
    mark_message_recipients(game_state.current_nation, to);
    window.show_chat_window();
}

void msgtoall_action(MapClickWindow& /*window*/)
{
    const std::string subject = bounded_text("[%s] Diplomatic Broadcast From %s", game_state.game_name,
                                             nation_name_of(get_local_nation()));
    // Any result but 1 means the mail was not opened, and the player is told.
    if (mail_all_pbem_players(subject) != 1) show_message_box(kMailNotOpened);
}

}  // namespace ardensk
