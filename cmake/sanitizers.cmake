# GCC's "undefined" leaves out float-cast-overflow: a double out of an integer's range, converted
# anyway, is exactly the fault that stored or hostile numbers provoke.
if(LUMIVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The fuzzing build instruments every library for libFuzzer's coverage feedback; the fuzzers
# themselves link libFuzzer's main (fuzz/CMakeLists.txt). Only clang ships libFuzzer.
if(LUMIVANE_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LUMIVANE_BUILD_FUZZERS needs clang (libFuzzer), not ${CMAKE_CXX_COMPILER_ID}: "
      "configure a fresh build folder with -DCMAKE_CXX_COMPILER=clang++, or run scripts/fuzz")
  endif()
  # (clang's "undefined" includes float-cast-overflow.)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
