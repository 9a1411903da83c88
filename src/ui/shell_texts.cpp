/*
 * Builds the version lines and start-up error messages as plain strings, leaving it to the caller
 * to show them. Most are formatted into a fixed local buffer and copied into the returned string,
 * so no caller holds a pointer into the buffer.
 */
#include "ui/shell_texts.h"

#include <cstdio>

#include "model/util/version.h"

namespace ardensk {

std::string main_menu_version_line()
{
    char text[64];
    // Both formats take exactly one %s, so either fits the same argument. snprintf cuts a longer
    // text at 63 characters plus the terminator.
    std::snprintf(text, sizeof text, is_dev_build() ? "Version %s (DEV)" : "Version %s (RELEASE)", kProgramVersion);
    return text;
}

std::string engine_credit_line()
{
    char text[80];
    std::snprintf(text, sizeof text, "Powered By The Talvane Engine Version %s", kProgramVersion);
    return text;
}

std::string about_version_line()
{
    char text[80];
    std::snprintf(text, sizeof text, "Talvane Engine Version %s %s", kProgramVersion, version_type());
    return text;
}

std::string file_error_text(const std::string& path)
{
    // Joined as strings because a path has no fixed limit that a buffer could be sized for.
    return "Cannot open file \"" + path + "\".";
}

std::string gdf_missing_text()
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "Talvane Engine Did Not Find The DEF File!\nPlease Contact Technical Support For More "
                  "Details!\nTalvane Engine Version %s [%s]",
                  kProgramVersion, version_type());
    return text;
}

std::string gdf_unplayable_text()
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "The Game Definition Has No Month End Phase!\nTalvane Engine Version %s [%s]", kProgramVersion,
                  version_type());
    return text;
}

std::string memory_problem_text(long long total, long long free_physical, long long free_virtual)
{
    char text[400];
    // The arguments must stay long long to match %lld, and in the order of the captions. Each
    // number takes at most 20 characters, so the three add up to 60 beside roughly 210 of fixed
    // text, within the 400.
    std::snprintf(text, sizeof text,
                  "Talvane Engine Requires 256MB Of FREE\nMemory! Please Exit More Programs, Then Restart.\nIf "
                  "Problem Persists Then Reboot PC And Restart.\nTotal Mem %lld  FREE Mem %lld  FREE Virtual Mem "
                  "%lld\nTalvane Engine Version %s [%s]",
                  total, free_physical, free_virtual, kProgramVersion, version_type());
    return text;
}

std::string map_tile_memory_problem_text(long long free_physical)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "You Do Not Have Enough Available Memory!\nPlease Exit More Programs And Then Restart.\nIf Problem "
                  "Persists Then Reboot PC and Restart.\nTry To Free Approximately 160 MB!\nFree Memory %lld\nTalvane "
                  "Engine Version %s [%s]",
                  free_physical, kProgramVersion, version_type());
    return text;
}

}  // namespace ardensk
