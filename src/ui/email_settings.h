// The e-mail settings dialog's rules (Temailsettings): it shows the mail
// account the mail companion keeps, the password masked, and hands a
// complete account back to the companion. The form only draws the boxes
// and passes their texts and its buttons here.
#pragma once

#include <string>

namespace ardensk {

inline constexpr const char* kEmailSettingsIncompleteText = "Must Have Outgoing_SMTP And User Password Set!";

/// What a button did to the dialog.
enum class EmailSettingsStep {
    Stay,       ///< a box is empty: the warning was shown, the dialog stays open
    Accepted,   ///< the account went to the mail companion; the dialog ends with OK
    Cancelled,  ///< the dialog ends with Cancel
};

class EmailSettings {
public:
    std::string incoming;  ///< the hidden incoming server box (Edit1)
    std::string smtp;      ///< outgoing server (Edit2)
    std::string user;      ///< account user (Edit3)
    std::string password;  ///< account password (Edit4, shown masked)

    /// On showing: empties every box, then fills the outgoing server, user
    /// and password from the mail companion's settings file when it exists.
    void activate();

    /// True when the outgoing server, user and password are all filled in.
    bool complete() const;

    /// OK: with a box empty, beeps and shows kEmailSettingsIncompleteText
    /// and stays; otherwise hands the account to the mail companion
    /// (email_config, which reports its own failure) and ends.
    EmailSettingsStep ok();

    EmailSettingsStep cancel() { return EmailSettingsStep::Cancelled; }

    /// Overwrites and empties every text, so that no password stays in memory.
    void wipe();
};

}  // namespace ardensk
