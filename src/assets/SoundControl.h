#pragma once
// The sound manager: short effects from per-name pools, looping sounds with
// fades, one background music, and the shields that swallow the tab-switch
// sound after a window opens. Clips load on first use from the "Audio/"
// folders; every source lives on the audio host "GameController".
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SoundControl {
public:
    class SoundLoop {
    public:
        // False (nothing created) when the clip is not ready to play.
        bool Load(engine::GameObject* host, const std::string& loopName, float volume,
                  std::shared_ptr<engine::AudioClip> clip);
        void FadeStep(float dt);
        void Release();
        void Stop();
        void Play();
        bool Gone() const { return !source; }

        std::string name;
        engine::Handle<engine::AudioSource> source;
        bool bFade = false;
        float volumeDest = 0.5f;
        float fadeTime = 0.0f;
        float fadeDuration = 1.0f;
    };

    SoundControl() = default;

    void Start() { genAudioGo(); }
    // Finds the scene object "GameController" and holds it as the audio host.
    void genAudioGo();
    void Update();
    void ShutDown() { Shutdown(); }
    void Shutdown();
    void Clear();
    void ClsAndStoped();
    void ClearStopedSounds();

    void Play(const std::string& name, bool loop = false, float volume = 1.0f, bool onceAtATime = false);
    // A one-shot effect on the application's sound control, when there is one.
    static void PlayEffect(const std::string& name);
    void PlayContinuous(const std::string& name, bool loop, float volume, bool onceAtATime);
    void PlayWithShield(const std::string& name);
    void PlayAnyWay(const std::string& name, bool loop, float volume, bool onceAtATime);
    void PlayIfNoEffect(const std::string& name, bool loop, float volume, bool onceAtATime);
    void PlayVoice(const std::string& name, float volume);
    void Play3DSnd(const std::string& name, engine::AudioSource* audioSource, bool loop, float volume,
                   bool onceAtATime);

    void PlayBkMusic(const std::string& name);
    void StopBkMusic();
    void StopLoop(const std::string& name);

    bool SoundEnable() const { return shengyinenable; }
    void SoundEnable(bool value);
    bool MusicEnable() const { return yinyueenable; }
    void MusicEnable(bool value);

    engine::Task<bool> Register(std::string name);
    void UnRegister(const std::string& name);

    // Every play request by name, heard or not (what the game asked for).
    const std::vector<std::string>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }

    engine::Handle<engine::GameObject> audioGo;
    bool shengyinenable = true;
    bool yinyueenable = true;
    std::string beijingyinyue;  // empty: no music
    static inline const float volume3d = 0.5f;
    std::map<std::string, std::unique_ptr<SoundLoop>> loops;
    std::map<std::string, std::deque<engine::Handle<engine::AudioSource>>> sounds;
    engine::Handle<engine::AudioSource> current_voice;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clipDic;
    std::vector<std::string> loopsToRemove;
    bool shieldSwitch = true;
    int32_t shieldEffect = 0;

private:
    enum class Rule { E1, E2, E3, L1, L2, V, P };
    // False when the shields swallow the request.
    bool PassShields(const std::string& name);
    engine::Task<void> Request(std::string name, Rule rule, float volume, bool onceAtATime,
                               engine::Handle<engine::AudioSource> given);
    void PlayPooled(const std::string& name, Rule rule, float volume, bool onceAtATime,
                    const std::shared_ptr<engine::AudioClip>& clip);
    void PlayLoop(const std::string& name, Rule rule, float volume, const std::shared_ptr<engine::AudioClip>& clip);
    engine::AudioSource* NewSource(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    static void Setup(engine::AudioSource* s, const std::shared_ptr<engine::AudioClip>& clip, float volume);

    std::vector<std::string> played;
};
