#pragma once
// A script command as the interpreter runs it and --help lists it (command_help.cpp).
#include <cstddef>

#include "app/script/interpreter.h"

namespace bc::script {

struct Interpreter::Command {
    const char* name;
    const char* usage;
    std::size_t minArgs;
    std::size_t maxArgs;
    Status (Interpreter::*handler)(const ScriptLine&, Result&);
};

}  // namespace bc::script
