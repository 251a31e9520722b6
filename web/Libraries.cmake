# The browser build links the static libraries tools/web/build-deps.sh makes. Their packages
# name static targets; the engine links them by the names the desktop's packages use.
foreach(lib SDL2_ttf SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# Our code throws and catches; emscripten leaves catching off unless asked. A coroutine that
# hands over to another (an awaiter returning the next handle) needs WebAssembly's tail calls.
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)

# The standard <coroutine> header, over emscripten's std::experimental one.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
