# GCC's "undefined" leaves out float-cast-overflow: a double out of an integer's range, converted
# anyway, is exactly the fault that stored or hostile numbers provoke.
if(LUMIVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
