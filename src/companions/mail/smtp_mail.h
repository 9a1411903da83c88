// Sending one mail with an attachment over SMTP through libcurl, always over
// TLS: STARTTLS on the submission port, or TLS from the first byte
// ("smtps://", port 465). The server's certificate is checked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mail_results.h"
#include "mail_settings.h"

namespace ardensk::companions {

struct OutgoingMail {
    std::string from;
    std::vector<std::string> recipients;
    std::string subject;
    std::string body;        ///< lines separated by LF
    std::string attachment;  ///< path of the file attached under its own name
};

/// What sending came to: MAIL_OK, or the failure with the server's last
/// answer (or libcurl's reason when the server gave none) for the player.
struct SendOutcome {
    MailResult result = MAIL_OK;
    std::string message;
};

/// The URL libcurl is given for the settings' server: "smtps://" and
/// "smtp://" stand as written, "host:465" becomes "smtps://host:465" and a
/// bare "host" "smtp://host:587". nullopt for anything but a host name or
/// address with an optional port.
std::optional<std::string> server_url(const std::string& smtp);

/// Sends the mail with the account of `settings`; libcurl must have been
/// set up (curl_global_init) by the program.
SendOutcome send_mail(const MailSettings& settings, const OutgoingMail& mail);

}  // namespace ardensk::companions
