// Open and save dialogs: a filter such as "Saved Games|*.sav", a default
// extension and a starting folder (a game path).
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace ardensk::gui {

struct FileDialogSettings {
    std::string title;
    std::string filter;             // "Description|*.ext"
    std::string default_extension;  // without the dot
    std::string folder;             // game path of the folder shown first
};

// The chosen file's full path, or nothing when the player cancelled.
std::optional<std::string> open_file_dialog(QWidget* parent, const FileDialogSettings& settings);
std::optional<std::string> save_file_dialog(QWidget* parent, const FileDialogSettings& settings);

}  // namespace ardensk::gui
