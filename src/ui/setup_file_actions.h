// The map window's "savesetup" and "loadsetup" actions without their
// dialogs: what the dialogs offer, and what a chosen file does. The form
// shows the dialog and hands the chosen path here.
#pragma once

#include <string>

namespace ardensk {

inline constexpr const char* kSaveSetupTitle = "Save Current Setup";
inline constexpr const char* kLoadSetupTitle = "Load Saved Setup";
inline constexpr int kSetupSavedLabelLine = 72;   ///< label line on the status line after a save
inline constexpr int kSetupSaveErrorLine = 42;    ///< error line of a failed save
inline constexpr int kSetupLoadErrorLine = 43;    ///< error line of a failed load

/// The dialogs' filter, "Unit Setup Files|<two letters><scenario>_*.set",
/// with the current nation's first two letters and the scenario's short name.
std::string setup_dialog_filter();

/// The name a setup chosen in the save dialog is saved under: an existing
/// file keeps its own file name; a new one becomes "<two letters><scenario>_
/// <name>.set" (a ".set" the player typed is not doubled).
std::string setup_save_name(const std::string& chosen_path);

/// Saves the current nation's setup under the chosen file: label line 72 on
/// the status line when saved, error line 42 with a beep otherwise. The
/// result of the save.
int save_setup_action(const std::string& chosen_path);

/// Lays out the chosen setup file: error line 43 with a beep when it
/// cannot be; on success the form redraws its panels and the map. The
/// result of the load.
int load_setup_action(const std::string& chosen_path);

}  // namespace ardensk
