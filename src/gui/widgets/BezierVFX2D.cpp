/*
 * Flies its object along a quadratic Bezier curve, then destroys it and calls the completion
 * handlers with Idx. Start resets the state and takes the first step; each StepFly call adds one
 * frame's time, and bFinished keeps the handlers from running twice.
 */
#include "gui/widgets/BezierVFX2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>

void BezierVFX2D::ReadProps(const engine::PropertyBag& p) {
    startPosition = p.GetVector2("startPosition", startPosition);
    endPosition = p.GetVector2("endPosition", endPosition);
    anchorPoint = p.GetVector2("anchorPoint", anchorPoint);
    bStartAtOnce = p.GetBool("bStartAtOnce", bStartAtOnce);
    m_Duration = p.GetFloat("m_Duration", m_Duration);
    m_delay = p.GetFloat("m_delay", m_delay);
}

engine::Vector2 BezierVFX2D::PositionAt(float u) const {
    // At u = 0.5, s is 0.25, so start, anchor and end weigh 0.5625, 0.375 and 0.0625.
    const float s = u * u;  // the flight speeds up along the curve
    return (1.0f - s) * (1.0f - s) * startPosition + 2.0f * s * (1.0f - s) * anchorPoint + s * s * endPosition;
}

void BezierVFX2D::Start() {
    bStarted = bStartAtOnce;
    m_Time = 0.0f;
    bFinished = false;
    StepFly();
}

void BezierVFX2D::StepFly() {
    if (bFinished) return;
    const float dt = engine::Time::deltaTime;
    if (!bStarted && !bStartAtOnce) {
        m_Time += dt;
        if (m_Time > m_delay) bStarted = true;
    }
    m_Time += dt;
    // A duration of zero or less puts the object at the end point at once.
    const float u = m_Duration > 0.0f ? std::clamp(m_Time / m_Duration, 0.0f, 1.0f) : 1.0f;
    transform()->SetLocalPosition(engine::Vector3(PositionAt(u), 0.0f));
    if (m_Time >= m_Duration) {
        bFinished = true;
        // Copied so that a handler changing OnFlyComplete cannot disturb the loop.
        const auto handlers = OnFlyComplete;
        engine::Object::Destroy(gameObject());
        for (auto& h : handlers)
            if (h) h(Idx);
    }
}
