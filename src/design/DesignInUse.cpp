#include "design/DesignInUse.h"

#include <memory>

#include "design/GameDesignHolder.h"
#include "design/StringResMgr.h"

namespace {

template <class T>
struct Kind {
    DesignInUse::Place<T>* latest = nullptr;
    // Answers while no object of the kind is alive.
    std::unique_ptr<T> none;
};

struct Root {
    Kind<GameDesignHolder> tables;
    Kind<StringResMgr> texts;
};

}  // namespace

// The one root (see the header). Initialised before any code runs, so a holder
// made during another file's start-up finds it ready.
static constinit Root root;

template <class T>
void DesignInUse::Link(Place<T>*& latest, Place<T>& place) {
    if (place.joined_) return;
    place.earlier_ = latest;
    place.later_ = nullptr;
    if (latest) latest->later_ = &place;
    latest = &place;
    place.joined_ = true;
}

template <class T>
void DesignInUse::Unlink(Place<T>*& latest, Place<T>& place) {
    if (!place.joined_) return;
    if (place.later_) place.later_->earlier_ = place.earlier_;
    else latest = place.earlier_;
    if (place.earlier_) place.earlier_->later_ = place.later_;
    place.earlier_ = place.later_ = nullptr;
    place.joined_ = false;
}

template <class T>
T& DesignInUse::InUse(Place<T>*& latest, std::unique_ptr<T>& none) {
    if (latest) return *latest->object_;
    if (!none) {
        none = std::make_unique<T>();
        Unlink(latest, none->inUse_);  // made while no other is alive: it was the only one
    }
    return *none;
}

GameDesignHolder& DesignInUse::Tables() { return InUse(root.tables.latest, root.tables.none); }
StringResMgr& DesignInUse::Texts() { return InUse(root.texts.latest, root.texts.none); }

void DesignInUse::Join(Place<GameDesignHolder>& place) { Link(root.tables.latest, place); }
void DesignInUse::Leave(Place<GameDesignHolder>& place) { Unlink(root.tables.latest, place); }
void DesignInUse::Join(Place<StringResMgr>& place) { Link(root.texts.latest, place); }
void DesignInUse::Leave(Place<StringResMgr>& place) { Unlink(root.texts.latest, place); }
