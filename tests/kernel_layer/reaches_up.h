#pragma once

// A kernel file that reaches up to what it must not know: the check of the
// kernel's includes refuses it.
#include "method_view.h"
#include "problem.h"
