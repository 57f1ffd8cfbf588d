# The browser build: Debian's emscripten, linking the libraries that scripts/web-deps builds into
# its cache (MIREL_WEB_DEPS, the prefix it prints). Build programs (vellum-compile) run under
# node, with its fetch left off so that it reads the .wasm file from disk.
if(NOT DEFINED MIREL_WEB_DEPS)
  set(MIREL_WEB_DEPS "$ENV{MIREL_WEB_DEPS}" CACHE PATH "The prefix of the libraries scripts/web-deps built")
endif()
if(NOT MIREL_WEB_DEPS OR NOT EXISTS "${MIREL_WEB_DEPS}/.complete")
  message(FATAL_ERROR "MIREL_WEB_DEPS must name the prefix scripts/web-deps printed")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "" FORCE)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "" FORCE)
list(APPEND CMAKE_FIND_ROOT_PATH "${MIREL_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${MIREL_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${MIREL_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_EXECUTABLE /usr/bin/pkg-config CACHE FILEPATH "" FORCE)
# C++ exceptions are caught (the project reports bad input through them).
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
