#pragma once
// The face of a dialog: the face colour, an optional bevel frame and a
// background picture tiled inside, painted into the dialog's own surface.

class GSurface;

namespace dialog_colour {
inline constexpr int Face = 24;
inline constexpr int Highlight = 8;
inline constexpr int Shadow = 25;
inline constexpr int DarkShadow = 26;
} // namespace dialog_colour

// Pixels between the dialog's edge and the tiled picture of a framed dialog.
inline constexpr int kDialogFrameInset = 3;

// Fills surface with the face colour, draws the bevel when framed and tiles
// background (may be null) into the inner rectangle. Tiling repeats each
// picture row across the full width; successive rows take successive picture
// rows, and after row i the next is row i + 1 unless that is the picture's
// last row, in which case it is row 0 again (the last row is never shown).
// False when a surface cannot be locked.
bool PaintDialogBackground(GSurface& surface, GSurface* background, bool framed);
