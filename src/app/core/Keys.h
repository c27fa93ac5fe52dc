/*
 * Names the key numbers that shortcut tables and handlers compare; the enum is unscoped, so a name
 * converts to a Shortcut's int key without a cast.
 */
#pragma once
// Virtual key codes as the handlers see them.
enum VirtualKey : int {
  kKeyBackspace = 0x08, kKeyReturn = 0x0D,
  kKeyDelete = 0x2E, kKeyPageUp = 0x21, kKeyPageDown = 0x22,
  kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28,
  kKeyEscape = 0x1B, kKeyShift = 0x10, kKeyControl = 0x11,
  // kKey1 to kKey5 count up from 0x30 to 0x35.
  kKey0 = 0x30, kKey1, kKey2, kKey3, kKey4, kKey5,
  kKeyA = 0x41, kKeyC = 0x43, kKeyD = 0x44, kKeyH = 0x48, kKeyI = 0x49, kKeyO = 0x4F, kKeyQ = 0x51,
  kKeyR = 0x52, kKeyS = 0x53, kKeyT = 0x54, kKeyV = 0x56, kKeyX = 0x58,
  kKeyY = 0x59, kKeyZ = 0x5A,
  kKeyF5 = 0x74, kKeyF9 = 0x78,
  kKeyPlus = 0xBB, kKeyMinus = 0xBD,
};
