# Warnings on in our own targets. They become errors only on request
# (CI and developers turn VORTAMEL_WERROR on): a newer compiler's new warning
# must not stop someone who only builds the game.
option(VORTAMEL_WERROR "Treat compiler warnings as errors" OFF)

function(vortamel_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual)
  if(VORTAMEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(VORTAMEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
