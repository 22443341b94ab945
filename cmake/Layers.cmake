# One library per layer. Sources are found by glob so that a new file needs no edit here;
# the layer rule (a layer includes only those before it) is checked by tools/check_layers.py.
function(duskvane_layer name)
  cmake_parse_arguments(LAYER "" "" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A layer that has no code yet still links, so that the layers after it build.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty_layer.cpp)
    file(WRITE ${sources} "// This layer has no sources yet.\n")
  endif()
  add_library(duskvane_${name} STATIC ${sources})
  target_include_directories(duskvane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(duskvane_${name} PUBLIC ${LAYER_DEPENDS} PRIVATE ${LAYER_PRIVATE_DEPENDS})
endfunction()
