// Checks of the texts that go into the mail companion's command file. Each
// value stands on one line there, so a value with a line break could add
// records of its own (another recipient, another attachment): such values,
// and addresses that are not addresses, are refused before anything is
// written.
#pragma once

#include <string_view>

namespace ardensk {

/// True when `text` holds a control character (CR, LF, NUL, any below 32,
/// or DEL), which no command file value may hold.
bool has_control_character(std::string_view text);

/// True for a plain e-mail address "local@domain": at most 254 characters,
/// one '@', a local part of letters, digits and !#$%&'*+-/=?^_`{|}~. with no
/// dot at either end nor two in a row, and a domain of dot-separated labels
/// of letters, digits and '-' (no '-' at a label's ends), at least two.
bool is_email_address(std::string_view text);

/// True for an outgoing server as the mail companion takes it: a host name
/// or address with an optional ":port", or that after "smtp://" or
/// "smtps://"; no blanks, no control characters.
bool is_mail_server(std::string_view text);

}  // namespace ardensk
