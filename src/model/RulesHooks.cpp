#include "model/RulesHooks.h"

#include "model/AnalyticsHooks.h"
#include "model/AppHooks.h"
#include "model/DialogHooks.h"
#include "model/GuideHooks.h"
#include "model/OnlineHooks.h"
#include "model/SceneHooks.h"

namespace {
// The installed sets; the application owns them through these slots. Like the
// engine's current pointer, they are roots of the process: a test installs its
// recording sets before any engine or application exists.
struct Installed {
    std::shared_ptr<DialogHooks> dialogs;
    std::shared_ptr<AnalyticsHooks> analytics;
    std::shared_ptr<OnlineHooks> online;
    std::shared_ptr<SceneHooks> scene;
    std::shared_ptr<GuideHooks> guide;
};
Installed& Slots() {
    static Installed installed;
    return installed;
}
// The application's set: a root, installed by App::Create and dropped by App::Destroy.
std::shared_ptr<AppHooks>& ApplicationSlot() {
    static std::shared_ptr<AppHooks> application;
    return application;
}
// The fallback of each kind while none is installed: a root holding no state of a run.
template <class T>
T& OrSilent(const std::shared_ptr<T>& hooks) {
    static T silent;
    return hooks ? *hooks : silent;
}
}  // namespace

DialogHooks& RulesHooks::Dialogs() { return OrSilent(Slots().dialogs); }
AnalyticsHooks& RulesHooks::Analytics() { return OrSilent(Slots().analytics); }
OnlineHooks& RulesHooks::Online() { return OrSilent(Slots().online); }
SceneHooks& RulesHooks::Scene() { return OrSilent(Slots().scene); }
GuideHooks& RulesHooks::Guide() { return OrSilent(Slots().guide); }
AppHooks& RulesHooks::Application() { return OrSilent(ApplicationSlot()); }
void RulesHooks::SetDialogs(std::shared_ptr<DialogHooks> hooks) { Slots().dialogs = std::move(hooks); }
void RulesHooks::SetAnalytics(std::shared_ptr<AnalyticsHooks> hooks) { Slots().analytics = std::move(hooks); }
void RulesHooks::SetOnline(std::shared_ptr<OnlineHooks> hooks) { Slots().online = std::move(hooks); }
void RulesHooks::SetScene(std::shared_ptr<SceneHooks> hooks) { Slots().scene = std::move(hooks); }
void RulesHooks::SetGuide(std::shared_ptr<GuideHooks> hooks) { Slots().guide = std::move(hooks); }
void RulesHooks::SetApplication(std::shared_ptr<AppHooks> hooks) { ApplicationSlot() = std::move(hooks); }
void RulesHooks::Reset() { Slots() = Installed{}; }
