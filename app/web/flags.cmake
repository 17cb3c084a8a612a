# Compiler settings of the browser build, made before any target. The code is made small
# (-Oz), with link-time optimisation; the runtime and the renderer are made fast (-O2:
# -Oz stops inlining their small geometry helpers), see app/web/CMakeLists.txt. The
# page and the driver for node are linked at -O2.
set(BIRDCLAW_WEB_OPTIMIZE "-Oz" CACHE STRING "Optimisation of the browser build's game code")
set(CMAKE_CXX_FLAGS_RELEASE "${BIRDCLAW_WEB_OPTIMIZE} -DNDEBUG")
set(CMAKE_EXECUTABLE_SUFFIX ".js")
# No exceptions: the game throws none, and in this build a throw could only abort. No
# run-time type information: behaviours answer ClipRef::as themselves (Behaviour::as).
add_compile_options(-flto -fno-exceptions -fno-rtti)
# std::function as libc++'s smaller form: a table of plain functions a callable type rather
# than a class with virtual functions. Every std::function of the build is compiled here
# (the prebuilt standard library passes none), so all agree on it.
add_compile_definitions(_LIBCPP_ABI_OPTIMIZED_FUNCTION)
add_link_options(-flto)
