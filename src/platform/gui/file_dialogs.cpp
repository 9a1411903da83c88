/*
 * Asks the player for a file through Qt's own dialog: opening and saving share one blocking
 * routine, told apart by a flag, which returns the chosen path or nothing.
 */
#include "platform/gui/file_dialogs.h"

#include <QFileDialog>
#include <QString>

#include "platform/paths.h"

namespace ardensk::gui {

namespace {

// "Saved Games|*.sav" becomes Qt's "Saved Games (*.sav)".
QString qt_filter(const std::string& filter)
{
    const auto bar = filter.find('|');
    // Only the first bar splits the filter; one without a bar goes to Qt unchanged.
    if (bar == std::string::npos) return QString::fromStdString(filter);
    return QString::fromStdString(filter.substr(0, bar) + " (" + filter.substr(bar + 1) + ")");
}

std::optional<std::string> run_dialog(QWidget* parent, const FileDialogSettings& settings, bool save)
{
    QFileDialog dialog(parent, QString::fromStdString(settings.title),
                       QString::fromStdString(resolve_game_path(settings.folder).string()), qt_filter(settings.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, while opening insists on a file that
    // does.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt appends this to a typed name that has no extension.
    dialog.setDefaultSuffix(QString::fromStdString(settings.default_extension));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::optional<std::string> open_file_dialog(QWidget* parent, const FileDialogSettings& settings)
{
    return run_dialog(parent, settings, false);
}

std::optional<std::string> save_file_dialog(QWidget* parent, const FileDialogSettings& settings)
{
    return run_dialog(parent, settings, true);
}

}  // namespace ardensk::gui
