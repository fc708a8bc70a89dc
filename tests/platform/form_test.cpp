/*
 * Checks how a form shares out mouse input and when it reports a new size. CountingForm holds one
 * visible sprite, one hidden sprite and a text box, and counts the events that reach its
 * overrides. The tests send raw mouse and size calls to the form and compare the counts. Positions
 * are in units of which 15 make a pixel.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Size kClient{.Width = 3000, .Height = 3000};
constexpr Point kBackground{.X = 2000, .Y = 100};
constexpr Point kOnSprite{.X = 400, .Y = 400};
// The client area is 3000 wide, so the last position inside lies just below 3000 and this one is
// already out.
constexpr Point kOutside{.X = 3000, .Y = 100};

class CountingForm : public Form {
public:
    CountingForm() : Form({.ClientArea = kClient}) {
        sprites = {&shown, &hidden};
        textBox = &box;
        // Gives the form its first size, which already counts as one Resize. The override is
        // reached because the base class is complete by the time this body runs.
        sized(kClient, kClient);
    }

    // Drawn on pixel columns 21 to 30 and rows 20 to 29.
    Sprite shown{.Left = 308, .Top = 307, .Width = 150, .Height = 150, .Visible = true};
    Sprite hidden{.Left = 900, .Top = 900, .Width = 150, .Height = 150, .Visible = false};
    TextBox box{.Left = 1500, .Top = 1500, .Width = 150, .Height = 150};
    int resizes = 0;
    int moves = 0;
    int clicks = 0;

private:
    void Resize() override { ++resizes; }
    void MouseMove(Point /*pointer*/) override { ++moves; }
    void Click() override { ++clicks; }
};

TEST(Form, OnlyTheVisibleBackgroundTakesTheMouse) {
    const struct {
        float column, row;
        int events;
    } cases[] = {
        {20, 25, 1},   {21, 25, 0},   {30.9F, 25, 0}, {31, 25, 1},  // across the shown sprite
        {25, 19, 1},   {25, 20, 0},   {25, 29, 0},    {25, 30, 1},  // and down it
        {65, 65, 1},                                                // the hidden sprite
        {105, 105, 0},                                              // the text box
        {0, 0, 1},     {199, 199, 1}, {-0.5F, 5, 0},  {5, 200, 0},  // the window's edges
    };
    // The sprite's left edge, 308 / 15 = 20.53, rounds to column 21 and its top, 307 / 15 = 20.47,
    // to row 20. The cases try the pixels on both sides of each edge.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << ", " << c.row);
        const Point pointer{.X = c.column * 15, .Y = c.row * 15};
        // A new form for each case starts the counts at zero.
        CountingForm form;
        form.mouseMoved(pointer);
        form.leftButtonPressed(pointer);
        form.leftButtonReleased(pointer);
        EXPECT_EQ(form.moves, c.events);
        EXPECT_EQ(form.clicks, c.events);
    }
}

TEST(Form, ThePressDecidesWhoTakesAClick) {
    const struct {
        Point press, release;
        int clicks;
    } cases[] = {
        {kBackground, kOnSprite, 1}, {kOnSprite, kBackground, 0}, {kBackground, kOutside, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.X << " to " << c.release.X);
        CountingForm form;
        form.leftButtonPressed(c.press);
        // The press alone must not click; the event comes with the release.
        EXPECT_EQ(form.clicks, 0);
        form.leftButtonReleased(c.release);
        // The release before this one has used up the press, so this must add nothing, even over
        // the background.
        form.leftButtonReleased(kBackground);  // without a press of its own
        EXPECT_EQ(form.clicks, c.clicks);
    }
}

TEST(Form, ResizeComesAgainWhenTheFrameArrives) {
    CountingForm form;
    // The same sizes again are no change, so the count stays at the one from the constructor.
    form.sized(kClient, kClient);
    EXPECT_EQ(form.resizes, 1);
    // Only the outer size differs here, yet it must be reported: a form may place things by its
    // outer height while the client area stays the same.
    form.sized(kClient, {.Width = 3030, .Height = 3315});
    EXPECT_EQ(form.resizes, 2);
}

}  // namespace
}  // namespace platform
