// The window description: what the window holds, and which handler each timer calls.

#include "first_version/form1.h"

#include <utility>

namespace first_version {

// Members are set up in the order of their declaration, not of this list. The tank, the lanes and
// the bullets take their pictures from `services`, so services_ has to come last, as it moves from
// it.
Form1::Form1(platform::Services services)
    : Form({.Caption = "Quarrim",
            .BackColor = 0xFFFFFF,
            .ClientArea = {.Width = 7185, .Height = 8850},
            .BorderStyle = platform::BorderStyle::Sizable,
            .MinButton = true,
            .MaxButton = true,
            .KeyPreview = false}),
      I_Panzer{.Left = 2520,
               .Top = 7200,
               .Width = 2295,
               .Height = 1050,
               .Visible = true,
               .Stretch = false,
               .Picture = services.builtInPicture("tank.bmp")},
      lanes(common::describeLanes(services)),
      bullets(common::describeBullets(services)),
      T_Punkte{.Left = 2880,
               .Top = 8310,
               .Width = 1335,
               .Height = 495,
               .Text = "0",
               .Font = {.Name = "Papyrus", .Points = 15.75, .Bold = true},
               .Locked = false},
      Line1{.X1 = 120, .Y1 = 8280, .X2 = 7080, .Y2 = 8280},
      Timer1{.Interval = 20, .Enabled = true},
      Ti_Kugel{.Interval = 20, .Enabled = false},
      services_(std::move(services)) {
    // The base class keeps only addresses of these members. They must be entered before the window
    // is built on the form, because it reads them in its constructor.
    textBox = &T_Punkte;
    line = &Line1;
    sprites = common::spritesOf(lanes);
    sprites.push_back(&I_Panzer);
    // Added last, so bullets are painted over the tank, the planes and the wrecks.
    for (const common::Bullet& bullet : bullets) sprites.push_back(&bullet.I_Kugel);

    timers.add(Timer1, [this] { stepTank(); });
    timers.add(Ti_Kugel, [this] { stepBullets(); });
    for (int i = 0; i < common::VogelAnzahl; ++i) {
        // `i` is captured by value, because the handlers run long after the loop has ended.
        timers.add(lanes[i].Ti_Vogel1, [this, i] { launch(i); });
        timers.add(lanes[i].Ti_Move1, [this, i] { stepFlight(i); });
        timers.add(lanes[i].Ti_Absturz, [this, i] { stepCrash(i); });
    }
}

}  // namespace first_version
