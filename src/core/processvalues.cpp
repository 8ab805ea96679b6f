/*
 * Returns one function-local static, built on the first call.
 */
#include "processvalues.h"

ProcessValues &processValues()
{
    static ProcessValues values;
    return values;
}
