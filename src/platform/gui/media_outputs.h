// The sound and video outputs behind SoundPlayer and VideoPlayer, over Qt
// Multimedia. They live in the media module, a library of its own that the
// program loads at its first sound or video, so that Qt Multimedia and the
// sound libraries under it are not loaded at every start.
#pragma once

#include <QUrl>

#include <memory>

class QWidget;

namespace ardensk::gui {

// One sound effect at a time.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the sound file, looping when asked; false when the output
    // reports an error at once.
    virtual bool play(const QUrl& file, bool loop) = 0;
    virtual void stop() = 0;
};

// What a video output tells when its video has stopped.
class VideoStopListener {
public:
    virtual void video_stopped() = 0;

protected:
    ~VideoStopListener() = default;
};

// A video shown in a panel.
class VideoOutput {
public:
    virtual ~VideoOutput() = default;
    // Starts the video file in the panel; `listener` is told from the event
    // loop when it ends or fails. False when no media backend can play it
    // (nothing is told then).
    virtual bool play(QWidget* panel, const QUrl& file, VideoStopListener& listener) = 0;
    virtual void stop() = 0;
};

// What the media module makes.
class MediaOutputs {
public:
    virtual ~MediaOutputs() = default;
    virtual std::unique_ptr<SoundOutput> make_sound() = 0;
    virtual std::unique_ptr<VideoOutput> make_video() = 0;
};

// The media module's outputs, the module loaded on the first call; nullptr
// when it cannot be loaded (nothing plays then).
MediaOutputs* media_outputs();

}  // namespace ardensk::gui

// The media module's one entry, found by name when the module is loaded.
extern "C" ardensk::gui::MediaOutputs* ardensk_media_outputs();
