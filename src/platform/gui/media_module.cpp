// The media module: the sound and video outputs over Qt Multimedia, built as
// a library of its own and loaded by media_outputs() when something first
// plays.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "platform/gui/media_outputs.h"

namespace ardensk::gui {

namespace {

// Keeps one effect, replaced at each play, so a new sound ends the one before it.
class QtSoundOutput final : public SoundOutput {
public:
    bool play(const QUrl& file, bool loop) override
    {
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(file);
        effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        effect_->play();
        // The effect loads without waiting; a source it cannot take shows at once.
        return effect_->status() != QSoundEffect::Error;
    }
    void stop() override
    {
        if (effect_) effect_->stop();
    }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

// The player and its audio output are made anew for each play, but the video widget and its layout
// only once, as a widget takes just one layout. The panel owns the widget as its parent, hence the
// plain pointer, and later plays go on using the first panel.
class QtVideoOutput final : public VideoOutput {
public:
    ~QtVideoOutput() override
    {
        if (player_) player_->stop();
    }

    bool play(QWidget* panel, const QUrl& file, VideoStopListener& listener) override
    {
        // Replacing the player first destroys the old one while the audio output it used still
        // exists.
        player_ = std::make_unique<QMediaPlayer>();
        audio_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(audio_.get());
        if (video_ == nullptr) {
            video_ = new QVideoWidget(panel);
            auto* layout = new QVBoxLayout(panel);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(video_);
        }
        player_->setVideoOutput(video_);
        // With the panel as context, the connection ends when the panel is destroyed. The listener
        // is held by reference and must outlive the player. Both connections may report the same
        // failure, so it must bear being told twice.
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, panel,
                         [&listener](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
                                 listener.video_stopped();
                         });
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, panel,
                         [&listener](QMediaPlayer::Error, const QString&) { listener.video_stopped(); });
        // Set after the connections, so that a failure while loading is not missed.
        player_->setSource(file);
        if (!player_->isAvailable()) return false;
        player_->play();
        return true;
    }
    void stop() override
    {
        if (player_) player_->stop();
    }

private:
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> audio_;
    QVideoWidget* video_ = nullptr;
};

class QtMediaOutputs final : public MediaOutputs {
public:
    std::unique_ptr<SoundOutput> make_sound() override { return std::make_unique<QtSoundOutput>(); }
    std::unique_ptr<VideoOutput> make_video() override { return std::make_unique<QtVideoOutput>(); }
};

}  // namespace

}  // namespace ardensk::gui

// C linkage keeps the name unmangled, so that media_outputs() can find it by its plain text.
extern "C" ardensk::gui::MediaOutputs* ardensk_media_outputs()
{
    static ardensk::gui::QtMediaOutputs outputs;
    return &outputs;
}
