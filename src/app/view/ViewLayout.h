#pragma once
// The view editor window's size limits and where its gadgets sit.
#include <span>

#include "app/core/Gadgets.h"

constexpr const char* kViewTitle = "View Editor";
constexpr int kViewWidth = 530, kViewHeight = 430;        // inner size on opening, and the least
constexpr int kViewMaxWidth = 984, kViewMaxHeight = 684;
constexpr int kViewOffset = 100;                          // right of and below the main window

enum class ViewGadgetKind { Canvas, Button, CheckBox };

struct ViewGadgetSpec {
  Gadget id;
  ViewGadgetKind kind;
  int x, y, w, h;
  const char* text;
};

// The gadgets in their order of creation, at their positions of creation.
std::span<const ViewGadgetSpec> ViewGadgets();

struct ViewRect { int x, y, w, h; };

// Where gadget g goes when the inner size becomes width x height: the map
// canvas grows with the window, the buttons and boxes follow its bottom edge.
ViewRect ViewGadgetRect(Gadget g, int width, int height);
