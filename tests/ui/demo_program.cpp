#include "demo_program.h"

#include "model/context/game_context.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"

namespace ardensk::test {

DemoProgram::DemoProgram()
{
    ensure_qt_application();
    copy_demo_game_folder(folder.path());
    reset_context();
    windows_made = create_shell_windows();
}

DemoProgram::~DemoProgram() { destroy_shell_windows(); }

}  // namespace ardensk::test
