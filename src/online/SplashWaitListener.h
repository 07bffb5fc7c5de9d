#pragma once
// Told, when a splash advert is asked for, whether the start-up should wait for it;
// the start-up's download state listens while it exists.
class SplashWaitListener {
public:
    virtual ~SplashWaitListener() = default;
    virtual void Wait4SplashAD(bool bWait) = 0;

    static SplashWaitListener* Current() { return current_; }
    static void Install(SplashWaitListener* l) { current_ = l; }
    // Removes the listener only if it is still the one installed.
    static void Remove(SplashWaitListener* l) {
        if (current_ == l) current_ = nullptr;
    }

private:
    static inline SplashWaitListener* current_ = nullptr;
};
