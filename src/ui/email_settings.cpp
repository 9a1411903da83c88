/*
 * Moves the mail account between the companion's settings file, the dialog's four texts and
 * email_config. The incoming server is wiped but neither loaded nor required.
 */
#include "ui/email_settings.h"

#include "games/companion_calls.h"
#include "model/util/tag_file.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

// The companion writes '&', '<' and '>' as entities, since a tag's value
// ends at the next '<'.
std::string settings_value(const char* tag)
{
    std::string value = read_tag_value(kMailSettingsFile, tag).value_or("");
    // The ampersand must be decoded last: "&amp;lt;" then ends as the literal "&lt;", whereas
    // decoding it first would turn it into "<".
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}}) {
        const std::string from = entity;
        for (std::size_t at = value.find(from); at != std::string::npos; at = value.find(from, at + 1))
            value.replace(at, from.size(), character);
    }
    return value;
}

void blank(std::string& text)
{
    // The characters are overwritten before clear, which sets the length to zero but need not
    // touch the buffer.
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

}  // namespace

void EmailSettings::activate()
{
    wipe();
    smtp = settings_value("outgoing_smtp");
    user = settings_value("user");
    password = settings_value("password");
}

bool EmailSettings::complete() const { return !smtp.empty() && !user.empty() && !password.empty(); }

EmailSettingsStep EmailSettings::ok()
{
    if (!complete()) {
        window_seam().beep();
        show_message_box(kEmailSettingsIncompleteText);
        return EmailSettingsStep::Stay;
    }
    email_config(smtp, user, password);
    return EmailSettingsStep::Accepted;
}

void EmailSettings::wipe()
{
    for (std::string* text : {&incoming, &smtp, &user, &password}) blank(*text);
}

}  // namespace ardensk
