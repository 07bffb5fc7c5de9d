#include "gui/GUIMsg.h"

#include "app/SysUtil.h"

#include "engine/core/Log.h"

#include <cstring>

bool GUIMsgHandler::SameAs(const GUIMsgHandler& o) const { return target == o.target && std::strcmp(op, o.op) == 0; }

GUIMsg::GUIMsg(std::string_view name) : ID(SysUtil::StringToHash(name)) {}

void GUIMsg::Execute(std::map<int, std::vector<GUIMsgHandler>>& handlerDic) {
    auto it = handlerDic.find(ID);
    if (it == handlerDic.end()) {
        engine::Log::Warning("unknown msg: {}", ID);
        return;
    }
    // A handler may change the chains; this delivery keeps the chain it found.
    auto chain = it->second;
    for (auto& h : chain) h.fn(*this);
}
