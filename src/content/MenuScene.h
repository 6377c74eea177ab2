#pragma once
// The menu scene: the battlefield behind a dimmed sky, the logo, the coin
// counter, the PLAY button (level selection), the shop, settings and rate-us
// buttons, and three 150 x 150 zones down the right edge where the chest,
// quest and booster-shop buttons go ("Chest Button Zone", "Quest Button Zone",
// "Booster Shop Button Zone"). Laid out in the screen's safe area on a
// 1080 x 1920 canvas: the top and bottom rows keep to their edges, so taller
// phones and wider tablets only add room between and around them.
namespace Tavrin::Plumeward {

void BuildMenuScene();

}  // namespace Tavrin::Plumeward
