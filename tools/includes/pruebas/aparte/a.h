#pragma once
#include "aparte/base.h"
