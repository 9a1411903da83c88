// The command file the game hands the mail companion: "key=value" records
// ending with CR LF. A bare LF stays inside a value (the body's lines); a
// bare CR is refused, so that no value can start a record of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ardensk::companions {

/// What one command file asks: the mail account's settings (smtp, user),
/// or a mail to send (from, recipient..., subject, body, Attachment).
struct MailCommands {
    std::string smtp;                     ///< outgoing server, for the settings
    std::string user;                     ///< account user name, for the settings
    std::string from;                     ///< sender address
    std::vector<std::string> recipients;  ///< one address per "recipient" record
    std::string subject;
    std::string body;                     ///< lines separated by LF
    std::string attachment;               ///< path of the file to attach
    bool settings() const { return !smtp.empty() || !user.empty(); }
};

/// Reads the command file's text. nullopt, with the reason in `failure`,
/// for an unknown key, a record without '=', a key given twice (apart from
/// "recipient"), a bare CR, a line feed outside the body, or a "passwd"
/// record: the password comes on standard input, never in this file.
std::optional<MailCommands> parse_command_file(std::string_view text, std::string& failure);

}  // namespace ardensk::companions
