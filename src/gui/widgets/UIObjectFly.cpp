/*
 * Flies an object to dest_1 and then to dest_2, keeping it in step with the other members of its
 * group. Update is the driver: it launches step one after its delay, waits until the shared count
 * of finished first steps reaches AllCountInGroup, then launches step two. Tween callbacks report
 * each landing and advance the shared counters. The last member to finish step two resets those
 * counters and marks the group idle, which allows the twinkle in Update when bFadeIn is set.
 */
#include "gui/widgets/UIObjectFly.h"

#include "app/Logger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UISprite.h"

void UIObjectFly::ReadProps(const engine::PropertyBag& p) {
    bDestoryAfterComplete = p.GetBool("bDestoryAfterComplete", bDestoryAfterComplete);
    dest_1 = p.GetVector3("dest_1", dest_1);
    dest_2 = p.GetVector3("dest_2", dest_2);
    delay_of_step_one = p.GetFloat("delay_of_step_one", delay_of_step_one);
    delay_of_step_two = p.GetFloat("delay_of_step_two", delay_of_step_two);
    bFadeIn = p.GetBool("bFadeIn", bFadeIn);
    bFadeOut = p.GetBool("bFadeOut", bFadeOut);
    duration_1 = p.GetFloat("duration_1", duration_1);
    duration_2 = p.GetFloat("duration_2", duration_2);
}

void UIObjectFly::Awake() {
    mySprite = gameObject()->GetComponent<engine::UISprite>();
    if (mySprite) originalAlpha = mySprite->alpha();
}

// The alpha given here also becomes originalAlpha, the value a twinkle fades back to.
void UIObjectFly::SetColor(const engine::Color& c) {
    if (auto* s = mySprite.Get()) s->color = c;
    originalAlpha = c.a;
}

engine::Color UIObjectFly::GetColor() const { return mySprite ? mySprite->color : engine::Color::White(); }

void UIObjectFly::StartStepOne() {
    auto* t = engine::TweenPosition::Begin(gameObject(), duration_1, dest_1);
    // The callback holds a handle instead of this, so a tween that ends after the component is
    // destroyed finds null and does nothing.
    engine::Handle<UIObjectFly> self(this);
    t->onFinishedActions = {[self] {
        if (UIObjectFly* f = self.Get()) f->OnTweenPostionStepOneFinished();
    }};
    time_after_step_one_start = 0.0f;
    bStepOneStarted = true;
}

void UIObjectFly::Start() {
    // Only a negative delay starts the flight here; with zero or more, Update launches step one
    // once bPlay is set.
    if (delay_of_step_one >= 0.0f) return;
    StartStepOne();
    bPlay = true;
    bIdle = false;
    bShining = false;
}

void UIObjectFly::Play() {
    bPlay = true;
    bIdle = false;
    bShining = false;
}

void UIObjectFly::OnTweenPostionStepOneFinished() {
    ++stepOneFinishedCountInGroup;
    time_after_step_one_finished = 0.0f;
    if (stepOneFinishedCountInGroup == AllCountInGroup) Logger::Log("all step 1 finished!");
}

void UIObjectFly::OnTweenPostionStepTwoFinished() {
    if (bDestoryAfterComplete) engine::Object::Destroy(gameObject());
    ++stepTwoFinishedCountInGroup;
    // Every member clears its own flags, but only the last one to land resets the shared counters,
    // since the others may still be counting.
    bPlay = bStepOneStarted = bStepTwoStarted = false;
    time_after_step_one_start = 0.0f;
    if (stepTwoFinishedCountInGroup == AllCountInGroup) {
        Logger::Log("all step 2 finished!");
        stepOneFinishedCountInGroup = stepTwoFinishedCountInGroup = 0;
        bIdle = true;
    }
    if (bFadeOut) {
        engine::Color c = GetColor();
        c.a = 0.0f;
        SetColor(c);
    }
}

void UIObjectFly::Update() {
    const float dt = engine::Time::deltaTime;
    if (!bPlay) {
        if (!bFadeIn || !bIdle) return;
        timeIdle += dt;
        if (timeIdle < 0.5f) return;
        timeIdle = 0.0f;
        // While idle, a draw is made about every 0.5 s and only a result above 0.9 starts a
        // twinkle, roughly one in ten. bShining blocks a second twinkle until the fade back has
        // ended.
        if (bShining || engine::Random::Shared().Range(0.0f, 1.0f) <= 0.9f) return;
        bShining = true;
        auto* t = engine::TweenAlpha::Begin(gameObject(), 0.5f, 0.5f);
        engine::Handle<UIObjectFly> self(this);
        t->onFinishedActions = {[self] {
            UIObjectFly* f = self.Get();
            if (!f) return;
            // The second fade starts from the first one's end: alpha goes to 0.5 in half a second,
            // then back to originalAlpha in another half.
            auto* back = engine::TweenAlpha::Begin(f->gameObject(), 0.5f, f->originalAlpha);
            back->onFinishedActions = {[self] {
                if (UIObjectFly* g = self.Get()) g->bShining = false;
            }};
        }};
        return;
    }
    if (!bStepOneStarted && delay_of_step_one >= 0.0f) {
        time_after_step_one_start += dt;
        if (time_after_step_one_start >= delay_of_step_one) {
            StartStepOne();
            if (bFadeIn) engine::TweenAlpha::Begin(gameObject(), duration_1, 1.0f);
        }
    }
    // Time towards delay_of_step_two builds up only after the whole group has landed, not from
    // this member's own landing. With three members and two landed, 2 < 3 returns here.
    if (bStepTwoStarted || stepOneFinishedCountInGroup < AllCountInGroup) return;
    time_after_step_one_finished += dt;
    if (time_after_step_one_finished < delay_of_step_two) return;
    bStepTwoStarted = true;
    auto* t = engine::TweenPosition::Begin(gameObject(), duration_2, dest_2);
    engine::Handle<UIObjectFly> self(this);
    t->onFinishedActions = {[self] {
        if (UIObjectFly* f = self.Get()) f->OnTweenPostionStepTwoFinished();
    }};
    if (bFadeOut) engine::TweenAlpha::Begin(gameObject(), duration_2, 0.0f);
}
