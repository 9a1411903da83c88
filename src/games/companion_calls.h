// The calls of the companion programs that the running game makes: the mail
// companion keeps the mail account and mails turn files, the compression
// companion packs turn files and unpacks incoming archives. Each runs in
// ".\companions" from an argument vector; the game waits for it to end.
#pragma once

#include <string>

namespace ardensk {

/// The command file the game writes for the mail companion.
inline constexpr const char* kCompanionCommandFile = ".\\companions\\kvlcommandfile.txt";
/// The mail companion's settings file (outgoing_smtp, user, password).
inline constexpr const char* kMailSettingsFile = ".\\companions\\quorvelconfig.xml";
/// Where unzip_incoming moves an archive after its one unpacking.
inline constexpr const char* kUnpackedArchivesFolder = ".\\commin\\unpacked";
inline constexpr const char* kRefusedArchivesFolder = ".\\commin\\refused";

/// The result of a call whose values were refused before the companion ran
/// (a line break in a value, an address that is no address).
inline constexpr int kCompanionInputRefused = -1;

/// Hands the mail account to the mail companion: the server and the user go
/// into the command file, the password on the companion's standard input
/// only. Returns 1 when the companion kept them; otherwise shows "Email
/// Config ERROR! Code = %d" with the reason and returns the code
/// (kCompanionInputRefused for refused values, 0 without the companion).
int email_config(const std::string& server, const std::string& user, const std::string& password);

/// Mails the turn file at the game path `path` from the seat of
/// `sender_nation` (0..9) to the seat of every other major power among
/// nations 0..9. Returns 1 when the companion sent it; otherwise shows
/// "Email Send ERROR! Code = %d" with the reason (the server's answer when
/// it refused) and returns the code, as email_config does.
int email_send(int sender_nation, const std::string& path);

/// Packs the file at the game path `path` into the archive of the same
/// path with the extension ".zip". Returns the companion's exit code (1
/// success), 0 when the companion is missing.
int zip_pbem_file(const std::string& path);

/// Unpacks one incoming archive (a game path ".\commin\name.zip") into
/// ".\commin" with the compression companion, which checks every entry and
/// unpacks through a quarantine folder. Once the companion has run, the
/// archive is moved to kUnpackedArchivesFolder (success) or
/// kRefusedArchivesFolder, so that it is unpacked only once. Returns the
/// companion's exit code (1 success), 0 when it is missing (the archive then
/// stays); the companion's reason of a failure goes to `reason` when given.
int unzip_incoming(const std::string& game_path, std::string* reason = nullptr);

}  // namespace ardensk
