#pragma once

// The modal Atari palette picker for colour index 1..6.
void OpenPalettePicker(int colorIndex);
