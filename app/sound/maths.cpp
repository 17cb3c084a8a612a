/*
 * Chooses at compile time where the exponentials come from: under Emscripten, two EM_JS functions
 * with C linkage call the page's Math object; elsewhere the C library answers.
 */
#include "app/sound/maths.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

extern "C" {
EM_JS(double, bc_sound_exp, (double x), { return Math.exp(x); });
EM_JS(double, bc_sound_pow, (double x, double y), { return Math.pow(x, y); });
}

namespace bc::sound {
double exponential(double x) { return bc_sound_exp(x); }
double power(double x, double y) { return bc_sound_pow(x, y); }
}  // namespace bc::sound

#else
#include <cmath>

namespace bc::sound {
double exponential(double x) { return std::exp(x); }
double power(double x, double y) { return std::pow(x, y); }
}  // namespace bc::sound

#endif
