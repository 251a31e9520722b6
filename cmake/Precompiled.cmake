# Precompiled headers for the desktop builds (gcc's optimised and sanitizer builds, clang's
# sanitizer and fuzz build): the JSON library and fmt, parsed once into engine_content's
# precompiled header, which the engine modules that read content, the game, the program and the
# benchmarks reuse; the test programs reuse test_support's, which adds GoogleTest. Each build
# folder precompiles twice. Emscripten (the browser build) compiles without them. Sources still
# include what they use: a build with SIEGE_PRECOMPILED_HEADERS=OFF (or the browser build)
# fails on a missing include the precompiled header would hide.
#
# ccache and precompiled headers: ccache has to see which header a source pulls in (gcc's
# -fpch-preprocess) and may not insist on __DATE__/__TIME__, on the defines in force when the
# header was made or, for clang, on the times of the files it read (sloppiness, set where the
# launcher is); clang leaves the time out of the header it makes. A precompiled header restored
# from the cache is byte-for-byte the one stored, so the sources built with it hit as well.
set(_siege_pch_default OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT EMSCRIPTEN)
  set(_siege_pch_default ON)
endif()
option(SIEGE_PRECOMPILED_HEADERS "Precompile the heavy common headers (gcc and clang)" ${_siege_pch_default})
if(SIEGE_PRECOMPILED_HEADERS AND (EMSCRIPTEN OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"))
  message(STATUS "Precompiled headers are made for gcc and clang only; off for ${CMAKE_CXX_COMPILER_ID}")
  set(SIEGE_PRECOMPILED_HEADERS OFF)
endif()

# The JSON library brings most of the standard library with it. The lists stay short on purpose:
# every header forced into a source changes what gcc inlines there, and gcc 12 then warns
# (falsely) about string copies it did not warn about before.
set(SIEGE_PCH_COMMON <fmt/format.h> <nlohmann/json.hpp>)
set(SIEGE_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h>)

# siege_precompile(TARGET HEADERS...) makes TARGET's own precompiled header from HEADERS.
function(siege_precompile target)
  if(SIEGE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# siege_reuse_precompiled(TARGET FROM) has TARGET build with FROM's precompiled header. FROM's
# compile flags and defines are a subset of TARGET's (TARGET links FROM or what FROM links).
function(siege_reuse_precompiled target from)
  if(SIEGE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

if(SIEGE_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fpch-preprocess)
elseif(SIEGE_PRECOMPILED_HEADERS)
  add_compile_options(-Xclang -fno-pch-timestamp)
endif()
