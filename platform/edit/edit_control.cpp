/*
 * Implements a one-line text field driven entirely by window messages. The window holds the text
 * as UTF-8, while anchor_ and caret_ are byte offsets into it that bound the selection (equal
 * means none), and scroll_ is the number of pixels hidden at the left. WindowProc turns keys,
 * characters and mouse input into caret moves or edits, then usually scrolls the caret into view
 * and invalidates. Drawing happens later, on the paint message, straight into the locked primary
 * surface. Offsets must stay within the text and on character starts, which is why movement goes
 * through the boundary helpers.
 */
#include "plat/edit_control.h"

#include "plat/display.h"
#include "plat/display_colours.h"
#include "plat/input.h"
#include "plat/keys.h"
#include "plat/text.h"

#include <algorithm>

namespace plat {
namespace {

constexpr int kTextInset = 1; // pixels between the left edge and the text

// GetSysColour packs red in the low byte, so 0x00FF8000 is looked up as red 0, green 0x80, blue
// 0xFF. Without a palette there is nothing to match and index 0 is used.
std::uint8_t IndexFor(int element, const Palette* palette) {
    const std::uint32_t colour = GetSysColour(element); // 0x00BBGGRR
    if (!palette)
        return 0;
    return NearestPaletteIndex(palette->Entries(), colour & 0xFF, (colour >> 8) & 0xFF,
                               (colour >> 16) & 0xFF);
}

} // namespace

void EditControl::RegisterClass() {
    // Registered again at every call: the window system may have been reset
    // since, and an identical registration reuses the class.
    WindowClass editClass;
    editClass.name = kEditClassName;
    editClass.cursor = StandardArrowCursor();
    RegisterWindowClass(editClass);
}

EditControl::EditControl() {
    RegisterClass();
    // Measuring, scrolling and painting each test for a null font, so a field without one still
    // accepts edits.
    font_ = Font::Create("MS Sans Serif", 16, 400);
}

EditControl::~EditControl() = default;

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the byte that starts the character. With
// the two bytes C3 A9, offset 2 goes to 1, sees A9 and ends at 0.
std::size_t EditControl::PreviousBoundary(std::size_t i) const {
    const std::string text = GetWindowText();
    if (i == 0)
        return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

std::size_t EditControl::NextBoundary(std::size_t i) const {
    const std::string text = GetWindowText();
    if (i >= text.size())
        return text.size();
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

void EditControl::DeleteSelection() {
    if (anchor_ == caret_)
        return;
    std::string text = GetWindowText();
    const std::size_t from = SelectionStart(), to = SelectionEnd();
    text.erase(from, to - from);
    // Both offsets collapse to the start of the gap, since the old ones may lie beyond the
    // shortened text.
    caret_ = anchor_ = from;
    // Stores the text through the base class, because this class's own SetText handling would send
    // the caret and scroll back to 0.
    Window::DefWindowProc(msg::SetText, 0, reinterpret_cast<LParam>(text.c_str()));
}

void EditControl::Insert(const std::string& utf8) {
    DeleteSelection();
    std::string text = GetWindowText();
    // The limit counts bytes, not characters, and is tested after the selection has gone, so
    // typing over a selection in a full field can succeed.
    if (text.size() + utf8.size() > kMaxLength)
        return;
    text.insert(caret_, utf8);
    caret_ = anchor_ = caret_ + utf8.size();
    Window::DefWindowProc(msg::SetText, 0, reinterpret_cast<LParam>(text.c_str()));
}

// Leaving anchor_ where it was is what extends a selection; moving it along with the caret drops
// the selection.
void EditControl::MoveCaret(std::size_t to, bool extend) {
    caret_ = std::min(to, GetWindowText().size());
    if (!extend)
        anchor_ = caret_;
}

void EditControl::ScrollCaretIntoView() {
    if (!font_)
        return;
    const std::string text = GetWindowText();
    const int caretX = font_->TextWidth(std::string_view(text).substr(0, caret_));
    const int visible = GetClientRect().Width() - 2 * kTextInset;
    // Jump by a quarter of the field, as the platform's edit control does.
    const int step = std::max(1, visible / 4);
    // With 100 visible pixels the step is 25, so a caret at 130 moves scroll_ from 0 to 25 to 50.
    // A caret then at 30 brings it back to 25. The step is at least 1, so both loops end even in a
    // very narrow field.
    while (caretX - scroll_ > visible)
        scroll_ += step;
    while (caretX < scroll_)
        scroll_ = std::max(0, scroll_ - step);
}

std::size_t EditControl::IndexAtX(int x) const {
    if (!font_)
        return 0;
    const std::string text = GetWindowText();
    const int target = x - kTextInset + scroll_;
    std::size_t best = 0;
    for (std::size_t i = 0; i <= text.size(); i = NextBoundary(i)) {
        const int w = font_->TextWidth(std::string_view(text).substr(0, i));
        // The 2 pixels of tolerance let a click just left of a boundary pick it: with boundaries
        // at 0 and 8 and no scroll, x = 7 gives target 6 and picks 8, while x = 6 picks 0.
        if (w <= target + 2)
            best = i;
        // NextBoundary returns the text size at the end, so without this break the loop would
        // never finish.
        if (i == text.size())
            break;
    }
    return best;
}

void EditControl::Paint() {
    Display* display = CurrentDisplay();
    Surface* page = display ? display->Primary() : nullptr;
    if (!page || !font_ || !IsWindowVisible())
        return;
    std::uint8_t* bits = nullptr;
    int pitch = 0;
    if (page->Lock(&bits, &pitch) != kDisplayOk)
        return;
    const Palette* palette = page->GetPalette().get();
    const std::uint8_t background = IndexFor(kColourWindow, palette);
    const std::uint8_t ink = IndexFor(kColourWindowText, palette);
    const std::uint8_t highlight = IndexFor(kColourHighlight, palette);
    const std::uint8_t highlightInk = IndexFor(kColourHighlightText, palette);

    const Rect window = GetWindowRect();
    const Rect area = Intersect(window, Rect{0, 0, page->Width(), page->Height()});
    // Writes without a bounds check, so rectangles must already be cut to area, which lies within
    // the page.
    auto fill = [&](const Rect& r, std::uint8_t index) {
        for (int y = r.top; y < r.bottom; ++y)
            std::fill(bits + y * pitch + r.left, bits + y * pitch + r.right, index);
    };
    fill(area, background);

    const PixelTarget target{bits, pitch, page->Width(), page->Height()};
    const TextRect clip{area.left, area.top, area.right, area.bottom};
    const std::string text = GetWindowText();
    const int originX = window.left + kTextInset - scroll_;
    const int textTop = window.top + (window.Height() - font_->Height()) / 2;
    auto xOf = [&](std::size_t index) {
        return originX + font_->TextWidth(std::string_view(text).substr(0, index));
    };
    auto drawPiece = [&](std::size_t from, std::size_t to, std::uint8_t colour) {
        if (from < to)
            DrawTextLine(target, *font_, std::string_view(text).substr(from, to - from), xOf(from),
                         textTop, clip, colour);
    };

    // The selection shows only while focused. The text is drawn in three pieces, each placed by
    // measuring the whole prefix before it.
    const std::size_t selFrom = SelectionStart(), selTo = SelectionEnd();
    if (focused_ && selFrom != selTo) {
        fill(Intersect(Rect{xOf(selFrom), textTop, xOf(selTo), textTop + font_->Height()}, area),
             highlight);
        drawPiece(0, selFrom, ink);
        drawPiece(selFrom, selTo, highlightInk);
        drawPiece(selTo, text.size(), ink);
    } else {
        drawPiece(0, text.size(), ink);
    }
    if (focused_)
        fill(
            Intersect(Rect{xOf(caret_), textTop, xOf(caret_) + 1, textTop + font_->Height()}, area),
            ink);
    page->Unlock();
}

LResult EditControl::WindowProc(std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case msg::SetFocus:
        focused_ = true;
        Invalidate(false);
        return 0;
    case msg::KillFocus:
        focused_ = false;
        Invalidate(false);
        return 0;
    case msg::SetText: {
        // The new text is stored first; the old offsets mean nothing in it, so caret, selection
        // and scroll restart at 0.
        const LResult result = Window::DefWindowProc(message, wParam, lParam);
        caret_ = anchor_ = 0;
        scroll_ = 0;
        Invalidate(false);
        return result;
    }
    case edit_msg::SetSelection: {
        const long first = static_cast<long>(static_cast<std::intptr_t>(wParam));
        const long last = static_cast<long>(lParam);
        const std::size_t length = GetWindowText().size();
        if (first < 0) {
            anchor_ = caret_; // clears the selection, the caret stays
        } else {
            // Offsets past the end are clamped and a negative last means the end: in a 5-byte
            // text, (0, -1) selects 0 to 5 and (2, 9) selects 2 to 5. Scrolling is left to
            // ScrollCaret.
            anchor_ = std::min<std::size_t>(static_cast<std::size_t>(first), length);
            caret_ =
                last < 0 ? length : std::min<std::size_t>(static_cast<std::size_t>(last), length);
        }
        Invalidate(false);
        return 0;
    }
    case edit_msg::ScrollCaret:
        ScrollCaretIntoView();
        Invalidate(false);
        return 1;
    case msg::Char: {
        const auto code = static_cast<std::uint32_t>(wParam);
        if (code == vk::Back) {
            // With no selection, one is made over the previous character so that DeleteSelection
            // removes it. At offset 0 it stays empty and nothing changes.
            if (anchor_ == caret_)
                anchor_ = PreviousBoundary(caret_);
            DeleteSelection();
        } else if (code >= 0x20 && !(code >= 0x7F && code < 0xA0)) {
            // Any printable character; control codes are not text.
            Insert(input::EncodeUtf8(code));
        } else {
            return 0;
        }
        ScrollCaretIntoView();
        Invalidate(false);
        return 0;
    }
    case msg::KeyDown: {
        const bool extend = input::CurrentModifiers().shift;
        switch (static_cast<int>(wParam)) {
        case vk::Left:
            MoveCaret(PreviousBoundary(caret_), extend);
            break;
        case vk::Right:
            MoveCaret(NextBoundary(caret_), extend);
            break;
        case vk::Home:
            MoveCaret(0, extend);
            break;
        case vk::End:
            MoveCaret(GetWindowText().size(), extend);
            break;
        case vk::Delete:
            if (anchor_ == caret_)
                anchor_ = NextBoundary(caret_);
            DeleteSelection();
            break;
        default:
            return 0;
        }
        ScrollCaretIntoView();
        Invalidate(false);
        return 0;
    }
    case msg::LButtonDown:
        SetFocus();
        // Sets the anchor too, so a following drag selects from the clicked position.
        MoveCaret(IndexAtX(PointParamX(lParam)), false);
        Invalidate(false);
        return 0;
    case msg::MouseMove:
        if (wParam & mk::LButton) {
            MoveCaret(IndexAtX(PointParamX(lParam)), true);
            ScrollCaretIntoView();
            Invalidate(false);
        }
        return 0;
    case msg::EraseBackground:
        // Reports the erase as done, since Paint fills the whole background itself.
        return 1;
    case msg::Paint:
        BeginPaint();
        Paint();
        EndPaint();
        return 0;
    default:
        return Window::WindowProc(message, wParam, lParam);
    }
}

} // namespace plat
