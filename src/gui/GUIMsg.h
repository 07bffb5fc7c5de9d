#pragma once
// A GUI message, known by the hash of its name; the bus never keeps the name.
#include <functional>
#include <map>
#include <string_view>
#include <vector>

class GUIMsg;

// A handler bound to one object and one of its operations; chained per message id.
struct GUIMsgHandler {
    const void* target = nullptr;
    const char* op = "";
    std::function<void(GUIMsg&)> fn;
    explicit operator bool() const { return static_cast<bool>(fn); }
    bool SameAs(const GUIMsgHandler& o) const;
};

class GUIMsg {
public:
    explicit GUIMsg(std::string_view name);
    virtual ~GUIMsg() = default;

    // Calls every handler of this id in registration order; an unknown id is logged and dropped.
    virtual void Execute(std::map<int, std::vector<GUIMsgHandler>>& handlerDic);

    bool NeedLockSend = false;
    int ID = 0;
};
