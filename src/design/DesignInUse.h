#pragma once
// The design data in use: the holder of the tables and the table of texts that
// GameDesignHolder::Current() and StringResMgr::Current() give to the rules and
// to the records' derived values. It is the root of the design folder, as the
// application's instance is of the application: the tables are read and read
// from with no engine current, and they outlive engines (a suite reads them once
// for all its tests), so no engine can own them.
//
// Every holder and text table joins when it is constructed and leaves when it is
// destroyed, in whatever order; the latest one still alive is the one in use.
// With none alive, an empty set owned here (made on first need, freed at exit)
// answers instead; it leaves the order as soon as it is made, so it is never
// in use itself and the next one made does not put it back when it goes.
#include <memory>

class GameDesignHolder;
class StringResMgr;

class DesignInUse {
public:
    // One object's place among the live ones of its kind.
    template <class T>
    class Place {
    public:
        explicit Place(T& object) : object_(&object) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

    private:
        friend class DesignInUse;
        T* object_;
        Place* earlier_ = nullptr;
        Place* later_ = nullptr;
        bool joined_ = false;
    };

    static GameDesignHolder& Tables();
    static StringResMgr& Texts();

    // Called by the constructors and destructors of the two kinds.
    static void Join(Place<GameDesignHolder>& place);
    static void Leave(Place<GameDesignHolder>& place);
    static void Join(Place<StringResMgr>& place);
    static void Leave(Place<StringResMgr>& place);

private:
    template <class T>
    static void Link(Place<T>*& latest, Place<T>& place);
    template <class T>
    static void Unlink(Place<T>*& latest, Place<T>& place);
    template <class T>
    static T& InUse(Place<T>*& latest, std::unique_ptr<T>& none);
};
