#include "platform/gui/media.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "platform/gui/bitmap.h"
#include "platform/paths.h"

namespace ardensk::gui {

namespace {

QUrl file_url(const std::string& game_path)
{
    return QUrl::fromLocalFile(QString::fromStdString(resolve_game_path(game_path).string()));
}

}  // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::play(const std::string& game_path, bool loop)
{
    stop();
    if (!game_file_exists(game_path)) return true;
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(file_url(game_path));
    effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect_->play();
    // The effect loads without waiting; a source it cannot take shows at once.
    return effect_->status() != QSoundEffect::Error;
}

void SoundPlayer::stop()
{
    if (effect_) effect_->stop();
}

VideoPlayer::VideoPlayer(QWidget* panel) : panel_(panel) {}

VideoPlayer::~VideoPlayer()
{
    on_end_ = nullptr;
    if (player_) player_->stop();
}

void VideoPlayer::play(const std::string& game_path, std::function<void()> on_end)
{
    on_end_ = std::move(on_end);
    playing_ = true;
    if (!game_file_exists(game_path)) {
        QTimer::singleShot(0, panel_, [this] { finish(); });
        return;
    }
    player_ = std::make_unique<QMediaPlayer>();
    audio_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(audio_.get());
    if (video_ == nullptr) {
        video_ = new QVideoWidget(panel_);
        auto* layout = new QVBoxLayout(panel_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(video_);
    }
    player_->setVideoOutput(video_);
    QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, panel_, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) finish();
    });
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, panel_,
                     [this](QMediaPlayer::Error, const QString&) { finish(); });
    player_->setSource(file_url(game_path));
    if (!player_->isAvailable()) {
        QTimer::singleShot(0, panel_, [this] { finish(); });
        return;
    }
    player_->play();
}

void VideoPlayer::stop()
{
    if (player_) player_->stop();
    finish();
}

void VideoPlayer::finish()
{
    if (!playing_) return;
    playing_ = false;
    if (player_) player_->stop();
    if (auto done = std::move(on_end_)) done();
}

}  // namespace ardensk::gui
