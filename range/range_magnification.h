#pragma once
// The binoculars' magnification at the range, as the keys change it: Page Up
// and Page Down jump between the steps 2, 3 and 4, keypad plus and minus move
// by a fifth within them. A change that would go below 1 is not made.

enum class MagnificationKey { PageUp, PageDown, Plus, Minus };

double NextMagnification(MagnificationKey key, double m);
