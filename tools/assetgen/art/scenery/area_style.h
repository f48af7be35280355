// What the scenery of each hunting area looks like: the colours of needles,
// leaves, bark, rock and ground, snow, and how big and how dense the trees
// grow. Area 1 is the valley floor, 4 the alpine ground above the trees.
#pragma once

#include "tools/assetgen/core/palette.h"

namespace art {

struct AreaStyle {
    int area = 1;
    assetgen::Colour needleDark, needle, needleLight;
    assetgen::Colour leafDark, leaf, leafLight; // aspen and willow leaves
    double leafGold = 0;                        // share of yellowed aspen leaves
    assetgen::Colour barkDark, bark, barkLight;
    assetgen::Colour rockDark, rock, rockLight;
    assetgen::Colour groundDark, ground, groundLight;
    // The ground in the shade of what stands on it: its rim and its core.
    assetgen::Colour shadow, shadowDeep;
    double snow = 0;     // 0 none, 1 heavy snow on branches and rocks
    double treeSize = 1; // scale of the trees
    double windBent = 0; // krummholz: trees flagged by the wind
    unsigned seed = 1;
};

AreaStyle StyleOfArea(int area);

// A small repeatable random generator (the same sequence on every machine).
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1013904223u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xffffff) / double(0x1000000);
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    unsigned state_;
};

} // namespace art
