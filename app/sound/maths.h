#pragma once
// The exponentials the synthesiser works with. In the browser they are the page's own
// (the C library's bring some 4 KB of tables into the game file, for nothing else); they
// may differ from the C library's in the last bit, far below anything heard.
namespace bc::sound {

double exponential(double x);      // e to the x
double power(double x, double y);  // x to the y

}  // namespace bc::sound
