/*
 * Plays sounds by name on audio sources attached to one host object, audioGo. The play calls
 * record the name, apply the enable switch and shields, and hand Request a rule; Request loads the
 * clip and sends it to a pool, a loop, the voice source or a source given by the caller. Loading
 * may suspend, so a sound can start later than its call and shared state is looked up again
 * afterwards. genAudioGo must find the host first, since without it only Rule::P gets through.
 * Update advances the loop fades and removes finished loops.
 */
#include "assets/SoundControl.h"

#include "app/App.h"
#include "assets/ResMgr.h"

#include "engine/core/Time.h"

namespace {
// Tried in this order, and the first folder that delivers wins when a name exists in several.
const char* const kFolders[] = {"Audio/",       "Audio/SkillNew/", "Audio/UI/",         "Audio/SmallGame/",
                                "Audio/Voice/", "Audio/Guild/",    "Audio/Environment/"};
}

// ---- loops ----

bool SoundControl::SoundLoop::Load(engine::GameObject* host, const std::string& loopName, float volume,
                                   std::shared_ptr<engine::AudioClip> clip) {
    name = loopName;
    if (!host || !clip || !clip->readyToPlay()) return false;
    auto* s = host->AddComponent<engine::AudioSource>();
    // Starts silent; FadeStep raises it to volumeDest.
    s->volume = 0.0f;
    s->loop = true;
    s->clip = std::move(clip);
    s->Play();
    source = s;
    volumeDest = volume;
    bFade = true;
    fadeTime = 0.0f;
    return true;
}

// Halfway through, a fade-in to 0.6 stands at 0.3, while a fade-out stands at 0.5. A source
// destroyed elsewhere simply ends the fade.
void SoundControl::SoundLoop::FadeStep(float dt) {
    if (!bFade) return;
    engine::AudioSource* s = source.Get();
    if (!s) {
        bFade = false;
        return;
    }
    fadeTime += dt;
    if (fadeTime > fadeDuration) {
        bFade = false;
        s->volume = volumeDest;
        // A target this low means the loop was released, so its source goes too. A fade-in to an
        // audible volume keeps its source.
        if (volumeDest < 0.01f) {
            s->Stop();
            engine::Object::Destroy(s);
            source = nullptr;
        }
        return;
    }
    if (volumeDest > s->volume) s->volume = volumeDest * fadeTime / fadeDuration;
    // A fade-out starts from full volume, whatever the loop's volume was.
    else s->volume = (fadeDuration - fadeTime) / fadeDuration;
}

// Does not silence the loop at once: it starts a fade to zero, and FadeStep destroys the source at
// its end.
void SoundControl::SoundLoop::Release() {
    if (!source) return;
    volumeDest = 0.0f;
    bFade = true;
    fadeTime = 0.0f;
}

// Keeps the source, unlike Release, so Play can start the same loop again.
void SoundControl::SoundLoop::Stop() {
    if (auto* s = source.Get()) s->Stop();
}

void SoundControl::SoundLoop::Play() {
    if (auto* s = source.Get()) s->Play();
}

// ---- lifecycle ----

void SoundControl::genAudioGo() {
    if (audioGo) return;
    audioGo = engine::GameObject::FindInScene("GameController");
}

void SoundControl::Update() {
    if (loops.empty()) return;
    const float dt = engine::Time::deltaTime;
    for (auto& [name, loop] : loops) loop->FadeStep(dt);
    // Names are gathered first and erased in a second pass, because erasing an entry inside the
    // range loop would invalidate its iterator.
    loopsToRemove.clear();
    for (auto& [name, loop] : loops)
        if (loop->Gone()) loopsToRemove.push_back(name);
    for (auto& name : loopsToRemove) loops.erase(name);
    loopsToRemove.clear();
}

// Fades out the loops except the background music, which has its own switch.
void SoundControl::ClsAndStoped() {
    for (auto& [name, loop] : loops)
        if (name != beijingyinyue) loop->Release();
    ClearStopedSounds();
}

void SoundControl::ClearStopedSounds() {
    for (auto& [name, q] : sounds) {
        while (!q.empty()) {
            engine::AudioSource* s = q.front().Get();
            // Stops at the first source still playing, so finished ones queued behind it wait for
            // a later call.
            if (s && s->isPlaying()) break;
            if (s) engine::Object::Destroy(s);
            q.pop_front();
        }
    }
}

void SoundControl::Clear() {
    ClsAndStoped();
    for (auto it = clipDic.begin(); it != clipDic.end();) {
        // The background track's clip stays because its loop was spared too.
        if (it->first == beijingyinyue) ++it;
        else it = clipDic.erase(it);
    }
}

void SoundControl::Shutdown() {
    Clear();
    // Destroys the host object itself, not just the sources on it.
    if (auto* host = audioGo.Get()) engine::Object::Destroy(host);
    audioGo = nullptr;
}

// ---- switches ----

void SoundControl::SoundEnable(bool value) {
    if (value == shengyinenable) return;
    shengyinenable = value;
    if (value) return;
    ClsAndStoped();
    // Sources still playing finish on their own.
    sounds.clear();
}

void SoundControl::MusicEnable(bool value) {
    if (value == yinyueenable) return;
    yinyueenable = value;
    if (!value) {
        // The name is kept, so switching music on again knows which track to resume.
        if (!beijingyinyue.empty()) StopLoop(beijingyinyue);
        return;
    }
    // If the track's loop still exists, Rule::L1 just plays it again and the volume given here has
    // no effect; it counts only when the loop has to be created.
    if (!beijingyinyue.empty()) Request(beijingyinyue, Rule::L1, 0.6f, false, nullptr);
}

// With music switched off only the name is remembered, and MusicEnable(true) starts that track
// later.
void SoundControl::PlayBkMusic(const std::string& name) {
    if (yinyueenable) {
        if (name.empty()) return;
        if (!beijingyinyue.empty()) StopLoop(beijingyinyue);
        beijingyinyue.clear();
        Request(name, Rule::L1, 0.7f, false, nullptr);
    }
    beijingyinyue = name;
}

void SoundControl::StopBkMusic() {
    if (!beijingyinyue.empty()) StopLoop(beijingyinyue);
    beijingyinyue.clear();
}

void SoundControl::StopLoop(const std::string& name) {
    auto it = loops.find(name);
    if (it != loops.end()) it->second->Stop();
}

// ---- requests ----

bool SoundControl::PassShields(const std::string& name) {
    // While sound is on, each swallowed call uses up one shield: with shieldEffect at 1 the next
    // sound is dropped and the one after it plays.
    if (!shengyinenable || shieldEffect > 0) {
        --shieldEffect;
        return false;
    }
    // Opening a window arms the switch, and the next tab sound is swallowed and disarms it. Other
    // sounds in between leave it armed.
    if (name == "snd_openwindow") {
        shieldSwitch = true;
        return true;
    }
    if (name == "snd_tabswitch" && shieldSwitch) {
        shieldSwitch = false;
        return false;
    }
    return true;
}

void SoundControl::Play(const std::string& name, bool loop, float volume, bool onceAtATime) {
    // Recorded before the checks, so the list also holds requests that made no sound.
    played.push_back(name);
    if (!PassShields(name)) return;
    Request(name, loop ? Rule::L1 : Rule::E1, volume, onceAtATime, nullptr);
}

void SoundControl::PlayContinuous(const std::string& name, bool loop, float volume, bool onceAtATime) {
    played.push_back(name);
    if (!PassShields(name)) return;
    // Unlike the rules used by Play, E2 lets a sound overlap itself unless onceAtATime is set, and
    // L2 leaves an existing loop untouched.
    Request(name, loop ? Rule::L2 : Rule::E2, volume, onceAtATime, nullptr);
}

void SoundControl::PlayWithShield(const std::string& name) {
    PlayContinuous(name, false, 1.0f, false);
    // Set after the call, or the shield would swallow this very sound.
    shieldEffect = 1;
}

void SoundControl::PlayAnyWay(const std::string& name, bool loop, float volume, bool onceAtATime) {
    played.push_back(name);
    if (!shengyinenable) return;
    // Ignores a pending shield and also cancels it for the sounds that follow.
    shieldEffect = 0;
    Request(name, loop ? Rule::L2 : Rule::E2, volume, onceAtATime, nullptr);
}

void SoundControl::PlayIfNoEffect(const std::string& name, bool loop, float volume, bool onceAtATime) {
    played.push_back(name);
    if (!shengyinenable) return;
    Request(name, loop ? Rule::L2 : Rule::E3, volume, onceAtATime, nullptr);
}

void SoundControl::PlayVoice(const std::string& name, float volume) {
    played.push_back(name);
    if (!shengyinenable) return;
    if (shieldEffect > 0) {
        --shieldEffect;
        return;
    }
    if (!audioGo) return;
    Request(name, Rule::V, volume, false, nullptr);
}

void SoundControl::Play3DSnd(const std::string& name, engine::AudioSource* audioSource, bool loop, float volume,
                             bool onceAtATime) {
    played.push_back(name);
    if (!shengyinenable || !audioSource) return;
    Request(name, loop ? Rule::L2 : Rule::P, volume, onceAtATime, audioSource);
}

// Loaded clips are remembered, but failures are not, so a missing name searches the folders again
// on its next request.
engine::Task<bool> SoundControl::Register(std::string name) {
    if (clipDic.count(name)) co_return true;
    ResMgr* res = App::Instance() ? App::ResourceMgr() : nullptr;
    if (!res) co_return false;
    for (const char* folder : kFolders) {
        auto clip = co_await res->LoadResAsync<engine::AudioClip>(folder + name, ResMgr::AssetType::audio);
        if (clip) {
            clipDic[name] = clip;
            co_return true;
        }
    }
    co_return false;
}

void SoundControl::UnRegister(const std::string& name) { clipDic.erase(name); }

// The name is taken by value because the coroutine may outlive the caller's string, and the source
// by handle because it may be destroyed during the load.
engine::Task<void> SoundControl::Request(std::string name, Rule rule, float volume, bool onceAtATime,
                                         engine::Handle<engine::AudioSource> given) {
    if (rule != Rule::P && !audioGo) co_return;
    if (!co_await Register(name)) co_return;
    // Looked up afresh, since Clear or UnRegister may have removed the clip while the coroutine
    // was suspended.
    auto it = clipDic.find(name);
    if (it == clipDic.end() || !it->second) {
        UnRegister(name);
        co_return;
    }
    std::shared_ptr<engine::AudioClip> clip = it->second;
    switch (rule) {
        case Rule::E1:
        case Rule::E2:
        case Rule::E3: PlayPooled(name, rule, volume, onceAtATime, clip); break;
        case Rule::L1:
        case Rule::L2: PlayLoop(name, rule, volume, clip); break;
        case Rule::V: {
            // The host may have disappeared during the load, so the check at the start is not
            // enough.
            if (!audioGo) co_return;
            engine::AudioSource* v = current_voice.Get();
            // There is one voice source, so a new voice cuts off the one still speaking.
            if (v && v->isPlaying()) v->Stop();
            if (!v) {
                v = audioGo->AddComponent<engine::AudioSource>();
                current_voice = v;
            }
            Setup(v, clip, volume);
            v->Play();
            break;
        }
        case Rule::P:
            if (engine::AudioSource* s = given.Get()) {
                Setup(s, clip, volume);
                s->Play();
            }
            break;
    }
}

// Sets these fields on each use because a reused source still carries the values of its previous
// sound.
void SoundControl::Setup(engine::AudioSource* s, const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    s->clip = clip;
    s->volume = volume;
    s->rolloffMode = engine::AudioRolloffMode::Linear;
    s->minDistance = 2.0f;
    s->maxDistance = 100.0f;
}

engine::AudioSource* SoundControl::NewSource(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!audioGo) return nullptr;
    auto* s = audioGo->AddComponent<engine::AudioSource>();
    Setup(s, clip, volume);
    return s;
}

void SoundControl::PlayPooled(const std::string& name, Rule rule, float volume, bool onceAtATime,
                              const std::shared_ptr<engine::AudioClip>& clip) {
    auto& q = sounds[name];
    if (rule == Rule::E3) {
        // E3 starts a sound only when the name's queue is empty; otherwise the call just clears
        // finished sources.
        if (q.empty()) {
            if (auto* s = NewSource(clip, volume)) {
                s->Play();
                q.push_back(s);
            }
            return;
        }
        ClearStopedSounds();
        return;
    }
    engine::Handle<engine::AudioSource> held;
    while (!q.empty()) {
        engine::AudioSource* front = q.front().Get();
        if (front && front->isPlaying()) {
            // A sound does not overlap itself on the plain path.
            if (rule == Rule::E1 || onceAtATime) return;
            break;
        }
        // Of several finished sources only the last is kept for reuse. With E2 and a queue of
        // finished A, finished B and playing C, A is destroyed, B plays the new sound, and the
        // queue becomes C, B.
        if (auto* old = held.Get()) engine::Object::Destroy(old);
        held = front;
        q.pop_front();
    }
    engine::AudioSource* s = held.Get();
    if (s) Setup(s, clip, volume);
    else s = NewSource(clip, volume);
    if (!s) return;
    s->Play();
    // Appended at the back, which keeps the queue in starting order for the front-first cleanup.
    q.push_back(s);
}

void SoundControl::PlayLoop(const std::string& name, Rule rule, float volume,
                            const std::shared_ptr<engine::AudioClip>& clip) {
    auto it = loops.find(name);
    if (it != loops.end()) {
        // An existing loop keeps its own volume and clip; the arguments matter only for a new one.
        if (rule == Rule::L1) it->second->Play();
        return;
    }
    auto loop = std::make_unique<SoundLoop>();
    // Stored only after a successful Load, so a clip that is not ready leaves no entry and a later
    // request can try again.
    if (loop->Load(audioGo.Get(), name, volume, clip)) loops[name] = std::move(loop);
}

// Goes through the app's sound manager, so the shields and switches of that manager apply.
void SoundControl::PlayEffect(const std::string& name) {
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play(name, false, 1.0f, false);
}
