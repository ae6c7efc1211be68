#include "common32.h"

int GetProjectType()
{
    return 0;
}
