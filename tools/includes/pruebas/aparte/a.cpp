#include "aparte/a.h"
