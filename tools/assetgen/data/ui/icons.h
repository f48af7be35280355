// Small pictures drawn with paths into a box: the items, weapons and tools.
// Each draws into (x, y, w, h), keeping its own proportions, centred.
#pragma once

#include <cairo.h>

namespace assetgen::ui {

using IconFn = void (*)(cairo_t*, double x, double y, double w, double h);

void IconPredatorCall(cairo_t*, double, double, double, double); // bear predator call
void IconCowCall(cairo_t*, double, double, double, double);      // elk cow call (reed)
void IconBugle(cairo_t*, double, double, double, double);        // elk bull call
void IconScentBottle(cairo_t*, double, double, double, double);  // elk scent
void IconCoverScent(cairo_t*, double, double, double, double);   // spray can with pine
void IconMooseCall(cairo_t*, double, double, double, double);    // birch-bark horn
void IconMooseScent(cairo_t*, double, double, double, double);   // dark bottle
void IconGameFinder(cairo_t*, double, double, double, double);   // hand-held finder
void IconBinoculars(cairo_t*, double, double, double, double);
void IconMarkerFlags(cairo_t*, double, double, double, double); // map marker item
void IconMap(cairo_t*, double, double, double, double);
void IconClearHoles(cairo_t*, double, double, double, double);
void IconTreeStand(cairo_t*, double, double, double, double);
void IconBait(cairo_t*, double, double, double, double);
void IconShowAnimals(cairo_t*, double, double, double, double);
void IconEmptySlot(cairo_t*, double, double, double, double);

void IconRifle(cairo_t*, double, double, double, double);
void IconShotgun(cairo_t*, double, double, double, double);
void IconBow(cairo_t*, double, double, double, double);
void IconMuzzleLoader(cairo_t*, double, double, double, double);
void IconPistol(cairo_t*, double, double, double, double);
void IconRocketLauncher(cairo_t*, double, double, double, double);

// Animal silhouettes facing right, in profile.
void IconBear(cairo_t*, double, double, double, double);
void IconElk(cairo_t*, double, double, double, double);
void IconMoose(cairo_t*, double, double, double, double);
void IconRam(cairo_t*, double, double, double, double);

} // namespace assetgen::ui
