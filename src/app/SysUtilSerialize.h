#pragma once
// SysUtil's record helpers: the save-file format as Base64 text. Kept apart from SysUtil.h
// so the save format stays out of the widely included header.
#include "app/SysUtil.h"
#include "save/SaveLoadMgr.h"
#include "save/SaveSerializer.h"

#include "engine/core/Log.h"

template <class T>
std::string SysUtil::Serialize(const std::shared_ptr<T>& obj) {
    std::string bytes, error;
    if (!SaveSerializer::Serialize(obj, bytes, &error)) {
        engine::Log::Error("Serialize Exception:{}", error);
        return std::string();
    }
    return SaveLoadMgr::ToBase64(bytes);
}

template <class T>
std::shared_ptr<T> SysUtil::Desrialize(const std::string& text) {
    std::string bytes, error;
    std::shared_ptr<T> out;
    if (!SaveLoadMgr::FromBase64(text, bytes)) {
        engine::Log::Error("Desrialize Exception:not Base64 text");
        return nullptr;
    }
    if (!SaveSerializer::Deserialize(bytes, out, &error)) {
        engine::Log::Error("Desrialize Exception:{}", error);
        return nullptr;
    }
    return out;
}
