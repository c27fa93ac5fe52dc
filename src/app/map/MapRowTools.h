#pragma once
// Tools for map rows' settings beyond the row panel's plain choices.
#include "app/core/Editor.h"

// "Own colours" ticked or not for the panel's rows. Ticked, each row starts
// from the colours it showed, so nothing on screen changes until a colour is
// picked; a row that has its own already keeps them.
void SetOwnColours(Editor& ed, bool on);

// Edit > Copy row settings: the font, mode and colours of the panel's first row.
void CopyRowSettings(Editor& ed);
// Edit > Paste row settings: the copied settings to the panel's rows, one step.
void PasteRowSettings(Editor& ed);
// Edit > Colour ramp...: asks a register and two colours and fills the
// register across the panel's rows (which take their own colours, each
// starting from what it showed), one step.
void ColourRampRows(Editor& ed);
