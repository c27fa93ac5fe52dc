#pragma once
// Which colours the two mouse buttons draw with.
#include "document/Colors.h"
#include "document/Session.h"

// A left (button 1) or right (button 2) click on the swatch of colour index
// swatch: the button's drawing colour as the mode allows. Returns the new index.
int ChooseSwatchColor(Session& session, int swatch, int button);

// Gives both mouse buttons the drawing colours of the mode just entered:
// the GFX pair survives hi-res mode, hi-res always starts with LUM and BAK.
void SwitchButtonColors(Session& session, bool newGfxMode);
