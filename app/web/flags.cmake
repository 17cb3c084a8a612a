# Compiler settings of the browser build, made before any target. -O2 with link-time
# optimisation runs fastest (-Os and -Oz stop inlining the small geometry helpers); the art,
# run once at start, is made small instead (app/web/CMakeLists.txt).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXECUTABLE_SUFFIX ".js")
add_compile_options(-flto)
add_link_options(-flto)
