// The styles of the second five monsters (a robot, a yeti, a dragon, a plant and a space
// bug), one drawer a kind, with the same promise as drawPart: each fills a box of w x h
// pixels whose top-left corner is the origin.
#pragma once

#include "MonsterParts.h"

void themedBody(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
void themedEyes(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
void themedMouth(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
void themedNose(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
void themedArm(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
void themedLeg(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
void themedHorn(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
void themedHat(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
void themedTail(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
void themedAccessory(cairo_t *cr, int v, const MonsterLook &k, double w, double h);
