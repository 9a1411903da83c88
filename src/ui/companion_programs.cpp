/*
 * Keeps a list of the files in the companions folder and matches the options table to it.
 * find_companion_programs has to run first, since update_companion_options only reads the names it
 * stored and does not look at the disk.
 */
#include "ui/companion_programs.h"

#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

CompanionPrograms& programs() { return game_context.program.companion_programs; }

// Adds the switch, off, while its companion is there and the table lacks
// it; removes it when the companion is gone.
void update_companion_option(bool present, const char* name, const char* text)
{
    const bool listed = find_option(name) >= 0;
    if (present && !listed) {
        // The new entry is built in the shared option_staged, so it is cleared first to carry
        // nothing over from an earlier entry.
        option_staged.clear();
        set_text(option_staged.text, text);
        option_staged.kind = OPTION_KIND_SWITCH;
        option_staged.on = 0;
        add_option_entry();
    } else if (!present && listed) {
        // Removing the entry also drops its on/off setting; a companion that returns starts
        // switched off.
        remove_option_entry(name);
    }
}

}  // namespace

bool CompanionPrograms::has(const char* file_name) const
{
    for (const std::string& file : files)
        if (wildcard_match(file_name, file)) return true;
    return false;
}

void find_companion_programs()
{
    CompanionPrograms& found = programs();
    // Emptied so that a repeated search does not list files twice.
    found.files.clear();
    for (const auto& path : find_game_files(".\\companions\\*")) found.files.push_back(path.filename().string());
    // An empty name means the companion is missing; update_companion_options tests just that.
    found.mail_companion_exe = found.has(kMailCompanionName) ? kMailCompanionName : "";
    found.zip_companion_exe = found.has(kZipCompanionName) ? kZipCompanionName : "";
}

const CompanionPrograms& companion_programs() { return programs(); }

void update_companion_options()
{
    update_companion_option(!programs().mail_companion_exe.empty(), "Integrated Email",
                            "UIntegrated Email. Will Auto-Send Emails With PBEM Files");
    update_companion_option(!programs().zip_companion_exe.empty(), "Integrated Compression",
                            "UIntegrated Compression. Will Automatically Zip/Unzip PBEM Files");
}

}  // namespace ardensk
