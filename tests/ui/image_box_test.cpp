// A picture box of a window that is hidden holds no decoded copy of a
// picture it loaded from a file, and shows the same picture again when the
// window is shown; a picture drawn on is kept as drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>

#include "platform/gui/controls.h"
#include "temp_folder.h"
#include "ui_support.h"

namespace ardensk::gui {
namespace {

QImage shown_picture(const ImageBox& box) { return box.pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(ImageBox, AHiddenWindowGivesUpItsLoadedPictureAndShowsItAgain)
{
    test::ensure_qt_application();
    TempGameFolder folder;
    std::filesystem::create_directories(folder.path() / "Graphics");
    QImage file_picture(40, 30, QImage::Format_RGB32);
    file_picture.fill(QColor(30, 90, 150));
    ASSERT_TRUE(file_picture.save(QString::fromStdString((folder.path() / "Graphics" / "back.bmp").string())));

    const struct {
        const char* what;
        bool drawn_on;
    } cases[] = {{"a picture as loaded", false}, {"a picture drawn on", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* box = new ImageBox(&window);
        ASSERT_TRUE(box->load(".\\Graphics\\back.bmp"));
        window.show();
        QApplication::processEvents();
        if (c.drawn_on) {
            box->picture().image().setPixel(3, 4, qRgb(255, 0, 0));
            box->refresh_picture();
        }
        const QImage before = shown_picture(*box);
        ASSERT_FALSE(before.isNull());
        window.hide();
        QApplication::processEvents();
        EXPECT_EQ(box->pixmap().isNull(), !c.drawn_on);
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(shown_picture(*box) == before);
    }
}

}  // namespace
}  // namespace ardensk::gui
