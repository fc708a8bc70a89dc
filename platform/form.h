#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/timer.h"

namespace platform {

enum class BorderStyle { FixedSingle, Sizable };

struct FormDescription {
    std::string Caption{};
    std::uint32_t BackColor = 0;  // 0xRRGGBB
    Size ClientArea{};
    platform::BorderStyle BorderStyle = BorderStyle::Sizable;
    bool MinButton = false;
    bool MaxButton = false;
    bool KeyPreview = false;  // KeyPress sees every character before the text box does
};

// A window, which opens in the centre of the screen. A game derives from it, enters its controls
// and timers, and overrides the handlers that it needs. The desktop reports what happens, and the
// form decides which handler that reaches.
class Form {
public:
    explicit Form(FormDescription formDescription);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    // Once, before the window is shown and before any other report.
    void open();
    // May be reported at any time; only a change reaches Resize.
    void sized(Size client, Size outer);
    void mouseMoved(Point pointer);
    void leftButtonPressed(Point pointer);
    void leftButtonReleased(Point pointer);
    void keyTyped(char16_t character);

    const FormDescription description;

    // The controls themselves belong to the game. Every form has one text box and one line.
    std::vector<const Sprite*> sprites;  // from back to front
    TextBox* textBox = nullptr;
    const Line* line = nullptr;
    Schedule timers;

    // The outer size: client area, frame and title bar together.
    float Width = 0;
    float Height = 0;

private:
    virtual void Load() {}
    virtual void Resize() {}
    virtual void MouseMove(Point /*pointer*/) {}
    virtual void Click() {}
    virtual void KeyPress(char16_t /*character*/) {}

    [[nodiscard]] bool isInside(Point pointer) const;
    [[nodiscard]] bool isOnBackground(Point pointer) const;

    Size client_;
    bool pressedOnBackground_ = false;
};

}  // namespace platform
