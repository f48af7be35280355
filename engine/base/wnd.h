#pragma once
// GWnd: the base of every window of the game, a platform window with one more
// virtual operation, Create, that subclasses override to make their window.
// GMainWnd: the base of a program's main window.

#include "plat/window.h"

#include <string_view>

class GWnd : public plat::Window {
public:
    // Creates the platform window; true on success.
    virtual bool Create(std::uint32_t exStyle, std::string_view className,
                        std::string_view windowName, std::uint32_t style, const plat::Rect& rect,
                        plat::Window* parent, int id, void* param = nullptr) {
        return CreateEx(exStyle, className, windowName, style, rect, parent, id, param);
    }
};

class GMainWnd : public GWnd {
public:
    bool Create(std::uint32_t exStyle, std::string_view className, std::string_view windowName,
                std::uint32_t style, const plat::Rect& rect, plat::Window* parent, int id,
                void* param = nullptr) override {
        return GWnd::Create(exStyle, className, windowName, style, rect, parent, id, param);
    }
};
