/*
 * Runs the mail and compression programs for the game and hands their exit codes back to the
 * caller. Each run goes through run_companion, where 1 stands for success and 0 is also the result
 * when nothing could be started. The mail calls check their values first, then write the command
 * file, run the program and show a message box on failure. The archive calls pass what they need
 * as arguments and leave messages to their caller. The command file has one fixed path, so one
 * mail call must end before the next begins.
 */
#include "games/companion_calls.h"

#include <cstdio>
#include <system_error>
#include <vector>

#include "games/mail_values.h"
#include "model/context/game_context.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "platform/atomic_file.h"
#include "platform/child_process.h"
#include "platform/paths.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kSeatNations = 10;  // nations 0..9 have seats

struct CompanionRun {
    int code = 0;        ///< exit code; 0 when the program could not be started
    std::string reason;  ///< what it said on standard error, trimmed
};

// The companion's words for the player: its standard error, which may carry
// a mail server's answer, with control characters other than line feeds
// blanked and the end trimmed.
std::string trimmed(std::string text)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative, compare below
    // 0x20 and be blanked, which would spoil accented letters.
    for (char& c : text)
        if (c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) c = ' ';
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

CompanionRun run_companion(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& input)
{
    // An empty result has code 0 and no reason, so a missing program and one that failed to start
    // look the same to the callers.
    if (program.empty()) return {};
    // The companion runs in its own folder; the game's own working folder
    // never changes, so nothing else can lose track of its paths.
    const fs::path folder = resolve_game_path(".\\companions");
    const ProgramRun run = run_program(folder / program, arguments, folder, input);
    if (!run.started) return {};
    return {run.exit_code, trimmed(run.error_output)};
}

const CompanionPrograms& programs() { return game_context.program.companion_programs; }

// Writes the command file's records, each ending in CR LF.
bool write_command_file(const std::vector<std::string>& records)
{
    std::string text;
    for (const std::string& record : records) text += record + "\r\n";
    AtomicFile file;
    // The chain stops at the first failure, so the file is committed only after a complete write.
    return file.open(resolve_game_path(kCompanionCommandFile)) && file.write(text.data(), text.size()) &&
           file.commit();
}

void remove_command_file()
{
    std::error_code ignored;
    fs::remove(resolve_game_path(kCompanionCommandFile), ignored);
}

// Returns the code it was given, so that a caller can show the failure and pass it on in one
// statement. The format must hold exactly one %d and fit the 64 bytes with its number.
int report(const char* format, int code, const std::string& reason)
{
    char text[64];
    std::snprintf(text, sizeof text, format, code);
    show_message_box(reason.empty() ? std::string(text) : std::string(text) + "\n" + reason);
    return code;
}

// The mail's values, or the reason they are refused.
struct MailValues {
    std::vector<std::string> records;
    std::string refused;
};

std::string nation_name(int nation)
{
    const NATION* record = nation_info.find(nation);
    return record != nullptr ? record->name : "nation " + std::to_string(nation);
}

// Stops at the first bad value, with the records gathered so far left in place, so a caller must
// test refused before using them. The range check comes first because sender_nation then indexes
// player_info.
MailValues mail_values(int sender_nation, const std::string& path)
{
    MailValues values;
    if (sender_nation < 0 || sender_nation >= kSeatNations) {
        values.refused = "No seat plays nation " + std::to_string(sender_nation) + ".";
        return values;
    }
    const std::string sender_address = player_info[sender_nation].email;
    if (!is_email_address(sender_address)) {
        values.refused = "The e-mail address of " + nation_name(sender_nation) + " is not an e-mail address.";
        return values;
    }
    values.records.push_back("from=" + sender_address);
    for (int n = 0; n < kSeatNations; ++n) {
        const NATION* nation = nation_info.find(n);
        // Only major powers that exist in this game get a recipient record, and the sender is left
        // out. One bad address among them refuses the whole mail rather than skipping that seat.
        if (n == sender_nation || nation == nullptr || nation->kind != NATION_KIND_MAJOR) continue;
        const std::string address = player_info[n].email;
        if (!is_email_address(address)) {
            values.refused = "The e-mail address of " + nation_name(n) + " is not an e-mail address.";
            return values;
        }
        values.records.push_back("recipient=" + address);
    }
    const std::string sender_name = nation_name(sender_nation);
    const std::string game_name = game_state.game_name;
    const std::string attachment = resolve_game_path(path).string();
    // These texts go into records that end at a line break, so a break inside one could begin a
    // record of its own. The line feeds in the body are added after this check.
    for (const std::string* text : {&path, &sender_name, &game_name, &attachment})
        if (has_control_character(*text)) {
            values.refused = "A line break or control character stands in \"" + *text + "\".";
            return values;
        }
    values.records.push_back("subject=" + path);
    values.records.push_back("body=Player From: " + sender_name + "\nGame Name: " + game_name +
                             "\nGame Version: " + kProgramVersion);
    values.records.push_back("Attachment=" + attachment);
    return values;
}

// The path with its extension (after the last dot of the last part)
// replaced by ".zip".
std::string zip_path_of(const std::string& path)
{
    // The dot counts only when it stands after the last separator. In ".\commin\turn" the last dot
    // is at 0 and the last separator at 8, so ".zip" is appended; ".\commin\turn.5.trn" becomes
    // ".\commin\turn.5.zip".
    const std::size_t part = path.find_last_of("\\/");
    const std::size_t dot = path.rfind('.');
    const bool has_extension = dot != std::string::npos && (part == std::string::npos || dot > part);
    return (has_extension ? path.substr(0, dot) : path) + ".zip";
}

void move_archive_away(const std::string& game_path, const char* folder)
{
    const fs::path archive = resolve_game_path(game_path);
    const fs::path target = resolve_game_path(folder);
    // The rename overwrites the error of create_directories, which loses nothing: without the
    // folder the rename fails too, and the archive is then removed.
    std::error_code error;
    fs::create_directories(target, error);
    fs::rename(archive, target / archive.filename(), error);
    // An archive that cannot be moved must still not be unpacked again.
    if (error) fs::remove(archive, error);
}

}  // namespace

int email_config(const std::string& server, const std::string& user, const std::string& password)
{
    constexpr const char* kError = "Email Config ERROR! Code = %d";
    // The user becomes a line of the command file and the password a line of standard input, so
    // neither may be empty or hold a line break.
    if (!is_mail_server(server) || has_control_character(user) || user.empty() ||
        has_control_character(password) || password.empty())
        return report(kError, kCompanionInputRefused,
                      "The outgoing server must be a server name, and the user and password one line each.");
    if (programs().mail_companion_exe.empty()) return report(kError, 0, "");
    if (!write_command_file({"smtp=" + server, "user=" + user}))
        return report(kError, kCompanionInputRefused, "The command file could not be written.");
    std::string input = password + "\n";
    // The bare file name is enough because the program runs in the folder that holds the command
    // file.
    const CompanionRun run = run_companion(programs().mail_companion_exe, {"commandfile", "kvlcommandfile.txt"}, input);
    std::fill(input.begin(), input.end(), '\0');
    remove_command_file();
    return run.code == 1 ? 1 : report(kError, run.code, run.reason);
}

int email_send(int sender_nation, const std::string& path)
{
    constexpr const char* kError = "Email Send ERROR! Code = %d";
    const MailValues values = mail_values(sender_nation, path);
    if (!values.refused.empty()) return report(kError, kCompanionInputRefused, values.refused);
    if (programs().mail_companion_exe.empty()) return report(kError, 0, "");
    if (!write_command_file(values.records))
        return report(kError, kCompanionInputRefused, "The command file could not be written.");
    const CompanionRun run = run_companion(programs().mail_companion_exe, {"commandfile", "kvlcommandfile.txt"}, "");
    if (run.code != 1) return report(kError, run.code, run.reason);
    remove_command_file();
    return 1;
}

int zip_pbem_file(const std::string& path)
{
    // Gives the same 0 that run_companion returns for a program that did not start.
    if (programs().zip_companion_exe.empty()) return 0;
    return run_companion(programs().zip_companion_exe,
                         {"create", resolve_game_path(zip_path_of(path)).string(), resolve_game_path(path).string()}, "")
        .code;
}

int unzip_incoming(const std::string& game_path, std::string* reason)
{
    if (programs().zip_companion_exe.empty()) return 0;
    const CompanionRun run = run_companion(
        programs().zip_companion_exe,
        {"extract", resolve_game_path(game_path).string(), resolve_game_path(".\\commin").string()}, "");
    // Code 0 leaves the archive where it is, so a later call can try it again. Code 1 files it as
    // unpacked, and any other code, negative ones included, as refused.
    if (run.code != 0) move_archive_away(game_path, run.code == 1 ? kUnpackedArchivesFolder : kRefusedArchivesFolder);
    if (reason != nullptr) *reason = run.reason;
    return run.code;
}

}  // namespace ardensk
