#pragma once
// One listener of a kind for the whole process: a lower layer declares the kind (deriving
// from this, with empty default answers) and calls Get(); a higher layer installs its
// implementation at start. With none installed, Get() answers with the kind's own base,
// which tells nobody.
#include <memory>

namespace engine {

template <class Kind>
class InstalledListener {
public:
    static Kind& Get() {
        static Kind nobody;
        Kind* l = Slot().get();
        return l ? *l : nobody;
    }
    static void Install(std::unique_ptr<Kind> listener) { Slot() = std::move(listener); }

private:
    // A root of the process, like the application that installs it.
    static std::unique_ptr<Kind>& Slot() {
        static std::unique_ptr<Kind> listener;
        return listener;
    }
};

}  // namespace engine
