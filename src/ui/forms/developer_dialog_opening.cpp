// The developer dialog is found by its name in the shell's window list,
// which makes it only in a DEV build.
#include "ui/forms/developer_dialog_opening.h"

#include "model/util/version.h"
#include "platform/gui/form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

void open_developer_dialog()
{
    if (!is_dev_build()) return;
    if (gui::Form* dialog = find_shell_window("Cheater")) dialog->show_modal();
}

}  // namespace ardensk
