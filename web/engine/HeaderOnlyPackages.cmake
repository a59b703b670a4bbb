# CLI11 and nlohmann-json for the WebAssembly build. Debian installs both as
# headers in /usr/include, with CMake package files that name /usr/include;
# emcc must not search /usr/include itself, whose C library headers would
# shadow its own. So each package gets a folder in the build tree holding a
# link to its headers alone, and a package file that names that folder.

function(absentia_header_only_package package target header_dir)
  set(folder ${CMAKE_BINARY_DIR}/header-only/${package})
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing: scripts/setup.sh installs ${package}")
  endif()
  file(MAKE_DIRECTORY ${folder}/include)
  file(CREATE_LINK /usr/include/${header_dir} ${folder}/include/${header_dir} SYMBOLIC)
  file(WRITE ${folder}/${package}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED)\n"
       "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${folder}/include\")\n"
       "endif()\n")
  set(${package}_DIR ${folder} CACHE PATH "The ${package} package file for emcc" FORCE)
endfunction()

absentia_header_only_package(CLI11 CLI11::CLI11 CLI)
absentia_header_only_package(nlohmann_json nlohmann_json::nlohmann_json nlohmann)
