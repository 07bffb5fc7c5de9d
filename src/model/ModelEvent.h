#pragma once
// A run-time event of a record: handlers added and removed by token, raised in
// the order they were added. Never saved.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class ModelEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        int token = ++lastToken_;
        handlers_.emplace_back(token, std::move(h));
        return token;
    }
    void Remove(int token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
    }
    void Clear() { handlers_.clear(); }
    // Moves the handlers out, in order, leaving the event empty.
    std::vector<Handler> TakeAll() {
        std::vector<Handler> out;
        for (auto& e : handlers_) out.push_back(std::move(e.second));
        handlers_.clear();
        return out;
    }
    int Count() const { return static_cast<int>(handlers_.size()); }
    // A copy is raised, so a handler may unsubscribe itself.
    void Raise(Args... args) const {
        auto copy = handlers_;
        for (auto& [token, h] : copy)
            if (h) h(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};
