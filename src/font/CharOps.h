#pragma once

// Whole-character operations on CurrentChar of CurrentFont.
enum CharOp {
  kOpPaste = 1, kOpCopy, kOpRotate, kOpHMirror, kOpVMirror, kOpInverse, kOpClear,
  kOpShiftRight, kOpShiftLeft, kOpShiftDown, kOpShiftUp,
};

// Transforms the current character and repaints (not after Copy); nothing
// at all while CurrentChar is -1 or for an unknown code.
void ApplyCharOp(int code);

// Paints one pixel (hi-res) or pixel pair (GFX) of character ch in the current
// font with mouse button 1 (left) or 2 (right). Does not repaint.
void PaintPixel(int ch, int x, int y, int button);
