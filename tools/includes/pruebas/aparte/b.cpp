// One unit kept apart including another: the fault.
#include "aparte/a.h"
#include "aparte/b.h"
