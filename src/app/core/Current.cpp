/*
 * Sets the edited character and keeps label, canvas and preview in step with it.
 */
#include "app/core/Current.h"

#include <cstdio>

#include "app/core/Ui.h"

std::string CodeText(int code) {
  char text[24];
  std::snprintf(text, sizeof text, "$%X (%d)", code, code);
  return text;
}

void ShowCurrentCode(Editor& ed) {
  const int code = ed.session.CurrentChar;
  ed.ui.SetText(Gadget::CharCode, IsCharCode(code) ? CodeText(code) : "");
}

void MakeCharCurrent(Editor& ed, int code) {
  Session& s = ed.session;
  s.CurrentChar = IsCharCode(code) ? code : -1;
  ed.changes.Whole(Canvas::CharCanvas);
  ShowCurrentCode(ed);
  // With none current, PickedChar keeps its last character, so the preview needs no painting.
  if (s.CurrentChar == -1) return;
  s.PickedChar = code;
  ed.changes.Whole(Canvas::CharPreview);
}

