// The headline log and the status line of the map window, kept as model
// state: the rules report into them, and the map window shows them.
#pragma once

#include <string>
#include <vector>

#include "model/context/game_context.h"

namespace ardensk {

HeadlineLog& headline_log();

// Every change of the lists or of the status line is told to the game
// host (headlines_changed), so that the map window can show it.

// The three-letter abbreviations the dated headlines use, from the month
// names "January" .. "December".
const char* month_name(int month);

// Adds "year, Mon text" (the current date of the game) on top of both lists.
void add_headline(const std::string& text);

// Adds the text as it stands on top of both lists.
void add_headline_text(const std::string& text);

// Empties both lists.
void clear_headlines();

// Headlines produced before the map window is ready (the resolution of
// bids), one text per slot.
inline auto& pending_headlines = game_context.headlines.pending_headlines;

// Copies the text (cut to 254 characters) into the first empty slot; drops
// it when every slot is in use.
void queue_headline(const std::string& text);

// Adds each queued text, in slot order, as a dated headline, then empties
// the queue.
void flush_pending_headlines();
void clear_pending_headlines();

// The whole headline list as the clipboard takes it: each line followed by
// a line break.
std::string headlines_as_text();

// The refusal given by the clear commands once the local nation's phase has
// added lines to the log.
inline constexpr const char* kClearHeadlinesRefusal =
    "MUST Clear Before Messages Are Added In Current MP's Phase!";

// Removes the selected lines (indices into the headline list) from both
// lists and sets the nation's log mark to the lines left. Refuses, through a
// message box titled with the nation's name, and removes nothing, when lines
// were added since the nation's phase began. Returns true when it cleared.
bool clear_selected_headlines(int local_nation, const std::vector<int>& selected);

// Empties both lists and sets the nation's log mark to 0, with the same
// refusal as clear_selected_headlines.
bool clear_all_headlines(int local_nation);

// The Delete key on the headline list: empties the headline list only (the
// log window keeps every line). It is refused like the clear commands, and
// sets the log mark to 0, so that the lines added since the phase began are
// never counted below zero nor lost from the next move file.
bool delete_key_on_headlines(int local_nation);

// Lines added to the headline list since the nation's phase began (the
// list's lines beyond its NATION.log_mark); negative after a clear, 0 for
// a nation out of range.
int count_new_log_lines(int nation);

// The status line: white information text or a red error line.
StatusLine& status_line();

// Shows an information text in white; an empty text clears the line.
void show_status(const std::string& text);

// Shows error line `number` of the error texts in red, followed by
// ": <detail>" when a detail (the place it is about) is given; sounds the
// default beep as well when asked.
void show_error(int number, bool beep = true, const std::string& detail = {});

// The map modes the status line has a prompt for.
inline constexpr int kMapModeNone = 0;
inline constexpr int kMapModeMoveUnit = 4;
inline constexpr int kMoveUnitPromptLine = 49;

// Shows the prompt of the current map mode. A message waiting for the
// current nation comes first; in mode 0 the forces still due (of the
// selected area's nation when the local nation holds it as a free state,
// else of the local nation), in the setup and builds phases only (other
// phases leave the line as it is); the move prompt (label line 49) in
// mode 4; an empty line in any other mode.
void show_mode_status(int mode);

}  // namespace ardensk
