#pragma once
// What the screens' entry points did during the current test, recorded through the
// screens' watcher: the sum of the amounts noted under a name, and the last amount.
// The process reset installs a fresh record before each test.
#include "gui/ScreenWatch.h"

#include <map>
#include <string>

class ScreenRecorder : public ScreenWatch::Watcher {
public:
    static int Count(const std::string& what) {
        const auto it = Record().sums_.find(what);
        return it == Record().sums_.end() ? 0 : it->second;
    }
    static int Last(const std::string& what) {
        const auto it = Record().last_.find(what);
        return it == Record().last_.end() ? 0 : it->second;
    }
    // Forgets what was recorded and watches the screens from now on.
    static void Reset() {
        Record().sums_.clear();
        Record().last_.clear();
        ScreenWatch::SetWatcher(&Record());
    }

    void Noted(const std::string& what, int amount) override {
        sums_[what] += amount;
        last_[what] = amount;
    }

private:
    static ScreenRecorder& Record() {
        static ScreenRecorder r;
        return r;
    }
    std::map<std::string, int> sums_;
    std::map<std::string, int> last_;
};
