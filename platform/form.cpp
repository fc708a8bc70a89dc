#include "platform/form.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// Whether the pixel at this coordinate is one of those that a control is drawn on.
bool spans(float start, float length, float coordinate) {
    const int pixel = static_cast<int>(std::floor(coordinate / kTwipsPerPixel));
    return pixel >= toPixels(start) && pixel < toPixels(start) + toPixels(length);
}

bool covers(const auto& control, Point pointer) {
    return spans(control.Left, control.Width, pointer.X) &&
           spans(control.Top, control.Height, pointer.Y);
}

}  // namespace

Form::Form(FormDescription formDescription) : description(std::move(formDescription)) {}

void Form::open() {
    Load();
}

void Form::sized(Size client, Size outer) {
    client_ = client;
    if (outer == Size{Width, Height}) return;

    Width = outer.Width;
    Height = outer.Height;
    Resize();
}

void Form::mouseMoved(Point pointer) {
    if (isOnBackground(pointer)) MouseMove(pointer);
}

// The press decides, so a sprite that moves under a held button does not swallow the click.
void Form::leftButtonPressed(Point pointer) {
    pressedOnBackground_ = isOnBackground(pointer);
}

void Form::leftButtonReleased(Point pointer) {
    if (std::exchange(pressedOnBackground_, false) && isInside(pointer)) Click();
}

void Form::keyTyped(char16_t character) {
    if (description.KeyPreview) KeyPress(character);
}

bool Form::isInside(Point pointer) const {
    return spans(0, client_.Width, pointer.X) && spans(0, client_.Height, pointer.Y);
}

bool Form::isOnBackground(Point pointer) const {
    const auto takesMouse = [pointer](const Sprite* sprite) {
        return sprite->Visible && covers(*sprite, pointer);
    };
    return isInside(pointer) && !covers(*textBox, pointer) &&
           std::ranges::none_of(sprites, takesMouse);
}

}  // namespace platform
