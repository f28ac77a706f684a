#pragma once

#include "engine/service.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <filesystem>

namespace tavrin {

/// Short sounds and one music loop. Until it is switched on, and without a device, it keeps its state and is silent.
class Audio : public QObject, public Service<Audio> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The engine owns it")
    Q_PROPERTY(QUrl music MEMBER m_Music NOTIFY changed)
    Q_PROPERTY(qreal musicVolume MEMBER m_MusicVolume NOTIFY changed)
    Q_PROPERTY(bool musicAudible READ IsMusicAudible NOTIFY changed)
    Q_PROPERTY(QList<QUrl> preloaded MEMBER m_Preloaded NOTIFY preloadedChanged)

public:
    Audio();
    ~Audio() override;

    /// Loads the multimedia libraries, which is too slow to do before the first frame.
    void SwitchOn();

    /// Decodes a WAV file ahead of its first use, so that it sounds without a delay.
    void Preload(const std::filesystem::path& file);
    void PlaySound(const std::filesystem::path& file, qreal volume = 1);
    void StopSounds() { emit soundsStopped(); }

    void PlayMusic(const std::filesystem::path& file);
    void StopMusic();
    void SetMusicVolume(qreal volume);
    void SetMusicMuted(bool muted);

    /// Music also rests while the player is away.
    bool IsMusicAudible() const;

signals:
    void soundPlayed(const QUrl& sound, qreal volume);
    void soundsStopped();
    void changed();
    void preloadedChanged();

private:
    QUrl m_Music;
    qreal m_MusicVolume = 1;
    bool m_MusicMuted = false;
    QList<QUrl> m_Preloaded;
    std::unique_ptr<QObject> m_Speaker;
};

} // namespace tavrin
