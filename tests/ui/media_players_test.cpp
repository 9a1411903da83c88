// The sound and video players over the media module, which the program
// loads at the first sound or video rather than at its start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/gui/media.h"
#include "platform/gui/media_outputs.h"
#include "support/temp_folder.h"
#include "ui_support.h"

namespace ardensk {
namespace {

TEST(MediaModule, IsFoundAndMakesTheSoundAndVideoOutputs)
{
    test::ensure_qt_application();
    gui::MediaOutputs* outputs = gui::media_outputs();
    ASSERT_NE(outputs, nullptr);
    EXPECT_NE(outputs->make_sound(), nullptr);
    EXPECT_NE(outputs->make_video(), nullptr);
    EXPECT_EQ(gui::media_outputs(), outputs) << "loaded once";
}

TEST(MediaPlayers, AMissingSoundPlaysNothingAndAMissingVideoEndsOnceFromTheEventLoop)
{
    test::ensure_qt_application();
    TempGameFolder folder;
    gui::SoundPlayer sound;
    EXPECT_TRUE(sound.play(".\\Sounds\\nothing.wav"));
    QWidget panel;
    gui::VideoPlayer video(&panel);
    int ended = 0;
    video.play(".\\Graphics\\videos\\nothing.avi", [&ended] { ++ended; });
    EXPECT_TRUE(video.playing());
    EXPECT_EQ(ended, 0) << "told from the event loop, not from the call";
    QApplication::processEvents();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(video.playing());
    video.stop();
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace ardensk
