#pragma once
// A waiter for an asset of a bundle: its callback gets the asset and the
// param it was made with, unchanged.
#include <functional>
#include <memory>
#include <string>

class ResListener {
public:
    using Callback = std::function<void(std::shared_ptr<void> asset, const std::string& param)>;
    ResListener(Callback cb, std::string p) : callback(std::move(cb)), param(std::move(p)) {}
    void OnResLoaded(std::shared_ptr<void> asset) const {
        if (callback) callback(std::move(asset), param);
    }
    Callback callback;
    std::string param;
};
