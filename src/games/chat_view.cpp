/*
 * Lists the nations by name with their recipient marks and writes a changed tick straight back
 * into the game context, so no second copy of the marks is kept here.
 */
#include "games/chat_view.h"

#include "games/pbem_mail_links.h"
#include "model/context/game_context.h"
#include "model/queries/nation_queries.h"

namespace ardensk {

namespace {

auto& recipients = game_context.communication.message_recipients;

}  // namespace

std::vector<ChatParticipant> chat_participants()
{
    std::vector<ChatParticipant> lines;
    for (int n = 0; n < static_cast<int>(recipients.size()); ++n)
        lines.push_back({nation_name_of(n), message_recipients()[static_cast<std::size_t>(n)] == 1});
    return lines;
}

void set_chat_participant(int nation, bool taking_part)
{
    // The bound is the array's own size, so the index below is valid.
    if (nation < 0 || nation >= static_cast<int>(recipients.size())) return;
    recipients[static_cast<std::size_t>(nation)] = taking_part ? 1 : 0;
}

}  // namespace ardensk
