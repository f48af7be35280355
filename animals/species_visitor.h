#pragma once
// GSpeciesVisitor: one operation per species, for code that treats each
// species its own way (the overhead map's icons, the trophy room's mounts).

class GBear;
class GElk;
class GMoose;
class GRam;

class GSpeciesVisitor {
public:
    virtual ~GSpeciesVisitor() = default;
    virtual int VisitBear(GBear& bear) = 0;
    virtual int VisitMoose(GMoose& moose) = 0;
    virtual int VisitElk(GElk& elk) = 0;
    virtual int VisitRam(GRam& ram) = 0;
};
