# nlohmann-json for the browser build. Debian's CMake package would add /usr/include, whose
# glibc headers then shadow the wasm C library; this target sees a folder holding only
# nlohmann/.
find_path(BIRDCLAW_NLOHMANN_ROOT nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
set(nlohmann_only ${CMAKE_BINARY_DIR}/nlohmann-only)
file(MAKE_DIRECTORY ${nlohmann_only})
file(CREATE_LINK ${BIRDCLAW_NLOHMANN_ROOT}/nlohmann ${nlohmann_only}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${nlohmann_only})
