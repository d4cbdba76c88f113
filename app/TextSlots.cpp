/*
 * Maps each text slot to a rectangle measured from the client's right and bottom edges. Example: a
 * 300 by 200 client puts the elapsed time at 226, 181, 285, 196.
 */
#include "app/TextSlots.h"

RECT TextSlotRect(int slot, LONG w, LONG h) {
    switch (slot) {
        case kStatusSlot:
            return {24, h - 19, w - 60, h - 2};
        case kElapsedTimeSlot:
            return {w - 74, h - 19, w - 15, h - 4};
        case kGamesSlot:
            return {w - 218, h - 138, w - 116, h - 125};
        case kWinsSlot:
            return {w - 115, h - 138, w - 5, h - 125};
        case kTokensSlot:
            return {w - 218, h - 120, w - 5, h - 105};
        default:
            return {0, 0, 0, 0};
    }
}
