#pragma once

#include "variant_options.h"

// transport --variants: the set the options ask for, found and written to
// the new folder dir, and no terminal at all. The folder is made under a
// temporary name beside dir and takes dir's name only once every file is
// written, so that dir is, whatever happens, either not there (or as empty
// as it was) or the whole set. Returns the exit status: 0; 1 with one line
// on standard error when dir cannot be made or written, or when the set
// cannot be found within the candidates it may take. Once the set is there,
// standard output lists what it holds and how to print it.
int WriteVariantsFolder(const VariantOptions& options, const char* dir);
