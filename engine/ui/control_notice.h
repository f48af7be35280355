#pragma once
// How a control reports to the window it belongs to: the notify message, sent
// (not posted) to its owner or else its parent, with the control id as the
// first parameter and the control's notice record as the second.

#include "plat/window.h"

// Fills notice with the control, its id and code, and sends it. Returns the
// receiver's result, or 0 when the control has neither owner nor parent.
plat::LResult SendControlNotice(plat::Window& control, plat::NotifyHeader& notice, int code);

// Posts a key or character message on to the control's owner or parent.
void PostToParent(plat::Window& control, std::uint32_t message, plat::WParam wParam,
                  plat::LParam lParam);
