// The mail companion: keeps the mail account's settings and sends turn files
// to the other players, as the game's command file asks.
//   quorvel commandfile <command file>
// A command file with "smtp" and "user" records sets the account; its
// password is the first line on standard input, never in a file the game
// writes nor on the command line. One with "from", "recipient", "subject",
// "body" and "Attachment" records sends the mail. Exits with 1 on success,
// otherwise with a MailResult and one line on standard error saying why.
#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "command_file.h"
#include "mail_settings.h"
#include "smtp_mail.h"

namespace {

using namespace ardensk::companions;
namespace fs = std::filesystem;

constexpr std::streamsize kLargestCommandFile = 1 << 20;
constexpr std::size_t kLongestPassword = 4096;

int failed(int result, const std::string& reason)
{
    std::fprintf(stderr, "%s\n", reason.c_str());
    return result;
}

int keep_settings(const MailCommands& commands, const fs::path& settings_file)
{
    if (commands.smtp.empty() || commands.user.empty())
        return failed(MAIL_BAD_COMMANDS, "the settings need both an outgoing server and a user");
    if (!server_url(commands.smtp)) return failed(MAIL_BAD_COMMANDS, "\"" + commands.smtp + "\" is not a server name");
    std::string password;
    std::getline(std::cin, password);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    if (password.empty() || password.size() > kLongestPassword)
        return failed(MAIL_BAD_COMMANDS, "no password came on standard input");
    MailSettings settings = read_mail_settings(settings_file).value_or(MailSettings{});
    settings.smtp = commands.smtp;
    settings.user = commands.user;
    settings.password = password;
    std::fill(password.begin(), password.end(), '\0');
    std::string failure;
    if (!write_mail_settings(settings_file, settings, failure)) return failed(MAIL_SETTINGS_NOT_WRITTEN, failure);
    return MAIL_OK;
}

int send(const MailCommands& commands, const fs::path& settings_file)
{
    if (commands.from.empty() || commands.recipients.empty() || commands.attachment.empty())
        return failed(MAIL_BAD_COMMANDS, "a mail needs a sender, a recipient and an attachment");
    const auto settings = read_mail_settings(settings_file);
    if (!settings || settings->smtp.empty() || settings->user.empty() || settings->password.empty())
        return failed(MAIL_NO_SETTINGS, "no mail account is set up: enter it in the e-mail settings");
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const SendOutcome outcome = send_mail(
        *settings, {commands.from, commands.recipients, commands.subject, commands.body, commands.attachment});
    curl_global_cleanup();
    return outcome.result == MAIL_OK ? MAIL_OK : failed(outcome.result, outcome.message);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "commandfile") != 0)
        return failed(MAIL_BAD_COMMANDS, "usage: quorvel commandfile <command file>");
    const fs::path command_file = argv[2];
    std::ifstream in(command_file, std::ios::binary);
    if (!in) return failed(MAIL_BAD_COMMANDS, "cannot read the command file " + command_file.string());
    std::string text(static_cast<std::size_t>(kLargestCommandFile) + 1, '\0');
    in.read(text.data(), kLargestCommandFile + 1);
    if (in.gcount() > kLargestCommandFile) return failed(MAIL_BAD_COMMANDS, "the command file is too large");
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::string failure;
    const auto commands = parse_command_file(text, failure);
    if (!commands) return failed(MAIL_BAD_COMMANDS, "the command file is refused: " + failure);
    const fs::path settings_file = command_file.parent_path() / kMailSettingsFile;
    return commands->settings() ? keep_settings(*commands, settings_file) : send(*commands, settings_file);
}
