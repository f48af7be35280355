/*
 * Works out the magnification a key leads to and hands it back without keeping any state; a result
 * equal to m means the key changes nothing.
 */
#include "range/range_magnification.h"

double NextMagnification(MagnificationKey key, double m) {
    double next = m;
    switch (key) {
    case MagnificationKey::PageUp:
        if (m < 3) {
            next = 3;
        } else if (m < 4) {
            next = 4;
        }
        break;
    case MagnificationKey::PageDown:
        // From 2.6 this gives 2, from 3.4 it gives 3.
        if (m > 3) {
            next = 3;
        } else if (m > 2) {
            next = 2;
        }
        break;
    case MagnificationKey::Plus:
        if (m < 4) {
            next = m + 0.2;
        }
        break;
    case MagnificationKey::Minus:
        if (m > 2) {
            next = m - 0.2;
        }
        break;
    }
    return next < 1 ? m : next;
}
