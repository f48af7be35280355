#pragma once
// GMapAnimal: an animal as the hunting map sees it. The map owns its animals
// and calls only these operations; the animals library derives its animal
// from this class and gives them their behaviour.

#include "ids/species.h"
#include "world/geometry/unit.h"

class GSprite;

class GMapAnimal : public GUnit {
public:
    // One frame of the animal's life: senses, decisions, movement, picture.
    virtual void Update() = 0;
    // Puts the animal at a random point of the map where it may walk; false
    // when no such point was found within a bounded number of tries (the
    // map then leaves the animal out).
    virtual bool PlaceRandomly() = 0;
    // The cosine between the hunter's view direction and the direction to
    // the animal; -5 when it is farther than 300 units.
    virtual double CentredCosine() const = 0;
    // A shot struck sprite at panorama point (x, y): nonzero when the animal
    // takes the hit for itself and no other animal is asked.
    virtual int OnShot(GSprite* sprite, int x, int y) = 0;
    // Takes the animal's picture out of the scene.
    virtual void RemoveSprite() = 0;
    // The animal starts dying at once.
    virtual void Die() = 0;
    // Whether the animal is within 300 units of the hunter (its near flag).
    virtual bool IsNear() const = 0;
    virtual ids::Species SpeciesOf() const = 0;
};
