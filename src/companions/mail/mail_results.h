// What the mail companion reports: its exit codes, 1 for success as the
// game expects, and one line on standard error with the reason otherwise.
#pragma once

namespace ardensk::companions {

/// The exit codes of the mail companion.
enum MailResult : int {
    MAIL_OK = 1,                 ///< the settings were kept, or the mail was sent
    MAIL_BAD_COMMANDS = 2,       ///< the arguments or the command file were not understood
    MAIL_NO_SETTINGS = 3,        ///< no server, user or password set for sending
    MAIL_ATTACHMENT_MISSING = 4, ///< the file to attach cannot be read
    MAIL_LOGIN_REFUSED = 5,      ///< the server refused the user name or password
    MAIL_NO_CONNECTION = 6,      ///< the server could not be reached, or TLS failed
    MAIL_REFUSED = 7,            ///< the server refused the sender, a recipient or the mail
    MAIL_SETTINGS_NOT_WRITTEN = 8, ///< the settings file could not be written
};

}  // namespace ardensk::companions
