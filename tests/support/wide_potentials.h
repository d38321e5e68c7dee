#pragma once

#include "support/typed_problem.h"

// Problems whose four-digit costs give a potential of six characters.

// Supply far over demand: a sixth, fictitious consumer of 1999988, seven
// digits. alfa5 is -10585 in table 1 and 3273 in table 2.
inline const TypedProblem SixConsumersWideAlfa{{999999, 1, 999999, 5, 1},
                                               {5, 4, 2, 3, 3},
                                               {{7755, 3245, 7411, 3909, 6276},
                                                {78, 261, 4909, 6882, 8782},
                                                {9863, 2443, 6634, 2685, 3548},
                                                {7703, 8141, 401, 4864, 7121},
                                                {3351, 4516, 209, 3256, 220}}};

// Demand over supply: a sixth, fictitious supplier, five consumers. alfa6 is
// -12312 in table 1.
inline const TypedProblem FiveConsumersWideAlfa{{5, 5, 1, 5, 5},
                                                {1, 10, 10, 1, 20},
                                                {{9615, 9991, 5611, 7961, 7112},
                                                 {3575, 5538, 1489, 4113, 7531},
                                                 {9054, 8669, 1152, 9593, 7853},
                                                 {5954, 7903, 8064, 9824, 3842},
                                                 {5001, 5882, 8100, 3788, 9078}}};
