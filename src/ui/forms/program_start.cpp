/*
 * Runs the program from the display check to the exit code: the window seam goes in before the
 * first window is made, and on the way out the windows go before the seam, all within the life of
 * the Qt application object.
 */
#include "ui/forms/program_start.h"

#include <QApplication>
#include <cstdio>
#include <exception>

#include "model/store/store.h"
#include "platform/display_check.h"
#include "dialogs/forms/question_form.h"
#include "platform/gui/qt_window_seam.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

int run_program(int argc, char** argv)
{
    // Without a display the window system would abort with its own error.
    if (!display_available()) {
        std::fprintf(stderr, "%s\n", kNoDisplayText);
        return 1;
    }
    QApplication application(argc, argv);
    GameWindowSeam seam;
    install_window_seam(&seam);
    int result = 0;
    try {
        if (!create_shell_windows()) {
            result = 1;
        } else if (!shell_windows().Mainmenu->ending()) {
            shell_windows().Mainmenu->show();
            shell_windows().Mainmenu->activateWindow();
            result = application.exec();
        }
    } catch (const std::exception& e) {
        gui::show_error_box("Error", e.what());
        result = 0;
    }
    // Reached after a failed start or a caught exception too, so the windows made so far are
    // deleted while `application` still lives.
    destroy_shell_windows();
    install_window_seam(nullptr);
    return result;
}

}  // namespace ardensk
