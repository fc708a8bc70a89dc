#pragma once

#include <string>

#include "platform/picture.h"

// The things in a window. A handler just writes their fields; the desktop shows what changed.
namespace platform {

// A shown sprite paints its whole rectangle and keeps the mouse from the form.
struct Sprite {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Visible = false;
    bool Stretch = false;  // scale the picture to the sprite's size
    platform::Picture Picture{};
};

struct Font {
    std::string Name{};
    float Points = 0;
    bool Bold = false;
};

// One line of centred text without a border. It holds the keyboard focus and keeps the mouse from
// the form.
struct TextBox {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    std::string Text{};
    platform::Font Font{};
    bool Locked = false;  // the player cannot change the text
};

// Black, one pixel wide, and no obstacle to the mouse.
struct Line {
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
};

}  // namespace platform
