// The scenes behind the monsters, one per monster, each filling the stage's rectangle.
#pragma once

class Canvas;

enum class Backdrop { Meadow, Night, Beach, Sea, Candy, Workshop, Snow, Volcano, Garden, Space };

void drawBackdrop(Canvas &canvas, Backdrop scene, double x, double y, double w, double h);
