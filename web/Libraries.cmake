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
# Only those guaranteed hand-overs may become tail calls: this compiler turns an ordinary call
# in tail position into one as well, and when it passes a struct by value (a Color, say) the
# callee reads the copy from a stack frame the tail call has already given up. The painted
# buttons came out with garbage colours that way (transparent faces, white rims).
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls)
add_link_options(-fexceptions -mtail-call)

# The standard <coroutine> header, over emscripten's std::experimental one.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
