#include "ui/Grid.h"

// Placeholder until the grid lands; see Grid.h for what it provides.
