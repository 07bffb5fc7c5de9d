/*
 * Offers OnClick as a named operation and plays sndName once at full volume, doing nothing when
 * the app or its sound manager is absent.
 */
#include "assets/PlayBtnSound.h"

#include "app/App.h"
#include "assets/SoundControl.h"

#include "engine/ui/PropertyBag.h"

PlayBtnSound::PlayBtnSound() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void PlayBtnSound::ReadProps(const engine::PropertyBag& p) { sndName = p.GetString("sndName", sndName); }

void PlayBtnSound::OnClick() {
    if (sndName.empty()) sndName = "snd_click";
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play(sndName, false, 1.0f, false);
}
