#pragma once
// Who watches what the screens' entry points did (tests count it): each grant, reply or
// refresh a screen took, noted by name ("MailFrame::mailsRead") with an amount. None by
// default, so a note costs one test of a pointer; the watcher outlives its installation.
#include <string>

class ScreenWatch {
public:
    class Watcher {
    public:
        virtual ~Watcher() = default;
        virtual void Noted(const std::string& what, int amount) = 0;
    };
    static void SetWatcher(Watcher* watcher) { watcher_ = watcher; }
    static void Note(const char* what, int amount = 1) {
        if (watcher_) watcher_->Noted(what, amount);
    }

private:
    // One of the process's roots, like the installed hook sets: a watcher is installed
    // before any engine of the test that reads it exists.
    static inline Watcher* watcher_ = nullptr;
};
