/*
 * Turns the command text into a MailCommands value, or into the reason for the first record
 * refused. parse_command_file cuts the text into records and splits key from value; take_record
 * then checks the pair and stores it. The first refusal ends the reading, so no half-filled result
 * is returned. Whether the needed fields are present is not checked here: empty text gives an
 * empty MailCommands.
 */
#include "command_file.h"

#include <strings.h>

namespace ardensk::companions {

namespace {

bool same_key(std::string_view key, const char* name)
{
    // The view has no terminator of its own, so the lengths are compared first and then bound the
    // comparison. Case is ignored: "Attachment" matches "attachment".
    return key.size() == std::char_traits<char>::length(name) && ::strncasecmp(key.data(), name, key.size()) == 0;
}

// Stores one record's value; false with the reason for a record refused.
bool take_record(std::string_view key, std::string_view value, MailCommands& commands, std::string& failure)
{
    if (value.find('\n') != std::string_view::npos && !same_key(key, "body")) {
        failure = "a line feed inside the value of " + std::string(key);
        return false;
    }
    // Handled apart from the table below because this key may repeat; the addresses keep their
    // order.
    if (same_key(key, "recipient")) {
        commands.recipients.emplace_back(value);
        return true;
    }
    if (same_key(key, "passwd")) {
        // The reason leaves out the value, so the password is not repeated in it.
        failure = "the password is read from standard input, never from the command file";
        return false;
    }
    struct Field {
        const char* key;
        std::string MailCommands::*value;
    };
    static constexpr Field kFields[] = {{"smtp", &MailCommands::smtp},       {"user", &MailCommands::user},
                                        {"from", &MailCommands::from},       {"subject", &MailCommands::subject},
                                        {"body", &MailCommands::body},       {"attachment", &MailCommands::attachment}};
    for (const Field& field : kFields) {
        if (!same_key(key, field.key)) continue;
        std::string& target = commands.*field.value;
        if (!target.empty()) {
            failure = std::string("the key ") + field.key + " is given twice";
            return false;
        }
        target = value;
        return true;
    }
    failure = "unknown key \"" + std::string(key) + "\"";
    return false;
}

}  // namespace

std::optional<MailCommands> parse_command_file(std::string_view text, std::string& failure)
{
    MailCommands commands;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        // Without a closing CR LF, `end` is npos and the record takes the rest of the text, so the
        // last record may lack its ending.
        const std::string_view record = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
        if (record.empty()) continue;
        if (record.find('\r') != std::string_view::npos) {
            failure = "a carriage return inside a record";
            return std::nullopt;
        }
        // The first '=' splits the record, so a value may hold more of them: "subject=a=b" gives
        // the value "a=b".
        const std::size_t equals = record.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            failure = "a record without a key: \"" + std::string(record.substr(0, 40)) + "\"";
            return std::nullopt;
        }
        if (!take_record(record.substr(0, equals), record.substr(equals + 1), commands, failure)) return std::nullopt;
    }
    return commands;
}

}  // namespace ardensk::companions
