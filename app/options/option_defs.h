#pragma once
// Each option's name and the form of its value, for the parser (options.cpp) and for
// --help (usage.cpp), which a program may leave out.
#include <string>

#include "app/options/options.h"

namespace bc::options {

// Stores a checked value; false when the value is not of the form the option needs.
using Store = bool (*)(const std::string& value, Options& o);

struct OptionDef {
    Flag flag;
    const char* name;     // "--seed"
    const char* value;    // "N" in --help; nullptr: the option takes no value
    const char* setting;  // how a refusal names it
    const char* form;     // what a refusal says the value must be
    Store store;
};

const OptionDef* definition(Flag flag);
bool takes(const Program& p, Flag flag);

}  // namespace bc::options
