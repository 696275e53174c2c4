// Where Tab takes the keyboard's pointer on the monster screen: each part on the panel, the
// buttons along the top and the bottom, then the middle of the stage. The panel changes
// with the monster, so this is set again at every switch.
#pragma once

void setMonsterTabStops();
