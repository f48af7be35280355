/*
 * Keeps window classes in the WindowManager's map, keyed by name, and looks them up again.
 * Registering a known name succeeds only if style, cursor and background all match the stored
 * entry, which stays as it was.
 */
#include "plat/window.h"
#include "window_manager.h"

#include <string>

namespace plat {

bool RegisterWindowClass(const WindowClass& windowClass) {
    if (windowClass.name.empty())
        return false;
    WindowManager& wm = WindowManager::Get();
    auto it = wm.classes.find(windowClass.name);
    if (it != wm.classes.end()) {
        const WindowClass& known = it->second;
        return known.style == windowClass.style && known.cursor == windowClass.cursor &&
               known.blackBackground == windowClass.blackBackground;
    }
    wm.classes.emplace(windowClass.name, windowClass);
    return true;
}

std::string RegisterWindowClass(std::uint32_t style, Cursor cursor, bool blackBackground) {
    // Equal arguments build equal names: style 3, cursor id 5 and no black background give
    // "Plat:3:5:none" on each call.
    const std::string name = "Plat:" + std::to_string(style) + ":" + std::to_string(cursor.id) +
                             ":" + (blackBackground ? "black" : "none");
    RegisterWindowClass(WindowClass{name, style, cursor, blackBackground});
    return name;
}

const WindowClass* FindWindowClass(std::string_view name) {
    WindowManager& wm = WindowManager::Get();
    auto it = wm.classes.find(name);
    // The pointer refers into the map, so Reset invalidates it.
    return it == wm.classes.end() ? nullptr : &it->second;
}

} // namespace plat
