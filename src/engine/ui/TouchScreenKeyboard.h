#pragma once
// The phone's on-screen keyboard: one at a time, opened by a text field. The
// platform side (or a test) types into `text` and ends it with `done` or
// `wasCanceled`; the field reads it each frame.
#include "engine/core/Runtime.h"

#include <memory>
#include <string>

namespace engine {

class TouchScreenKeyboard {
public:
    std::string text;
    int32_t keyboardType = 0;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    std::string placeholder;
    bool active = true;
    bool done = false;
    bool wasCanceled = false;

    // Hides the keyboard's own text line (a field that shows its text itself).
    static constexpr bool& hideInput = runtime.hideKeyboardInput;

    static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text, int32_t type, bool autocorrection,
                                                     bool multiline, bool secure, const std::string& placeholder) {
        auto k = std::make_shared<TouchScreenKeyboard>();
        k->text = text;
        k->keyboardType = type;
        k->autocorrection = autocorrection;
        k->multiline = multiline;
        k->secure = secure;
        k->placeholder = placeholder;
        last = k;
        return k;
    }
    // The keyboard opened last (while it lives).
    static std::shared_ptr<TouchScreenKeyboard> Last() { return last.lock(); }

private:
    static constexpr std::weak_ptr<TouchScreenKeyboard>& last = runtime.keyboard;
};

}  // namespace engine
