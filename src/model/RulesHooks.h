#pragma once
// Where the rules reach the services around them: one hook set per concern, installed by
// the application at its start and removed at its end. Until then the rules run against
// silent sets, so they build and run without any screen. The screens are no such service:
// the rules tell them what changed through ChangeNotices.
#include <memory>

class AnalyticsHooks;
class AppHooks;
class DialogHooks;
class GuideHooks;
class OnlineHooks;
class SceneHooks;

class RulesHooks {
public:
    static DialogHooks& Dialogs();
    static AnalyticsHooks& Analytics();
    static OnlineHooks& Online();
    static SceneHooks& Scene();
    static GuideHooks& Guide();
    // What the rules read of the application; set by the application for its lifetime.
    static AppHooks& Application();
    // Null puts back the silent set.
    static void SetDialogs(std::shared_ptr<DialogHooks> hooks);
    static void SetAnalytics(std::shared_ptr<AnalyticsHooks> hooks);
    static void SetOnline(std::shared_ptr<OnlineHooks> hooks);
    static void SetScene(std::shared_ptr<SceneHooks> hooks);
    static void SetGuide(std::shared_ptr<GuideHooks> hooks);
    static void SetApplication(std::shared_ptr<AppHooks> hooks);
    // Every set of the areas around the rules silent again. The application's set stays:
    // it follows the application, not a test's recording.
    static void Reset();
};
