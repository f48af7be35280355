#pragma once
// GObject: the root of every engine and game class that is not a window. It has
// no state; its virtual destructor gives every class run-time type information,
// so is-kind-of tests are dynamic_cast.

class GObject {
public:
    GObject() = default;
    GObject(const GObject&) = default;
    GObject& operator=(const GObject&) = default;
    virtual ~GObject() = default;

    template <typename T> bool IsKindOf() const { return dynamic_cast<const T*>(this) != nullptr; }
};
