# Writes the SHA-1 of the game classes' sources (paths and contents, in
# path order) as 40 hex digits: the reference that the movie's code tag
# carries to the build of the classes.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT}
  ${SOURCE_ROOT}/vortamel_fla/*.h ${SOURCE_ROOT}/vortamel_fla/*.cpp)
list(FILTER sources EXCLUDE REGEX "/tests/")
list(SORT sources)
set(all "")
foreach(source IN LISTS sources)
  file(READ ${SOURCE_ROOT}/${source} content HEX)
  string(APPEND all "${source}:${content};")
endforeach()
string(SHA1 digest "${all}")
file(WRITE ${OUTPUT}.tmp "${digest}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
