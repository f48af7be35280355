#pragma once
// The platform's single-line edit control, window class "Edit". It draws itself
// straight onto the display's visible page in the palette indices nearest to
// the system colours the program set (window, window text, highlight,
// highlighted text), with a caret, a selection and horizontal scrolling, and
// edits its text from character and key messages. Text is UTF-8; characters
// arrive as Unicode code points from the message loop's translation.
//
// Requests: edit_msg::SetSelection (first, last; 0, -1 selects all; -1 clears),
// edit_msg::ScrollCaret, msg::SetText / GetText through the window text.

#include "plat/window.h"

#include <memory>
#include <string>

namespace plat {

class Font;

inline constexpr const char* kEditClassName = "Edit";

class EditControl : public Window {
public:
    EditControl();
    ~EditControl() override;

    // Registers the "Edit" class (done by the constructor too).
    static void RegisterClass();

    LResult WindowProc(std::uint32_t message, WParam wParam, LParam lParam) override;

    // State, for the owner and for tests.
    std::size_t CaretIndex() const { return caret_; }
    std::size_t SelectionStart() const { return std::min(anchor_, caret_); }
    std::size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    int ScrollOffset() const { return scroll_; }
    static constexpr std::size_t kMaxLength = 255; // bytes of UTF-8

private:
    void Insert(const std::string& utf8);
    void DeleteSelection();
    void MoveCaret(std::size_t to, bool extend);
    void ScrollCaretIntoView();
    void Paint();
    std::size_t IndexAtX(int x) const;
    std::size_t PreviousBoundary(std::size_t i) const;
    std::size_t NextBoundary(std::size_t i) const;

    std::unique_ptr<Font> font_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    int scroll_ = 0;
    bool focused_ = false;
};

} // namespace plat
