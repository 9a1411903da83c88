// The map's message actions in a game by e-mail: the nations a message is
// addressed to, and the "mailto:" links that open the user's mail program
// on a diplomatic message or on a mail to every remote player.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace ardensk {

/// The most bytes a mail link may take, its closing zero included.
inline constexpr std::size_t kMailLinkLimit = 2000;

/// Marks nation `to` (0..9) as addressed by the next message, or with -1
/// every major power among nations 0..9; never `from`. Other marks stay.
void mark_message_recipients(int from, int to);

/// Clears the ten marks of message_recipients.
void clear_message_recipients();

/// The marks of the nations the next message is addressed to, 0 or 1 each.
const std::array<int, 10>& message_recipients();

/// True when the text is a plain e-mail address: one '@' with a name
/// before it and a domain after it, of letters, digits and ". _ + -" only,
/// so that an address another player typed cannot add fields or
/// recipients to a link.
bool is_plain_email_address(const std::string& address);

/// Every byte of the text but letters, digits and "-._~" as %XX.
std::string percent_encode(const std::string& text);

/// The link of a diplomatic message from nation `from` to the seat of
/// nation `to`: "mailto:<address>?subject=" and "[<game>]Diplomatic Message
/// From <from> (All Playing <phase> Phase)" in a diplomacy phase, "(<current
/// nation> Playing <phase> Phase)" in others, every part percent-encoded.
/// Empty when the seat's address is not a plain address or the link would
/// not fit in kMailLinkLimit.
std::string diplomatic_message_link(int from, int to);

/// The link of a mail to every remote e-mail seat 0..6 but the local one
/// (their plain addresses separated by ","; a seat whose address is not
/// plain is left out): "?subject=<subject>" and, in a diplomacy phase, " (All
/// Playing <phase> Phase, <last nation> To Load Sim Dip Files)", in others
/// " (<current nation> Playing <phase> Phase)". Empty when no address is
/// left or the link would not fit in kMailLinkLimit.
std::string all_players_link(const std::string& subject);

/// Opens the diplomatic message's link through the host: 1 when the mail
/// program took it, 0 when there is no link or the desktop refused it.
int mail_diplomatic_message(int from, int to);

/// Opens the link of a mail to every remote player through the host: 1 or
/// 0 as mail_diplomatic_message.
int mail_all_pbem_players(const std::string& subject);

}  // namespace ardensk
