#pragma once
// The one channel to the platform side of the app: commands out (a function
// name and a map of texts), JSON messages in, dispatched by their "function".
// A scene component that lives for the whole run.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"

#include <map>
#include <string>
#include <vector>

class JavaBridge : public engine::Component {
public:
    using StringMap = std::map<std::string, std::string>;

    // Null before the bridge wakes.
    static JavaBridge* getInstance() { return instance.get().Get(); }
    // Creates the persistent object "JavaBridge" with the bridge when there is none.
    static JavaBridge* Create();

    // Sends a command; only a phone's app has a platform side, elsewhere it is dropped.
    void gameCallJava(const std::string& function, const StringMap& map);
    // A message of the platform side: one JSON object with a "function" field.
    void javaCallGame(const std::string& info);

    // Sends through the instance; nothing when there is none yet. Every command
    // the game asks for is kept in `Sent()`, in order, sent or not; the list is the
    // current engine's run's (with no engine current nothing is kept and it reads empty).
    static void Send(const std::string& function, const StringMap& map);
    struct Command {
        std::string function;
        StringMap map;
    };
    static const std::vector<Command>& Sent();
    static void Reset();

    void Awake() override;
    void Update() override;

    // The current engine's one JavaBridge.
    static constexpr engine::OwnedValue<JavaBridge, engine::Handle<JavaBridge>> instance{};
};
