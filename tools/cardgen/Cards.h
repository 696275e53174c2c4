// The shipped cards in three levels: big simple shapes for the youngest (1), pictures of
// things (2) and scenes full of detail (3).
#pragma once

#include <vector>

#include "PegGrid.h"

namespace cardgen {

struct CardDesign {
    int level;
    const char *fileName;  // "<level>-<word>", without ".card"
    const char *name;      // what a grown-up reads in the help and on stderr
    void (*draw)(PegGrid &grid);
};

const std::vector<CardDesign> &cardDesigns();

}  // namespace cardgen
