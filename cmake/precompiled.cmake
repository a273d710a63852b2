# Qt Core, the JSON library and the standard headers are parsed once per library, not once per
# source file: most of the build's time went into parsing them.
function(lumivane_precompiled_headers target)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/library_precompiled.h)
endfunction()
