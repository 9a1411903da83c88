// The mail account's settings, kept by the mail companion in its settings
// file: one tag per line ("<user>someone</user>"). The file holds the
// password, so it is only ever written readable by its owner alone (0600).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ardensk::companions {

/// The settings file's name in the companions folder.
inline constexpr const char* kMailSettingsFile = "quorvelconfig.xml";

struct MailSettings {
    std::string smtp;              ///< outgoing server: "host", "host:port", "smtp://..." or "smtps://..."
    std::string user;              ///< account user name
    std::string password;          ///< account password
    std::string certificate_file;  ///< certificates the server's is checked against; empty: the system's
};

/// The settings in `file`, or nullopt when it cannot be read. Tags missing
/// from the file give empty values.
std::optional<MailSettings> read_mail_settings(const std::filesystem::path& file);

/// Replaces `file` with the settings, written to a new file of mode 0600
/// that is renamed over the old one when complete. False with the reason in
/// `failure`.
bool write_mail_settings(const std::filesystem::path& file, const MailSettings& settings, std::string& failure);

}  // namespace ardensk::companions
