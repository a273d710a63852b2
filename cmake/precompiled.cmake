# Qt Core, the JSON library and the standard headers are parsed once per build, not once per
# source file: most of the build's time went into parsing them. Every library reuses one
# precompiled header: a copy is about 200 MB in the sanitizer build, and one per library filled
# the disk. The compiler checks that the header fits each use (-Winvalid-pch says when not);
# the libraries differ only in Qt's module macros, which the header never reads.
function(lumivane_precompiled_headers target)
  if(NOT TARGET lumivane_precompiled_library_headers)
    add_library(lumivane_precompiled_library_headers OBJECT
      ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers_host.cpp)
    target_link_libraries(lumivane_precompiled_library_headers PRIVATE Qt6::Core
      nlohmann_json::nlohmann_json)
    lumivane_warnings(lumivane_precompiled_library_headers)  # -Wpedantic changes what the header defines
    target_precompile_headers(lumivane_precompiled_library_headers PRIVATE
      ${PROJECT_SOURCE_DIR}/cmake/library_precompiled.h)
  endif()
  target_precompile_headers(${target} REUSE_FROM lumivane_precompiled_library_headers)
endfunction()
