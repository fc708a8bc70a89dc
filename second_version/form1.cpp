// The window description: what the window holds, and which handler each timer calls.

#include "second_version/form1.h"

#include <string>
#include <utility>

namespace second_version {

// The lanes and bullets are described from services before services_ takes it over, because
// services_ is the last member declared and so the last initialised. The body must use services_,
// as the parameter has been moved from by then.
Form1::Form1(platform::Services services)
    : Form({.Caption = "Quarrim",
            .BackColor = 0xFFFFFF,
            .ClientArea = {.Width = 10560, .Height = 8685},
            .BorderStyle = platform::BorderStyle::FixedSingle,
            .MinButton = false,
            .MaxButton = false,
            .KeyPreview = true}),
      lanes(common::describeLanes(services)),
      bullets(common::describeBullets(services)),
      T_Punkte{.Left = 5160,
               .Top = 8300,
               .Width = 1335,
               .Height = 495,
               .Text = "0",
               .Font = {.Name = "Times New Roman", .Points = 15.75, .Bold = true},
               .Locked = true},
      Line1{.X1 = 120, .Y1 = 8280, .X2 = 10440, .Y2 = 8280},
      Timer1{.Interval = 20, .Enabled = true},
      Ti_Kugel{.Interval = 20, .Enabled = false},
      services_(std::move(services)) {
    // The barrel pictures all lie at the same place and start hidden; Load() shows the one that
    // PanzerWinkel selects.
    for (int p = 0; p < kBarrelPositions; ++p) {
        I_Panzer[p] = {.Left = 4680,
                       .Top = 7200,  // until Resize
                       .Width = 2295,
                       .Height = 1050,
                       .Visible = false,
                       .Stretch = false,
                       .Picture = services_.builtInPicture("tank" + std::to_string(p) + ".bmp")};
    }

    // The base class is given addresses of members, and the handlers below capture this, so a
    // copied form would still refer to the first one.
    textBox = &T_Punkte;
    line = &Line1;
    sprites = common::spritesOf(lanes);
    for (const platform::Sprite& tank : I_Panzer) sprites.push_back(&tank);
    for (const common::Bullet& bullet : bullets) sprites.push_back(&bullet.I_Kugel);

    // Of two ticks due at the same instant, the timer added first goes first: the tank before the
    // bullets, and a lower lane before a higher one.
    timers.add(Timer1, [this] { stepTank(); });
    timers.add(Ti_Kugel, [this] { stepBullets(); });
    // Each handler keeps its own copy of i, since the loop variable is gone when the timer ticks.
    for (int i = 0; i < common::VogelAnzahl; ++i) {
        timers.add(lanes[i].Ti_Vogel1, [this, i] { launch(i); });
        timers.add(lanes[i].Ti_Move1, [this, i] { stepFlight(i); });
        timers.add(lanes[i].Ti_Absturz, [this, i] { stepCrash(i); });
    }
}

}  // namespace second_version
