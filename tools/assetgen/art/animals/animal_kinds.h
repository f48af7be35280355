// The four game species on the rig: their body plans and the pixel scale at
// which their frames are drawn. Species numbers follow the game's order.
#pragma once

#include "tools/assetgen/art/animals/body_plan.h"

#include <string>

namespace art {

enum class Species { Bear = 0, Ram = 1, Elk = 2, Moose = 3 };

BodyPlan ElkPlan();
BodyPlan MoosePlan();
BodyPlan BearPlan();
BodyPlan RamPlan();
BodyPlan PlanOf(Species s);

// The file the species' frames go into ("elk.spf" ...).
std::string SpriteFileOf(Species s);
const char* NameOf(Species s);

// Adds a curving horn or antler beam through `points` whose radius goes from
// r0 at the first point to r1 at the last, in the head's frame.
struct HeadFrame;
// `ridges` > 0 rings the beam with darker bands that far apart (a ram's
// growth rings).
void AddBeam(Model& m, const HeadFrame& head, const std::vector<Vec3>& points, double r0, double r1,
             const Material& mat, double flatten = 1.0, double ridges = 0);
// A dark line along the side of that beam facing `centre` (head frame): the
// shadowed inner edge of a curl, which keeps its turns apart at sprite size.
void AddBeamEdge(Model& m, const HeadFrame& head, const std::vector<Vec3>& points, double r0,
                 double r1, Vec3 centre, Colour colour);

} // namespace art
