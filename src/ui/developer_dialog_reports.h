// The developer dialog's reports: lines into the developer log showing the
// supply network, the records marked for the next communication file, a
// read communication or battle file, ownership, a pursuit, units listed
// twice, money and men by province and the load counters.
#pragma once

#include <string>

namespace ardensk {

/// "Print Out Supply Grid": the network cleared and, for a chosen nation,
/// built; its ten rows, its sources and each depot's chain position.
void developer_supply_grid_report(int nation);

/// "View ClipBoard": the records marked for the next communication file,
/// or "Clipboard Empty!".
void developer_clipboard_report();

/// "Get Minor Mod": the diplomacy modifier of the chosen major toward the
/// nation named exactly so; 0 with no such nation or none chosen.
int developer_minor_mod(int nation, const std::string& minor_name);

/// "Get Nation RGB": "%d/%d/%d", the current nation's red, green and blue.
std::string developer_nation_rgb();

/// "Load PBEM": the file at the path applied as a received file (without
/// the sequence check) and its header and records listed. A failed read
/// shows "PBEM File Problem! Contact Host!"; a header whose phase, sender
/// or seat count lies outside its table lists those fields as out of
/// range instead of reading records it does not name. The apply result.
int developer_load_pbem_report(const std::string& path);

/// The lines of the header of the file last read, its seats and the held
/// nation records. A header whose phase, sender or seat count lies outside
/// its table lists nothing: false.
bool developer_comm_header_report();

/// "Load Battle": the battle file at the path loaded into the slot it
/// names; "Battle Type:%d" of the selected area's first battle, or
/// "PBEM Battle Loading File Problem!". The load result.
int developer_load_battle_report(const std::string& path);

/// "Determine Owner": the selected area's controllers decided and stored,
/// "%s Owned By %s". False with no area selected.
bool developer_determine_owner();

/// "Run Pursuit": the pursuit of the selected area's first battle by the
/// side typed in the text (strict, 0 or 1) and its lines. False when there
/// is no battle or the side is not read.
bool developer_pursuit_report(const std::string& side);

/// "Find Clone": every unit on the map also listed in a box of another
/// area, and the count line "%d Units On The Board, %d Units Total!".
void developer_find_clone_report();

/// "$/Men Report": the log cleared, the money and men of each province
/// the chosen nation draws on, and the totals line.
void developer_money_men_report(int nation);

/// "View PBEM Loads": one line per load-counter entry in use.
void developer_pbem_loads_report();

}  // namespace ardensk
