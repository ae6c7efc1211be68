#pragma once
// The suite's common library.

// Edition of the product: 0 QUARTELIS, 1 Quartelis XP, 2 Quartalign XP,
// 3 POLYMAR 2000, 4 KEVRA.
int GetProjectType();
