#pragma once
// The in-process window system: a tree of windows inside the program's one
// real window, each with a rectangle, visibility, z-order, parent or owner, a
// control id, a window class (its cursor) and an update region. Messages reach
// a window through its virtual WindowProc; what it does not handle goes to
// DefWindowProc.
//
// Window objects and the windows they stand for are separate, as in the
// framework the game was written for: an object exists before CreateEx and
// after DestroyWindow. Destroying the object destroys its window.
//
// Coordinates: rectangles of top-level windows are in screen coordinates,
// rectangles of child windows in their parent's client coordinates; client
// coordinates start at (0,0) at the window's top left (no borders exist).

#include "plat/cursor.h"
#include "plat/geometry.h"
#include "plat/messages.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A window class: registering one with a name already in use and the same
// attributes reuses it; different attributes make the registration fail.
struct WindowClass {
    std::string name;
    std::uint32_t style = 0; // cs:: flags
    Cursor cursor;           // shown over windows of this class
    bool blackBackground = false;
};

bool RegisterWindowClass(const WindowClass& windowClass);
// Registers (or reuses) an anonymous class with these attributes and returns
// its generated name.
std::string RegisterWindowClass(std::uint32_t style, Cursor cursor, bool blackBackground);
const WindowClass* FindWindowClass(std::string_view name);

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window: rect in the parent's client coordinates for a child
    // (ws::Child), in screen coordinates otherwise; parent is the parent of a
    // child and the owner of a pop-up. Sends NcCreate and Create (either can
    // refuse), then shows the window when the style has ws::Visible. The first
    // top-level window opens the program's real window; false when that or the
    // class lookup fails.
    bool CreateEx(std::uint32_t exStyle, std::string_view className, std::string_view windowName,
                  std::uint32_t style, const Rect& rect, Window* parent, int id,
                  void* param = nullptr);
    // Destroys owned windows and children, sending Destroy (parent first) and
    // NcDestroy (children first). The object stays.
    virtual bool DestroyWindow();
    bool IsCreated() const { return created_; }

    // Message handling.
    virtual LResult WindowProc(std::uint32_t message, WParam wParam, LParam lParam);
    LResult DefWindowProc(std::uint32_t message, WParam wParam, LParam lParam);
    LResult SendMessage(std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
    bool PostMessage(std::uint32_t message, WParam wParam = 0, LParam lParam = 0);

    // Tree and identity.
    Window* GetParent() const;           // the parent of a child, the owner of a pop-up
    Window* GetOwner() const;            // the owner of a pop-up, the parent of a child
    Window* GetTopLevel() const;         // the nearest ancestor (or self) that is not a child
    Window* GetDialogItem(int id) const; // a direct child with this control id
    const std::vector<Window*>& Children() const { return children_; } // bottom to top
    int GetDialogControlId() const { return id_; }
    std::uint32_t GetStyle() const { return style_; }
    std::uint32_t GetExStyle() const { return exStyle_; }
    const std::string& GetClassName() const { return className_; }
    bool IsChild() const { return (style_ & ws::Child) != 0; }

    // Text.
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;

    // Visibility. ShowWindow returns whether the window was visible before and
    // sends the show-window message only when the visibility really changes.
    bool ShowWindow(int command);
    bool IsWindowVisible() const; // false when it or an ancestor is hidden
    bool IsIconic() const { return minimized_; }

    // Geometry.
    Rect GetWindowRect() const; // screen coordinates
    Rect GetClientRect() const; // (0, 0, width, height)
    Rect GetRectInParent() const { return rect_; }
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const Rect& rect, bool repaint = true);
    void CenterWindow(); // in the parent (child) or owner, else on the screen
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;

    // Painting. The update region is kept as its bounding rectangle, in client
    // coordinates. Invalidating also invalidates the children below the area.
    void Invalidate(bool erase = true);
    void InvalidateRect(const Rect* rect, bool erase = true);
    void ValidateRect(const Rect* rect = nullptr);
    bool GetUpdateRect(Rect* rect = nullptr) const; // true when something is invalid
    void UpdateWindow();                            // sends the paint message now if invalid
    bool RedrawWindow(const Rect* rect, std::uint32_t flags); // rdw:: flags
    // What DefWindowProc does for paint: sends the erase message if an erase
    // is pending, validates, and gives the area that was invalid.
    Rect BeginPaint();
    void EndPaint() {}

    // Focus and activation.
    Window* SetFocus(); // returns the window that had the focus
    bool IsWindowEnabled() const { return (style_ & ws::Disabled) == 0; }
    void EnableWindow(bool enable);

private:
    friend class WindowManager;
    friend class WindowVisibility;
    void Forget(); // NcDestroy children first, then drops the windows
    bool created_ = false;
    std::uint32_t style_ = 0;
    std::uint32_t exStyle_ = 0;
    std::string className_;
    std::string text_;
    Window* parent_ = nullptr; // children only
    Window* owner_ = nullptr;  // pop-ups only
    std::vector<Window*> children_;
    Rect rect_;
    int id_ = 0;
    bool visible_ = false;
    bool minimized_ = false;
    bool hiddenByOwner_ = false; // hidden because the owner was minimised
    Rect update_;
    bool erasePending_ = false;
    bool opensRealWindow_ = false;
    std::uint64_t creationOrder_ = 0;
};

// True while w is a live window object whose window exists.
bool IsWindow(const Window* w);
Window* GetFocus();
Window* GetActiveWindow();
// The program's main window: the top-level window that opened the real window.
Window* GetMainWindow();
// The topmost visible window under a screen point (children above parents,
// later siblings above earlier, owned pop-ups above their owner).
Window* WindowFromPoint(Point screenPoint);
// Whether the program is the active application.
bool IsApplicationActive();
// Every top-level window, in creation order.
std::vector<Window*> TopLevelWindows();

} // namespace plat
