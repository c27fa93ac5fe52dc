#pragma once
#include <map>
#include <string>

#include "app/core/Editor.h"

// Checks what must hold after any event or load, whatever the input: cells
// -1 or 0..127, state variables within their ranges. Returns a description
// of the first violation, or an empty text when all hold.
std::string CheckModelInvariants(const Document& doc, const Session& session);

// Every pixel of every painted canvas buffer is a display colour or one of
// the fixed greys the canvases use (the view map with "Atari colours": or a
// register's colour as the Atari shows it).
std::string CheckCanvasColors(Editor& ed);

// Every canvas shown holds what a full repaint would paint there now, and the
// indicators show the buttons' drawing colours: what the painting of only the
// changes must leave behind after every event.
std::string CheckCanvasesMatchFullRepaint(const Editor& ed, const std::map<Gadget, Pixel>& backgrounds);
