// Polled keyboard and mouse. Key codes are the desktop's virtual-key codes.
#pragma once

namespace Key {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
// Digits are '0'..'9' (48..57), letters 'A'..'Z' (65..90).
constexpr int F1 = 112;
constexpr int Count = 256;
}  // namespace Key

// Presses since the previous query of that key or button; the query resets the count to 0.
int keyPresses(int key);
int buttonClicks(int button);
bool isKeyDown(int key);
bool isButtonDown(int button);
// Pointer position in the logical 800 x 600 picture.
int pointerX();
int pointerY();
// Next character typed, from a queue of 256; 0 when empty.
int nextTypedChar();
// Resets every key and button state, press count and the typed-character queue.
void clearInput();
